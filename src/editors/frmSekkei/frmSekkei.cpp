#include "editors/frmSekkei/frmSekkei.h"

#include "documents/Catalog.h"
#include "documents/Editors.h"
#include "editors/common/EditorPieces.h"
#include "editors/common/ScreenPlace.h"
#include "editors/common/WidthMeter.h"
#include "station-data/AppState.h"
#include "station-data/TextWidth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace harunire {

frmSekkei::frmSekkei(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setUpEditorWindow(this, editorObjectName(Editor::Design), editorCaption(Editor::Design));
    setFixedSize(twipsToPixels(7095), twipsToPixels(7875));

    auto* frame = new QGroupBox(QStringLiteral("16.  工事設計書"), this);
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(4);
    auto label = [&](const QString& caption) { return new QLabel(caption, frame); };
    int row = 0;

    Combo4_ = new QComboBox(frame);
    Combo4_->setObjectName(QStringLiteral("Combo4"));
    Combo5_ = new QComboBox(frame);
    Combo5_->setObjectName(QStringLiteral("Combo5"));
    Combo5_->addItems({QStringLiteral("無変更"), QStringLiteral("取替"), QStringLiteral("増設"),
                       QStringLiteral("撤去"), QStringLiteral("変更")});
    auto* clear = new QPushButton(QStringLiteral("データの削 除"), frame);
    clear->setObjectName(QStringLiteral("Command8"));
    g->addWidget(Combo4_, row, 0);
    g->addWidget(label(QStringLiteral("変更の種別")), row, 1, Qt::AlignRight);
    g->addWidget(Combo5_, row, 2);
    g->addWidget(clear, row++, 3);

    Text5_ = gothicTextBox(frame, QStringLiteral("Text5"));
    Text1_ = gothicTextBox(frame, QStringLiteral("Text1"));
    g->addWidget(label(QStringLiteral("送信機番号")), row, 0);
    g->addWidget(Text5_, row, 1);
    g->addWidget(label(QStringLiteral("技適証明番号(全角)")), row, 2, Qt::AlignRight);
    g->addWidget(Text1_, row++, 3);

    g->addWidget(label(QStringLiteral("発射可能な電波の型式、周波数の範囲")), row++, 0, 1, 4);
    for (int i = 0; i < 6; ++i) {
        Text3_[i] = gothicTextBox(frame, controlName(QStringLiteral("Text3"), i), 8.25);
        g->addWidget(Text3_[i], row++, 0, 1, 4);
    }

    Text2_ = gothicTextBox(frame, QStringLiteral("Text2"));
    g->addWidget(label(QStringLiteral("変調方式コード")), row, 0);
    g->addWidget(Text2_, row++, 1, 1, 3);

    g->addWidget(label(QStringLiteral("名称個数")), row, 0, 1, 2);
    g->addWidget(label(QStringLiteral("電　　　圧")), row, 2, 1, 2);
    ++row;
    for (int i = 0; i < 3; ++i) {
        Text7_[i] = gothicTextBox(frame, controlName(QStringLiteral("Text7"), i));
        Text9_[i] = gothicTextBox(frame, controlName(QStringLiteral("Text9"), i));
        g->addWidget(Text7_[i], row, 0, 1, 2);
        g->addWidget(Text9_[i], row++, 2, 1, 2);
    }
    g->addWidget(label(QStringLiteral("定格出力")), row++, 0, 1, 4);
    for (int i = 0; i < 3; ++i) {
        Text4_[i] = gothicTextBox(frame, controlName(QStringLiteral("Text4"), i));
        g->addWidget(Text4_[i], row++, 0, 1, 4);
    }

    Text44_ = gothicTextBox(frame, QStringLiteral("Text44"));
    g->addWidget(label(QStringLiteral("送信空中線の型式")), row, 0);
    g->addWidget(Text44_, row++, 1, 1, 3);

    Check1_ = new QCheckBox(QStringLiteral("送信機系統図"), frame);
    Check1_->setObjectName(QStringLiteral("Check1"));
    Check2_[0] = new QCheckBox(QStringLiteral("有　周波数測定装置"), frame);
    Check2_[0]->setObjectName(controlName(QStringLiteral("Check2"), 0));
    Check2_[1] = new QCheckBox(QStringLiteral("無"), frame);
    Check2_[1]->setObjectName(controlName(QStringLiteral("Check2"), 1));
    g->addWidget(Check2_[0], row, 0, 1, 2);
    g->addWidget(Check2_[1], row, 2);
    g->addWidget(Check1_, row++, 3);

    Label7_ = new QLabel(QStringLiteral("文字数  =  "), frame);
    Label7_->setObjectName(QStringLiteral("Label7"));
    Label8_ = new QLabel(frame);
    Label8_->setObjectName(QStringLiteral("Label8"));
    g->addWidget(Label7_, row, 0, 1, 2);
    g->addWidget(Label8_, row++, 2, 1, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    const auto [ok, cancel, buttons] = okCancelRow(this, 24);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // Each entry against its field on the design sheet of the transmitter shown.
    auto* meter = new WidthMeter(Label7_, Label8_, this);
    const auto on = [this](Field member) {
        return [this, member]() -> const PrintedField& {
            return printedField(member, doc::SekkeiSho1 + current_ / kTxPerDesignPage);
        };
    };
    meter->watch(Text5_, on(Field::SekkeiTxNo));
    meter->watch(Text1_, on(Field::SekkeiGiteki));
    for (QLineEdit* e : Text3_) meter->watch(e, on(Field::SekkeiHani));
    meter->watch(Text2_, on(Field::SekkeiHencho));
    for (QLineEdit* e : Text7_) meter->watch(e, on(Field::SekkeiKosu));
    for (QLineEdit* e : Text9_) meter->watch(e, on(Field::SekkeiDenatsu));
    for (QLineEdit* e : Text4_) meter->watch(e, on(Field::SekkeiPower));
    meter->watch(Text44_, on(Field::SekkeiAntType));

    upperCaseAsTyped(Text1_);
    for (int i = 0; i < 2; ++i)
        connect(Check2_[i], &QCheckBox::clicked, this,
                [this, i] { Check2_[1 - i]->setChecked(false); });
    connect(clear, &QPushButton::clicked, this, &frmSekkei::clearTransmitter);
    connect(ok, &QPushButton::clicked, this, [this] {
        storeTransmitter(current_);
        state_.record.tx = tx_;
        state_.record.designPages = pages_;
        state_.DataChanged = 1;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Opening: the working copy, transmitter 0, and a kind always chosen.
    Combo4_->addItems(editorPlaces(Editor::Design));
    tx_ = state_.record.tx;
    pages_ = state_.record.designPages;
    showTransmitter(0);
    Combo4_->setCurrentIndex(0);
    if (Combo5_->currentIndex() < 0) Combo5_->setCurrentIndex(0);
    connect(Combo4_, &QComboBox::currentIndexChanged, this, [this](int t) {
        if (t < 0 || t == current_) return;
        storeTransmitter(current_);
        current_ = t;
        showTransmitter(t);
    });
    applyKeyRule(this, cancel);
}

void frmSekkei::showEvent(QShowEvent* e) {
    if (QScreen* sc = screen()) move(sc->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

void frmSekkei::showTransmitter(int t) {
    const TxDesign& d = tx_[t];
    Combo5_->setCurrentIndex(
        d.SekkeiShubetu >= 0 && d.SekkeiShubetu < Combo5_->count() ? d.SekkeiShubetu : -1);
    Text5_->setText(d.SekkeiTxNo);
    Text1_->setText(d.SekkeiGiteki);
    for (int i = 0; i < 6; ++i) Text3_[i]->setText(d.SekkeiHani[i]);
    Text2_->setText(d.SekkeiHencho);
    for (int i = 0; i < 3; ++i) {
        Text7_[i]->setText(d.SekkeiKosu[i]);
        Text9_[i]->setText(d.SekkeiDenatsu[i]);
        Text4_[i]->setText(d.SekkeiPower[i]);
    }
    const DesignPage& p = pages_[t / kTxPerDesignPage];
    Text44_->setText(p.SekkeiAntType);
    Check2_[0]->setChecked(isSet(p.SekkeiChFreY));
    Check2_[1]->setChecked(isSet(p.SekkeiChFreN));
    Check1_->setChecked(isSet(p.SekkeiKeitozu));
}

void frmSekkei::storeTransmitter(int t) {
    TxDesign& d = tx_[t];
    // An unknown kind stays as it was rather than turning into "no choice".
    if (Combo5_->currentIndex() >= 0) d.SekkeiShubetu = Int(Combo5_->currentIndex());
    d.SekkeiTxNo = Text5_->text();
    d.SekkeiGiteki = Text1_->text();
    for (int i = 0; i < 6; ++i) d.SekkeiHani[i] = Text3_[i]->text();
    d.SekkeiHencho = Text2_->text();
    for (int i = 0; i < 3; ++i) {
        d.SekkeiKosu[i] = Text7_[i]->text();
        d.SekkeiDenatsu[i] = Text9_[i]->text();
        d.SekkeiPower[i] = Text4_[i]->text();
    }
    DesignPage& p = pages_[t / kTxPerDesignPage];
    p.SekkeiAntType = Text44_->text();
    p.SekkeiChFreY = Check2_[0]->isChecked() ? 1 : 0;
    p.SekkeiChFreN = Check2_[1]->isChecked() ? 1 : 0;
    p.SekkeiKeitozu = Check1_->isChecked() ? 1 : 0;
}

void frmSekkei::clearTransmitter() {
    Combo5_->setCurrentIndex(0);
    for (QLineEdit* e : {Text5_, Text1_, Text2_}) e->clear();
    for (auto* group : {&Text7_, &Text9_, &Text4_})
        for (QLineEdit* e : *group) e->clear();
    for (QLineEdit* e : Text3_) e->clear();
}

}  // namespace harunire
