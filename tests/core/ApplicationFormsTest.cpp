// The application, reissue, abolition and notice forms (documents 0-3, 6,
// 7, 17, 18), checked on what they draw where, in grid units: what a clerk
// at the bureau looks at first.

#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "print/PageSetup.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"

#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>
#include <memory>
#include <optional>

using namespace harunire;

namespace {

// Tests tell values from form text by these two colours alone; SetUp hands them to the settings,
// so a text drawn in any other colour, such as kGrey, counts as neither.
constexpr Rgb kInput = 0xFF0000;  // blue: values and ticks
constexpr Rgb kForm = 0x008000;   // green: frames and labels

// Holds a finished drawing together with the grid of its document, so every query below can name a
// position in grid units. The surface sits behind a unique_ptr so a Page can be returned from
// render and replaced with p = render(...).
struct Page {
    std::unique_ptr<RecordingSurface> s;
    Grid g;

    // Several texts may share one anchor, such as a label and the tick drawn on it or the pieces
    // of a run, so this returns them all. A text matches when its start lies within 0.01 of
    // g.x(col), g.y(row), and an empty result is how the tests prove a blank was left blank.
    std::vector<const DrawOp*> textsAt(double col, double row) const {
        std::vector<const DrawOp*> out;
        for (const DrawOp* op : s->texts())
            if (std::abs(op->x1 - g.x(col)) < 0.01 && std::abs(op->y1 - g.y(row)) < 0.01)
                out.push_back(op);
        return out;
    }
    // The text drawn at (col, row) with this content, or null.
    const DrawOp* at(double col, double row, const QString& text) const {
        for (const DrawOp* op : textsAt(col, row))
            if (op->text == text) return op;
        return nullptr;
    }
    // Searches the whole page, whatever the position, so it can prove a value is absent
    // everywhere.
    bool drawn(const QString& text) const { return s->findText(text) != nullptr; }
    // Positions (col, row) of every "■" drawn, in drawing order.
    std::vector<std::pair<double, double>> ticks() const {
        std::vector<std::pair<double, double>> out;
        for (const DrawOp* op : s->texts())
            if (op->text.endsWith(QStringLiteral("■"))) {
                EXPECT_EQ(op->color, kInput) << op->text.toStdString();
                out.emplace_back(op->x1 / g.col, op->y1 / g.row);
            }
        return out;
    }
    // Grey horizontal rules at `row` (pen 1), as column spans.
    std::vector<std::pair<double, double>> greyRules(double row) const {
        std::vector<std::pair<double, double>> out;
        // Only lines with both ends on the row count, so verticals crossing it are ignored. Each
        // must have pen 1, and the spans keep drawing order, so the tests' vector comparisons
        // depend on that order as well as on the exact column values.
        for (const DrawOp& op : s->ops())
            if (op.kind == DrawOp::Line && op.color == kGrey && std::abs(op.y1 - g.y(row)) < 0.01 &&
                std::abs(op.y2 - g.y(row)) < 0.01) {
                EXPECT_EQ(op.width, 1);
                out.emplace_back(op.x1 / g.col, op.x2 / g.col);
            }
        return out;
    }
    // The first piece of the run drawn at (col, row) and those after it on
    // the same row, joined.
    QString runAt(double col, double row) const {
        QString out;
        bool started = false;
        // Scans in drawing order: once the piece anchored at (col, row) turns up, later pieces are
        // appended until one lies on another row. A run that never starts returns an empty string,
        // which the tests use for a sentence a form leaves out; the new-licence heading, for one,
        // joins "無線局免許", "(再免許) " and "申請書".
        for (const DrawOp* op : s->texts()) {
            if (!started && std::abs(op->x1 - g.x(col)) < 0.01 &&
                std::abs(op->y1 - g.y(row)) < 0.01)
                started = true;
            else if (started && std::abs(op->y1 - g.y(row)) >= 0.01)
                break;
            if (started) out += op->text;
        }
        return out;
    }
};

// Compares grid positions with a tolerance of 1e-6 grid units, which absorbs the division done in
// ticks().
bool near(std::pair<double, double> a, std::pair<double, double> b) {
    return std::abs(a.first - b.first) < 1e-6 && std::abs(a.second - b.second) < 1e-6;
}

class ApplicationForms : public ::testing::Test {
protected:
    // HARUNIRE_DATA must name the data directory so SouTsuRead can find the bureaus. The
    // application date 17 May 2022 falls in Reiwa 4, so the date stamp tests expect the values 4,
    // 5 and 17.
    void SetUp() override {
        st.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        st.settings.MojiColor = kInput;
        st.settings.frmColor = kForm;
        st.ApplicationDate = QDate(2022, 5, 17);
        // A default addressee for renders that don't re-read the bureau; only the first test
        // replaces it, through SouTsuRead.
        st.dest.AreaSouTsu = QStringLiteral("関東総合通信局長　殿");
    }

    // Each call builds a fresh A4 portrait surface and the grid that gridOf picks for this
    // document and state, so nothing drawn earlier carries over between renders.
    Page render(int number) const {
        Page p;
        const QSizeF a4 = paperTwipsOf(PageKind::A4Portrait);
        p.g = gridOf(number, st);
        p.s = std::make_unique<RecordingSurface>(a4);
        drawDocument(number, *p.s, 3, st);
        return p;
    }

