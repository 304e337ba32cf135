/*
 * Builds the radio-protection calculation window: a cover panel whose ticks and text lines are
 * bound to the record, and a calculation panel of arrows, lists and result labels over a grid of
 * saved rows. Each control passes its change to `calc_` and then calls `refresh()`, which copies
 * every value and text of `calc_` back into the controls while `refreshing_` makes their change
 * signals return early. `grid_` holds the rows; `EditProtectionRow` changes them and `refreshGrid`
 * redraws them. A change to the reference height or the reflection recomputes every row. On
 * confirmation `store()` writes the flags, cover fields and freshly recomputed rows into
 * `record_`.
 */
#include "editors/frmBogo/frmBogo.h"

#include "calc/ReferenceTables.h"
#include "documents/Editors.h"
#include "editors/common/CalcWindow.h"
#include "station-data/AppState.h"
#include "station-data/EraDate.h"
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

using Calc = calc::ProtectionCalculator;

namespace {

// The order is fixed: caption k is bound to `BogoHyoshiFlags[k]` and named Check(k+2), and indexes
// 3–4 and 5–7 form the groups in which a click unticks the others.
const char* const kCoverCaptions[8] = {
    "周辺に複数の無線局がないものとします",
    "一無線局が同時に複数の電波を発射しないものとします",
    "算出地点の周辺にビル、鉄塔等強い反射の恐れがないものとします",
    "給電線の損失を考慮しないものとします",
    "給電線の損失はメーカー発表データから近似値を算出し使用します",
    "ビームアンテナの計算は俯角減衰量を考慮しないものとします",
    "ビームアンテナの計算は俯角減衰量をメーカー資料により近似値を使用します",
    "ビームアンテナの計算は俯角減衰量をアンテナ解析ソフトのシミュレーションによる近似値を使用します",
};

// Units go on a second header line, so that a column is as wide as its
// values rather than its caption.
const char* const kHeaders[kProtectionColumns] = {
    "周波数\n[MHz]",    "電波型式",          "給電線",
    "給電線長\n[m]",    "給電線損失\n[dB]",  "給電線損失\n[真数]",
    "電力\n[W]",        "ｱﾝﾃﾅ入力電力\n[W]", "平均電力率",
    "平均電力\n[W]",    "ｱﾝﾃﾅ型式",          "ｱﾝﾃﾅ利得\n[dBi]",
    "ｱﾝﾃﾅ利得\n[真数]", "俯角減衰量\n[dB]",  "俯角減衰量\n[真数]",
    "ANT高\n[m]",       "ANT横幅\n[m]",      "ANT距離\n[m]",
    "電界強度\n[V/m]",  "基準値\n[V/m]",     "判定"};

using Column = ProtectionColumn;

// Text columns are centred; all other columns hold numbers and are right-aligned by `refreshGrid`.
bool centred(int col) {
    return col == Column::Band || col == Column::Emission || col == Column::Cable ||
           col == Column::Antenna || col == Column::Verdict;
}
// The least width of a column; fitColumns() widens it to its texts.
int widthTwips(int col) {
    // Given in twips and turned into pixels by `twipsToPixels`, so the width follows the screen's
    // resolution.
    switch (col) {
    case Column::Cable: return 800;
    case Column::Antenna: return 1100;
    case Column::Verdict: return 1000;
    default: return 600;
    }
}

}  // namespace

