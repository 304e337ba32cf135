// The consent forms (documents 19, 20) and the English certificate requests
// (documents 4, 5): what they print where, in their grid units.
#include "SheetRecording.h"

#include "documents/Documents.h"

#include <gtest/gtest.h>

#include <QDate>
#include <array>

using namespace harunire;
using namespace harunire::test;

namespace {

// Form pairs a routine's name, used only in SCOPED_TRACE messages, with the document number that
// draw takes.
struct Form {
    const char* name;
    int number;
};

struct ConsentEnglish : ::testing::Test, SheetRecording {
    // A reference into st.record, so each test sets the very fields the drawn document reads; it
    // is not a copy.
    StationRecord& r = st.record;

    // The date is fixed so that EnglishRequestsDateStamp can expect era year 6, month 5 and day 7
    // (Reiwa 6 is 2024).
    ConsentEnglish() { st.ApplicationDate = QDate(2024, 5, 7); }

    // The texts drawn on `row`, in drawing order.
    std::vector<const DrawOp*> row(double rowUnits) const {
        // Keeps every recorded text whose top edge matches rowUnits on the row grid, in the order
        // s.texts() yields them, so index 0 is the first piece drawn on that row.
        std::vector<const DrawOp*> out;
        for (const DrawOp* op : s.texts())
            if (at(op->y1, rowUnits, g.row)) out.push_back(op);
        return out;
    }
    // Lines from (c1, r1) to (c2, r2), any shape.
    const DrawOp* lineAt(double c1, double r1, double c2, double r2) const {
        // Looks through every recorded op, not only the texts, and needs both end points to match;
        // the first such line wins, and nullptr means no line joins those points.
        for (const DrawOp& op : s.ops())
            if (op.kind == DrawOp::Line && at(op.x1, c1, g.col) && at(op.y1, r1, g.row) &&
                at(op.x2, c2, g.col) && at(op.y2, r2, g.row))
                return &op;
        return nullptr;
    }
};

// The sharing sentence: one run of four pieces on row 24.
struct PaddingCase {
    // call and licence go into the record; printedCall and printedLicence are the exact strings
    // the sheet must show for them.
    QString call, licence;
    QString printedCall, printedLicence;
};

TEST_F(ConsentEnglish, SharingConsentCentresTheCoUsersValuesInTheirBlanks) {
    // U+3000, the full-width blank the licence number is padded with.
    const QString ideo = QStringLiteral("　");
    // The call is turned into upper-case full-width and trimmed: 4 or 5 characters get one
    // half-width blank on each side, 6 or more none. The licence number is padded with full-width
    // blanks: 4 characters get 3 on each side (10 in all), 9 get 1 on each side, 10 or more get
    // none.
    const PaddingCase cases[] = {
        // Call sign: one half-width blank each side up to 6 characters.
        {"JA1A", "1234", " ＪＡ１Ａ ", ideo.repeated(3) + "１２３４" + ideo.repeated(3)},
        {"jr1ab", "関第123456号", " ＪＲ１ＡＢ ", ideo + "関第１２３４５６号" + ideo},
        {"JA1ABC", "関第1234567号", "ＪＡ１ＡＢＣ", "関第１２３４５６７号"},
        {" JA1ABC  ", " 関第1234567号 ", "ＪＡ１ＡＢＣ", "関第１２３４５６７号"},
        {"ＪＡ１ＹＫＺＺ", "関第12345678号", "ＪＡ１ＹＫＺＺ", "関第１２３４５６７８号"},
    };
    // The same fixture is drawn once per case, so each case overwrites both co-user fields before
    // drawing.
    for (const PaddingCase& c : cases) {
        SCOPED_TRACE(c.call.toStdString() + " / " + c.licence.toStdString());
        r.ShinseiKyoYuCall = c.call;
        r.ShinseiKyoYuMenKyo = c.licence;
        draw(doc::KyoYoSho);
        const auto run = row(24);
        // ASSERT rather than EXPECT, so that run[3] is never read when fewer pieces were drawn.
        ASSERT_EQ(run.size(), 4u);
        EXPECT_TRUE(at(run[0]->x1, 0, g.col));
        EXPECT_EQ(run[0]->text, "　上記の者がアマチュア無線局　");
        EXPECT_EQ(run[1]->text, c.printedCall);
        EXPECT_EQ(run[1]->color, kInput);
        EXPECT_EQ(run[2]->text, "　の無線設備（免許番号　");
        EXPECT_EQ(run[3]->text, c.printedLicence);
        EXPECT_EQ(run[3]->color, kInput);
        EXPECT_EQ(run[3]->size, 12);
        // The pieces follow one another on the line.
        EXPECT_GT(run[3]->x1, run[2]->x1);
        EXPECT_GT(run[2]->x1, run[1]->x1);
        // The full-width conversion happens only on the printed text; the record still holds the
        // raw input, blanks included.
        EXPECT_EQ(r.ShinseiKyoYuCall, c.call);  // the record keeps its value
        // The sentence continues on the next half row, at column 0.
        EXPECT_EQ(stringAt(0, 25.5), "を共用することに同意いたします。");
    }
}

// Values made only of blanks count as no co-user. The call blank is then 6 full-width blanks and
// the licence blank 10, and they are drawn in the form colour rather than the input colour.
TEST_F(ConsentEnglish, SharingConsentLeavesBlanksWithoutCoUser) {
    r.ShinseiKyoYuCall = "  ";
    r.ShinseiKyoYuMenKyo = QStringLiteral("　");
    draw(doc::KyoYoSho);
    const auto run = row(24);
    ASSERT_EQ(run.size(), 4u);
    EXPECT_EQ(run[1]->text, QStringLiteral("　").repeated(6));
    EXPECT_EQ(run[3]->text, QStringLiteral("　").repeated(10));
    EXPECT_EQ(run[1]->color, kForm);
}

// Each value goes to its own grid position and font size. The applicant's call sign is converted
// to upper-case full-width, while the co-user's address, title and name are printed as entered.
TEST_F(ConsentEnglish, SharingConsentFillsBothStationsFromTheRecord) {
    r.ShinseiCallSign = "jr1abc";
    r.ShinseiName = "山田　太郎";
    r.ShinseiKyoYuAdd1 = "東京都府中市宮町一丁目1番1号";
    r.ShinseiKyoYuAdd2 = "宮町ビル2階";
    r.ShinseiKyoYuYaku = "クラブ代表";
    r.ShinseiKyoYuName = "佐藤　一郎";
    draw(doc::KyoYoSho);
    struct Expected {
        double col, row;
        QString text;
        double size;
    } const expected[] = {
        {22, 11, "ＪＲ１ＡＢＣ", 14},
        {22, 14.5, "山田　太郎", 16},
        {27, 36.75, "東京都府中市宮町一丁目1番1号", 12},
        {29, 38, "宮町ビル2階", 12},
        {27, 41.5, "クラブ代表", 14},
        {27, 45, "佐藤　一郎", 16},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text.toStdString());
        const DrawOp* op = textAt(e.col, e.row);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->text, e.text);
        EXPECT_EQ(op->size, e.size);
        EXPECT_EQ(op->color, kInput);
    }
    // The title and the unfilled era date line are fixed form text.
    EXPECT_EQ(stringAt(16, 0), "アマチュア局無線設備共用同意書");
    EXPECT_EQ(stringAt(20, 34), "令和　　　年　　　月　　　日");
}