    AppState st;
    // A reference into st.record: fields set through r are what the next render draws, and they
    // stay set for later renders in the same test unless reset.
    StationRecord& r = st.record;
};

// The form-coloured date line with blank fields; when the date is printed, its values are separate
// input-coloured texts laid over this line.
const QString kBlankDate = QStringLiteral("令和      年      月      日");

// Per-document anchors in grid units for the heading, the addressee and the date line. stampRow is
// where the date line sits when the application date is printed, blankRow where it sits when it is
// not.
struct FormCase {
    int number;
    QString heading;
    double headingCol, headingRow;
    double addresseeCol, addresseeRow;
    double stampRow, blankRow;
};

// Documents 6 and 7 share heading and positions, and they are the only ones whose date line moves
// (row 3 when blank, 3.5 with the date). The completion and test-transmission notices (17, 18)
// space their headings out and set the addressee at column 4.
const FormCase kForms[] = {
    {0, QStringLiteral("無線局免許"), 25, 0, 1, 3, 2, 2},
    {1, QStringLiteral("無線局変更等申請書及び届出書"), 24, 0, 1, 4.5, 3, 3},
    {2, QStringLiteral("無線局"), 25, 0, 1, 3, 2, 2},
    {3, QStringLiteral("免許状再交付申請書"), 28, 0, 1, 13, 3, 3},
    {6, QStringLiteral("無線局廃止届出書"), 34, 0.5, 1, 6, 3.5, 3},
    {7, QStringLiteral("無線局廃止届出書"), 34, 0.5, 1, 6, 3.5, 3},
    {17, QStringLiteral("無 線 局 工 事 落 成 届"), 27, 0, 4, 7.5, 3, 3},
    {18, QStringLiteral("試 験 電 波 発 射 届"), 28, 0, 4, 3.75, 3, 3},
};

// Area 2 makes SouTsuRead replace the Kanto addressee set in SetUp. The assertion guards that
// premise, so a failure below means a form misplaced the addressee, not that the wrong bureau was
// read.
TEST_F(ApplicationForms, HeadingAndAddresseeOfTheChosenBureau) {
    r.ShinseiArea = 2;  // 近畿
    st.SouTsuRead();
    ASSERT_TRUE(st.dest.AreaSouTsu.startsWith(QStringLiteral("近畿")))
        << st.dest.AreaSouTsu.toStdString();
    for (const FormCase& c : kForms) {
        SCOPED_TRACE(c.number);
        const Page p = render(c.number);
        const DrawOp* heading = p.at(c.headingCol, c.headingRow, c.heading);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->color, kForm);
        const DrawOp* to = p.at(c.addresseeCol, c.addresseeRow, st.dest.AreaSouTsu);
        ASSERT_NE(to, nullptr);
        EXPECT_EQ(to->color, kForm);
    }
}

TEST_F(ApplicationForms, DateStampWithAndWithoutTheApplicationDate) {
    for (const FormCase& c : kForms) {
        SCOPED_TRACE(c.number);
        // Reset at the top of each pass, because the previous pass left it at 1. With 0 only the
        // blank line is drawn. With 1 the line moves to stampRow, and the year, month and day of
        // 2022-05-17 land at columns 60, 68 and 76 as "   4  ", "   5  " and "  17  ".
        r.ShinseiDayPrint = 0;
        Page p = render(c.number);
        const DrawOp* blank = p.at(56, c.blankRow, kBlankDate);
        ASSERT_NE(blank, nullptr);
        EXPECT_EQ(blank->color, kForm);
        EXPECT_EQ(p.at(60, c.stampRow, QStringLiteral("   4  ")), nullptr);

        r.ShinseiDayPrint = 1;
        p = render(c.number);
        EXPECT_NE(p.at(56, c.stampRow, kBlankDate), nullptr);
        const DrawOp* year = p.at(60, c.stampRow, QStringLiteral("   4  "));
        ASSERT_NE(year, nullptr);
        EXPECT_EQ(year->color, kInput);
        EXPECT_NE(p.at(68, c.stampRow, QStringLiteral("   5  ")), nullptr);
        EXPECT_NE(p.at(76, c.stampRow, QStringLiteral("  17  ")), nullptr);
    }
}