frmBogo::frmBogo(const AppState& state, QWidget* parent)
    : RecordEditor(state.record, parent), state_(state) {
    setObjectName(editorObjectName(Editor::Protection));
    setWindowTitle(editorCaption(Editor::Protection));
    // With `CustomizeWindowHint`, the title bar shows only the hints listed, so this window gets
    // no close button, unlike the EME window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // The two places come from the editor's place table. `panels_[0]` receives the cover and
    // `panels_[1]` the calculation.
    const CalcWindowFrame frame = buildCalcWindowFrame(*this, editorPlaces(Editor::Protection)[0],
                                                       editorPlaces(Editor::Protection)[1]);
    tabs_ = frame.tabs;
    panels_ = frame.panels;
    buildCover(panels_[0]);
    buildCalculation(panels_[1]);
    connect(frame.ok, &QPushButton::clicked, this, &frmBogo::confirm);

    // Opening: the tables, first entries, arrows, results, then the record.
    std::vector<calc::TableProblem> problems;
    // A table that fails to load does not stop the opening: each problem is reported in its own
    // untitled message, and the lists are then filled from whatever was loaded.
    calc::loadProtectionTables([this](const QString& name) { return state_.dataPath(name); }, calc_,
                               problems);
    for (const calc::TableProblem& p : problems) message(QString(), calc::problemMessage(p));
    // Adding the first item to an empty combo box makes it current and emits
    // `currentIndexChanged`. Without this guard, filling the lists would call `chooseBand` and the
    // other choosers before the record is opened.
    refreshing_ = true;
    for (const auto& b : calc_.bands) bandList_->addItem(b.text);
    for (const auto& e : calc_.emissions) emissionList_->addItem(e.name);
    antennaList_->addItems(calc_.antennas);
    for (const auto& c : calc_.cables) cableList_->addItem(c.name);
    refreshing_ = false;
    // The calculator must read the record before `refresh()` pushes its state into the controls.
    // The saved rows are loaded into the grid before it is drawn.
    calc_.open(record_);
    coverFields_.show(record_);
    grid_.setResults(record_.BogoShishin);
    refresh();
    refreshGrid();

    // Every press and release of a modifier key is passed to `modifierKey`, which changes the
    // arrows' step.
    new ModifierWatch(this, [this](int key, bool down) { modifierKey(key, down); });
}

void frmBogo::buildCover(QWidget* panel) {
    auto* outer = new QVBoxLayout(panel);
    auto* frame = new QGroupBox(QStringLiteral("電波防護指針に係る計算書（表紙）"), panel);
    outer->addWidget(frame);
    auto* box = new QVBoxLayout(frame);

    auto* title = new QLabel(QStringLiteral("電波防護指針に係る計算書"), frame);
    QFont tf = title->font();
    tf.setPointSize(18);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    box->addWidget(title);

    auto* head = new QHBoxLayout;
    auto* heading = new QLabel(QStringLiteral("算出条件"), frame);
    QFont hf = heading->font();
    hf.setPointSize(12);
    heading->setFont(hf);
    head->addWidget(heading, 0, Qt::AlignBottom);
    head->addStretch();
    auto* lines = new QVBoxLayout;
    // Only the first three of the cover lines are laid out, as `lblCover0` to `lblCover2`.
    const QStringList shown = coverTabLines(state_);
    for (int k = 0; k < 3; ++k) {
        auto* l = new QLabel(shown[k], frame);
        l->setObjectName(QStringLiteral("lblCover%1").arg(k));
        l->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
        lines->addWidget(l);
    }
    head->addLayout(lines);
    box->addLayout(head);

    ChoiceGroup cover;
    for (int k = 0; k < 8; ++k) {
        auto* tick = new QCheckBox(QString::fromUtf8(kCoverCaptions[k]), frame);
        tick->setObjectName(QStringLiteral("Check%1").arg(k + 2));
        box->addWidget(tick);
        // Each tick is bound to its own flag, so the record's flags follow the caption order
        // above.
        coverFields_.flag(
            tick, [k](auto& r) -> auto& { return r.BogoHyoshiFlags[k]; });
        cover.push_back(tick);
    }
    // Pairs that exclude each other: Check5/Check6 and Check7/8/9.
    untickOthersOnClick({cover[3], cover[4]});
    // For example, clicking Check8 unticks Check7 and Check9.
    untickOthersOnClick({cover[5], cover[6], cover[7]});
    // Five free text lines, Text1 to Text5, each bound to `BogoHyoshiTexts[k]`.
    for (int k = 0; k < 5; ++k) {
        auto* text = new QLineEdit(frame);
        text->setObjectName(QStringLiteral("Text%1").arg(k + 1));
        box->addWidget(text);
        // Stored without the spaces around it.
        coverFields_.add(
            [text, k](const StationRecord& r) { text->setText(r.BogoHyoshiTexts[k]); },
            [text, k](StationRecord& r) { r.BogoHyoshiTexts[k] = text->text().trimmed(); });
    }
}