// Both consent forms: the installation place, or the applicant's address.
struct ConsentForm {
    Form routine;
    double placeRow1, placeRow2;
};
const ConsentForm kConsentForms[] = {
    {{"DouiSho", doc::DouiSho}, 7.5, 8.5},
    {{"KyoYoSho", doc::KyoYoSho}, 6.25, 7.5},
};

// The applicant's address carries a trailing half-width blank and the second line a leading
// full-width blank, so the fallback can be seen to trim both.
TEST_F(ConsentEnglish, ConsentFormsPrintTheInstallationPlaceOrTheApplicantsAddress) {
    r.ShinseiAdress = "東京都小金井市本町一丁目2番3号 ";
    r.ShinseiAdress2 = "　ハルニレハイツ101";
    for (const ConsentForm& f : kConsentForms) {
        SCOPED_TRACE(f.routine.name);
        // This is reset inside the loop because the second half of each pass blanks it out.
        r.JikoRadioAdr = " 長野県軽井沢町大字軽井沢1番地";
        r.JikoRadioAdr2 = "別荘";
        draw(f.routine.number);
        EXPECT_EQ(stringAt(22, f.placeRow1), "長野県軽井沢町大字軽井沢1番地");
        EXPECT_EQ(stringAt(24, f.placeRow2), "別荘");
        EXPECT_EQ(textAt(22, f.placeRow1)->color, kInput);
        EXPECT_EQ(textAt(22, f.placeRow1)->size, 12);

        // Nothing recorded (blanks only): the applicant's address, trimmed.
        r.JikoRadioAdr = "　 ";
        draw(f.routine.number);
        // With only blanks in the installation place, both lines come from ShinseiAdress and
        // ShinseiAdress2. JikoRadioAdr2 still holds "別荘", yet it is not printed anywhere.
        EXPECT_EQ(stringAt(22, f.placeRow1), "東京都小金井市本町一丁目2番3号");
        EXPECT_EQ(stringAt(24, f.placeRow2), "ハルニレハイツ101");
        EXPECT_EQ(s.findText("別荘"), nullptr);
    }
}