TEST_F(ApplicationForms, FeeAndDisqualificationTicks) {
    // One case per combination of the previous-licence answer, its period flag and the
    // disqualification flag, with the fee ticks each should produce and the text expected in the
    // 処分歴 column.
    struct Case {
        Int zenNoOk, kikan;
        Flag shobun;
        std::vector<std::pair<double, double>> feeTicks;  // KaiKyoku rows
        double shobunCol;                                 // where the 処分歴 tick falls
        QString shobunText;
        bool yearsPrinted;
    };
    // With ZenNoOk 0 the single fee tick sits at column 49.7. With 1 the first tick moves to
    // column 37.2, and the second lands on row 51.3 when Kikan is 0 or row 52.2 when it is 1; only
    // then is the year count "3" printed. Shobun 0 prints the tick led by five ideographic spaces,
    // which ticks() still counts.
    const Case cases[] = {
        {0, 1, 0, {{49.7, 49.8}}, 57, QStringLiteral("　　　　　■"), false},
        {1, 0, 1, {{37.2, 49.8}, {37.2, 51.3}}, 57, QStringLiteral("■"), false},
        {1, 1, 1, {{37.2, 49.8}, {37.2, 52.2}}, 57, QStringLiteral("■"), true},
    };
    r.ShinseiZenNoNen = QStringLiteral("3");
    for (int number : {0, 2}) {
        // The shift moves only the statement block; fee ticks and the year count are compared at
        // the same positions on both documents.
        const double shift = number == 2 ? -3 : 0;  // the re-licence form's block lies higher
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "doc " << number << " ZenNoOk " << c.zenNoOk << " Kikan " << c.kikan);
            r.ShinseiZenNoOk = c.zenNoOk;
            r.ShinseiZenNoKikan = c.kikan;
            r.ShinseiDenpaShobun = c.shobun;
            const Page p = render(number);
            auto ticks = p.ticks();
            // The statement tick and the 該当 tick come first, then 処分歴, then the fee.
            ASSERT_EQ(ticks.size(), 3 + c.feeTicks.size());
            // ticks[0] is not checked by position here, and the 処分歴 tick is checked through its
            // text at row 35.3 instead.
            EXPECT_TRUE(near(ticks[1], {57, 33.8 + shift}));
            EXPECT_NE(p.at(57, 35.3 + shift, c.shobunText), nullptr);
            for (size_t i = 0; i < c.feeTicks.size(); ++i)
                EXPECT_TRUE(near(ticks[3 + i], c.feeTicks[i]))
                    << ticks[3 + i].first << "," << ticks[3 + i].second;
            const DrawOp* years = p.at(52.2, 52.2, QStringLiteral("3"));
            EXPECT_EQ(years != nullptr, c.yearsPrinted);
            // This label is drawn in every case, so with Kikan 1 the fee tick and the label share
            // the anchor (37.2, 52.2).
            EXPECT_NE(p.at(37.2, 52.2, QStringLiteral("□その他（　　　　年）")), nullptr);
        }
    }
}

TEST_F(ApplicationForms, NewAndReLicenceTickTheirOwnStatementAndGreyTheRest) {
    // The new-licence statement tick is the first tick drawn, at column 2, row 12.5. The
    // re-licence statement below it is found by its article number, then checked at (2, 15.5),
    // struck through at size 6.
    Page p = render(0);
    EXPECT_TRUE(near(p.ticks()[0], {2, 12.5}));
    const DrawOp* reLicence =
        p.at(2, 15.5, p.s->textsContaining(QStringLiteral("第16条の２"))[0]->text);
    ASSERT_NE(reLicence, nullptr);
    EXPECT_TRUE(reLicence->strike);
    EXPECT_EQ(reLicence->size, 6);
    // Heading: "(再免許) " grey and struck by a double rule.
    EXPECT_EQ(p.runAt(25, 0), QStringLiteral("無線局免許(再免許) 申請書"));
    EXPECT_EQ(p.s->findText(QStringLiteral("(再免許) "))->color, kGrey);
    // Grey rules at rows 0.3 and 0.6 over columns 35 to 43 form the double strike through "(再免許)
    // ".
    EXPECT_EQ(p.greyRules(0.3), (std::vector<std::pair<double, double>>{{35, 43}}));
    EXPECT_EQ(p.greyRules(0.6), (std::vector<std::pair<double, double>>{{35, 43}}));
    // Items ② to ④ do not apply to a new station.
    const DrawOp* callSign = p.at(3, 40.2, QStringLiteral("②　識別信号"));
    ASSERT_NE(callSign, nullptr);
    EXPECT_EQ(callSign->color, kGrey);
    EXPECT_TRUE(callSign->strike);
    // The notice address and contact blocks are grey and struck on both forms.
    for (int number : {0, 2}) {
        p = render(number);
        for (const QString& t :
             {QStringLiteral("②　電波利用料納入告知書送付先（法人の場合に限る。）"),
              QStringLiteral("電子メールアドレス")}) {
            const DrawOp* op = p.s->findText(t);
            ASSERT_NE(op, nullptr);
            EXPECT_EQ(op->color, kGrey);
            EXPECT_TRUE(op->strike);
        }
    }

    // The re-licence form ticks its own statement at row 15 and spaces the parenthesis in its
    // heading differently. Its single rule at row 0.3 strikes two spans, columns 31 to 36 and 42
    // to 44.
    p = render(2);
    EXPECT_TRUE(near(p.ticks()[0], {2, 15}));
    EXPECT_EQ(p.runAt(25, 0), QStringLiteral("無線局免許( 再免許)申請書"));
    EXPECT_EQ(p.greyRules(0.3), (std::vector<std::pair<double, double>>{{31, 36}, {42, 44}}));
    // The new-licence statement is struck on this form, and in item 3's title columns 4 to 12 are
    // struck by one grey rule at row 34.7.
    EXPECT_TRUE(
        p.s->findText(QStringLiteral(
                          "□電波法第６条の規定により､無線局の免許を受けたいので､"
                          "無線局免許手続規則第４条に規定する書類を添えて下記のとおり申請します｡"))
            ->strike);
    EXPECT_EQ(p.runAt(0, 34.3), QStringLiteral("３　免許又は再免許に関する事項"));
    EXPECT_EQ(p.greyRules(34.7), (std::vector<std::pair<double, double>>{{4, 12}}));
}

