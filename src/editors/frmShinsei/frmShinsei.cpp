/*
 * Builds the modal editor for a station record's application data as five pages in a
 * QStackedWidget, switched by a QTabBar, with one build method filling each page. Every text box
 * and date box registers a show/store pair with fields_, so load() fills them all from the record
 * in one call and store() writes them back in one call; tick groups, combo boxes and the fee-years
 * box are moved one by one. The fee tick groups depend on each other: the period boxes are usable
 * only after 有 is ticked, and the years box only after その他. The pages must be built before load()
 * runs, because load() reads the widgets they create.
 */
#include "editors/frmShinsei/frmShinsei.h"

#include "documents/Editors.h"
#include "editors/common/FieldBinding.h"
#include "station-data/AppState.h"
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
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace harunire {

namespace {

// Outer size of the window.
constexpr int kWidth = twipsToPixels(6375);
constexpr int kHeight = twipsToPixels(9210);

// Background styles swapped by setFeeYearsEnabled, so the fee-years box also looks unusable while
// it is disabled.
const QString kGreyBox = QStringLiteral("QLineEdit { background-color: rgb(212, 208, 200); }");
const QString kWhiteBox = QStringLiteral("QLineEdit { background-color: white; }");

// Editable, so a value not in the list can be typed; load() sets currentText and store() reads it,
// so any typed text is kept in the record as it stands.
QComboBox* editableCombo(const char* name, const QStringList& items) {
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->addItems(items);
    return combo;
}

}  // namespace

// Stacks the two arrows with no margins or spacing. Auto-repeat makes a held arrow emit clicked
// again and again, and each click becomes one stepped(+1) or stepped(-1), so holding the up arrow
// of a year spinner keeps adding years.
DateSpinButtons::DateSpinButtons(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton;
    up_->setObjectName(QStringLiteral("up"));
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton;
    down_->setObjectName(QStringLiteral("down"));
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFixedSize(17, 11);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);  // arrows are clicked, never tab stops
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

// Order matters: the five pages exist before the build methods fill them, and load() runs only
// after every widget and binding has been made. The build calls use pages 0 to 4, so
// editorPlaces(Editor::Application) must give at least five captions; QStackedWidget::widget
// returns null for a missing index.
frmShinsei::frmShinsei(const AppState& state, QWidget* parent)
    : RecordEditor(state.record, parent) {
    setUpEditorWindow(this, editorObjectName(Editor::Application),
                      editorCaption(Editor::Application));

    tabs_ = new QTabBar;
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    pages_ = new QStackedWidget;
    const QStringList captions = editorPlaces(Editor::Application);
    for (int n = 0; n < captions.size(); ++n) {
        tabs_->addTab(captions[n]);
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("Picture1(%1)").arg(n));
        pages_->addWidget(page);
    }
    buildApplicantPage(pages_->widget(0));
    buildChangePage(pages_->widget(1));
    buildFeePage(pages_->widget(2));
    buildAbolitionPage(pages_->widget(3));
    buildEnglishPage(pages_->widget(4));
    // One-way link: the stack follows the tab bar's index, and nothing moves the tab bar when the
    // stack changes.
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);

    // The helper returns the button row and both buttons; OK runs confirm and Cancel runs reject.
    const auto [buttons, ok, cancel] =
        okCancelButtons(this, QStringLiteral("Command1"), QStringLiteral("Command2"));
    connect(ok, &QPushButton::clicked, this, &frmShinsei::confirm);
    connect(cancel, &QPushButton::clicked, this, &frmShinsei::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 8);
    layout->addWidget(tabs_);
    // Stretch factor 1 gives the page area all spare height, so the tabs and the buttons keep
    // their natural size.
    layout->addWidget(scrollOnSmallScreens(this, pages_), 1);
    layout->addWidget(buttons);

    load();
    // QTabBar::setCurrentIndex emits currentChanged only when the index changes, and the first tab
    // is already current, so the stack is set directly as well.
    tabs_->setCurrentIndex(0);
    pages_->setCurrentIndex(0);
    // Each side takes the larger of the layout's hint and the outer size: if the hint is narrower
    // than kWidth but taller than kHeight, the window gets kWidth and the hint's height. The size
    // is then fixed, so the window cannot be resized.
    setFixedSize(sizeHint().expandedTo(QSize(kWidth, kHeight)));
    applyKeyRule(this, cancel);
}

