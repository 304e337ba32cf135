/*
 * Builds the moon-reflection (EME) window: a reason panel of band ticks bound to the record, and a
 * design panel of arrows, cable and band lists, antenna names, a preamplifier tick and a grid with
 * one column per case. Controls pass each change to `calc_` and then call `refresh()`, which
 * copies the calculator's texts back while `refreshing_` makes the list signals return early. Each
 * value place is shown either by an arrow's `ValueField` or by a plain label, as `shown()`
 * chooses. The write and clear buttons fill or empty the current case in `calc_`, and `store()`
 * copies `calc_.work` into the record.
 */
#include "editors/frmEme/frmEme.h"

#include "calc/Numbers.h"
#include "calc/ReferenceTables.h"
#include "documents/Editors.h"
#include "editors/common/CalcWindow.h"
#include "station-data/AppState.h"
#include "widgets/DialogPieces.h"
#include "widgets/ScreenPlace.h"
#include "widgets/UpDown.h"
#include "widgets/UserPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace harunire {

using Calc = calc::EmeCalculator;

namespace {

// One caption per grid row, shown in column 0 of `caseGrid_`; the order must match the rows of
// `gridColumns`.
const char* const kRowCaptions[Calc::kRowFields] = {"周波数(MHz)",
                                                    "波長(m)",
                                                    "伝播損失(dB)",
                                                    "送信空中線",
                                                    "送信電力(W)",
                                                    "送信電力(dBW)",
                                                    "送信給電線",
                                                    "送信給電線長(M)",
                                                    "送信給電線損失(dB)",
                                                    "送信空中線利得(dBi)",
                                                    "実効輻射電力(dBW)",
                                                    "受信空中線",
                                                    "受信機雑音指数(dB)",
                                                    "受信機雑音温度(゜K)",
                                                    "受信給電線",
                                                    "受信給電線長(M)",
                                                    "受信給電線損失(dB)",
                                                    "受信空中線利得(dBi)",
                                                    "アンテナ雑音温度(゜K)",
                                                    "受信プリアンプを設置",
                                                    "受信機バンド幅(Hz)",
                                                    "システム雑音温度(゜K)",
                                                    "受信系雑音電力(dBW)",
                                                    "受信信号電力(dBW)",
                                                    "Ｓ/Ｎ比(dB)"};
// Starting widths in twips: the caption column first, then the case columns.
const int kColumnTwips[4] = {2045, 2355, 2475, 2475};

}  // namespace

frmEme::frmEme(const AppState& state, QWidget* parent)
    : RecordEditor(state.record, parent), state_(state) {
    setObjectName(editorObjectName(Editor::Eme));
    setWindowTitle(editorCaption(Editor::Eme));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    const CalcWindowFrame frame =
        buildCalcWindowFrame(*this, editorPlaces(Editor::Eme)[0], editorPlaces(Editor::Eme)[1]);
    tabs_ = frame.tabs;
    panels_ = frame.panels;
    buildReason(panels_[0]);
    buildDesign(panels_[1]);
    connect(frame.ok, &QPushButton::clicked, this, &frmEme::confirm);

    // Opening: tables, lists, first entries, the record's rows.
    std::vector<calc::TableProblem> problems;
    // Table problems are each reported, and the opening goes on with whatever loaded.
    calc::loadEmeTables([this](const QString& name) { return state_.dataPath(name); }, calc_,
                        problems);
    for (const calc::TableProblem& p : problems) message(QString(), calc::problemMessage(p));
    // Guards against the first `addItem` making an item current and reaching the choosers before
    // the record is opened.
    refreshing_ = true;
    for (const auto& b : calc_.bands) bandList_->addItem(num::plainText(b.freq));
    // Both cable lists are filled from the same table, so index i names the same cable on the
    // transmitting and receiving sides.
    for (const auto& c : calc_.cables) {
        txCableList_->addItem(c.name);
        rxCableList_->addItem(c.name);
    }
    refreshing_ = false;
    // The reason ticks are shown and the calculator is opened before `refresh()` copies its state
    // into the controls.
    bandReasons_.show(record_);
    calc_.open(record_);
    refresh();

    new ModifierWatch(this, [this](int key, bool down) { modifierKey(key, down); });
}