TEST_F(ApplicationForms, ReLicenceAndChangeFillTheLicenceInFullWidthCapitals) {
    // Lower-case ASCII input is drawn in full-width capitals ("kt-12345" becomes "ＫＴ－１２３４５"), but
    // the licence date is drawn exactly as entered, half-width digits included.
    r.ShinseiCallSign = QStringLiteral("jr1abc");
    r.ShinseiHarunireNo = QStringLiteral("kt-12345");
    r.JikoMenkyoDate = QStringLiteral("令和3年4月1日");
    Page p = render(2);
    EXPECT_NE(p.at(40, 37.5, QStringLiteral("ＪＲ１ＡＢＣ")), nullptr);
    EXPECT_NE(p.at(40, 39.5, QStringLiteral("ＫＴ－１２３４５")), nullptr);
    EXPECT_NE(p.at(40, 41.5, QStringLiteral("令和3年4月1日")), nullptr);
    EXPECT_EQ(p.at(40, 37.5, QStringLiteral("ＪＲ１ＡＢＣ"))->color, kInput);
    // The change form (1) places the call sign and licence number at column 31.5 instead of 40, on
    // rows 42.8 and 45.3.
    p = render(1);
    EXPECT_NE(p.at(31.5, 42.8, QStringLiteral("ＪＲ１ＡＢＣ")), nullptr);
    EXPECT_NE(p.at(31.5, 45.3, QStringLiteral("ＫＴ－１２３４５")), nullptr);
    // The new-licence form has no licence yet.
    p = render(0);
    EXPECT_FALSE(p.drawn(QStringLiteral("ＪＲ１ＡＢＣ")));
}

TEST_F(ApplicationForms, ClubAndIndividualNameBlocks) {
    r.ShinseiName = QStringLiteral("春楡太郎");
    r.ShinseiNameKana = QStringLiteral("ハルニレタロウ");
    r.ClubName = QStringLiteral("春楡クラブ");
    r.ClubKana = QStringLiteral("ハルニレクラブ");
    // Rows of each form in grid units: k for the kana line, c for the club name, n for the
    // representative below it, single for an individual's name. Names are anchored at column 28,
    // kana at 36.
    struct Rows {
        int number;
        double k, c, n, single;
    };
    for (const Rows& rows : {Rows{0, 25.4, 27.5, 29, 28.5}, Rows{2, 24.4, 25.8, 27, 26.5},
                             Rows{1, 31.4, 33.5, 35, 34.5}}) {
        SCOPED_TRACE(rows.number);
        r.ShaDan = 1;
        Page p = render(rows.number);
        // A club station prints both kana readings on one line, club first, separated by two
        // spaces, and sets the club name at size 14.
        EXPECT_NE(p.at(36, rows.k, QStringLiteral("ハルニレクラブ  ハルニレタロウ")), nullptr);
        const DrawOp* club = p.at(28, rows.c, QStringLiteral("春楡クラブ"));
        ASSERT_NE(club, nullptr);
        EXPECT_EQ(club->size, 14);
        EXPECT_NE(p.at(28, rows.n, QStringLiteral("春楡太郎")), nullptr);

        // The same record as an individual: ClubName stays filled in but must not be drawn.
        r.ShaDan = 0;
        p = render(rows.number);
        EXPECT_NE(p.at(36, rows.k, QStringLiteral("ハルニレタロウ")), nullptr);
        EXPECT_NE(p.at(28, rows.single, QStringLiteral("春楡太郎")), nullptr);
        EXPECT_FALSE(p.drawn(QStringLiteral("春楡クラブ")));
    }
}

// The abolition and completion notices, the test-transmission notice and
// the premises consent name a club station by its club, with the
// representative below; an individual by name only.
TEST_F(ApplicationForms, NoticesAndConsentNameTheClubWithItsRepresentative) {
    r.ShinseiName = QStringLiteral("春楡太郎");
    r.ClubName = QStringLiteral("春楡クラブ");
    // With ShaDan 1, each of these documents must draw the club name exactly once, in the input
    // colour and above the representative (smaller y). With 0 the club is left out even though
    // ClubName is still set.
    for (int number : {doc::HaiShi, doc::Rakusei, doc::ShikenDenpa, doc::DouiSho}) {
        SCOPED_TRACE(number);
        r.ShaDan = 1;
        Page p = render(number);
        const auto club = p.s->textsContaining(QStringLiteral("春楡クラブ"));
        const auto name = p.s->textsContaining(QStringLiteral("春楡太郎"));
        ASSERT_EQ(club.size(), 1u);
        ASSERT_EQ(name.size(), 1u);
        EXPECT_EQ(club.front()->color, kInput);
        EXPECT_LT(club.front()->y1, name.front()->y1);

        r.ShaDan = 0;
        p = render(number);
        EXPECT_FALSE(p.drawn(QStringLiteral("春楡クラブ")));
        EXPECT_TRUE(p.drawn(QStringLiteral("春楡太郎")));
    }
}