void frmBogo::buildCalculation(QWidget* panel) {
    auto* outer = new QVBoxLayout(panel);
    auto* frame = new QGroupBox(QStringLiteral("電波防護指針に係る計算書"), panel);
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);

    int row = 0;
    const auto caption = [&](int r, int c, const char* text) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), frame), r, c);
    };
    // A value label with its arrow in one cell.
    const auto arrowed = [&](QWidget* label, UpDown* arrow, int r, int c) {
        auto* h = new QHBoxLayout;
        h->setSpacing(0);
        h->addWidget(label);
        h->addWidget(arrow);
        grid->addLayout(h, r, c);
    };
    // Wraps an arrow in a `ValueField` that accepts typed text, converts it to the arrow's units
    // through `unitsOf`, and shows the allowed range that `rangeText` builds with `shown`.
    const auto typedField = [&](const QString& name, UpDown* arrow, const num::TypedInput& typed,
                                QString (*shown)(int, int), int k) {
        return new ValueField(
            name, arrow, [typed](const QString& t) { return typed.unitsOf(t); },
            typed.rangeText(shown, k), frame);
    };
    // Makes arrow k with the range and start value from `kArrows[k]`. Each step passes the new
    // value to the calculator and redraws the window. The grid is not touched, because a single
    // arrow changes only the current inputs.
    const auto makeArrow = [&](int k) {
        const auto& range = Calc::kArrows[k];
        arrows_[k] = new UpDown(QStringLiteral("UpDown1(%1)").arg(k), range.min, range.max,
                                range.start, frame);
        arrowValues_[k] = typedField(QStringLiteral("Label1(%1)").arg(k), arrows_[k],
                                     Calc::typedInput(k), &Calc::arrowText, k);
        // Only Power and Gain respond to Ctrl (see `modifierKey`), so only they advertise ×100.
        arrows_[k]->setToolTip(k == Calc::Power || k == Calc::Gain
                                   ? QStringLiteral("+Shift=10倍,+Ctrl=100倍")
                                   : QStringLiteral("+Shift=10倍"));
        connect(arrows_[k], &UpDown::stepped, this, [this, k](int v) {
            calc_.setArrow(k, v);
            refresh();
        });
    };
    // All arrows are built before the rows, because `input()` places them by index.
    for (int k = 0; k < Calc::ArrowCount; ++k) makeArrow(k);
    // A caption with its arrowed input, or with a computed value label, in
    // the next cell.
    const auto input = [&](int r, int c, const char* text, int k) {
        caption(r, c, text);
        arrowed(arrowValues_[k], arrows_[k], r, c + 1);
    };
    const auto result = [&](int r, int c, const char* text, const char* name) {
        caption(r, c, text);
        QLabel* l = valueLabel(QString::fromLatin1(name), frame);
        grid->addWidget(l, r, c + 1);
        return l;
    };
    const auto list = [&](int r, int c, const char* text, const char* name, int span = 1) {
        caption(r, c, text);
        auto* box = new QComboBox(frame);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
        grid->addWidget(box, r, c + 1, 1, span);
        return box;
    };

    // Row 1
    caption(row, 0, "計算基準面の高さ（地表から人の頭までの高さ）");
    // Steps in whole metres from 0 to `kRefHeightMax`, starting at 2, and shows its value as a
    // plain number.
    refHeightArrows_ = new UpDown(QStringLiteral("UpDown2"), 0, Calc::kRefHeightMax, 2, frame);
    refHeight_ = typedField(
        QStringLiteral("Label39"), refHeightArrows_, Calc::typedRefHeight(),
        [](int, int metres) { return QString::number(metres); }, 0);
    // The reference height is shared by every saved row, so the rows are recomputed as well as the
    // current values.
    connect(refHeightArrows_, &UpDown::stepped, this, [this](int v) {
        calc_.setRefHeight(v);
        refresh();
        recomputeGrid();
    });
    arrowed(refHeight_, refHeightArrows_, row, 1);
    coaxLoss_ = new QCheckBox(QStringLiteral("給電線損失を考慮する"), frame);
    coaxLoss_->setObjectName(QStringLiteral("Check1"));
    // `clicked` fires only on user action and not on `setChecked` in `refresh()`, so no
    // `refreshing_` guard is needed.
    connect(coaxLoss_, &QCheckBox::clicked, this, [this](bool on) {
        calc_.setCoaxLoss(on);
        refresh();
    });
    grid->addWidget(coaxLoss_, row, 2, 1, 2);
    caption(row, 4, "大地反射係数Ｋ");
    reflection_ = new QComboBox(frame);
    reflection_->setObjectName(QStringLiteral("Combo5"));
    reflection_->addItems(
        {QStringLiteral("全反射（Ｋ＝４）"), QStringLiteral("大地面の反射（Ｋ＝2.56）")});
    reflection_->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    // Counted in Latin letters: a full-width letter takes two.
    reflection_->setMinimumContentsLength(2 * int(reflection_->itemText(1).size()) + 2);
    reflection_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    reflection_->setToolTip(QStringLiteral(
        "告示の算出式の反射係数です。全反射（Ｋ＝４）は安全側の値です。大地面の反射では、"
        "76MHz以上の行を Ｋ＝2.56、76MHz未満の行を Ｋ＝４ で計算します。大地面の反射を含めて"
        "計算するよう求める総合通信局もあります"));
    // `refresh()` sets this index itself, so the guard keeps that from being taken as the user's
    // choice. Index 1 means ground reflection and any other index means full reflection. Like the
    // reference height, the reflection is shared by every row.
    connect(reflection_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (refreshing_) return;
        calc_.setReflection(i == 1 ? calc::Reflection::Ground : calc::Reflection::Full);
        refresh();
        recomputeGrid();
    });
    grid->addWidget(reflection_, row, 5, 1, 3);
    ++row;
    // Row 2
    input(row, 0, "ｱﾝﾃﾅの高さ(m)", Calc::Height);
    input(row, 2, "対象地点までの水平距離(m)", Calc::Distance);
    slantDistance_ = result(row, 4, "ｱﾝﾃﾅから対象地点までの距離(m)", "Label18");
    ++row;
    // Row 3
    bandList_ = list(row, 0, "周波数(MHz)", "Combo1");
    emissionList_ = list(row, 2, "電波型式", "Combo2");
    antennaList_ = list(row, 4, "アンテナ型式", "Combo3", 3);
    // The antenna name may be typed freely. `NoInsert` keeps typed names out of the list, which
    // holds only the loaded table.
    antennaList_->setEditable(true);
    antennaList_->setInsertPolicy(QComboBox::NoInsert);
    ++row;
    // Row 4
    cableList_ = list(row, 0, "同軸ケーブル", "Combo4");
    input(row, 2, "ｹｰﾌﾞﾙ長", Calc::CableLength);
    feederLossDb_ = result(row, 4, "ｹｰﾌﾞﾙ減衰量(dB)", "Label31");
    feederLossRatio_ = result(row, 6, "ｹｰﾌﾞﾙ減衰量(真数)", "Label29");
    ++row;
    // Row 5
    input(row, 0, "電力(W)", Calc::Power);
    input(row, 2, "平均電力率", Calc::Ratio);
    antennaInputPower_ = result(row, 4, "ｱﾝﾃﾅ入力電力(W)", "Label15");
    averagePower_ = result(row, 6, "平均電力(W)", "Label20");
    ++row;
    // Row 6
    input(row, 0, "ｱﾝﾃﾅ利得(dBi)", Calc::Gain);
    gainRatio_ = result(row, 2, "ｱﾝﾃﾅ利得(真数)", "Label16");
    input(row, 4, "俯角減衰量(dB)", Calc::Depression);
    depressionRatio_ = result(row, 6, "俯角減衰量(真数)", "Label22");
    ++row;
    // Row 7
    limit_ = result(row, 0, "基準値(V/m)", "Label23");
    fieldStrength_ = result(row, 2, "電界強度(V/m)", "Label24");
    verdict_ = result(row, 4, "判定", "Label25");
    ++row;
    // Row 8
    const char* commands[4] = {"データを追加", "指定位置に追加", "指定データを書換",
                               "指定データを削除"};
    auto* cmds = new QHBoxLayout;
    for (int k = 0; k < 4; ++k) {
        auto* b = new QPushButton(QString::fromUtf8(commands[k]), frame);
        b->setObjectName(QStringLiteral("Command3(%1)").arg(k));
        // Keeps Enter in the window from pressing one of these buttons.
        b->setAutoDefault(false);
        // Button k becomes mode k: 0 adds, 1 inserts, 2 overwrites and 3 deletes.
        connect(b, &QPushButton::clicked, this, [this, k] { EditProtectionRow(k); });
        cmds->addWidget(b);
    }
    grid->addLayout(cmds, row, 0, 1, 8);
    ++row;
    // Row 9: the result grid.
    resultGrid_ = new QTableWidget(1, kProtectionColumns, frame);
    resultGrid_->setObjectName(QStringLiteral("Grid1"));
    resultGrid_->verticalHeader()->hide();
    resultGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    resultGrid_->setMinimumHeight(180);
    for (int c = 0; c < kProtectionColumns; ++c) {
        auto* h = new QTableWidgetItem(QString::fromUtf8(kHeaders[c]));
        h->setTextAlignment(Qt::AlignCenter);
        resultGrid_->setHorizontalHeaderItem(c, h);
        resultGrid_->setColumnWidth(c, twipsToPixels(widthTwips(c)));
    }
    fitColumns(resultGrid_);
    // `grid_.selected` counts from 1, so clicking the first row stores 1.
    connect(resultGrid_, &QTableWidget::cellClicked, this,
            [this](int r, int) { grid_.selected = r + 1; });
    // Loads the row's inputs back into the calculator, so the row can be changed and then
    // overwritten. Rows outside the grid's row list are ignored.
    connect(resultGrid_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        if (r < 0 || r >= int(grid_.rows().size())) return;
        calc_.loadRow(grid_.rows()[r]);
        refresh();
    });
    grid->addWidget(resultGrid_, row, 0, 1, 8);

    // Connects a list to a calculator method chosen by member pointer, with the same guard against
    // changes that `refresh()` makes.
    const auto onChosen = [this](QComboBox* box, void (Calc::*choose)(int)) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, choose](int i) {
            if (refreshing_) return;
            (calc_.*choose)(i);
            refresh();
        });
    };
    onChosen(bandList_, &Calc::chooseBand);
    onChosen(emissionList_, &Calc::chooseEmission);
    onChosen(cableList_, &Calc::chooseCable);
    // `currentTextChanged` also fires while the name is being typed, so the calculator follows
    // each keystroke.
    connect(antennaList_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (refreshing_) return;
        calc_.chooseAntenna(t);
        refresh();
    });
}

