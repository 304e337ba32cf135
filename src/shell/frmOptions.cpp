/*
 * The options dialog for print offsets and colours. It closes any open preview, then builds two
 * frames of offset rows, one for documents and one for envelopes, plus a colour frame with two
 * swatches. Each offset row pairs an UpDown with a typed ValueField that follows its arrows.
 * Chosen colours are held in mojiColor_ and formColor_ while the dialog is open. Nothing reaches
 * state_.settings until OK runs accept, which copies the four offsets and two colours across;
 * Cancel leaves the settings as they were.
 */
#include "shell/frmOptions.h"

#include "calc/Numbers.h"
#include "documents/Catalog.h"
#include "print/PainterSurface.h"
#include "station-data/AppState.h"
#include "widgets/DialogButtons.h"
#include "widgets/DialogPieces.h"
#include "widgets/ScreenPlace.h"
#include "widgets/UpDown.h"
#include "widgets/UserPrompts.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace harunire {

namespace {

// One press of an arrow moves the offset by five units, as the unit label's tooltip tells the
// user.
constexpr int kOffsetStep = 5;

}  // namespace

QColor colorFromRgb(int rgb) { return toQColor(rgb); }

// Packs red into the low byte and blue into the high byte: red 0x12, green 0x34, blue 0x56 gives
// 0x563412.
int rgbFromColor(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

// Finds the preview by its object name among all top-level windows and closes it only when it is
// visible.
void frmOptions::closePreview() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmView") && w->isVisible()) w->close();
    }
}