// Puts an optional caption in column 0 and the edit in column 1 of the given row; an empty caption
// leaves column 0 blank, as for the second address lines. The edit is bound to field through
// fields_, so load() and store() handle it, and it is returned so callers can add
// upperCaseAsTyped. A null font keeps the default.
QLineEdit* frmShinsei::addText(QGridLayout* grid, int row, const QString& caption, const char* name,
                               QString StationRecord::*field, const QFont* font) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    if (font) edit->setFont(*font);
    if (!caption.isEmpty()) grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(edit, row, 1);
    fields_.text(edit, field);
    return edit;
}

// The date is a QLabel, not an edit, so it can change only through the three spinners or be
// emptied by CLR. Its text is bound to field through fields_.add with a show function and a store
// function, so whatever the label shows at store time, including an empty string, is written back.
QWidget* frmShinsei::makeDateBox(const char* label, QString StationRecord::*field,
                                 const std::array<const char*, 3>& spinners, const char* clear,
                                 const QFont& font) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* shown = new QLabel;
    shown->setObjectName(QLatin1String(label));
    shown->setFont(font);
    shown->setAlignment(Qt::AlignCenter);
    shown->setFrameShape(QFrame::Box);
    shown->setAutoFillBackground(true);
    shown->setStyleSheet(
        QStringLiteral("QLabel { background-color: white; border: 1px solid gray; }"));
    shown->setMinimumWidth(110);
    layout->addWidget(shown, 1);

    // The spinners are taken in year, month, day order, matching the names passed in spinners and
    // the captions placed beside them.
    const era::Unit units[3] = {era::Unit::Year, era::Unit::Month, era::Unit::Day};
    const QString captions[3] = {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")};
    for (int i = 0; i < 3; ++i) {
        auto* spin = new DateSpinButtons(QLatin1String(spinners[i]));
        const era::Unit unit = units[i];
        // The label pointer and the unit are captured by value; stepDate is static and works only
        // on the label's text.
        connect(spin, &DateSpinButtons::stepped, this,
                [shown, unit](int direction) { stepDate(shown, unit, direction); });
        layout->addWidget(new QLabel(captions[i]));
        layout->addWidget(spin);
    }
    auto* clr = new QPushButton(QStringLiteral("CLR"));
    clr->setObjectName(QLatin1String(clear));
    // Without auto-default, focus on CLR does not make it a dialog's default button, so Enter does
    // not clear the date.
    clr->setAutoDefault(false);
    clr->setFixedWidth(36);
    // Clearing leaves an empty label, which the store function then writes to the field as an
    // empty string.
    connect(clr, &QPushButton::clicked, shown, &QLabel::clear);
    layout->addWidget(clr);

    // The licence date is shown in the era form even when stored otherwise.
    fields_.add(
        [shown, field](const StationRecord& r) {
            // Only the licence date is reformatted through era::parse and era::format; other date
            // fields, and a licence date that does not parse, are shown exactly as stored. Because
            // the store function writes the label text, a reformatted licence date is saved in the
            // era form.
            QString text = r.*field;
            if (field == &StationRecord::JikoMenkyoDate && !text.isEmpty()) {
                if (const auto date = era::parse(text)) text = era::format(*date);
            }
            shown->setText(text);
        },
        [shown, field](StationRecord& r) { r.*field = shown->text(); });
    return box;
}

// The count is the spinner direction, +1 or -1. An empty box, or text that era::parse rejects,
// becomes today's date and the direction is ignored, so the first click on a blank box shows
// today; otherwise era::step moves the parsed date by count units of the given kind and the result
// is formatted again.
void frmShinsei::stepDate(QLabel* box, era::Unit unit, int count) {
    // An empty box (or one whose text is no date) starts from today.
    const auto date = era::parse(box->text());
    if (box->text().isEmpty() || !date)
        box->setText(era::format(QDate::currentDate()));
    else
        box->setText(era::format(era::step(*date, unit, count)));
}