TEST_F(ApplicationForms, ChangeFormTicksTheChosenClause) {
    // Clauses 0, 1 and 2 tick column 1 on rows 10, 13.5 and 17. Clause 7 matches none of them and
    // must leave the form unticked.
    const std::pair<Int, std::optional<double>> cases[] = {
        {0, 10}, {1, 13.5}, {2, 17}, {7, std::nullopt}};
    for (const auto& [clause, row] : cases) {
        SCOPED_TRACE(clause);
        r.ShinseiHenkouNo = clause;
        const Page p = render(1);
        const auto ticks = p.ticks();
        if (row) {
            ASSERT_EQ(ticks.size(), 1u);
            EXPECT_TRUE(near(ticks[0], {1, *row}));
        } else {
            EXPECT_TRUE(ticks.empty());
        }
        // The 第９条 clauses are always grey and struck.
        const DrawOp* article9 =
            p.at(1, 9, p.s->textsContaining(QStringLiteral("第9条第2項"))[0]->text);
        ASSERT_NE(article9, nullptr);
        EXPECT_EQ(article9->color, kGrey);
        EXPECT_TRUE(article9->strike);
    }
}

TEST_F(ApplicationForms, EmptyPostalCodeLeavesTheBracketsEmpty) {
    // Cleared at the top of each pass, because the previous pass set it. The anchor differs per
    // form: (26.5, 26.2) on the change form, (30.5, 21.2) on re-licence, (30.5, 21.5) on new
    // licence. An empty code must draw nothing there, not even an empty text.
    for (int number : {0, 1, 2}) {
        r.ShinseiZip.clear();
        Page p = render(number);
        const double zipRow = number == 1 ? 26.2 : number == 2 ? 21.2 : 21.5;
        const double zipCol = number == 1 ? 26.5 : 30.5;
        EXPECT_TRUE(p.textsAt(zipCol, zipRow).empty()) << number;
        r.ShinseiZip = QStringLiteral("100-0001");
        p = render(number);
        EXPECT_NE(p.at(zipCol, zipRow, QStringLiteral("100-0001")), nullptr) << number;
    }
}