// `refreshing_` stays set for the whole copy, because every `setCurrentIndex` below can emit a
// change signal.
void frmBogo::refresh() {
    refreshing_ = true;
    bandList_->setCurrentIndex(calc_.band);
    emissionList_->setCurrentIndex(calc_.emission);
    cableList_->setCurrentIndex(calc_.cable);
    // The text is left alone when it already matches, so a name being typed is not rewritten after
    // each keystroke. A known name is selected in the list; any other name goes into the edit
    // text.
    if (antennaList_->currentText() != calc_.antenna) {
        const int i = antennaList_->findText(calc_.antenna);
        if (i >= 0)
            antennaList_->setCurrentIndex(i);
        else
            antennaList_->setEditText(calc_.antenna);
    }
    coaxLoss_->setChecked(calc_.coaxLoss);
    reflection_->setCurrentIndex(calc_.reflection == calc::Reflection::Ground ? 1 : 0);
    for (int k = 0; k < Calc::ArrowCount; ++k) {
        arrows_[k]->setValue(calc_.arrow[k]);
        arrowValues_[k]->showValue(calc_.arrowTexts[k]);
    }
    refHeightArrows_->setValue(calc_.refHeight);
    refHeight_->showValue(calc_.refHeightText);
    slantDistance_->setText(calc_.slantDistance);
    gainRatio_->setText(calc_.gainRatio);
    depressionRatio_->setText(calc_.depressionRatio);
    feederLossDb_->setText(calc_.feederLossDb);
    feederLossRatio_->setText(calc_.feederLossRatio);
    antennaInputPower_->setText(calc_.antennaInputPower);
    averagePower_->setText(calc_.averagePower);
    limit_->setText(calc_.limitText);
    fieldStrength_->setText(calc_.fieldStrength);
    verdict_->setText(calc_.verdictText);
    // The tooltip gives the calculator's range problem, if there is one.
    verdict_->setToolTip(calc_.rangeProblem());
    // A field strength above the limit, or a verdict that cannot be reached, paints the field
    // strength and the verdict red.
    const bool alarm =
        calc_.verdict == Calc::Verdict::Above || calc_.verdict == Calc::Verdict::Undefined;
    for (QLabel* l : {fieldStrength_, verdict_}) {
        // Each label starts again from the window's palette, so a label that was red returns to
        // normal once the alarm clears.
        QPalette p = palette();
        if (alarm) p.setColor(QPalette::Window, QColor(255, 0, 0));
        l->setPalette(p);
    }
    refreshing_ = false;
}