// Applicant page: the office combo and the print-date tick, the applicant's details, the licence
// data with its date box, and a remarks box.
void frmShinsei::buildApplicantPage(QWidget* page) {
    const QFont gothic(QStringLiteral("ＭＳ ゴシック"), 9);
    auto* layout = new QVBoxLayout(page);

    auto* apply = new QGroupBox(QStringLiteral("申請"));
    auto* applyGrid = new QGridLayout(apply);
    area_ = new QComboBox;
    area_->setObjectName(QStringLiteral("Combo2"));
    // The eleven items are stored by position through showIndex and storedIndex, so reordering or
    // inserting items changes what existing records mean.
    area_->addItems({QStringLiteral("関東"), QStringLiteral("東海"), QStringLiteral("近畿"),
                     QStringLiteral("中国"), QStringLiteral("四国"), QStringLiteral("九州"),
                     QStringLiteral("東北"), QStringLiteral("北海道"), QStringLiteral("北陸"),
                     QStringLiteral("信越"), QStringLiteral("沖縄")});
    applyGrid->addWidget(new QLabel(QStringLiteral("申請先　所轄")), 0, 0);
    applyGrid->addWidget(area_, 0, 1);
    // Made without a parent; adding it to the grid gives it one.
    dayPrint_ = namedCheckBox(nullptr, QStringLiteral("Check2"), QStringLiteral("申請日を印刷"));
    applyGrid->addWidget(dayPrint_, 0, 2);
    layout->addWidget(apply);

    auto* applicant = new QGroupBox(QStringLiteral("申請者"));
    auto* grid = new QGridLayout(applicant);
    addText(grid, 0, QStringLiteral("郵便番号 (半角)"), "Text13", &StationRecord::ShinseiZip);
    addText(grid, 1, QStringLiteral("住所（社団の場合は事務所の住所地）"), "Text12",
            &StationRecord::ShinseiAdress);
    addText(grid, 2, QString(), "Text1", &StationRecord::ShinseiAdress2);
    addText(grid, 3, QStringLiteral("社    団    名"), "Text14", &StationRecord::ClubName);
    addText(grid, 4, QStringLiteral("社団名フリカナ"), "Text43", &StationRecord::ClubKana);
    addText(grid, 5, QStringLiteral("氏   名   又は   代 表 者 氏 名"), "Text15",
            &StationRecord::ShinseiName);
    addText(grid, 6, QStringLiteral("フ   リ   ガ   ナ"), "Text3", &StationRecord::ShinseiNameKana);
    addText(grid, 7, QStringLiteral("電話番号"), "Text27", &StationRecord::ShinseiTel, &gothic);
    layout->addWidget(applicant);

    auto* licence = new QGroupBox(QStringLiteral("免許データ"));
    auto* lgrid = new QGridLayout(licence);
    addText(lgrid, 0, QStringLiteral("免許の番号"), "Text19", &StationRecord::ShinseiHarunireNo,
            &gothic);
    addText(lgrid, 1, QStringLiteral("識別信号"), "Text20", &StationRecord::ShinseiCallSign,
            &gothic);
    lgrid->addWidget(new QLabel(QStringLiteral("免許の年月日")), 2, 0);
    // The licence date box; only this field gets the era reformatting in makeDateBox's show
    // function.
    lgrid->addWidget(makeDateBox("Label51", &StationRecord::JikoMenkyoDate,
                                 {"UpDown16", "UpDown17", "UpDown18"}, "Command8", gothic),
                     2, 1);
    addText(lgrid, 3, QStringLiteral("希望する免許の有効期間"), "Text21",
            &StationRecord::JikoKiboMenKikan, &gothic);
    layout->addWidget(licence);

    auto* remarks = new QGroupBox(QStringLiteral("申請書　備考"));
    auto* rgrid = new QGridLayout(remarks);
    // Built by hand rather than with addText because it sits alone in column 0 with no caption.
    auto* text4 = new QLineEdit;
    text4->setObjectName(QStringLiteral("Text4"));
    rgrid->addWidget(text4, 0, 0);
    fields_.text(text4, &StationRecord::ShinseiRmks);
    layout->addWidget(remarks);
    layout->addStretch();
}

