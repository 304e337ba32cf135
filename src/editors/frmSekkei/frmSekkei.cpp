/*
 * Builds the construction-design dialog: a selector of the transmitter shown, one framed grid of
 * its particulars, a width meter, an edition warning and OK/Cancel buttons. Two binding sets move
 * data between the widgets and the working record: transmitterFields_ for the transmitter's own
 * fields, and pageFields_ for the design page shared by its group of kTxPerDesignPage
 * transmitters. Changing the selector stores the shown transmitter into record_ before the new one
 * is shown, so store() only has to write the one still on screen. The selector is connected only
 * after the first show, so no blank widgets are ever stored.
 */
#include "editors/frmSekkei/frmSekkei.h"

#include "documents/Catalog.h"
#include "documents/DocumentCheck.h"
#include "documents/Editors.h"
#include "editors/common/WidthMeter.h"
#include "station-data/AppState.h"
#include "station-data/TextWidth.h"
#include "widgets/DialogButtons.h"
#include "widgets/DialogPieces.h"
#include "widgets/ScreenPlace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace harunire {

frmSekkei::frmSekkei(const AppState& state, QWidget* parent) : RecordEditor(state.record, parent) {
    setUpEditorWindow(this, editorObjectName(Editor::Design), editorCaption(Editor::Design));
    setFixedSize(twipsToPixels(7095), twipsToPixels(7875));

    auto* frame = new QGroupBox(QStringLiteral("16.  工事設計書"), this);
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(4);
    auto label = [&](const QString& caption) { return new QLabel(caption, frame); };
    int row = 0;

    auto* transmitters = new QComboBox(frame);
    transmitters->setObjectName(QStringLiteral("Combo4"));
    changeKind_ = new QComboBox(frame);
    changeKind_->setObjectName(QStringLiteral("Combo5"));
    // The order of these kinds is the index bound to SekkeiShubetu below; index 0, 無変更, is what
    // clearing and opening fall back to.
    changeKind_->addItems({QStringLiteral("無変更"), QStringLiteral("取替"), QStringLiteral("増設"),
                           QStringLiteral("撤去"), QStringLiteral("変更")});
    auto* clear = new QPushButton(QStringLiteral("データの削 除"), frame);
    clear->setObjectName(QStringLiteral("Command8"));
    g->addWidget(transmitters, row, 0);
    g->addWidget(label(QStringLiteral("変更の種別")), row, 1, Qt::AlignRight);
    g->addWidget(changeKind_, row, 2);
    g->addWidget(clear, row++, 3);

    QLineEdit* number = gothicTextBox(frame, QStringLiteral("Text5"));
    QLineEdit* conformity = gothicTextBox(frame, QStringLiteral("Text1"));
    g->addWidget(label(QStringLiteral("送信機番号")), row, 0);
    g->addWidget(number, row, 1);
    g->addWidget(label(QStringLiteral("技適証明番号(全角)")), row, 2, Qt::AlignRight);
    g->addWidget(conformity, row++, 3);

    g->addWidget(label(QStringLiteral("発射可能な電波の型式、周波数の範囲")), row++, 0, 1, 4);
    // Six lines of emission ranges, each on a row of its own across all four columns.
    std::array<QLineEdit*, 6> ranges{};
    for (int i = 0; i < 6; ++i) {
        ranges[i] = gothicTextBox(frame, controlName(QStringLiteral("Text3"), i), 8.25);
        g->addWidget(ranges[i], row++, 0, 1, 4);
    }

    QLineEdit* modulation = gothicTextBox(frame, QStringLiteral("Text2"));
    g->addWidget(label(QStringLiteral("変調方式コード")), row, 0);
    g->addWidget(modulation, row++, 1, 1, 3);

    g->addWidget(label(QStringLiteral("名称個数")), row, 0, 1, 2);
    g->addWidget(label(QStringLiteral("電　　　圧")), row, 2, 1, 2);
    ++row;
    // Tubes and voltages share rows side by side, while the rated powers follow on rows of their
    // own.
    std::array<QLineEdit*, 3> tubes{}, voltages{}, powers{};
    for (int i = 0; i < 3; ++i) {
        tubes[i] = gothicTextBox(frame, controlName(QStringLiteral("Text7"), i));
        voltages[i] = gothicTextBox(frame, controlName(QStringLiteral("Text9"), i));
        g->addWidget(tubes[i], row, 0, 1, 2);
        g->addWidget(voltages[i], row++, 2, 1, 2);
    }
    g->addWidget(label(QStringLiteral("定格出力")), row++, 0, 1, 4);
    for (int i = 0; i < 3; ++i) {
        powers[i] = gothicTextBox(frame, controlName(QStringLiteral("Text4"), i));
        g->addWidget(powers[i], row++, 0, 1, 4);
    }

    QLineEdit* antenna = gothicTextBox(frame, QStringLiteral("Text44"));
    g->addWidget(label(QStringLiteral("送信空中線の型式")), row, 0);
    g->addWidget(antenna, row++, 1, 1, 3);

    QCheckBox* diagram =
        namedCheckBox(frame, QStringLiteral("Check1"), QStringLiteral("送信機系統図"));
    const ChoiceGroup meter = {
        namedCheckBox(frame, controlName(QStringLiteral("Check2"), 0),
                      QStringLiteral("有　周波数測定装置")),
        namedCheckBox(frame, controlName(QStringLiteral("Check2"), 1), QStringLiteral("無"))};
    g->addWidget(meter[0], row, 0, 1, 2);
    g->addWidget(meter[1], row, 2);
    g->addWidget(diagram, row++, 3);

    // The count names its field: a line of its own, so that a long name
    // never runs into the limit.
    auto* meterName = new QLabel(QStringLiteral("文字数  =  "), frame);
    meterName->setObjectName(QStringLiteral("Label7"));
    auto* meterValue = new QLabel(frame);
    meterValue->setObjectName(QStringLiteral("Label8"));
    g->addWidget(meterName, row++, 0, 1, 4);
    g->addWidget(meterValue, row++, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    const auto [buttons, ok, cancel] =
        okCancelButtons(this, QStringLiteral("Command1"), QStringLiteral("Command2"));
    // The design sheets are of an edition the bureaus may no longer take on
    // the application date: said where the user starts, not on paper.
    QLabel* edition = warningNote(QStringLiteral("LabelYoushiki"));
    showNote(edition, outdatedEditionWarning(state, doc::SekkeiSho1));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(scrollOnSmallScreens(this, frame));
    layout->addWidget(edition);
    layout->addWidget(buttons);

    // Each entry against its field on the design sheet of the transmitter shown.
    auto* widths = new WidthMeter(meterName, meterValue, this);
    // on() hands the meter a getter rather than a field, so current_ is read at each check and the
    // width follows the transmitter shown. For example, if kTxPerDesignPage is 3, transmitter 7 is
    // checked against doc::SekkeiSho1 + 2.
    const auto on = [this](Field member) {
        return [this, member]() -> const PrintedField& {
            return printedField(member, doc::SekkeiSho1 + current_ / kTxPerDesignPage);
        };
    };
    widths->watch(number, on(Field::SekkeiTxNo));
    widths->watch(conformity, on(Field::SekkeiGiteki));
    // All six range lines measure against the same sheet field, so each has the same limit.
    for (QLineEdit* e : ranges) widths->watch(e, on(Field::SekkeiHani));
    widths->watch(modulation, on(Field::SekkeiHencho));
    for (QLineEdit* e : tubes) widths->watch(e, on(Field::SekkeiKosu));
    for (QLineEdit* e : voltages) widths->watch(e, on(Field::SekkeiDenatsu));
    for (QLineEdit* e : powers) widths->watch(e, on(Field::SekkeiPower));
    widths->watch(antenna, on(Field::SekkeiAntType));

    FieldBindings<TxDesign>& t = transmitterFields_;
    t.index(changeKind_, &TxDesign::SekkeiShubetu);
    // The number alone: the sheets print "第" and "送信機" around it, so a
    // typed 「第1」 or 「1送信機」 keeps its digits when the field is confirmed.
    t.add([number](const TxDesign& x) { number->setText(x.SekkeiTxNo); },
          [number](TxDesign& x) { x.SekkeiTxNo = transmitterNumber(number->text()); });
    // Rewrites the box only when the digits differ, so an entry already in shape is left
    // untouched.
    connect(number, &QLineEdit::editingFinished, this, [number] {
        const QString digits = transmitterNumber(number->text());
        if (digits != number->text()) number->setText(digits);
    });
    t.text(conformity, &TxDesign::SekkeiGiteki);
    for (int i = 0; i < 6; ++i)
        t.text(
            ranges[i], [i](auto& x) -> auto& { return x.SekkeiHani[i]; });
    t.text(modulation, &TxDesign::SekkeiHencho);
    for (int i = 0; i < 3; ++i) {
        t.text(
            tubes[i], [i](auto& x) -> auto& { return x.SekkeiKosu[i]; });
        t.text(
            voltages[i], [i](auto& x) -> auto& { return x.SekkeiDenatsu[i]; });
        t.text(
            powers[i], [i](auto& x) -> auto& { return x.SekkeiPower[i]; });
    }
    // The antenna and the three tick boxes belong to the page, so every transmitter of one group
    // shares them: a change made on one is seen on its neighbours after switching.
    pageFields_.text(antenna, &DesignPage::SekkeiAntType);
    pageFields_.flag(meter[0], &DesignPage::SekkeiChFreY);
    pageFields_.flag(meter[1], &DesignPage::SekkeiChFreN);
    pageFields_.flag(diagram, &DesignPage::SekkeiKeitozu);
    // The antenna is not listed, since it belongs to the shared page and clearing one transmitter
    // must not erase it for the others.
    transmitterTexts_ = {number, conformity, modulation};
    for (const auto* group : {&tubes, &voltages, &powers})
        transmitterTexts_.insert(transmitterTexts_.end(), group->begin(), group->end());
    transmitterTexts_.insert(transmitterTexts_.end(), ranges.begin(), ranges.end());

    upperCaseAsTyped(conformity);
    untickOthersOnClick(meter);
    connect(clear, &QPushButton::clicked, this, &frmSekkei::clearTransmitter);
    connect(ok, &QPushButton::clicked, this, &frmSekkei::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Opening: transmitter 0, and a kind always chosen.
    transmitters->addItems(editorPlaces(Editor::Design));
    // Shown before the selector is connected, so filling and setting the selector cannot fire a
    // store of empty widgets over transmitter 0.
    showTransmitter(0);
    transmitters->setCurrentIndex(0);
    // If the record's kind left no item chosen, 無変更 is selected so a kind always shows.
    if (changeKind_->currentIndex() < 0) changeKind_->setCurrentIndex(0);
    connect(transmitters, &QComboBox::currentIndexChanged, this, [this](int n) {
        // A negative index comes from an emptied selector, and the same index needs neither a
        // store nor a fresh show.
        if (n < 0 || n == current_) return;
        // The store must happen while current_ still names the old transmitter; otherwise its
        // edits would land in the new one.
        storeTransmitter(current_);
        current_ = n;
        showTransmitter(n);
    });
    applyKeyRule(this, cancel);
}

// Only the transmitter on screen is written, since every other one was stored when the selector
// left it.
void frmSekkei::store() { storeTransmitter(current_); }

void frmSekkei::showTransmitter(int t) {
    transmitterFields_.show(record_.tx[t]);
    // Integer division picks the page shared by the group: with kTxPerDesignPage of 3,
    // transmitters 3, 4 and 5 all show page 1.
    pageFields_.show(record_.designPages[t / kTxPerDesignPage]);
}

void frmSekkei::storeTransmitter(int t) {
    transmitterFields_.store(record_.tx[t]);
    pageFields_.store(record_.designPages[t / kTxPerDesignPage]);
}

// Only the widgets are emptied: the record keeps its data until the transmitter is next stored, by
// switching or confirming, so cancelling the dialog undoes the clearing.
void frmSekkei::clearTransmitter() {
    changeKind_->setCurrentIndex(0);
    for (QLineEdit* e : transmitterTexts_) e->clear();
}

}  // namespace harunire