// Every cell is rebuilt from `grid_` on each call, and the columns are then widened to fit their
// new texts.
void frmBogo::refreshGrid() {
    const auto& rows = grid_.rows();
    resultGrid_->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < kProtectionColumns; ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            item->setTextAlignment(centred(c) ? Qt::AlignCenter
                                              : (Qt::AlignRight | Qt::AlignVCenter));
            resultGrid_->setItem(r, c, item);
        }
    fitColumns(resultGrid_);
}

void frmBogo::EditProtectionRow(int mode) {
    using R = calc::ProtectionGrid::Result;
    // A feeder loss the cable table does not give makes no row: its field
    // strength would be no result.
    static const char16_t* const kTitles[] = {u"データの追加", u"データの挿入", u"データの書換"};
    // Add, insert and overwrite each make a row from the current inputs, so they are refused while
    // the calculator reports a range problem. The title is taken from `kTitles[mode]`. Delete
    // skips this check.
    if (mode <= 2) {
        if (const QString why = calc_.rangeProblem(); !why.isEmpty()) {
            message(QString::fromUtf16(kTitles[mode]), why);
            return;
        }
    }
    const ProtectionRow row = calc_.row();
    R result = R::Done;
    switch (mode) {
    case 0:
        result = grid_.add(row);
        if (result == R::Full)
            message(QStringLiteral("データの追加"),
                    QStringLiteral("１３データ以上追加できません！！"));
        break;
    // Insert needs a selected row as its place. It can fail either for lack of a selection or
    // because the grid is full.
    case 1:
        result = grid_.insert(row);
        if (result == R::NoSelection)
            message(QStringLiteral("データの挿入"), QStringLiteral("追加場所を指定して下さい"));
        else if (result == R::Full)
            message(QStringLiteral("データの追加"),
                    QStringLiteral("１３データ以上追加できません！！"));
        break;
    case 2:
        result = grid_.overwrite(row);
        if (result == R::NoSelection)
            message(QStringLiteral("データの書換"), QStringLiteral("書換データを指定して下さい"));
        break;
    case 3: {
        const int sel = grid_.selected;
        // `selected` counts from 1; 0 or a number past the last row means nothing is chosen.
        // Before asking, the row is highlighted and named by its frequency.
        if (sel < 1 || sel > int(grid_.rows().size())) {
            message(QStringLiteral("データの削除"), QStringLiteral("削除データを選択してください"));
            return;
        }
        resultGrid_->setCurrentCell(sel - 1, 0);
        const QString text =
            grid_.rows()[sel - 1][Column::Band] + QStringLiteral(" を削除しますか？");
        if (message(QStringLiteral("データの削除"), text, true) != QMessageBox::Yes) return;
        result = grid_.remove();
        break;
    }
    }
    // A refused change leaves the grid as it was, so only a completed change redraws it.
    if (result != R::Done) return;
    refreshGrid();
    // After an add, the view scrolls to the last row.
    if (mode == 0) resultGrid_->scrollToItem(resultGrid_->item(resultGrid_->rowCount() - 1, 0));
}