// Shows five clause texts; only the last three get tick boxes, named Check16(0) to Check16(2) and
// held in clause_ in that order, while the first two stay disabled in the smaller font.
void frmShinsei::buildChangePage(QWidget* page) {
    QFont small(QStringLiteral("ＭＳ Ｐゴシック"));
    small.setPointSizeF(8.25);
    QFont normal(QStringLiteral("ＭＳ Ｐゴシック"));
    normal.setPointSizeF(9.75);

    auto* layout = new QVBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("変更、届出"));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 1);

    const QString clauses[5] = {
        QStringLiteral(
            "電波法第９条第１項又は第４項の規定により、無線局の工事設計等の変更の許可を受けたいので、無線局免許手続規則第12条第１項に規定する書類を添えて、下記のとおり申請します。"),
        QStringLiteral(
            "電波法第９条第２項又は第５項の規定により、無線局の工事設計等を変更したので、無線局免許手続規則第12条第１項に規定する書類を添えて、下記のとおり届け出ます。"),
        QStringLiteral(
            "電波法第17条第１項の規定により、無線局の変更等の許可を受けたいので、無線局免許手続規則第25条第１項において準用する第12条第１項に規定する書類を添えて、下記のとおり申請します。"),
        QStringLiteral(
            "電波法第17条第２項又は第３項の規定により、許可を要しない無線設備の軽微な変更工事をしたので、無線局免許手続規則第25条第１項において準用する第12条第１項に規定する書類を添えて、下記のとおり届け出ます。"),
        QStringLiteral(
            "電波法第19条の規定により、無線局の周波数等の指定の変更を受けたいので、無線局免許手続規則第25条第１項において準用する第12条第１項に規定する書類を添えて、下記のとおり申請します。")};
    for (int i = 0; i < 5; ++i) {
        auto* text = new QLabel(clauses[i]);
        text->setWordWrap(true);
        // For i = 3 the box is Check16(1) and clause_[1], so the stored choice counts from the
        // third clause.
        const bool chosen = i >= 2;  // the 第９条 clauses are for other kinds of station
        text->setFont(chosen ? normal : small);
        text->setEnabled(chosen);
        if (chosen) {
            auto* box = namedCheckBox(nullptr, QStringLiteral("Check16(%1)").arg(i - 2));
            clause_.push_back(box);
            grid->addWidget(box, i, 0, Qt::AlignTop);
        }
        grid->addWidget(text, i, 1);
    }
    // Called after the loop, when clause_ holds all three boxes.
    untickOthersOnClick(clause_);
    layout->addWidget(frame);
    layout->addStretch();
}