// The title is drawn at size 21. The sentence is split around the blank that starts at column 58,
// and the applicant's name sits on row 17.2.
TEST_F(ConsentEnglish, PremisesConsentSentenceAndApplicant) {
    r.ShinseiName = "山田　太郎";
    draw(doc::DouiSho);
    EXPECT_EQ(stringAt(24, 0), "アマチュア局開設同意書");
    EXPECT_EQ(textAt(24, 0)->size, 21);
    EXPECT_EQ(stringAt(0, 26), "　上記の者が開設するアマチュア局を");
    EXPECT_EQ(stringAt(58, 26), "内に開設することに同意");
    EXPECT_EQ(stringAt(22, 17.2), "山田　太郎");
    EXPECT_EQ(textAt(22, 17.2)->size, 14);
    EXPECT_EQ(textAt(22, 17.2)->color, kInput);
    EXPECT_EQ(stringAt(20, 34.5), "令和　　　年　　　月　　　日");
}

// Every rule of the consent forms is dotted (pen 1, style 2) in the form
// colour; the blanks in the sentences are ruled where the values go.
TEST_F(ConsentEnglish, ConsentFormsRuleDotted) {
    // rules is the number of plain lines the form must draw in all; each span is one horizontal
    // rule, running from column c1 to column c2 on the given row.
    struct Blank {
        Form routine;
        int rules;
        std::vector<std::array<double, 3>> spans;  // c1, c2, row
    } const forms[] = {
        {{"DouiSho", doc::DouiSho}, 8, {{20, 66, 10}, {20, 66, 46.5}, {34, 58, 27.3}}},
        {{"KyoYoSho", doc::KyoYoSho},
         9,
         {{20, 66, 9}, {20, 66, 16}, {28, 44, 25.2}, {64, 84, 25.2}}},
    };
    for (const Blank& f : forms) {
        SCOPED_TRACE(f.routine.name);
        // Drawn at divisor 3, the preview scale; the dotted style and pen 1 are expected there as
        // well.
        draw(f.routine.number, 3);
        EXPECT_EQ(count(LineShape::Plain), f.rules);
        for (const DrawOp& op : s.ops())
            if (op.kind == DrawOp::Line) {
                EXPECT_EQ(op.style, 2);
                EXPECT_EQ(op.width, 1);
                EXPECT_EQ(op.color, kForm);
            }
        for (const auto& span : f.spans) EXPECT_NE(hruleAt(span[0], span[1], span[2]), nullptr);
    }
}

// Both English requests, used by the tests that treat the two alike; the bureau test indexes this
// array in step with its rows array.
const Form kRequests[] = {{"EngJumen", doc::EngJumen}, {"EngLisence", doc::EngLisence}};

// With ShinseiDayPrint 0 only the form's era blank is drawn, at column 56; nothing is drawn at
// column 58. With ShinseiDayPrint 1 the numbers from ApplicationDate are drawn over the blank at
// columns 58, 64 and 70.
TEST_F(ConsentEnglish, EnglishRequestsDateStamp) {
    for (const Form& routine : kRequests) {
        SCOPED_TRACE(routine.name);
        r.ShinseiDayPrint = 0;
        draw(routine.number);
        const DrawOp* blank = textAt(56, 3);
        ASSERT_NE(blank, nullptr);
        EXPECT_EQ(blank->text, "令和    年    月    日");
        EXPECT_EQ(blank->color, kForm);
        EXPECT_EQ(blank->size, 11);
        EXPECT_EQ(textAt(58, 3), nullptr);

        r.ShinseiDayPrint = 1;
        draw(routine.number);
        EXPECT_EQ(stringAt(56, 3), "令和    年    月    日");
        EXPECT_EQ(stringAt(58, 3), "   6  ");
        EXPECT_EQ(stringAt(64, 3), "   5  ");
        EXPECT_EQ(stringAt(70, 3), "   7  ");
        EXPECT_EQ(textAt(70, 3)->color, kInput);
    }
}