frmOptions::frmOptions(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("用紙と余白と色の設定"));
    setFixedDialogFlags(this);

    closePreview();

    // One offset row: caption, value field (typed, or stepped by its
    // arrows and keys) and arrows.
    const num::TypedInput typed{-kOffsetLimit, kOffsetLimit, 1};
    // The range text shows both limits as plain unit counts.
    const QString range = typed.rangeText([](int, int units) { return QString::number(units); }, 0);
    // The UpDown is returned so that the caller keeps it; accept later reads the value from it,
    // not from the field. The field turns typed text into units through typed.unitsOf.
    auto offsetRow = [this, typed, range](QGridLayout* grid, int row, const QString& caption,
                                          const char* upDownName, const char* fieldName,
                                          int value) {
        // A value read from the file outside the range is shown at the limit.
        auto* upDown =
            new UpDown(QLatin1String(upDownName), -kOffsetLimit, kOffsetLimit, value, this);
        upDown->setIncrement(kOffsetStep);
        auto* field = new ValueField(
            QLatin1String(fieldName), upDown,
            [typed](const QString& t) { return typed.unitsOf(t); }, range, this);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field->setMinimumWidth(56);
        field->showValue(QString::number(upDown->value()));
        // Keeps the field's text in step with the arrows and keys.
        connect(upDown, &UpDown::stepped, field,
                [field](int v) { field->showValue(QString::number(v)); });
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(upDown, row, 2);
        return upDown;
    };
    // What one step is on paper, under the two rows of a frame.
    auto unitRow = [this](QGridLayout* grid, const char* name, Offset left, Offset top) {
        // Each frame's two offsets may step by different lengths, so the label shows the widest
        // span. Left at 0.20 to 0.25 mm and top at 0.22 to 0.30 mm give "約0.20～0.30 mm".
        const StepLength a = offsetStepMillimetres(left), b = offsetStepMillimetres(top);
        const StepLength mm{std::min(a.least, b.least), std::max(a.most, b.most)};
        auto* unit = new QLabel(
            QStringLiteral("1 ＝ 約%1～%2 mm").arg(mm.least, 0, 'f', 2).arg(mm.most, 0, 'f', 2),
            this);
        unit->setObjectName(QLatin1String(name));
        unit->setToolTip(
            QStringLiteral("印刷の位置を用紙の端でこれだけ動かします（矢印は5ずつ）。"
                           "書類によって少し違います"));
        // Row 2 spans all three columns, under the LEFT and TOP rows at rows 0 and 1.
        grid->addWidget(unit, 2, 0, 1, 3);
    };

    const Settings& s = state_.settings;
    auto* frame1 = new QGroupBox(QStringLiteral("書類"), this);
    auto* grid1 = new QGridLayout(frame1);
    upDown1_ = offsetRow(grid1, 0, QStringLiteral("LEFT"), "UpDown1", "Label1", s.YohakuLeft);
    upDown2_ = offsetRow(grid1, 1, QStringLiteral("TOP"), "UpDown2", "Label4", s.YohakuTop);
    unitRow(grid1, "LabelUnit", Offset::YohakuLeft, Offset::YohakuTop);

    auto* frame2 = new QGroupBox(QStringLiteral("封筒(A4以外)"), this);
    auto* grid2 = new QGridLayout(frame2);
    upDown13_ = offsetRow(grid2, 0, QStringLiteral("LEFT"), "UpDown13", "Label27", s.FutoLeft);
    upDown14_ = offsetRow(grid2, 1, QStringLiteral("TOP"), "UpDown14", "Label30", s.FutoTop);
    unitRow(grid2, "LabelFutoUnit", Offset::FutoLeft, Offset::FutoTop);

    auto* frame3 = new QGroupBox(QStringLiteral("色"), this);
    auto* grid3 = new QGridLayout(frame3);
    auto swatch = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumSize(80, 22);
        return l;
    };
    label25_ = swatch("Label25", QStringLiteral("入力文字色"));
    label26_ = swatch("Label26", QStringLiteral("用紙文字色"));
    auto* command1 = new QPushButton(QStringLiteral("参照"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    auto* command4 = new QPushButton(QStringLiteral("参照"), this);
    command4->setObjectName(QStringLiteral("Command4"));
    auto* command5 = new QPushButton(QStringLiteral("リセットカラー"), this);
    command5->setObjectName(QStringLiteral("Command5"));
    grid3->addWidget(label25_, 0, 0);
    grid3->addWidget(command1, 0, 1);
    grid3->addWidget(label26_, 1, 0);
    grid3->addWidget(command4, 1, 1);
    grid3->addWidget(command5, 2, 0, 1, 2);
    // The swatches start from the saved colours. setSwatch also fills mojiColor_ and formColor_,
    // so OK keeps these colours even when the user never browses.
    setSwatch(label25_, colorFromRgb(s.MojiColor));
    setSwatch(label26_, colorFromRgb(s.frmColor));

    const auto [buttons, command2, command3] =
        okCancelButtons(this, QStringLiteral("Command2"), QStringLiteral("Command3"));

    connect(command1, &QPushButton::clicked, this, [this] { browse(label25_); });
    connect(command4, &QPushButton::clicked, this, [this] { browse(label26_); });
    // The reset makes both colours black in the dialog only; the settings change only on OK.
    connect(command5, &QPushButton::clicked, this, [this] {
        setSwatch(label25_, Qt::black);
        setSwatch(label26_, Qt::black);
    });
    connect(command2, &QPushButton::clicked, this, &frmOptions::accept);
    connect(command3, &QPushButton::clicked, this, &frmOptions::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(frame1);
    left->addWidget(frame2);
    auto* right = new QVBoxLayout;
    right->addWidget(frame3);
    right->addStretch();
    auto* frames = new QHBoxLayout;
    frames->addLayout(left);
    frames->addLayout(right);
    auto* top = new QVBoxLayout(this);
    top->addLayout(frames);
    top->addWidget(buttons);
    // The dialog keeps the size its layout asks for and cannot be resized.
    top->setSizeConstraint(QLayout::SetFixedSize);
    centreOnOwner(this);
    applyKeyRule(this, command3);
}

void frmOptions::setSwatch(QLabel* swatch, const QColor& color) {
    (swatch == label25_ ? mojiColor_ : formColor_) = color;
    swatch->setStyleSheet(
        QStringLiteral("QLabel { background-color: %1; color: white; }").arg(color.name()));
}

void frmOptions::browse(QLabel* swatch) {
    // The picker opens on the last colour chosen, which both swatches share. An invalid result,
    // from a cancelled picker, leaves the swatch and lastChosen_ as they were.
    const QColor chosen = prompts().color(this, lastChosen_);
    if (!chosen.isValid()) return;
    lastChosen_ = chosen;
    setSwatch(swatch, chosen);
}

// This is the only place where the dialog writes the settings. The offsets come from the UpDowns
// and the colours from the held members.
void frmOptions::accept() {
    Settings& s = state_.settings;
    s.YohakuLeft = upDown1_->value();
    s.YohakuTop = upDown2_->value();
    s.FutoLeft = upDown13_->value();
    s.FutoTop = upDown14_->value();
    s.MojiColor = rgbFromColor(mojiColor_);
    s.frmColor = rgbFromColor(formColor_);
    QDialog::accept();
}

}  // namespace harunire