// Fee page: two linked fee groups, three date boxes, three editable test combos and the sharing
// partner's details.
void frmShinsei::buildFeePage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);

    auto* fee = new QGroupBox(QStringLiteral("電波利用料の前納"));
    auto* fgrid = new QGridLayout(fee);
    fgrid->addWidget(new QLabel(QStringLiteral("電波利用料の前納の申出の有無")), 0, 0, 1, 3);
    feeOffer_ = {namedCheckBox(nullptr, QStringLiteral("Check1(0)"), QStringLiteral("無")),
                 namedCheckBox(nullptr, QStringLiteral("Check1(1)"), QStringLiteral("有"))};
    // Screen order is 有 then 無, the reverse of the index order that showChoice and storedChoice
    // use.
    fgrid->addWidget(feeOffer_[1], 1, 0);
    fgrid->addWidget(feeOffer_[0], 1, 1);
    fgrid->addWidget(new QLabel(QStringLiteral("電波利用料の前納に係る期間")), 2, 0, 1, 3);
    feePeriod_ = {namedCheckBox(nullptr, QStringLiteral("Check5(0)"),
                                QStringLiteral("無線局の免許の有効期限まで")),
                  namedCheckBox(nullptr, QStringLiteral("Check5(1)"), QStringLiteral("その他"))};
    fgrid->addWidget(feePeriod_[0], 3, 0, 1, 3);
    fgrid->addWidget(feePeriod_[1], 4, 0);
    feeYears_ = new QLineEdit;
    feeYears_->setObjectName(QStringLiteral("Text5"));
    feeYears_->setMaximumWidth(60);
    fgrid->addWidget(feeYears_, 4, 1);
    fgrid->addWidget(new QLabel(QStringLiteral("年")), 4, 2);
    for (int i = 0; i < 2; ++i) {
        // clicked, unlike toggled, is not emitted by setChecked, so these handlers run only on
        // user clicks; load() calls them itself.
        connect(feeOffer_[i], &QCheckBox::clicked, this, [this, i] { onFeeOfferClicked(i); });
        connect(feePeriod_[i], &QCheckBox::clicked, this, [this, i] { onFeePeriodClicked(i); });
        // The period boxes and the years box start unusable; load() enables them again when the
        // record's offer is 有.
        feePeriod_[i]->setEnabled(false);
    }
    setFeeYearsEnabled(false);
    layout->addWidget(fee);

    auto* provisional = new QGroupBox(QStringLiteral("予備/変更/落成日"));
    auto* pgrid = new QGridLayout(provisional);
    // The editor's own font, so these three date boxes use it unchanged.
    const QFont base = font();
    addText(pgrid, 0, QStringLiteral("予備免許/変更許可の番号"), "Text2",
            &StationRecord::ShinseiPreMenNo);
    pgrid->addWidget(new QLabel(QStringLiteral("予備免許変更許可日")), 1, 0);
    pgrid->addWidget(makeDateBox("Label5", &StationRecord::ShinseiPreMenDate,
                                 {"UpDown1", "UpDown2", "UpDown3"}, "Command3", base),
                     1, 1);
    pgrid->addWidget(new QLabel(QStringLiteral("試験電波発射届日")), 2, 0);
    pgrid->addWidget(makeDateBox("Label26", &StationRecord::ShinseiTestTxDate,
                                 {"UpDown7", "UpDown8", "UpDown9"}, "Command4", base),
                     2, 1);
    pgrid->addWidget(new QLabel(QStringLiteral("無線局設備の落成日")), 3, 0);
    pgrid->addWidget(makeDateBox("Label6", &StationRecord::ShinseiRakuseiDate,
                                 {"UpDown4", "UpDown5", "UpDown6"}, "Command5", base),
                     3, 1);
    testMode_ = editableCombo("Combo1", {QStringLiteral("A1A,2HC,2HA,3HD,3HA,3VA"),
                                         QStringLiteral("2HC,2HA,3HD,3HA,3VA")});
    testBand_ =
        editableCombo("Combo3", {QStringLiteral("1.9 ～ 28MHz帯"), QStringLiteral("1.9 ～ 50MHz帯"),
                                 QStringLiteral("3.5 ～ 28MHz帯"), QStringLiteral("3.5 ～ 50MHz帯"),
                                 QStringLiteral("7 ～ 28MHz帯"), QStringLiteral("7 ～ 50MHz帯")});
    testPower_ =
        editableCombo("Combo4", {QStringLiteral("１ＫＷ"), QStringLiteral("１ＫＷ，50MHz帯-500Ｗ"),
                                 QStringLiteral("５００Ｗ")});
    pgrid->addWidget(new QLabel(QStringLiteral("試験電波発射電波型式")), 4, 0);
    pgrid->addWidget(testMode_, 4, 1);
    pgrid->addWidget(new QLabel(QStringLiteral("試験電波発射周波数帯")), 5, 0);
    pgrid->addWidget(testBand_, 5, 1);
    pgrid->addWidget(new QLabel(QStringLiteral("試験電波発射電力")), 6, 0);
    pgrid->addWidget(testPower_, 6, 1);
    layout->addWidget(provisional);

    const QFont mincho(QStringLiteral("ＭＳ 明朝"), 9);
    auto* partner = new QGroupBox(QStringLiteral("無線局設備共用同意局/許可者（全角で記入）"));
    auto* sgrid = new QGridLayout(partner);
    // upperCaseAsTyped acts on the edit that addText returns, after it has been bound.
    upperCaseAsTyped(addText(sgrid, 0, QStringLiteral("コールサイン"), "Text6",
                             &StationRecord::ShinseiKyoYuCall, &mincho));
    upperCaseAsTyped(addText(sgrid, 1, QStringLiteral("無線局免許番号"), "Text7",
                             &StationRecord::ShinseiKyoYuMenKyo, &mincho));
    addText(sgrid, 2, QStringLiteral("住 所"), "Text8", &StationRecord::ShinseiKyoYuAdd1, &mincho);
    addText(sgrid, 3, QString(), "Text9", &StationRecord::ShinseiKyoYuAdd2, &mincho);
    addText(sgrid, 4, QStringLiteral("役 職"), "Text10", &StationRecord::ShinseiKyoYuYaku, &mincho);
    addText(sgrid, 5, QStringLiteral("氏 名"), "Text11", &StationRecord::ShinseiKyoYuName, &mincho);
    layout->addWidget(partner);
    layout->addStretch();
}

