/*
 * Builds the modal station-matters editor: two tabs of controls, each bound to a StationRecord
 * field through fields_, filled from record_ once both pages exist and written back by store().
 * The first tab holds the applicant's matters and an operator-class combo. Its proposal and
 * collective symbol are recomputed by showClassHints from a scratch copy of the record whenever a
 * band, class, range of movement or tab changes. The second tab lays out one row per band-table
 * entry at fixed pixel positions. Ticking a row's band box enables that row's class slots and
 * power box, and ticking its "other" slot enables the free-text class box.
 */
#include "editors/frmJikou/frmJikou.h"

#include "documents/Catalog.h"
#include "documents/DocumentCheck.h"
#include "documents/Editors.h"
#include "station-data/AppState.h"
#include "station-data/BandTable.h"
#include "station-data/OperatorClass.h"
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
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

namespace harunire {

namespace {

// Every band-row control is this tall, row r sits r pitches below the first row, and the band
// group box's fixed height is derived from it.
constexpr int kRowPitch = twipsToPixels(240);  // a band row

// A band-row box that is off is disabled with the button-face background.
void setBoxEnabled(QLineEdit* e, bool on) {
    e->setEnabled(on);
    // The palette is copied, changed and set back; turning a box on sets white explicitly rather
    // than restoring the style's own base colour.
    QPalette p = e->palette();
    p.setColor(QPalette::Base, on ? QColor(Qt::white) : p.color(QPalette::Button));
    e->setPalette(p);
}

}  // namespace

// The base class is handed state.record; record_ is what the bindings below show and store into.
frmJikou::frmJikou(const AppState& state, QWidget* parent) : RecordEditor(state.record, parent) {
    setUpEditorWindow(this, editorObjectName(Editor::Matters), editorCaption(Editor::Matters));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    // Only entries 0 and 1 are read, so editorPlaces must yield at least two captions.
    const QStringList tabs = editorPlaces(Editor::Matters);
    tabs_->addTab(buildMattersPage(), tabs[0]);
    tabs_->addTab(buildBandPage(), tabs[1]);
    tabs_->setCurrentIndex(0);
    // Bands and powers are ticked on the second tab: the proposal follows.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { showClassHints(); });

    // O K goes to confirm rather than straight to accept, while Cancel rejects at once.
    const auto [buttons, ok, cancel] =
        okCancelButtons(this, QStringLiteral("Command1"), QStringLiteral("Command2"));
    connect(ok, &QPushButton::clicked, this, &frmJikou::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The sheet this data prints is of an edition the bureaus may no longer
    // take on the application date: said where the user starts, not on paper.
    QLabel* edition = warningNote(QStringLiteral("LabelYoushiki"));
    showNote(edition, outdatedEditionWarning(state, doc::JikouSho));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // Only the tabs go through scrollOnSmallScreens; the edition note and the buttons stay below
    // it, outside any scrolling.
    layout->addWidget(scrollOnSmallScreens(this, tabs_));
    layout->addWidget(edition);
    layout->addWidget(buttons);

    // This must follow both page builds, because the bindings are registered while the pages are
    // built; showClassHints then reads the filled controls back through fields_.store.
    fields_.show(record_);
    showClassHints();
    // Larger than its place on the form when the platform font needs it.
    setFixedSize(QSize(twipsToPixels(7320), twipsToPixels(9975)).expandedTo(sizeHint()));
    applyKeyRule(this, cancel);
}

QWidget* frmJikou::buildMattersPage() {
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("無線局事項書"), page);
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(3);
    int row = 0;
    // Puts a caption at row r, column c, spanning span columns, and returns it so a caller can
    // place it again, as the setting-place label is.
    auto label = [&](const QString& caption, int r, int c = 0, int span = 1) {
        auto* l = new QLabel(caption, frame);
        g->addWidget(l, r, c, 1, span);
        return l;
    };
    // Makes a gothic box and registers its binding to a QString member, so bindings follow the
    // order in which boxes are made.
    auto text = [&](QWidget* parent, const char* name, QString StationRecord::*field) {
        QLineEdit* e = gothicTextBox(parent, QLatin1String(name));
        fields_.text(e, field);
        return e;
    };
    // A caption in column 0 and a box across columns 1 to 3, then advances row; rows built by hand
    // must advance row themselves.
    auto line = [&](const QString& caption, const char* name, QString StationRecord::*field) {
        label(caption, row);
        QLineEdit* e = text(frame, name, field);
        g->addWidget(e, row++, 1, 1, 3);
        return e;
    };
    QLineEdit* licence =
        line(QStringLiteral("１.  免許の番号(全角)"), "Text1", &StationRecord::ShinseiHarunireNo);

    label(QStringLiteral("2.　申請（届出）の区分"), row);
    // Check3(0) is 開設 and Check3(1) is 変更; the group's order is what choice binds to
    // ShinseiShurui.
    const ChoiceGroup kind = {
        namedCheckBox(frame, controlName(QStringLiteral("Check3"), 0), QStringLiteral("開設")),
        namedCheckBox(frame, controlName(QStringLiteral("Check3"), 1), QStringLiteral("変更"))};
    g->addWidget(kind[0], row, 1);
    g->addWidget(kind[1], row++, 2);
    fields_.choice(kind, &StationRecord::ShinseiShurui);

    label(QStringLiteral("３　社団（クラブ）／個人の別"), row);
    QCheckBox* club =
        namedCheckBox(frame, controlName(QStringLiteral("Check2"), 1), QStringLiteral("社団局"));
    QCheckBox* individual =
        namedCheckBox(frame, controlName(QStringLiteral("Check2"), 0), QStringLiteral("個人"));
    // The group lists the individual box before the club box, matching Check2(0) and Check2(1),
    // although the grid shows the club box first.
    const ChoiceGroup applicant = {individual, club};
    g->addWidget(club, row, 1);
    g->addWidget(individual, row++, 2);
    fields_.choice(applicant, &StationRecord::ShaDan);

    line(QStringLiteral("郵便番号"), "Text15", &StationRecord::ShinseiZip);
    line(QStringLiteral("４.　住　所"), "Text11", &StationRecord::ShinseiAdress);
    g->addWidget(text(frame, "Text12", &StationRecord::ShinseiAdress2), row++, 1, 1, 3);
    QLineEdit* phone = line(QStringLiteral("電話番号"), "Text16", &StationRecord::ShinseiTel);
    line(QStringLiteral("国籍"), "Text14", &StationRecord::JikoKokuSeki);
    line(QStringLiteral("５,　氏名又は代表者氏名"), "Text4", &StationRecord::ShinseiName);
    line(QStringLiteral("フリガナ"), "Text6", &StationRecord::ShinseiNameKana);
    line(QStringLiteral("社団名"), "Text10", &StationRecord::ClubName);
    QLineEdit* clubKana = line(QStringLiteral("フリガナ"), "Text17", &StationRecord::ClubKana);

    label(QStringLiteral("6. 工事落成の予定期日"), row);
    // The last two options share a caption and differ only in their unit text, months or days.
    const char* options[] = {"日付指定", "予備免許の日から", "予備免許の日から"};
    const char* units[] = {"", "月目の日", "日目の日"};
    Flag StationRecord::*const completionFlags[] = {&StationRecord::JikoRakuYotei1,
                                                    &StationRecord::JikoRakuYotei2,
                                                    &StationRecord::JikoRakuYotei3};
    QString StationRecord::*const completionTexts[] = {&StationRecord::JikoRakuYoteiBi1,
                                                       &StationRecord::JikoRakuYoteiBi2,
                                                       &StationRecord::JikoRakuYoteiBi3};
    const char* completionNames[] = {"Text35", "Text36", "Text37"};
    ChoiceGroup completion;
    // Each option gets its own flag and its own date or count box; the three ticks are made
    // mutually exclusive further down.
    for (int i = 0; i < 3; ++i) {
        QCheckBox* option = namedCheckBox(frame, controlName(QStringLiteral("Check17"), i),
                                          QString::fromUtf8(options[i]));
        fields_.flag(option, completionFlags[i]);
        completion.push_back(option);
        g->addWidget(option, row, 1);
        g->addWidget(text(frame, completionNames[i], completionTexts[i]), row, 2);
        // Only option 0 has an empty unit, so only options 1 and 2 get a caption in column 3.
        if (units[i][0]) label(QString::fromUtf8(units[i]), row, 3);
        ++row;
    }

    line(QStringLiteral("７. 無線従事者免許証の番号(全角)"), "Text3",
         &StationRecord::JikoLicenseNo);
    QLineEdit* callSign =
        line(QStringLiteral("10.  呼出符号(全角)"), "Text2", &StationRecord::ShinseiCallSign);

    QLineEdit* place1 = text(frame, "Text18", &StationRecord::JikoRadioAdr);
    QLineEdit* place2 = text(frame, "Text19", &StationRecord::JikoRadioAdr2);
    // Broken between phrases, never inside one.
    auto* place = label(QStringLiteral("11,　無線設備の\n　　 設置場所又は常置場所"), row);
    // The caption spans the two rows taken by place1 and place2, which is why row advances twice.
    g->addWidget(place, row, 0, 2, 1);
    g->addWidget(place1, row++, 1, 1, 3);
    g->addWidget(place2, row++, 1, 1, 3);

    label(QStringLiteral("12. 移動範囲"), row);
    // Two flags, not one code: both may be left unticked.
    QCheckBox* moving = namedCheckBox(frame, controlName(QStringLiteral("Check15"), 1),
                                      QStringLiteral("移動する (陸上及び海上,、上空)"));
    QCheckBox* fixed = namedCheckBox(frame, controlName(QStringLiteral("Check15"), 0),
                                     QStringLiteral("移動しない"));
    fields_.flag(moving, &StationRecord::JikoIdouOk);
    fields_.flag(fixed, &StationRecord::JikoIdouNo);
    g->addWidget(moving, row++, 1, 1, 3);
    g->addWidget(fixed, row++, 1, 1, 3);

    // The operator class is not on the sheet: with the range of movement it
    // makes the licence's 一括表示記号, which the electronic application shows.
    label(QStringLiteral("無線従事者の資格"), row);
    operatorClass_ = new QComboBox(frame);
    operatorClass_->setObjectName(QStringLiteral("ComboShikaku"));
    // Index 0 means not checked, and indexes 1 to 4 are classes 1 to 4, so a combo index equals
    // its JikoShikaku value.
    operatorClass_->addItem(QStringLiteral("（確かめていません）"));
    for (int c = 1; c <= 4; ++c) operatorClass_->addItem(operatorClassName(c));
    // A class the list does not know shows as "not checked yet".
    fields_.add(
        [this](const StationRecord& r) {
            // For example, JikoShikaku 3 shows index 3, while 0 or 7 shows index 0; the storer
            // writes the index back, so a class outside 1 to 4 is saved as 0.
            operatorClass_->setCurrentIndex(r.JikoShikaku >= 1 && r.JikoShikaku <= 4 ? r.JikoShikaku
                                                                                     : 0);
        },
        [this](StationRecord& r) { r.JikoShikaku = Int(operatorClass_->currentIndex()); });
    auto* useProposal = new QPushButton(QStringLiteral("提案どおり"), frame);
    useProposal->setObjectName(QStringLiteral("CommandShikaku"));
    g->addWidget(operatorClass_, row, 1, 1, 2);
    g->addWidget(useProposal, row++, 3);
    proposal_ = new QLabel(frame);
    proposal_->setObjectName(QStringLiteral("LabelShikakuTeian"));
    proposal_->setWordWrap(true);
    g->addWidget(proposal_, row++, 1, 1, 3);
    label(QStringLiteral("周波数等の一括表示記号"), row);
    symbol_ = new QLabel(frame);
    symbol_->setObjectName(QStringLiteral("LabelKigou"));
    QFont bold = symbol_->font();
    bold.setBold(true);
    symbol_->setFont(bold);
    g->addWidget(symbol_, row++, 1, 1, 3);
    connect(operatorClass_, &QComboBox::currentIndexChanged, this, [this] { showClassHints(); });
    connect(useProposal, &QPushButton::clicked, this, [this] {
        // proposedClass_ is 0 when nothing was proposed, and the button then does nothing;
        // otherwise the class number is used directly as the combo index.
        if (proposedClass_ > 0) operatorClass_->setCurrentIndex(proposedClass_);
    });
    // Either range-of-movement box changes the collective symbol, so both re-run the hints.
    for (QCheckBox* box : {fixed, moving})
        connect(box, &QCheckBox::toggled, this, [this] { showClassHints(); });
    g->setColumnStretch(2, 1);
    g->setColumnStretch(3, 1);

    auto* remarks = new QGroupBox(QStringLiteral("15,　備　考"), page);
    auto* rg = new QGridLayout(remarks);
    rg->setVerticalSpacing(3);
    QCheckBox* red1 = namedCheckBox(remarks, QStringLiteral("Check19"), QStringLiteral("赤色"));
    QCheckBox* red2 = namedCheckBox(remarks, QStringLiteral("Check20"), QStringLiteral("赤色"));
    QLineEdit* remark1 = text(remarks, "Text23", &StationRecord::JikoRmk1);
    QLineEdit* remark2 = text(remarks, "Text25", &StationRecord::JikoRmk2);
    fields_.flag(red1, &StationRecord::JikoRmk1Red);
    fields_.flag(red2, &StationRecord::JikoRmk2Red);
    // Both 赤色 boxes are drawn bold and red.
    for (QCheckBox* red : {red1, red2}) {
        QFont f = red->font();
        f.setBold(true);
        red->setFont(f);
        red->setStyleSheet(QStringLiteral("color: red"));
    }
    rg->addWidget(red1, 0, 0);
    rg->addWidget(remark1, 0, 1);
    rg->addWidget(red2, 1, 0);
    rg->addWidget(remark2, 1, 1);

    // Licence number, call sign, phone and club kana are upper-cased as they are typed.
    for (QLineEdit* e : {licence, callSign, phone, clubKana}) upperCaseAsTyped(e);
    untickOthersOnClick(kind);
    untickOthersOnClick(applicant);
    // The range of movement keeps two flags, but at most one can be ticked from the screen.
    untickOthersOnClick({fixed, moving});
    untickOthersOnClick(completion);

    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(frame);
    v->addWidget(remarks);
    v->addStretch();
    return page;
}

QWidget* frmJikou::buildBandPage() {
    auto* page = new QWidget;
    auto* frame =
        new QGroupBox(QStringLiteral("13.  希望する周波数範囲、空中線電力、電波の型式"), page);
    // The header takes 26 plus 14 pixels, then one pitch per band row, then a 6-pixel bottom
    // margin.
    frame->setFixedHeight(26 + 14 + kBandRows * kRowPitch + 6);

    // Columns of the one-line-per-row table, in pixels.
    constexpr int kBandX = 8, kSlotX = 92, kSlotStep = 56, kPowerX = 404, kPowerW = 44;
    // Row 0 starts at y 36; the W heading sits 16 pixels above it, over the power column.
    const int top = 36;
    auto* w = new QLabel(QStringLiteral("W"), frame);
    w->setGeometry(kPowerX, top - 16, kPowerW, 14);
    w->setAlignment(Qt::AlignCenter);

    QFont small(QStringLiteral("ＭＳ ゴシック"));
    small.setPointSizeF(8.25);
    const auto& table = bandTable();
    for (int r = 0; r < kBandRows; ++r) {
        const BandTableRow& bandRow = table[r];
        BandControls& c = rows_[r];
        const int y = top + r * kRowPitch;
        c.band = namedCheckBox(frame, controlName(QStringLiteral("Check1"), r),
                               QString::fromLatin1(bandRow.band));
        // A user-named row shrinks the band box to 18 pixels and puts a 64-pixel name box after
        // it, filling the same 82 pixels as a named band box (18 + 64 = 82).
        c.band->setGeometry(kBandX, y, bandRow.namedByUser() ? 18 : 82, kRowPitch);
        if (bandRow.namedByUser()) {
            c.bandName = gothicTextBox(frame, controlName(QStringLiteral("Text27"), r), 8.25);
            c.bandName->setGeometry(kBandX + 18, y, 64, kRowPitch);
            setBoxEnabled(c.bandName, false);
        }
        // A fixed slot shows its class caption over 54 pixels; any other slot is a bare 18-pixel
        // box. Slot k starts at 92 + 56k, so slot 2 starts at 204.
        for (int k = 0; k < bandRow.slotCount(); ++k) {
            const bool fixed = bandRow.isFixedSlot(k);
            QCheckBox* slot =
                namedCheckBox(frame, controlName(QStringLiteral("Check%1").arg(9 + k), r),
                              fixed ? QString::fromLatin1(bandRow.classes[k]) : QString());
            slot->setGeometry(kSlotX + kSlotStep * k, y, fixed ? kSlotStep - 2 : 18, kRowPitch);
            // Slots start disabled and become enabled only through setBandTicked when the row's
            // band box is ticked.
            slot->setEnabled(false);
            c.classes[k] = slot;
        }
        // The free-text box starts just past the other slot's 18-pixel box and ends 4 pixels
        // before the power column. For otherSlot 3 it starts at 92 + 168 + 18 = 278 and is 404 - 4
        // - 278 = 122 pixels wide.
        const int otherX = kSlotX + kSlotStep * bandRow.otherSlot + 18;
        c.otherClasses = gothicTextBox(frame, controlName(QStringLiteral("Text21"), r), 8.25);
        c.otherClasses->setGeometry(otherX, y, kPowerX - 4 - otherX, kRowPitch);
        setBoxEnabled(c.otherClasses, false);
        upperCaseAsTyped(c.otherClasses);
        c.power = gothicTextBox(frame, controlName(QStringLiteral("Text22"), r), 8.25);
        c.power->setGeometry(kPowerX, y, kPowerW, kRowPitch);
        setBoxEnabled(c.power, false);
        bindBandRow(r);

        // These handlers are connected after bindBandRow, and they enable or clear the row's boxes
        // when the ticks change.
        connect(c.band, &QCheckBox::toggled, this, [this, r](bool on) { setBandTicked(r, on); });
        connect(c.classes[bandRow.otherSlot], &QCheckBox::toggled, this,
                [this, r](bool on) { setOtherSlotTicked(r, on); });
        // The fixed classes of a row exclude each other where there are
        // several; the "other" slot is independent of them.
        if (bandRow.otherSlot >= 2)
            untickOthersOnClick(
                ChoiceGroup(c.classes.begin(), c.classes.begin() + bandRow.otherSlot));
    }

    auto* changes = new QGroupBox(QStringLiteral("14,  変更する欄の番号"), page);
    auto* h = new QHBoxLayout(changes);
    auto change = [&](const char* name, const char* caption) {
        QCheckBox* c = namedCheckBox(changes, QLatin1String(name), QString::fromUtf8(caption));
        h->addWidget(c);
        return c;
    };
    // Each column-number box is bound to its own change flag on the record.
    fields_.flag(change("Check4", "３～５"), &StationRecord::JikoHenkou3);
    fields_.flag(change("Check5", "７"), &StationRecord::JikoHenkou5);
    fields_.flag(change("Check6", "１０"), &StationRecord::JikoHenkou8);
    fields_.flag(change("Check7", "１１"), &StationRecord::JikoHenkou11);
    fields_.flag(change("Check8", "１２"), &StationRecord::JikoHenkou12);
    fields_.flag(change("Check18", "１３"), &StationRecord::JikoHenkou13);
    fields_.flag(change("Check21", "１６"), &StationRecord::JikoHenkou16);

    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(frame);
    v->addWidget(changes);
    v->addStretch();
    return page;
}

void frmJikou::setBandTicked(int row, bool ticked) {
    BandControls& c = rows_[row];
    // Ticking enables the power box, every slot that exists and the name box. The free-text class
    // box is left to the other slot's own tick.
    if (ticked) {
        setBoxEnabled(c.power, true);
        for (QCheckBox* slot : c.classes)
            if (slot) slot->setEnabled(true);
        if (c.bandName) setBoxEnabled(c.bandName, true);
        return;
    }
    c.power->clear();
    setBoxEnabled(c.power, false);
    for (QCheckBox* slot : c.classes)
        if (slot) {
            // Unticking a checked other slot emits toggled, so setOtherSlotTicked also clears or
            // disables the free-text box.
            slot->setChecked(false);
            slot->setEnabled(false);
        }
    // The band name of a free row keeps its text and stays editable.
}

void frmJikou::setOtherSlotTicked(int row, bool ticked) {
    QLineEdit* other = rows_[row].otherClasses;
    // The text is cleared only on unticking, and only where bandRowKeepsOtherClasses says no; the
    // box's enabled state follows the tick either way.
    if (!ticked && !bandRowKeepsOtherClasses(row)) other->clear();
    setBoxEnabled(other, ticked);
}

// In the order the controls were made: a band row's box before the fields
// it enables.
void frmJikou::bindBandRow(int row) {
    const BandControls& c = rows_[row];
    // The accessor returns r.bands[row] for a const or a mutable record alike, so one lambda
    // serves both showing and storing.
    const auto band = [row](auto& r) -> auto& { return r.bands[row]; };
    fields_.flag(
        c.band, [band](auto& r) -> auto& { return band(r).JikoBand; });
    if (c.bandName)
        fields_.text(
            c.bandName, [band](auto& r) -> auto& { return band(r).JikoExtBand; });
    // Slots with no control are skipped, so their JikoMode entries are neither shown nor stored by
    // this editor.
    for (int k = 0; k < kBandSlots; ++k)
        if (c.classes[k])
            fields_.flag(
                c.classes[k], [ band, k ](auto& r) -> auto& { return band(r).JikoMode[k]; });
    // Typed half-width, kept full-width as the sheet prints it.
    QLineEdit* other = c.otherClasses;
    // This is a hand-made show and store pair, because the plain text binding does no width
    // conversion.
    fields_.add(
        [other, row](const StationRecord& r) {
            other->setText(toHalfWidth(r.bands[row].JikoExtMode));
        },
        [other, row](StationRecord& r) { r.bands[row].JikoExtMode = toFullWidth(other->text()); });
    fields_.text(
        c.power, [band](auto& r) -> auto& { return band(r).JikoPower; });
}

void frmJikou::showClassHints() {
    // The work is done on a copy: unsaved screen edits drive the proposal, and record_ itself is
    // untouched until store.
    StationRecord r = record_;
    fields_.store(r);
    const OperatorClassProposal p = proposeOperatorClass(r);
    // This value is kept for the 提案どおり button.
    proposedClass_ = p.operatorClass;
    QString text;
    // Class 0 means no ticked band gave a proposal, so the text asks the user to choose bands.
    if (p.operatorClass == 0)
        text = QStringLiteral("提案: 周波数帯を選ぶと、空中線電力と周波数から提案します。");
    else
        text = QStringLiteral("提案: %1（%2 による）")
                   .arg(operatorClassName(p.operatorClass), p.decidingBand);
    // Bands whose frequency or power could not be read are named, joined by 、.
    if (!p.unjudged.isEmpty())
        text += QStringLiteral("　%1 は周波数か空中線電力が読めないため考えていません。")
                    .arg(p.unjudged.join(QStringLiteral("、")));
    proposal_->setText(text);
    // The symbol uses the combo's class taken from the scratch copy. When the symbol is empty,
    // class 0 asks for a class, and any other class asks for the range of movement.
    const QString symbol = collectiveSymbol(r.JikoShikaku, r);
    if (!symbol.isEmpty())
        symbol_->setText(symbol);
    else if (r.JikoShikaku == 0)
        symbol_->setText(QStringLiteral("（無線従事者の資格を選ぶと表示します）"));
    else
        symbol_->setText(QStringLiteral("（移動範囲を選ぶと表示します）"));
}

}  // namespace harunire