void frmEme::store() {
    bandReasons_.store(record_);
    // The whole calculation state is copied back, including every written case.
    record_.eme = calc_.work;
}

void frmEme::buildReason(QWidget* panel) {
    auto* outer = new QVBoxLayout(panel);
    auto* frame = new QGroupBox(QStringLiteral("月面反射通信に係る理由書"), panel);
    outer->addWidget(frame);
    auto* box = new QVBoxLayout(frame);
    // The heading follows the kind of application in the record.
    auto* heading = new QLabel(calc::emeReasonTitle(record_.ShinseiShurui), frame);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont hf = heading->font();
    hf.setPointSize(14);
    heading->setFont(hf);
    box->addWidget(heading, 0, Qt::AlignCenter);
    for (const QString& line : coverTabLines(state_)) {
        auto* l = new QLabel(line, frame);
        l->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
        box->addWidget(l, 0, Qt::AlignRight);
    }
    for (const char16_t* t : {calc::kEmeReasonHeading, calc::kEmeReason, calc::kEmePowerHeading})
        box->addWidget(new QLabel(QString::fromUtf16(t), frame));
    // Bands count from 1, so tick k is bound to `EmeBand[k]` and named Check3(k).
    for (int k = 1; k <= kEmeBands; ++k) {
        auto* reason = new QCheckBox(calc::emeBandReason(k), frame);
        reason->setObjectName(QStringLiteral("Check3(%1)").arg(k));
        box->addWidget(reason);
        bandReasons_.flag(
            reason, [k](auto& r) -> auto& { return r.EmeBand[k]; });
    }
    box->addStretch();
}