TEST_F(ApplicationForms, ReissueReasonTicksOneBox) {
    // Reasons 0, 1 and 2 tick row 41.5 at columns 12, 33 and 54; 3 and -1 fall outside and draw no
    // tick.
    const std::pair<Int, std::optional<double>> cases[] = {
        {0, 12}, {1, 33}, {2, 54}, {3, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [reason, col] : cases) {
        SCOPED_TRACE(reason);
        r.ShinseiSaiKofuRiyu = reason;
        const Page p = render(3);
        const auto ticks = p.ticks();
        if (col) {
            ASSERT_EQ(ticks.size(), 1u);
            EXPECT_TRUE(near(ticks[0], {*col, 41.5}));
        } else {
            EXPECT_TRUE(ticks.empty());
        }
        // The label at column 54 is always drawn, so for reason 2 the tick and the label share one
        // anchor, and at() picks the label by its content.
        EXPECT_NE(p.at(54, 41.5, QStringLiteral("□失ったため")), nullptr);
    }
}

TEST_F(ApplicationForms, ReissueApplicantBlock) {
    // For an individual the address takes one line at row 18.5, and the club name is not drawn
    // even though it is set. The phone number is widened to full-width digits and dashes.
    r.ShinseiAdress = QStringLiteral("東京都千代田区");
    r.ShinseiName = QStringLiteral("春楡太郎");
    r.ClubName = QStringLiteral("春楡クラブ");
    r.ShinseiTel = QStringLiteral("03-1234-5678");
    r.ShaDan = 0;
    Page p = render(3);
    EXPECT_NE(p.at(50, 18.5, r.ShinseiAdress), nullptr);
    EXPECT_FALSE(p.drawn(r.ClubName));
    EXPECT_NE(p.at(56, 27, QStringLiteral("０３－１２３４－５６７８")), nullptr);

    // For a club the address splits over rows 18 and 18.8, making room for the club name at row
    // 21.5, and the representative's name at 24.5 is set at size 14.
    r.ShaDan = 1;
    r.ShinseiAdress2 = QStringLiteral("九段ビル");
    p = render(3);
    EXPECT_NE(p.at(50, 18, r.ShinseiAdress), nullptr);
    EXPECT_NE(p.at(50, 18.8, r.ShinseiAdress2), nullptr);
    EXPECT_NE(p.at(50, 21.5, r.ClubName), nullptr);
    EXPECT_EQ(p.at(50, 24.5, r.ShinseiName)->size, 14);
}

TEST_F(ApplicationForms, AbolitionNoticeOfTheLicenseeAndAfterDeath) {
    // Both the licensee's and the representative's (Dairi) fields are filled, so each half of the
    // test can show that the other's fields are left out.
    r.ShinseiZip = QStringLiteral("100-0001");
    r.ShinseiTel = QStringLiteral("03-1111-2222");
    r.ShinseiName = QStringLiteral("春楡太郎");
    r.ShinseiNameKana = QStringLiteral("ハルニレタロウ");
    r.ShinseiCallSign = QStringLiteral("jr1abc");
    r.ShinseiHaiShiDate = QStringLiteral("令和4年5月1日");
    r.ShinseiDairiCode = QStringLiteral("13101");
    r.ShinseiDairiZip = QStringLiteral("200-0002");
    r.ShinseiDairiAdd = QStringLiteral("横浜市");
    r.ShinseiDairiKana = QStringLiteral("ハルニレハナコ");
    r.ShinseiDairiName = QStringLiteral("春楡花子");
    r.ShinseiDairiZoku = QStringLiteral("妻");
    r.ShinseiDairiTel = QStringLiteral("045-333-4444");

    // Notice by the licensee (6): his own details, the call sign and the abolition date widened to
    // full width ("令和4年5月1日" becomes "令和４年５月１日"), and a station count with a full-width "１".
    Page p = render(6);
    EXPECT_NE(p.at(26.5, 19.2, r.ShinseiZip), nullptr);
    EXPECT_NE(p.at(30.5, 28, r.ShinseiName), nullptr);
    EXPECT_NE(p.at(35.5, 36, QStringLiteral("ＪＲ１ＡＢＣ")), nullptr);
    EXPECT_NE(p.at(35.5, 42, QStringLiteral("令和４年５月１日")), nullptr);
    EXPECT_NE(p.at(35.5, 45.7, QStringLiteral("０３－１１１１－２２２２")), nullptr);
    EXPECT_NE(p.at(35.5, 33.7, QStringLiteral("アマチュア無線局　１局")), nullptr);
    EXPECT_EQ(
        p.runAt(3, 9),
        QStringLiteral(
            "　電波法第22条又は電波法第27条の10第1項の規定により､無線局又は包括免許に係る全"));
    // The words "又は電波法第27条の10第1項" are grey, and row 9.35 carries grey rules over columns 17 to
    // 41.5 and 61 to 80. Row 51.65 carries two more.
    EXPECT_EQ(p.s->findText(QStringLiteral("又は電波法第27条の10第1項"))->color, kGrey);
    EXPECT_EQ(p.greyRules(9.35), (std::vector<std::pair<double, double>>{{17, 41.5}, {61, 80}}));
    EXPECT_EQ(p.greyRules(51.65), (std::vector<std::pair<double, double>>{{3, 8}, {23.5, 28}}));
    EXPECT_FALSE(p.drawn(r.ShinseiDairiName));

    // Notice after death (7): the representative's code, postal code, address, kana, name and
    // relationship take the licensee's places. The phone moves to row 55.5, and the station count
    // keeps a half-width "1".
    p = render(7);
    EXPECT_NE(p.at(52, 17.7, r.ShinseiDairiCode), nullptr);
    EXPECT_NE(p.at(26.5, 19.2, r.ShinseiDairiZip), nullptr);
    EXPECT_NE(p.at(24, 21, r.ShinseiDairiAdd), nullptr);
    EXPECT_NE(p.at(30.5, 25, r.ShinseiDairiKana), nullptr);
    EXPECT_NE(p.at(30.5, 28, r.ShinseiDairiName), nullptr);
    EXPECT_NE(p.at(70, 28, r.ShinseiDairiZoku), nullptr);
    EXPECT_NE(p.at(25, 55.5, QStringLiteral("０４５－３３３－４４４４")), nullptr);
    EXPECT_NE(p.at(35.5, 33.7, QStringLiteral("アマチュア無線局　1局")), nullptr);
    // The deceased licensee stands only in the remark's underlined blank.
    const auto names = p.s->textsContaining(r.ShinseiName);
    // The one text holding the licensee's name sits at (50, 45), inside the run that starts at
    // (35, 45.2). It lies over an underlined blank of ideographic spaces, while the words after
    // the blank are not underlined.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_NE(p.at(50, 45, r.ShinseiName), nullptr);
    EXPECT_EQ(p.runAt(35, 45.2), QStringLiteral("なお、免許人　　　　　　　　　は、上記④廃止する"));
    EXPECT_TRUE(p.s->findText(QStringLiteral("　　　　　　　　　"))->underline);
    EXPECT_FALSE(p.s->findText(QStringLiteral("は、上記④廃止する"))->underline);
    // The licensee's postal code, phone and the phone remark label are gone, the rules at row
    // 51.65 go too, and a single grey rule at row 57.7 spans columns 3 to 15.5.
    EXPECT_FALSE(p.drawn(r.ShinseiZip));
    EXPECT_FALSE(p.drawn(QStringLiteral("０３－１１１１－２２２２")));
    EXPECT_FALSE(p.drawn(QStringLiteral("⑤　備考  (電話番号)")));
    EXPECT_TRUE(p.greyRules(51.65).empty());
    EXPECT_EQ(p.greyRules(57.7), (std::vector<std::pair<double, double>>{{3, 15.5}}));
}

TEST_F(ApplicationForms, CompletionNoticeSentenceByKind) {
    r.ShinseiCallSign = QStringLiteral("jr1abc");
    r.ShinseiPreMenNo = QStringLiteral("関第1234号");
    const QString newLine2 = QStringLiteral(
        "　　　　　　　　） の工事は，下記のとおり落成したので，電波法第10条によりお届けします。");
    const QString changeLine3 = QStringLiteral("18条の規定によりお届けします。");

    // Kind 0 (new station) anchors the pre-licence sentence at row 28 with its number at (25, 28).
    // The call sign shares the anchor (0, 30) with the second line, which cites article 10.
    r.ShinseiShurui = 0;
    Page p = render(17);
    EXPECT_TRUE(p.at(
        0, 28,
        QStringLiteral(
            "　　　　年　　月　　日付　　　　　　　　　　　　で予備免許されたアマチュア局（呼出符号")));
    EXPECT_NE(p.at(0, 30, QStringLiteral("ＪＲ１ＡＢＣ")), nullptr);
    EXPECT_NE(p.at(0, 30, newLine2), nullptr);
    EXPECT_NE(p.at(25, 28, r.ShinseiPreMenNo), nullptr);

    // Kind 1 (change of equipment) draws the permission date at (2, 28) over a line whose date
    // fields are blank. While ShinseiRakuseiDate is empty, the second line keeps blank year, month
    // and day fields.
    r.ShinseiShurui = 1;
    r.ShinseiPreMenDate = QStringLiteral("令和4年3月1日");
    p = render(17);
    EXPECT_NE(p.at(2, 28, r.ShinseiPreMenDate), nullptr);
    EXPECT_NE(
        p.at(
            0, 28,
            QStringLiteral(
                "　　　　　　　　　　　付　　　　　　　　　　　　で許可されたアマチュア局（呼出符号")),
        nullptr);
    EXPECT_NE(
        p.at(
            0, 30,
            QStringLiteral(
                "　　　　　　　）の無線設備の変更工事は　　　　年　　月　　日落成したので，電波法第")),
        nullptr);
    EXPECT_NE(p.at(0, 32, changeLine3), nullptr);
    // Once the completion date is set, its fields in the line turn into spaces, and the date is
    // drawn over them at (40, 30) in the input colour.
    r.ShinseiRakuseiDate = QStringLiteral("令和4年4月2日");
    p = render(17);
    EXPECT_NE(
        p.at(
            0, 30,
            QStringLiteral(
                "　　　　　　　）の無線設備の変更工事は　　　　　　　　　　　落成したので，電波法第")),
        nullptr);
    EXPECT_EQ(p.at(40, 30, r.ShinseiRakuseiDate)->color, kInput);

    // Any other kind (2) draws neither sentence nor its third line, but the pre-licence number and
    // the licensee label are still drawn.
    r.ShinseiShurui = 2;
    p = render(17);
    EXPECT_TRUE(p.textsAt(0, 28).empty());
    EXPECT_TRUE(p.textsAt(0, 30).empty());
    EXPECT_FALSE(p.drawn(changeLine3));
    EXPECT_NE(p.at(25, 28, r.ShinseiPreMenNo), nullptr);
    EXPECT_NE(p.at(28, 11, QStringLiteral("免　許　人")), nullptr);
}

TEST_F(ApplicationForms, TestTransmissionSentenceByKind) {
    struct Case {
        Int kind;
        QString callSign, preMenNo, preMenDate;
        QString line1, line2;
    };
    const Case cases[] = {
        {0, QStringLiteral("jr1abc"), QStringLiteral("第100号"), QStringLiteral("令和4年5月17日"),
         QStringLiteral(
             "  令和４　年５　月１７日付　第100号　で予備免許されたアマチュア局（呼出符"),
         QStringLiteral("号ＪＲ１ＡＢＣ）は，下記のとおり試験電波を発射しますからお届けします。")},
        {1, QString(), QString(), QString(),
         QStringLiteral(
             "  令和　　年　　月　　日付　　　第　　　　　　号　で無線設備の変更工事の許可を受けたアマ"),
         QStringLiteral(
             "チュア局（呼出符号　　　　　　）は，下記のとおり試験電波を発射しますからお届けします。")},
        {1, QStringLiteral("JA1XYZ"), QString(), QStringLiteral("令和4年12月3日"),
         QStringLiteral(
             "  令和４　年１２月３　日付　　　第　　　　　　号　で無線設備の変更工事の許可を受けたアマ"),
         QStringLiteral(
             "チュア局（呼出符号ＪＡ１ＸＹＺ）は，下記のとおり試験電波を発射しますからお届けします｡")},
        {0, QString(), QString(), QString(),
         QStringLiteral(
             "  令和　　年　　月　　日付　　　第　　　　　　号　で予備免許されたアマチュア局（呼出符"),
         QStringLiteral("号　　　　　　）は，下記のとおり試験電波を発射しますからお届けします。")},
        {5, QStringLiteral("jr1abc"), QString(), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.line1.toStdString());
        r.ShinseiShurui = c.kind;
        r.ShinseiCallSign = c.callSign;
        r.ShinseiPreMenNo = c.preMenNo;
        r.ShinseiPreMenDate = c.preMenDate;
        const Page p = render(18);
        EXPECT_EQ(p.runAt(0, 23.5), c.line1);
        EXPECT_EQ(p.runAt(0, 25.5), c.line2);
        // The "記" heading below the sentence is drawn whatever the kind.
        EXPECT_NE(p.at(40, 29.75, QStringLiteral("記")), nullptr);
    }
    // The numbers of the date are values, the labels between them form.
    r.ShinseiShurui = 0;
    r.ShinseiPreMenDate = QStringLiteral("令和4年5月17日");
    const Page p = render(18);
    EXPECT_EQ(p.s->findText(QStringLiteral("５　"))->color, kInput);
    EXPECT_EQ(p.s->findText(QStringLiteral("１７"))->color, kInput);
    EXPECT_EQ(p.s->findText(QStringLiteral("日付　"))->color, kForm);
}

TEST_F(ApplicationForms, TestDateDigitsAndValues) {
    // Mode, band and power are drawn as entered at column 32, half-width characters included. The
    // first transmission date is split into year, month and day at columns 37, 46 and 53 on row
    // 38.
    r.ShinseiTestMode = QStringLiteral("A1A,2HC");
    r.ShinseiTestBand = QStringLiteral("7 ～ 50MHz帯");
    r.ShinseiTestPower = QStringLiteral("５００Ｗ");
    r.ShinseiTestTxDate = QStringLiteral("令和4年10月3日");
    Page p = render(18);
    // Here a one-digit part is padded with a half-width space ("４ "), not with the ideographic
    // space used in the sentence dates.
    EXPECT_NE(p.at(37, 38, QStringLiteral("４ ")), nullptr);
    EXPECT_NE(p.at(46, 38, QStringLiteral("１０")), nullptr);
    EXPECT_NE(p.at(53, 38, QStringLiteral("３ ")), nullptr);
    EXPECT_NE(p.at(32, 38, QStringLiteral("令和　　　年　　　月　　　日から落成検査の日まで。")),
              nullptr);
    EXPECT_NE(p.at(32, 42, r.ShinseiTestMode), nullptr);
    EXPECT_NE(p.at(32, 43.5, r.ShinseiTestBand), nullptr);
    EXPECT_NE(p.at(32, 45, r.ShinseiTestPower), nullptr);
    EXPECT_NE(p.at(32, 35.5, QStringLiteral("を行うため｡ \"")), nullptr);

    // With no date the digits are left out, but the label line at (32, 38) remains.
    r.ShinseiTestTxDate.clear();
    p = render(18);
    EXPECT_TRUE(p.textsAt(37, 38).empty());
    EXPECT_TRUE(p.textsAt(46, 38).empty());
}

TEST_F(ApplicationForms, SplitPostalCodeOfTheNotices) {
    // Both notices split the postal code at the hyphen into two input-coloured values, joined by
    // form-coloured brackets and " － ". The block sits at row 11.3 on document 17 and row 8 on
    // document 18.
    for (int number : {17, 18}) {
        const double col = 40, row = number == 17 ? 11.3 : 8;
        r.ShinseiZip = QStringLiteral("123-4567");
        Page p = render(number);
        EXPECT_EQ(p.runAt(col, row), QStringLiteral("(〒 123 － 4567 )"));
        EXPECT_EQ(p.s->findText(QStringLiteral("123"))->color, kInput);
        EXPECT_EQ(p.s->findText(QStringLiteral("4567"))->color, kInput);
        EXPECT_EQ(p.s->findText(QStringLiteral(" － "))->color, kForm);
        // An empty code draws the whole bracket as one form-coloured placeholder instead of
        // pieces.
        r.ShinseiZip.clear();
        p = render(number);
        EXPECT_NE(p.at(col, row, QStringLiteral("(〒     －      )")), nullptr);
    }
}

TEST_F(ApplicationForms, TestNoticeRuleUnderTheAddresseeIsMeasuredAtTheBaseSize) {
    // The rule is the last line drawn at row 5.25, and it must have style 2.
    const Page p = render(18);
    const DrawOp* rule = nullptr;
    for (const DrawOp& op : p.s->ops())
        if (op.kind == DrawOp::Line && std::abs(op.y1 - p.g.y(5.25)) < 0.01) rule = &op;
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->style, 2);
    // Its length must equal the addressee's width within 0.01, as measured by a separate
    // PageWriter on a probe surface, built from this document's catalogue setup with 1 where
    // render passes 3.
    RecordingSurface probe(paperTwipsOf(PageKind::A4Portrait));
    const PageWriter w(probe, st, catalog()[doc::ShikenDenpa].setup, 1);
    EXPECT_NEAR(rule->x2 - rule->x1, w.textWidth(st.dest.AreaSouTsu), 0.01);
}