TEST_F(ConsentEnglish, EnglishRequestsAddressTheChosenBureau) {
    // SouTsuRead reads the bureau list from the folder named by HARUNIRE_DATA; area 2 must yield a
    // name that begins with 近畿, and the ASSERT stops the test if it does not.
    st.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
    r.ShinseiArea = 2;  // 近畿
    st.SouTsuRead();
    ASSERT_TRUE(st.dest.AreaSouTsu.startsWith(QStringLiteral("近畿")))
        << st.dest.AreaSouTsu.toStdString();
    // The address line sits on row 4 in EngJumen and on row 5.5 in EngLisence, in the same order
    // as kRequests.
    const double rows[] = {4, 5.5};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(kRequests[i].name);
        draw(kRequests[i].number);
        const DrawOp* to = textAt(1, rows[i]);
        ASSERT_NE(to, nullptr);
        EXPECT_EQ(to->text, st.dest.AreaSouTsu);
        EXPECT_EQ(to->color, kForm);
        EXPECT_EQ(to->size, 11);
    }
}

// EngJumen prints the postal code with a "〒" in front of it and only the first address line.
// EngLisence prints both address lines, in the input colour.
TEST_F(ConsentEnglish, OperatorsRequestPrintsOnlyTheFirstAddressLine) {
    r.ShinseiZip = "184-0004";
    r.ShinseiAdress = "東京都小金井市本町一丁目2番3号";
    r.ShinseiAdress2 = "ハルニレハイツ101";
    draw(doc::EngJumen);
    EXPECT_EQ(stringAt(40, 7.4), "〒184-0004");
    EXPECT_EQ(stringAt(40, 8.6), "東京都小金井市本町一丁目2番3号");
    EXPECT_EQ(s.findText("ハルニレハイツ101"), nullptr);

    draw(doc::EngLisence);
    EXPECT_EQ(stringAt(50, 8), "〒184-0004");
    EXPECT_EQ(stringAt(44, 9), "東京都小金井市本町一丁目2番3号");
    EXPECT_EQ(stringAt(44, 10), "ハルニレハイツ101");
    EXPECT_EQ(textAt(44, 10)->color, kInput);

    // Without a postal code no "〒" either.
    r.ShinseiZip.clear();
    draw(doc::EngJumen);
    EXPECT_EQ(textAt(40, 7.4), nullptr);
    draw(doc::EngLisence);
    EXPECT_EQ(textAt(50, 8), nullptr);
}

// Telephone, licence number, licence date and birth date are converted to full width (lower case
// becomes upper case). The period ends and the departure date keep their half-width digits. The
// period is joined as "start  ～  end".
TEST_F(ConsentEnglish, OperatorsRequestFillsTheLicenceTableAndThePurpose) {
    r.ShinseiTel = "042-000-0000";
    r.ShinseiLisence = "第三級アマチュア無線技士";
    r.ShinseiLisenceNo = "bca12345";
    r.ShinseiLisenceDate = "令和2年8月1日";
    r.ShinseiPassKana = "ヤマダ　タロウ";
    r.ShinseiPassName = "山田　太郎";
    r.ShinseiPassBirth = "1980年4月15日";
    r.ShinseiPassEng = "yamada taro";
    r.ShinseiPassPortNo = "tz1234567";
    r.ShinseiJjMokuteki = "米国での運用のため";
    r.ShinseiJjKikan1 = "令和9年3月1日";
    r.ShinseiJjKikan2 = "令和9年3月31日";
    r.ShinseiJjTokoDate = "令和9年2月28日";
    draw(doc::EngJumen);
    struct Expected {
        double col, row;
        QString text;
    } const expected[] = {
        {40, 12.2, "０４２－０００－００００"},
        {37, 17, "１　通"},
        {37, 19.5, "米国での運用のため"},
        {37, 23, "令和9年3月1日  ～  令和9年3月31日"},
        {55, 24, "令和9年2月28日"},
        {37, 26.5, "ＴＺ１２３４５６７"},
        {22, 32.75, "第三級アマチュア無線技士"},
        {22, 35, "ＢＣＡ１２３４５"},
        {22, 37.25, "令和２年８月１日"},
        {22, 39.5, "ヤマダ　タロウ"},
        {22, 41.75, "山田　太郎"},
        {22, 44, "１９８０年４月１５日"},
        {52, 41.75, "ＹＡＭＡＤＡ　ＴＡＲＯ"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text.toStdString());
        const DrawOp* op = textAt(e.col, e.row);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->text, e.text);
        EXPECT_EQ(op->color, kInput);
    }
    EXPECT_EQ(stringAt(4, 35), "免許証の番号");
    EXPECT_EQ(stringAt(52, 39.5), "※ローマ字");

    // No period recorded: no lone "～".
    r.ShinseiJjKikan1.clear();
    r.ShinseiJjKikan2.clear();
    draw(doc::EngJumen);
    // Clearing both ends of the period removes the whole period text, so no lone "～" is drawn.
    EXPECT_EQ(textAt(37, 23), nullptr);
}