void frmShinsei::buildAbolitionPage(QWidget* page) {
    const QFont gothic(QStringLiteral("ＭＳ ゴシック"), 9);
    const QFont mincho(QStringLiteral("ＭＳ 明朝"), 9);
    auto* layout = new QVBoxLayout(page);

    auto* disq = new QGroupBox(QStringLiteral("相対的欠格事由"));
    auto* dlayout = new QVBoxLayout(disq);
    // A single flag, moved through showFlag and storedFlag.
    shobun_ = namedCheckBox(nullptr, QStringLiteral("Check4"),
                            QStringLiteral("電波法による処分履歴がある"));
    dlayout->addWidget(shobun_);
    layout->addWidget(disq);

    auto* reissue = new QGroupBox(QStringLiteral("免許状再交付の申請理由"));
    auto* rlayout = new QHBoxLayout(reissue);
    const QString reasons[3] = {QStringLiteral("破損したため"), QStringLiteral("よごしたため"),
                                QStringLiteral("失ったため")};
    for (int i = 0; i < 3; ++i) {
        auto* box = namedCheckBox(nullptr, QStringLiteral("Check3(%1)").arg(i), reasons[i]);
        reissue_.push_back(box);
        rlayout->addWidget(box);
    }
    // Called after all three reasons are in reissue_.
    untickOthersOnClick(reissue_);
    layout->addWidget(reissue);

    auto* abolition = new QGroupBox(QStringLiteral("廃止届に関する項目"));
    auto* grid = new QGridLayout(abolition);
    grid->addWidget(new QLabel(QStringLiteral("廃 止   年月日 　　　 (死亡時は死亡年月日)")), 0, 0);
    grid->addWidget(makeDateBox("Label33", &StationRecord::ShinseiHaiShiDate,
                                {"UpDown13", "UpDown14", "UpDown15"}, "Command6", mincho),
                    0, 1);
    grid->addWidget(new QLabel(QStringLiteral("下記は死亡による廃止届出者のデータです")), 1, 0, 1,
                    2);
    addText(grid, 2, QStringLiteral("氏   名"), "Text23", &StationRecord::ShinseiDairiName,
            &gothic);
    addText(grid, 3, QStringLiteral("フリガナ"), "Text25", &StationRecord::ShinseiDairiKana,
            &gothic);
    addText(grid, 4, QStringLiteral("続 柄"), "Text29", &StationRecord::ShinseiDairiZoku, &gothic);
    addText(grid, 5, QStringLiteral("郵便番号"), "Text26", &StationRecord::ShinseiDairiZip,
            &gothic);
    addText(grid, 6, QStringLiteral("住  所 １"), "Text28", &StationRecord::ShinseiDairiAdd,
            &gothic);
    addText(grid, 7, QStringLiteral("住  所 ２"), "Text30", &StationRecord::ShinseiDairiAdd2,
            &gothic);
    upperCaseAsTyped(addText(grid, 8, QStringLiteral("電話番号"), "Text16",
                             &StationRecord::ShinseiDairiTel, &gothic));
    addText(grid, 9, QStringLiteral("都道府県-市区町村コード"), "Text31",
            &StationRecord::ShinseiDairiCode, &gothic);
    layout->addWidget(abolition);
    layout->addStretch();
}