// toUpperFullWidth raises letters and widens ASCII: "-" becomes "－" and a space the ideographic
// space. Half-width katakana followed by a voicing mark merge into one full-width character ("ｶﾞ"
// to "ガ"); "ｱﾞ" has no such character and keeps the mark as "゛". Full-width input and the empty
// string come back unchanged.
TEST(FullWidth, UpperCaseAndFullWidthValues) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("jr1abc"), QStringLiteral("ＪＲ１ＡＢＣ")},
        {QStringLiteral("03-1234 5678"), QStringLiteral("０３－１２３４　５６７８")},
        {QStringLiteral("令和4年5月17日"), QStringLiteral("令和４年５月１７日")},
        {QStringLiteral("ｶﾞｷﾞﾎﾟｱ"), QStringLiteral("ガギポア")},
        {QStringLiteral("ｱﾞ"), QStringLiteral("ア゛")},
        {QStringLiteral("ＪＡ１"), QStringLiteral("ＪＡ１")},
        {QString(), QString()},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(toUpperFullWidth(in), out) << in.toStdString();
    // fullWidthDatePart widens the number and pads a single digit to two characters with the
    // filler given; 12 needs no filler.
    EXPECT_EQ(fullWidthDatePart(5, QStringLiteral("　")), QStringLiteral("５　"));
    EXPECT_EQ(fullWidthDatePart(12, QStringLiteral("　")), QStringLiteral("１２"));
}

}  // namespace