void frmEme::buildDesign(QWidget* panel) {
    auto* outer = new QVBoxLayout(panel);
    auto* frame = new QGroupBox(QStringLiteral("月面反射通信に係る通信回線設計書"), panel);
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    const auto caption = [&](int r, int c, const QString& text) {
        auto* l = new QLabel(text, frame);
        grid->addWidget(l, r, c);
        return l;
    };
    const auto cell = [&](int r, int c, QWidget* w, UpDown* arrow = nullptr) {
        auto* h = new QHBoxLayout;
        h->setSpacing(0);
        h->addWidget(w);
        if (arrow) h->addWidget(arrow);
        grid->addLayout(h, r, c);
    };
    // A place below `kTransmitValues` is a transmitting value named Label1(place); any later place
    // is a receiving value named Label3(place − kTransmitValues). For example, place
    // `kTransmitValues`+2 becomes Label3(2).
    const auto shownName = [](int place) {
        return place < Calc::kTransmitValues
                   ? QStringLiteral("Label1(%1)").arg(place)
                   : QStringLiteral("Label3(%1)").arg(place - Calc::kTransmitValues);
    };
    wavelength_ = valueLabel(QStringLiteral("Label10"), frame);
    pathLoss_ = valueLabel(QStringLiteral("Label11"), frame);
    for (int k = 0; k < Calc::ArrowCount; ++k) {
        const auto& r = Calc::kArrows[k];
        arrows_[k] = new UpDown(QStringLiteral("UpDown1(%1)").arg(k), r.min, r.max, r.start, frame);
        // The power arrow steps by 50 and carries no modifier tooltip.
        if (k == Calc::Pwr)
            arrows_[k]->setIncrement(50);
        else
            arrows_[k]->setToolTip(QStringLiteral("+Shift=10倍,+Ctrl=100倍"));
        connect(arrows_[k], &UpDown::stepped, this, [this, k](int v) {
            calc_.setArrow(k, v);
            refresh();
        });
        const num::TypedInput typed = Calc::typedInput(k);
        // The field is named after the value place it shows, as given by `shownPlace(k)`.
        fields_[k] = new ValueField(
            shownName(Calc::shownPlace(k)), arrows_[k],
            [typed](const QString& t) { return typed.unitsOf(t); },
            typed.rangeText(&Calc::arrowText, k), frame);
    }
    // Must come after the arrows: `shown()` returns an arrow's field for any place an arrow
    // claims, so plain labels are made only for the places left over.
    for (int place = 0; place < kShownValues; ++place)
        if (!shown(place)) shownLabels_[place] = valueLabel(shownName(place), frame);
    const auto combo = [&](const char* name) {
        auto* c = new QComboBox(frame);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    bandList_ = combo("Combo1");
    txCableList_ = combo("Combo2");
    rxCableList_ = combo("Combo3");
    caseList_ = combo("Combo4");
    // Filling this list raises no choice in the calculator, because its change signal is connected
    // only further down.
    for (int i = 0; i < kEmeCases; ++i) caseList_->addItem(calc::emeCaseTitle(i));
    txAntenna_ = new QLineEdit(frame);
    txAntenna_->setObjectName(QStringLiteral("Text1"));
    rxAntenna_ = new QLineEdit(frame);
    rxAntenna_->setObjectName(QStringLiteral("Text2"));
    preamp_ = new QCheckBox(QStringLiteral("受信空中線直下にプリアンプを設置"), frame);
    preamp_->setObjectName(QStringLiteral("Check1"));

    // Rows 1 to 9: transmitting side, receiving side, results.
    caption(0, 0, QStringLiteral("周波数(MHz)"));
    cell(0, 1, bandList_);
    caption(0, 2, QStringLiteral("波長(m)"));
    cell(0, 3, wavelength_);
    caption(0, 4, QStringLiteral("伝播損失(dB)"));
    cell(0, 5, pathLoss_);
    grid->addWidget(caseList_, 0, 6, 1, 2);
    caption(1, 0, QStringLiteral("送信空中線"));
    cell(1, 1, txAntenna_);
    caption(1, 2, QStringLiteral("受信空中線"));
    cell(1, 3, rxAntenna_);
    caption(2, 0, QStringLiteral("送信電力(W)"));
    cell(2, 1, shown(Calc::TxPowerW), arrows_[Calc::Pwr]);
    // Kept so that `refresh()` can rewrite this caption from `noiseFigureCaption()`.
    nfCaption_ = caption(2, 2, QStringLiteral("受信機雑音指数(dB)"));
    nfCaption_->setObjectName(QStringLiteral("lblNF"));
    cell(2, 3, shown(Calc::kTransmitValues + Calc::RxNoiseFigure), arrows_[Calc::NF]);
    grid->addWidget(preamp_, 2, 4, 1, 3);
    caption(3, 0, QStringLiteral("送信電力(dBW)"));
    cell(3, 1, shown(Calc::TxPowerDbw));
    caption(3, 2, QStringLiteral("受信機雑音温度(゜K)"));
    cell(3, 3, shown(Calc::kTransmitValues + Calc::RxReceiverTemp));
    caption(3, 4, QStringLiteral("受信機バンド幅(Hz)"));
    cell(3, 5, shown(Calc::kTransmitValues + Calc::RxBandwidth), arrows_[Calc::Bandwidth]);
    caption(4, 0, QStringLiteral("送信給電線"));
    cell(4, 1, txCableList_);
    caption(4, 2, QStringLiteral("受信給電線"));
    cell(4, 3, rxCableList_);
    caption(4, 4, QStringLiteral("システム雑音温度(゜K)"));
    cell(4, 5, shown(Calc::kTransmitValues + Calc::RxSystemTemp));
    caption(5, 0, QStringLiteral("送信給電線長(M)"));
    cell(5, 1, shown(Calc::TxFeederLength), arrows_[Calc::TxLength]);
    caption(5, 2, QStringLiteral("受信給電線長(M)"));
    cell(5, 3, shown(Calc::kTransmitValues + Calc::RxFeederLength), arrows_[Calc::RxLength]);
    caption(5, 4, QStringLiteral("受信系雑音電力(dBW)"));
    cell(5, 5, shown(Calc::kTransmitValues + Calc::RxNoisePower));
    caption(6, 0, QStringLiteral("送信給電線損失(dB)"));
    cell(6, 1, shown(Calc::TxFeederLoss));
    caption(6, 2, QStringLiteral("受信給電線損失(dB)"));
    cell(6, 3, shown(Calc::kTransmitValues + Calc::RxFeederLoss));
    caption(6, 4, QStringLiteral("受信信号電力(dBW)"));
    cell(6, 5, shown(Calc::kTransmitValues + Calc::RxSignalPower));
    caption(7, 0, QStringLiteral("送信空中線利得(dBi)"));
    cell(7, 1, shown(Calc::TxGain), arrows_[Calc::Gt]);
    caption(7, 2, QStringLiteral("受信空中線利得(dBi)"));
    cell(7, 3, shown(Calc::kTransmitValues + Calc::RxGain), arrows_[Calc::Gr]);
    caption(7, 4, QStringLiteral("Ｓ/Ｎ比(dB)"));
    cell(7, 5, shown(Calc::kTransmitValues + Calc::RxSnr));
    caption(8, 0, QStringLiteral("実効輻射電力(dBW)"));
    cell(8, 1, shown(Calc::TxEirp));
    caption(8, 2, QStringLiteral("アンテナ雑音温度（゜K）"));
    cell(8, 3, shown(Calc::kTransmitValues + Calc::RxAntennaTemp), arrows_[Calc::Ta]);
    auto* write = new QPushButton(QStringLiteral("データ記入"), frame);
    write->setObjectName(QStringLiteral("Command2"));
    auto* clear = new QPushButton(QStringLiteral("データ消去"), frame);
    clear->setObjectName(QStringLiteral("Command3"));
    // Keeps Enter from pressing these buttons.
    for (QPushButton* b : {write, clear}) b->setAutoDefault(false);
    grid->addWidget(write, 8, 4);
    grid->addWidget(clear, 8, 5);

    // One row per caption. Column 0 holds the captions and each later column holds one case.
    caseGrid_ = new QTableWidget(Calc::kRowFields, 4, frame);
    caseGrid_->setObjectName(QStringLiteral("Grid1"));
    caseGrid_->verticalHeader()->hide();
    caseGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    caseGrid_->setMinimumHeight(220);
    caseGrid_->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
    for (int i = 0; i < kEmeCases; ++i)
        caseGrid_->setHorizontalHeaderItem(i + 1, new QTableWidgetItem(calc::emeCaseTitle(i)));
    for (int c = 0; c < 4; ++c) caseGrid_->setColumnWidth(c, twipsToPixels(kColumnTwips[c]));
    for (int r = 0; r < Calc::kRowFields; ++r)
        caseGrid_->setItem(r, 0, new QTableWidgetItem(QString::fromUtf8(kRowCaptions[r])));
    fitColumns(caseGrid_);
    grid->addWidget(caseGrid_, 9, 0, 1, 8);

    const auto onChosen = [this](QComboBox* box, void (Calc::*choose)(int)) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, choose](int i) {
            if (refreshing_) return;
            (calc_.*choose)(i);
            refresh();
        });
    };
    onChosen(bandList_, &Calc::chooseBand);
    onChosen(txCableList_, &Calc::chooseTxCable);
    onChosen(rxCableList_, &Calc::chooseRxCable);
    onChosen(caseList_, &Calc::chooseCase);
    connect(preamp_, &QCheckBox::clicked, this, [this](bool on) {
        calc_.setPreamp(on);
        refresh();
    });
    // `textEdited` fires only on user edits and not on `setText` in `refresh()`, so the names
    // reach the calculator without a loop or a redraw.
    connect(txAntenna_, &QLineEdit::textEdited, this,
            [this](const QString& t) { calc_.txAntenna = t; });
    connect(rxAntenna_, &QLineEdit::textEdited, this,
            [this](const QString& t) { calc_.rxAntenna = t; });
    connect(write, &QPushButton::clicked, this, [this] {
        // A case is written whole or not at all.
        if (!calc_.WriteEmeCase()) {
            const QString why = calc_.rangeProblem();
            message(
                QStringLiteral("データ記入"),
                why.isEmpty() ? QStringLiteral("計算できない値があるため記入できません！！") : why);
        }
        refresh();
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        calc_.ClearEmeCase();
        refresh();
    });
}