// Operator, passport and certificate data; every field on this page is a plain bound text box.
void frmShinsei::buildEnglishPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);

    auto* operatorFrame = new QGroupBox(QStringLiteral("無線従事者データ"));
    auto* ogrid = new QGridLayout(operatorFrame);
    upperCaseAsTyped(
        addText(ogrid, 0, QStringLiteral("資   格"), "Text17", &StationRecord::ShinseiLisence));
    addText(ogrid, 1, QStringLiteral("免許証の番号"), "Text18", &StationRecord::ShinseiLisenceNo);
    addText(ogrid, 2, QStringLiteral("免許証取得日"), "Text22", &StationRecord::ShinseiLisenceDate);
    layout->addWidget(operatorFrame);

    auto* passport = new QGroupBox(QStringLiteral("旅券(パスポート)データ"));
    auto* pgrid = new QGridLayout(passport);
    addText(pgrid, 0, QStringLiteral("氏  名"), "Text24", &StationRecord::ShinseiPassName);
    addText(pgrid, 1, QStringLiteral("フリガナ"), "Text32", &StationRecord::ShinseiPassKana);
    addText(pgrid, 2, QStringLiteral("ローマ字"), "Text33", &StationRecord::ShinseiPassEng);
    addText(pgrid, 3, QStringLiteral("生年月日"), "Text34", &StationRecord::ShinseiPassBirth);
    addText(pgrid, 4, QStringLiteral("旅券番号"), "Text35", &StationRecord::ShinseiPassPortNo);
    layout->addWidget(passport);

    auto* operatorCert = new QGroupBox(QStringLiteral("無線従事者英文証明"));
    auto* jgrid = new QGridLayout(operatorCert);
    jgrid->addWidget(new QLabel(QStringLiteral("使用目的欄に使用国名を明記すること")), 0, 0, 1, 3);
    addText(jgrid, 1, QStringLiteral("使用目的"), "Text36", &StationRecord::ShinseiJjMokuteki);
    jgrid->addWidget(new QLabel(QStringLiteral("予定使用期間")), 2, 0);
    auto* period = new QHBoxLayout;
    // The two period boxes share one grid row, which addText cannot build, so each is bound here
    // directly to its own field.
    for (auto [name, field] : {std::pair{"Text37", &StationRecord::ShinseiJjKikan1},
                               std::pair{"Text38", &StationRecord::ShinseiJjKikan2}}) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        period->addWidget(edit);
        fields_.text(edit, field);
    }
    jgrid->addLayout(period, 2, 1);
    addText(jgrid, 3, QStringLiteral("渡航予定日"), "Text39", &StationRecord::ShinseiJjTokoDate);
    layout->addWidget(operatorCert);

    auto* stationCert = new QGroupBox(QStringLiteral("無線局英文証明"));
    auto* kgrid = new QGridLayout(stationCert);
    addText(kgrid, 0, QStringLiteral("使用する目的"), "Text40", &StationRecord::ShinseiKkMokuteki);
    addText(kgrid, 1, QStringLiteral("証明書の提出先"), "Text41", &StationRecord::ShinseiKkSendCty);
    addText(kgrid, 2, QStringLiteral("運用予定地及び運用予定期間"), "Text42",
            &StationRecord::ShinseiKkTokoDate);
    layout->addWidget(stationCert);
    layout->addStretch();
}

// Disabling also clears the text, so a disabled years box is stored as empty; enabling keeps
// whatever text is there.
void frmShinsei::setFeeYearsEnabled(bool enabled) {
    if (!enabled) feeYears_->clear();
    feeYears_->setEnabled(enabled);
    feeYears_->setStyleSheet(enabled ? kWhiteBox : kGreyBox);
}