void frmBogo::recomputeGrid() {
    // While the grid holds a placeholder there are no real rows to recompute.
    if (grid_.hasPlaceholder()) return;
    std::vector<ProtectionRow> rows = grid_.results();
    for (ProtectionRow& row : rows) row = calc_.recomputed(row);
    // The selection is saved and set again around `setResults`, so the chosen row stays chosen.
    const int selected = grid_.selected;
    grid_.setResults(rows);
    grid_.selected = selected;
    refreshGrid();
}

void frmBogo::store() {
    // Stored as 1 or 0; the reflection stores 1 for ground and 0 for full.
    record_.BogoCoaxRoss = calc_.coaxLoss ? 1 : 0;
    record_.BogoGnd2LebelH = Int(calc_.refHeight);
    record_.BogoHansha = calc_.reflection == calc::Reflection::Ground ? 1 : 0;
    coverFields_.store(record_);
    // An emptied grid stores no rows rather than keeping the old ones. Every
    // row is computed afresh from its inputs, so that a row of an older file
    // (rounded intermediate values) or of another reference height or
    // reflection is stored as this calculation gives it.
    std::vector<ProtectionRow> rows = grid_.results();
    for (ProtectionRow& row : rows) row = calc_.recomputed(row);
    record_.BogoShishin = rows;
}

// While Shift is held, every arrow steps by 10; while Ctrl is held, Power and Gain step by 100.
// Releasing either key sets the step back to 1, even when the other key is still held.
void frmBogo::modifierKey(int key, bool down) {
    if (key == Qt::Key_Shift) {
        for (int k = 0; k < Calc::ArrowCount; ++k) arrows_[k]->setIncrement(down ? 10 : 1);
    } else if (key == Qt::Key_Control) {
        for (int k : {int(Calc::Power), int(Calc::Gain)}) arrows_[k]->setIncrement(down ? 100 : 1);
    }
}

// With `yesNo`, asks a Yes/No question and returns the button pressed; otherwise shows an
// information message.
QMessageBox::StandardButton frmBogo::message(const QString& title, const QString& text,
                                             bool yesNo) {
    if (yesNo) {
        return prompts().message(this, QMessageBox::Question, title, text,
                                 QMessageBox::Yes | QMessageBox::No);
    }
    return prompts().message(this, QMessageBox::Information, title, text);
}

}  // namespace harunire