void frmEme::refresh() {
    refreshing_ = true;
    bandList_->setCurrentIndex(calc_.band);
    txCableList_->setCurrentIndex(calc_.txCable);
    rxCableList_->setCurrentIndex(calc_.rxCable);
    caseList_->setCurrentIndex(calc_.kase);
    preamp_->setChecked(calc_.preamp);
    nfCaption_->setText(calc_.noiseFigureCaption());
    // The text is only rewritten when it differs, so a name being typed is not replaced.
    if (txAntenna_->text() != calc_.txAntenna) txAntenna_->setText(calc_.txAntenna);
    if (rxAntenna_->text() != calc_.rxAntenna) rxAntenna_->setText(calc_.rxAntenna);
    for (int k = 0; k < Calc::ArrowCount; ++k) arrows_[k]->setValue(calc_.arrow[k]);
    wavelength_->setText(calc_.wavelength);
    pathLoss_->setText(calc_.pathLoss);
    // Maps a place to its text with the same split as `shownName`: transmitting places first, then
    // receiving places offset by `kTransmitValues`.
    const auto shownText = [this](int place) {
        return place < Calc::kTransmitValues ? calc_.transmit[place]
                                             : calc_.receive[place - Calc::kTransmitValues];
    };
    for (int place = 0; place < kShownValues; ++place)
        if (shownLabels_[place]) shownLabels_[place]->setText(shownText(place));
    for (int k = 0; k < Calc::ArrowCount; ++k)
        fields_[k]->showValue(shownText(Calc::shownPlace(k)));
    // Every case column is rebuilt, and rows past the end of a shorter column are left empty.
    for (int i = 0; i < kEmeCases; ++i)
        for (int r = 0; r < Calc::kRowFields; ++r) {
            const QStringList& col = calc_.gridColumns[i];
            auto* item = new QTableWidgetItem(r < col.size() ? col[r] : QString());
            item->setTextAlignment(Qt::AlignCenter);
            caseGrid_->setItem(r, i + 1, item);
        }
    fitColumns(caseGrid_);
    refreshing_ = false;
}

// Looks for an arrow whose field shows the place, skipping fields not yet built, and falls back to
// the plain label.
QWidget* frmEme::shown(int place) const {
    for (int k = 0; k < Calc::ArrowCount; ++k)
        if (fields_[k] && Calc::shownPlace(k) == place) return fields_[k];
    return shownLabels_[place];
}

void frmEme::modifierKey(int key, bool down) {
    // Shift gives a step of 10 and Ctrl a step of 100; any other key changes nothing. Only the
    // arrows from `TxLength` onward are affected, and releasing the key sets their step back to 1.
    const int step = key == Qt::Key_Shift ? 10 : key == Qt::Key_Control ? 100 : 0;
    if (!step) return;
    for (int k = Calc::TxLength; k < Calc::ArrowCount; ++k)
        arrows_[k]->setIncrement(down ? step : 1);
}

// Only information messages are needed here, so no answer is returned.
void frmEme::message(const QString& title, const QString& text) {
    prompts().message(this, QMessageBox::Information, title, text);
}

}  // namespace harunire