// Makes the two offer boxes behave like option buttons. Index 0 (無) unticks 有, unticks and
// disables both period boxes and clears and disables the years box; index 1 (有) unticks 無 and only
// enables the period boxes, leaving both unticked.
void frmShinsei::onFeeOfferClicked(int index) {
    if (index == 0) {
        feeOffer_[1]->setChecked(false);
        for (QCheckBox* box : feePeriod_) {
            box->setChecked(false);
            box->setEnabled(false);
        }
        setFeeYearsEnabled(false);
    } else {
        feeOffer_[0]->setChecked(false);
        for (QCheckBox* box : feePeriod_) box->setEnabled(true);
    }
}

// Index 0 unticks その他 and clears and disables the years box; index 1 unticks the first period box,
// enables the years box and moves focus into it.
void frmShinsei::onFeePeriodClicked(int index) {
    if (index == 0) {
        feePeriod_[1]->setChecked(false);
        setFeeYearsEnabled(false);
    } else {
        feePeriod_[0]->setChecked(false);
        setFeeYearsEnabled(true);
        feeYears_->setFocus();
    }
}

// Restores the fee groups first, calling the click handlers by hand since setChecked emits no
// clicked. The period choice is shown only when the offer is 有; with 無 or no offer both period
// boxes stay unticked and disabled.
void frmShinsei::load() {
    const StationRecord& r = record_;
    showFlag(dayPrint_, r.ShinseiDayPrint);

    showChoice(feeOffer_, r.ShinseiZenNoOk);
    // Example: a record whose ShinseiZenNoOk selects index 1 ticks 有, enables the period boxes,
    // then ticks the stored period; if that is その他 the years box is enabled and given
    // ShinseiZenNoNen.
    if (feeOffer_[0]->isChecked()) {
        onFeeOfferClicked(0);
    } else if (feeOffer_[1]->isChecked()) {
        onFeeOfferClicked(1);
        showChoice(feePeriod_, r.ShinseiZenNoKikan);
        if (feePeriod_[0]->isChecked()) {
            onFeePeriodClicked(0);
        } else if (feePeriod_[1]->isChecked()) {
            // Does what onFeePeriodClicked(1) does, except moving the focus.
            feePeriod_[0]->setChecked(false);
            setFeeYearsEnabled(true);
            feeYears_->setText(r.ShinseiZenNoNen);
        }
    }

    showChoice(clause_, r.ShinseiHenkouNo);
    showChoice(reissue_, r.ShinseiSaiKofuRiyu);
    showFlag(shobun_, r.ShinseiDenpaShobun);
    showIndex(area_, r.ShinseiArea);
    // Fills every text box and date box that the build methods bound.
    fields_.show(r);

    // Since the combos are editable, a stored text not among the items still appears as it was
    // typed.
    testMode_->setCurrentText(r.ShinseiTestMode);
    testBand_->setCurrentText(r.ShinseiTestBand);
    testPower_->setCurrentText(r.ShinseiTestPower);
}

// Writes every widget back. The period choice is stored whatever the offer is; after 無 both period
// boxes are unticked, because onFeeOfferClicked(0) unticked them.
void frmShinsei::store() {
    StationRecord& r = record_;
    r.ShinseiDayPrint = storedFlag(dayPrint_, r.ShinseiDayPrint);
    r.ShinseiZenNoOk = storedChoice(feeOffer_, r.ShinseiZenNoOk);
    r.ShinseiSaiKofuRiyu = storedChoice(reissue_, r.ShinseiSaiKofuRiyu);
    r.ShinseiZenNoKikan = storedChoice(feePeriod_, r.ShinseiZenNoKikan);
    r.ShinseiHenkouNo = storedChoice(clause_, r.ShinseiHenkouNo);
    r.ShinseiDenpaShobun = storedFlag(shobun_, r.ShinseiDenpaShobun);
    // Empty whenever the years box is disabled, because setFeeYearsEnabled(false) clears it.
    r.ShinseiZenNoNen = feeYears_->text();
    r.ShinseiArea = storedIndex(area_, r.ShinseiArea);
    fields_.store(r);
    r.ShinseiTestMode = testMode_->currentText();
    r.ShinseiTestBand = testBand_->currentText();
    r.ShinseiTestPower = testPower_->currentText();
}

}  // namespace harunire