TEST_F(ConsentEnglish, StationRequestNamesTheCallSignInItsSentence) {
    r.ShinseiCallSign = "jr1abc";
    r.ShinseiName = "山田　太郎";
    r.ShinseiKkMokuteki = "運用許可申請のため";
    draw(doc::EngLisence);
    // Row 15 holds three pieces, starting at column 2: form text, the call sign converted to
    // full-width in the input colour, then form text again.
    const auto run = row(15);
    ASSERT_EQ(run.size(), 3u);
    EXPECT_TRUE(at(run[0]->x1, 2, g.col));
    EXPECT_EQ(run[0]->text, "私が開設しているアマチュア局（呼出符号　");
    EXPECT_EQ(run[1]->text, "ＪＲ１ＡＢＣ");
    EXPECT_EQ(run[1]->color, kInput);
    EXPECT_EQ(run[2]->text, "　）の免許内容について、");
    EXPECT_EQ(run[2]->color, kForm);
    // The text at column 44, row 12.5 is drawn at size 14, and the purpose on row 23 at size 11.5.
    EXPECT_EQ(textAt(44, 12.5)->size, 14);
    EXPECT_EQ(stringAt(4, 23), "運用許可申請のため");
    EXPECT_EQ(textAt(4, 23)->size, 11.5);
}

// The pens of the English requests are fixed widths: the same on paper
// (divisor 1) and in the preview (divisor 3).
TEST_F(ConsentEnglish, EnglishRequestsKeepTheirPensInThePreview) {
    // Each pen must have the same width at divisor 1 and at divisor 3; only the dotted consent
    // forms are drawn at the preview divisor elsewhere in this file.
    for (int divisor : {1, 3}) {
        SCOPED_TRACE(divisor);
        draw(doc::EngJumen, divisor);
        // Pens are located by both end points; widths 2, 8 and 3 are the thin, thick and separator
        // pens, all solid (style 0) in the form colour.
        struct Pen {
            double c1, r1, c2, r2;
            int width;
        } const pens[] = {
            {3, 32, 20, 32, 2},         // thin: caption column
            {3, 41, 76, 41, 2},         // thin: across the name rows
            {50, 38.75, 50, 43.25, 2},  // thin: before the Roman letters
            {20, 32, 50, 32, 8},        // thick frame
            {20, 32, 20, 45.5, 8},     {76, 38.75, 76, 43.25, 8},
            {50, 43.25, 50, 45.5, 8},  {0, 52, 78, 52, 3},  // above the attachments
        };
        for (const Pen& p : pens) {
            const DrawOp* op = lineAt(p.c1, p.r1, p.c2, p.r2);
            ASSERT_NE(op, nullptr) << p.c1 << "," << p.r1;
            EXPECT_EQ(op->width, p.width) << p.c1 << "," << p.r1;
            EXPECT_EQ(op->color, kForm);
            EXPECT_EQ(op->style, 0);
        }
        // EngJumen draws 18 plain lines in all, and EngLisence only the one rule at row 35.25.
        EXPECT_EQ(count(LineShape::Plain), 18);

        draw(doc::EngLisence, divisor);
        const DrawOp* rule = hruleAt(0, 78, 35.25);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->width, 3);
        EXPECT_EQ(count(LineShape::Plain), 1);
    }
}

}  // namespace
