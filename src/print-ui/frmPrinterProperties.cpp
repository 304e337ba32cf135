/*
 * Shows the chosen printer's name with a copy count and a colour mode taken from a PrinterOptions,
 * and returns the edited values through options(). The caller applies them only when the dialog is
 * accepted.
 */
#include "print-ui/frmPrinterProperties.h"

#include "widgets/DialogButtons.h"
#include "widgets/DialogPieces.h"
#include "widgets/ScreenPlace.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace harunire {

frmPrinterProperties::frmPrinterProperties(const QString& printerName,
                                           const PrinterOptions& options, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrinterProperties"));
    setWindowTitle(QStringLiteral("プリンタのプロパティ"));
    setFixedDialogFlags(this);

    auto* printer = new QLabel(printerName, this);
    printer->setObjectName(QStringLiteral("LabelPrinter"));
    copies_ = new QSpinBox(this);
    copies_->setObjectName(QStringLiteral("SpinCopies"));
    // Range 1 to kMaxCopies; a stored count outside it is clamped by setValue below.
    copies_->setRange(1, kMaxCopies);
    copies_->setSuffix(QStringLiteral(" 部"));
    copies_->setValue(options.copies);
    color_ = new QComboBox(this);
    color_->setObjectName(QStringLiteral("ComboColor"));
    color_->addItem(QStringLiteral("カラー"), int(QPrinter::Color));
    color_->addItem(QStringLiteral("白黒（グレー）"), int(QPrinter::GrayScale));
    // When the stored mode matches neither item, findData gives -1 and nothing is selected.
    // options() then reads 0 from the empty data, which is QPrinter::GrayScale.
    color_->setCurrentIndex(color_->findData(int(options.colorMode)));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("プリンタ"), printer);
    form->addRow(QStringLiteral("部数"), copies_);
    form->addRow(QStringLiteral("色"), color_);

    auto* note = new QLabel(
        QStringLiteral("用紙と向きは書類ごとに決まります（Ａ４縦置・Ａ４横置・長型３号横置）。\n"
                       "給紙トレイ、印刷品質、両面印刷などは、システムのプリンタの設定\n"
                       "のとおりに印刷されます。"),
        this);
    note->setObjectName(QStringLiteral("LabelNote"));

    const auto [row, ok, cancel] =
        okCancelButtons(this, QStringLiteral("Command1"), QStringLiteral("Command2"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(row);
    // SetFixedSize gives the dialog the layout's size, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    centreOnOwner(this);
    applyKeyRule(this, cancel);
}

PrinterOptions frmPrinterProperties::options() const {
    // The colour mode is read back from the item data stored in the combo, not from its text.
    return {copies_->value(), QPrinter::ColorMode(color_->currentData().toInt())};
}

}  // namespace harunire
