// The document file (".md4"): layout, reading rules, round trips, failures.
#include "core/ShippedData.h"
#include "core/StationLines.h"
#include "core/TestFiles.h"
#include "core/Utf16.h"
#include "station-data/AppState.h"
#include "station-data/Cp932.h"
#include "station-data/DataFile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>

using namespace harunire;

namespace {

// The key lines the writer must emit, as "key j i", built from the file
// layout independently of the writer's table.
QStringList expectedKeyOrder(int protectionRows) {
    // Builds the order by hand from the file layout, so a mistake in the writer's own key table
    // shows up as a mismatch; protectionRows sets how many BogoShishin blocks (21 columns each)
    // are expected.
    QStringList out;
    auto singles = [&](std::initializer_list<const char*> keys) {
        for (const char* k : keys) out << QString(k);
    };
    auto numbered = [&](const char* prefix, int from, int to) {
        for (int n = from; n <= to; ++n) out << QString(prefix) + QString::number(n);
    };
    // Section lines begin with an apostrophe and are compared whole, since keyOf returns them
    // unchanged.
    singles({"'[無線局免許状データファイル]",
             "'[申請書]",
             "ShinseiShurui",
             "ShinseiHenkouNo",
             "ShaDan",
             "ClubName",
             "ClubKana",
             "ShinseiArea",
             "ShinseiDayPrint",
             "ShinseiZip",
             "ShinseiAdress",
             "ShinseiAdress2",
             "ShinseiName",
             "ShinseiNameKana",
             "ShinseiTel",
             "ShinseiRmks",
             "ShinseiCallSign",
             "ShinseiHarunireNo",
             "ShinseiPreMenNo",
             "ShinseiPreMenDate",
             "ShinseiRakuseiDate",
             "ShinseiTestTxDate",
             "ShinseiTestMode",
             "ShinseiTestBand",
             "ShinseiTestPower",
             "ShinseiKyoYuCall",
             "ShinseiKyoYuMenKyo",
             "ShinseiKyoYuAdd1",
             "ShinseiKyoYuAdd2",
             "ShinseiKyoYuYaku",
             "ShinseiKyoYuName",
             "ShinseiSaiKofuRiyu",
             "ShinseiHaiShiDate",
             "ShinseiDairiKana",
             "ShinseiDairiName",
             "ShinseiDairiZoku",
             "ShinseiDairiTel",
             "ShinseiDairiZip",
             "ShinseiDairiCode",
             "ShinseiDairiAdd",
             "ShinseiDairiAdd2",
             "ShinseiDenpaShobun",
             "ShinseiLisence",
             "ShinseiLisenceNo",
             "ShinseiLisenceDate",
             "ShinseiPassName",
             "ShinseiPassKana",
             "ShinseiPassEng",
             "ShinseiPassBirth",
             "ShinseiPassPortNo",
             "ShinseiJjMokuteki",
             "ShinseiJjKikan1",
             "ShinseiJjKikan2",
             "ShinseiJjTokoDate",
             "ShinseiKkMokuteki",
             "ShinseiKkSendCty",
             "ShinseiKkTokoDate",
             "ShinseiZenNoOk",
             "ShinseiZenNoKikan",
             "ShinseiZenNoNen"});
    singles({"'[無線事項書]",    "JikoCallChange",   "JIkoShaDan",       "JikoMenkyoDate",
             "JikoKiboMenKikan", "JikoIdouOk",       "JikoIdouNo",       "JikoLicenseNo",
             "JikoKokuSeki",     "JikoRadioAdr",     "JikoRadioAdr2",    "JikoHenkou3",
             "JikoHenkou5",      "JikoHenkou8",      "JikoHenkou11",     "JikoHenkou12",
             "JikoHenkou13",     "JikoHenkou16",     "JikoRakuYotei1",   "JikoRakuYotei2",
             "JikoRakuYotei3",   "JikoRakuYoteiBi1", "JikoRakuYoteiBi2", "JikoRakuYoteiBi3",
             "JikoRmk1",         "JikoRmk2",         "JikoRmk1Red",      "JikoRmk2Red"});
    // el writes "key j" for a one-index field, and tab writes "key j i" for a two-index field.
    auto el = [&](const char* key, int j) { out << QString("%1 %2").arg(key).arg(j); };
    auto tab = [&](const char* key, int j, int i) {
        out << QString("%1 %2 %3").arg(key).arg(j).arg(i);
    };
    // There are 28 band rows. Each has JikoBand, JikoPower, five JikoMode slots and JikoExtMode,
    // and only rows 25 and 26 add JikoExtBand.
    for (int j = 0; j <= 27; ++j) {
        el("JikoBand", j);
        el("JikoPower", j);
        for (int i = 0; i <= 4; ++i) tab("JikoMode", j, i);
        el("JikoExtMode", j);
        if (j == 25 || j == 26) el("JikoExtBand", j);
    }
    out << "'[工事設計書]";
    // There are 12 transmitters; within one, the three power, count and voltage fields are
    // interleaved slot by slot rather than grouped by key.
    for (int j = 0; j <= 11; ++j) {
        for (const char* k : {"SekkeiShubetu", "SekkeiGiteki", "SekkeiTxNo", "SekkeiHencho"})
            el(k, j);
        for (int i = 0; i <= 5; ++i) tab("SekkeiHani", j, i);
        for (int i = 0; i <= 2; ++i)
            for (const char* k : {"SekkeiPower", "SekkeiKosu", "SekkeiDenatsu"}) tab(k, j, i);
    }
    // Four antenna blocks follow all the transmitters, with index k as the only index.
    for (int k = 0; k <= 3; ++k)
        for (const char* key : {"SekkeiAntType", "SekkeiChFreY", "SekkeiChFreN", "SekkeiKeitozu"})
            el(key, k);
    singles(
        {"'[保証認定願書]", "NinCallSign", "NinHaruNireNo", "NinAdd1",     "NinAdd2",  "NinTel",
         "NinFax",          "NinZip",      "NinName",       "NinKanaName", "NinClub",  "NinMail",
         "NinKyoyuName",    "NinSanko",    "NinBashoCh",    "NinIdoCh",    "NinOldTX", "NinHoan",
         "NinStiker",       "SendJARD",    "Hvolt"});
    for (int j = 0; j <= 9; ++j)
        for (const char* k : {"TssShubetu", "TssTxNo", "TssTrxName", "TssNinteiNo", "TssFukaSochi",
                              "TssFuzokuSochi", "TssHosho"})
            el(k, j);
    for (int j = 0; j <= 9; ++j) {
        for (const char* k : {"SprShubetu", "SprTxName", "SprGitekiNo", "SprTxSerialNo",
                              "SprFukaName", "SprFuzoku", "SprHoshoYes"})
            el(k, j);
        for (int i = 0; i <= 2; ++i)
            for (const char* k :
                 {"SprFreqMode", "SprHencho", "SprKosu", "SprDenatsu", "SprPower", "SprRmks"})
                tab(k, j, i);
    }
    singles({"SprTokurei", "SprTokureiYes", "SprHoshoGaku", "SprHoshoRmks", "'[付属装置の諸元等]"});
    // There are 20 attached devices, each with a name, a change mark and eight slots of three
    // fields.
    for (int j = 0; j <= 19; ++j) {
        el("TssFuzokuName", j);
        el("TssFuzokuAddChg", j);
        for (int i = 0; i <= 7; ++i)
            for (const char* k : {"TssFuzokuKikaku", "TssFuzokuData", "TssFuzokuTrx"}) tab(k, j, i);
    }
    numbered("ShogenRmk", 0, 3);  // the fourth page's remark follows the three original keys
    out << "'[電波防護指針計算書]";
    numbered("BogoHyoshi", 1, 13);
    singles({"BogoCoaxRoss", "BogoGnd2LebelH"});
    // Protection rows are numbered from 1, so a record with none writes no BogoShishin line at
    // all.
    for (int j = 1; j <= protectionRows; ++j)
        for (int i = 0; i <= 20; ++i) tab("BogoShishin", j, i);
    out << "'[送信機系統図]";
    for (int j = 0; j <= 3; ++j)
        for (const char* k :
             {"KeitozuTx",        "KeitozuMic",       "KeitozuKey",       "KeitozuFuzoku",
              "KeitozuAmp1",      "KeitozuAmp2",      "KeitozuXV",        "KeitozuTxName1",
              "KeitozuTxName2",   "KeitozuTxName3",   "KeitozuAmp1Name1", "KeitozuAmp1Name2",
              "KeitozuAmp1Name3", "KeitozuAmp2Name1", "KeitozuAmp2Name2", "KeitozuAmp2Name3",
              "KeitozuXVName1",   "KeitozuXVName2",   "KeitozuXVName3",   "KeitoAmp1Rmk",
              "KeitoAmp2Rmk",     "KeitoXvRmk"})
            el(k, j);
    numbered("KeitoFukuTx", 0, 3);
    numbered("KeitoFukuAmp", 0, 3);
    numbered("FuzokuTx", 0, 3);
    out << "'[月面反射通信計算書]";
    // For EME the row j is the outer loop, i the middle one and the 25 keys the inner one, so one
    // (j, i) cell's keys are adjacent.
    for (int j = 0; j <= 6; ++j)
        for (int i = 0; i <= 2; ++i)
            for (const char* k :
                 {"EmeFreq",        "EmeHacho",       "EmePropLoss",   "EmeTxAnt",
                  "EmeTxPwr",       "EmeTxPwrDB",     "EmeTxCoax",     "EmeTxCoaxLen",
                  "EmeTxCoaxLoss",  "EmeTxAntGain",   "EmeTxEirpPwr",  "EmeRxAnt",
                  "EmeRxNF",        "EmeRxNoiseTemp", "EmeRxCoax",     "EmeRxCoaxLen",
                  "EmeRxCoaxLoss",  "EmeRxAntGain",   "EmeRxAntTemp",  "EmeRxPreAmp",
                  "EmeRxBandWidth", "EmeRxSysTemp",   "EmeRxNoisePwr", "EmeRxSigPwr",
                  "EmeRxSN"})
                tab(k, j, i);
    // EmeBand has elements 1 to 6 only; LineRules shows elements 0 and 7 being ignored.
    for (int k = 1; k <= 6; ++k) el("EmeBand", k);
    return out;
}

// "key j i" of a written line, checking the columns on the way.
QString keyOf(const QString& line) {
    // Column layout: key in 0-17, j in 18-19, i in 20-23, ':' in 24 and the value from 25. For
    // example "JikoMode          12  3 :1" gives "JikoMode 12 3".
    if (line.startsWith('\'')) return line;
    EXPECT_EQ(line.mid(24, 1), ":") << line.toStdString();
    // Blank index columns mean a single field, whose key could run into column 23; the check keeps
    // it within the 18 columns the reader uses.
    if (line.mid(18, 6).trimmed().isEmpty()) {  // single field
        const QString key = line.left(24).trimmed();
        EXPECT_LE(key.size(), 18) << "the reader looks at columns 1-18 only: " << key.toStdString();
        return key;
    }
    QString out = line.left(18).trimmed() + ' ' + line.mid(18, 2).trimmed();
    const QString i = line.mid(20, 4).trimmed();
    return i.isEmpty() ? out : out + ' ' + i;
}

// A record in which every field holds a value of its own: every line of the
// cleared file gets a distinct value (texts full of the characters with
// several codes), read back through the reader.
QStringList distinctValueLines() {
    // Three protection rows, so BogoShishin lines take part too.
    StationRecord cleared;
    cleared.BogoShishin.resize(3);
    QStringList lines = documentLines(cleared);
    for (int n = 0; n < lines.size(); ++n) {
        QString& line = lines[n];
        if (line.startsWith('\'')) continue;
        const QString value = line.mid(25);
        // Both ShaDan and JIkoShaDan get 1 because JIkoShaDan is read into ShaDan; with distinct
        // values the later line would win and the rewrite would differ.
        if (line.startsWith("JIkoShaDan")) {
            line = line.left(25) + "1";  // a copy of ShaDan
        } else if (line.startsWith("ShaDan ")) {
            line = line.left(25) + "1";
        } else if (line.startsWith("JikoMode ") &&
                   !bandRowHasSlot(line.mid(18, 2).trimmed().toInt(),
                                   line.mid(20, 3).trimmed().toInt())) {
            continue;  // a slot the band does not have stays 0
        } else if (value.isEmpty()) {
            // Values that are empty in a cleared record get characters that have more than one
            // CP932 code, a half-width kana, a blank and an apostrophe, plus the line index so
            // that no two are equal. Every other line gets its index alone.
            line = line.left(25) + u(u"値①～－㈱髙ｱ '") + QString::number(n);
        } else {
            line = line.left(25) + QString::number(n);
        }
    }
    return lines;
}

// Line by line, so that a failure names the line.
void expectSameLines(const QStringList& actual, const QStringList& expected) {
    // The size check comes first so that indexing is safe; only the first differing line is
    // reported, numbered from 1.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype n = 0; n < actual.size(); ++n) {
        if (actual[n] != expected[n]) {
            ADD_FAILURE() << "line " << n + 1 << ": " << actual[n].toStdString() << " instead of "
                          << expected[n].toStdString();
            return;
        }
    }
}

}  // namespace

// With two protection rows, every written line maps to the expected key in order; a record with no
// rows writes exactly the lines of expectedKeyOrder(0).
TEST(DataFileLayout, WritesEveryLineInOrderInItsColumns) {
    StationRecord rec;
    rec.BogoShishin.resize(2);
    const QStringList lines = documentLines(rec);
    QStringList keys;
    for (const QString& line : lines) keys << keyOf(line);
    expectSameLines(keys, expectedKeyOrder(2));
    EXPECT_EQ(documentLines(StationRecord()).size(), expectedKeyOrder(0).size());
}

// Ints, negative numbers and reals are written plainly. An empty text still writes its key and the
// colon, and EmeBand lines carry j alone, padded to the colon column.
TEST(DataFileLayout, ExampleLinesAndValueForms) {
    StationRecord rec;
    rec.ShinseiShurui = 1;
    rec.bands[0].JikoMode[4] = 0;
    rec.bands[12].JikoMode[3] = 1;
    rec.ShinseiName = u(u"山田 太郎");
    rec.BogoGnd2LebelH = -3;
    rec.eme[2][1].EmeFreq = 144.1;
    rec.eme[2][1].EmeTxPwr = 1000000;
    rec.EmeBand[6] = 1;
    const QStringList lines = documentLines(rec);
    for (const QString& expected :
         {QString("ShinseiShurui           :1"), QString("JikoMode           0  4 :0"),
          QString("JikoMode          12  3 :1"), single("ShinseiName", u(u"山田 太郎")),
          QString("BogoGnd2LebelH          :-3"), QString("EmeFreq            2  1 :144.1"),
          QString("EmeTxPwr           2  1 :1000000"), QString("EmeBand            6    :1"),
          QString("ShinseiRmks             :")}) {
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString();
    }
    EXPECT_EQ(lines.first(), u(u"'[無線局免許状データファイル]"));
}

TEST(DataFileLayout, RealNumbersInTheirPlainForm) {
    struct Case {
        double value;
        const char* text;
    };
    // At most 15 significant digits: 0.1 + 0.2 prints as 0.3, and 1/3 shows 15 threes. The
    // exponent form is used from 1e16 and when 16 digits would be needed (1234567890123456 becomes
    // 1.23456789012346E+15); the exponent has a sign and at least two digits. -0.0 prints as 0.
    const Case cases[] = {
        {144.1, "144.1"},
        {0, "0"},
        {-0.0, "0"},
        {-3.25, "-3.25"},
        {1.5e-5, "1.5E-05"},
        {0.0001, "0.0001"},
        {1e16, "1E+16"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {-20.5, "-20.5"},
        {1e-100, "1E-100"},
        // 15 digits would round past the largest double and not read back.
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {1.79769313486231e308, "1.79769313486231E+308"},
    };
    for (const Case& c : cases) EXPECT_EQ(realText(c.value), QString(c.text)) << c.text;

    // At both ends of the range what is written reads back.
    for (const double v : {1.7976931348623157e308, -1.7976931348623157e308, 4.9e-324, 1e-320}) {
        StationRecord rec;
        rec.eme[0][0].EmeFreq = v;
        StationRecord back;
        readDocumentLines(documentLines(rec), FileKind::Current, back);
        EXPECT_EQ(back.eme[0][0].EmeFreq, v) << v;
    }
}

TEST(DataFileRoundTrip, EveryFieldHasItsOwnKey) {
    const QStringList lines = distinctValueLines();
    const StationRecord rec = read(lines);
    // Had two keys shared one field, or a key been lost, the rewrite would differ.
    expectSameLines(documentLines(rec), lines);
    // Three rows read back because the highest protection row number read was 3.
    EXPECT_EQ(rec.BogoShishin.size(), 3u);
    EXPECT_EQ(rec.ShaDan, 1);
}

// Starts from distinct values and adds reals that need the exponent form, plus a text beginning
// with an apostrophe. Such a text is read back as a value, not as a comment, because it follows
// the key columns.
TEST(DataFileRoundTrip, SaveReadSaveGivesTheSameBytes) {
    QTemporaryDir dir;
    StationRecord rec = read(distinctValueLines());
    rec.eme[0][0].EmeFreq = 144.1;
    rec.eme[0][1].EmeRxNF = 1.5e-5;
    rec.eme[6][2].EmeRxSN = -3.25;
    rec.eme[3][0].EmeTxEirpPwr = 1e16;
    rec.ShinseiRmks = u(u"'先頭がアポストロフィ");
    const QString a = dir.filePath("a.md4"), b = dir.filePath("b.md4");
    ASSERT_TRUE(DataSave(a, rec));
    StationRecord back;
    ASSERT_TRUE(DataRead(a, back));
    EXPECT_EQ(back, rec);
    ASSERT_TRUE(DataSave(b, back));
    EXPECT_EQ(fileBytes(a), fileBytes(b));
    const QByteArray bytes = fileBytes(a);
    // Every line, the last one included, ends in CR LF; there is no bare LF, and there is one CR
    // LF per written line.
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    EXPECT_EQ(bytes.count("\r\n"), documentLines(rec).size());
}

// The operator class and the protection calculation's reflection came after
// the files: a file without them reads and resaves byte for byte, and each
// key appears, after its neighbour, only once it is set.
TEST(DataFileRoundTrip, LaterKeysAreWrittenOnlyWhenSet) {
    QTemporaryDir dir;
    // The shipped sample plus every .md4 file in the folder named by HARUNIRE_TESTDATA; at least
    // four files are required.
    QStringList files{QDir(shippedDataDir()).filePath("sample.md4")};
    const QDir testData(qEnvironmentVariable("HARUNIRE_TESTDATA"));
    for (const QString& f : testData.entryList({"*.md4"}, QDir::Files))
        files << testData.filePath(f);
    ASSERT_GE(files.size(), 4);
    // Each entry names a later key, the key it must follow, and a member pointer used to set and
    // check that field on any record.
    const struct {
        const char* key;
        const char* after;
        Int StationRecord::*field;
        Int value;
    } keys[] = {{"JikoShikaku", "JikoRmk2Red", &StationRecord::JikoShikaku, 3},
                {"BogoHansha", "BogoGnd2LebelH", &StationRecord::BogoHansha, 1}};
    for (const QString& file : files) {
        StationRecord rec;
        ASSERT_TRUE(DataRead(file, rec)) << file.toStdString();
        const QString again = dir.filePath("again.md4");
        ASSERT_TRUE(DataSave(again, rec));
        // A byte-identical resave shows that no line is written for a later key left at 0 in these
        // files.
        EXPECT_EQ(fileBytes(again), fileBytes(file)) << file.toStdString();
        for (const auto& k : keys) {
            EXPECT_EQ(rec.*k.field, 0) << file.toStdString() << " " << k.key;
            StationRecord set = rec;
            set.*k.field = k.value;
            const QStringList lines = documentLines(set);
            // at above 0 means the key was written and has a line before it, so lines[at - 1] is
            // valid.
            const qsizetype at = lines.indexOf(single(k.key, QString::number(k.value)));
            ASSERT_GT(at, 0) << k.key;
            EXPECT_EQ(keyOf(lines[at - 1]), k.after);
            StationRecord back;
            readDocumentLines(lines, FileKind::Current, back);
            EXPECT_EQ(back.*k.field, k.value) << k.key;
        }
    }
}

TEST(DataFileRoundTrip, TrailingSpacesOfTextsAreNotRestored) {
    StationRecord rec;
    rec.ShinseiName = "  Yamada  ";
    // Trailing blanks are lost and leading ones kept: "  Yamada  " reads back as "  Yamada".
    EXPECT_EQ(read(documentLines(rec)).ShinseiName, "  Yamada");
}

// Each case reads its lines into a fresh record through read and checks one rule; a rejected value
// leaves the cleared value, usually 0 or empty.
TEST(DataFileRead, LineRules) {
    struct Case {
        const char* what;
        QStringList lines;
        std::function<bool(const StationRecord&)> holds;
    };
    const std::vector<Case> cases = {
        {"empty int value keeps the cleared value",
         {single("ShaDan", "")},
         [](auto& r) { return r.ShaDan == 0; }},
        {"int out of range is ignored",
         {single("ShaDan", "70000")},
         [](auto& r) { return r.ShaDan == 0; }},
        {"no fractions for ints", {single("ShaDan", "1.5")}, [](auto& r) { return r.ShaDan == 0; }},
        {"spaces around a number",
         {single("ShaDan", " 1 ")},
         [](auto& r) { return r.ShaDan == 1; }},
        {"negative number",
         {single("BogoGnd2LebelH", "-3")},
         [](auto& r) { return r.BogoGnd2LebelH == -3; }},
        {"last occurrence wins",
         {single("ShaDan", "1"), single("ShaDan", "0")},
         [](auto& r) { return r.ShaDan == 0; }},
        {"JIkoShaDan stores into ShaDan",
         {single("JIkoShaDan", "1")},
         [](auto& r) { return r.ShaDan == 1; }},
        {"keys are case-sensitive",
         {single("shadan", "1"), single("SHADAN", "1")},
         [](auto& r) { return r.ShaDan == 0; }},
        {"unknown key ignored",
         {single("NoSuchKey", "1")},
         [](auto& r) { return r == StationRecord(); }},
        {"a line too short has an empty value",
         {"ShinseiName"},
         [](auto& r) { return r.ShinseiName.isEmpty(); }},
        {"leading spaces of a text stay",
         {single("ShinseiName", "  X  ")},
         [](auto& r) { return r.ShinseiName == "  X"; }},
        {"apostrophe at the start of a value",
         {single("ShinseiRmks", "'[申請書]"), single("ShaDan", "1")},
         [](auto& r) { return r.ShinseiRmks == u(u"'[申請書]") && r.ShaDan == 1; }},
        {"band index 28 ignored",
         {element("JikoBand", 28, "1")},
         [](auto& r) { return r == StationRecord(); }},
        {"band index not a number",
         {QString("JikoBand          x1    :1")},
         [](auto& r) { return r == StationRecord(); }},
        {"JikoExtBand only in rows 25 and 26",
         {element("JikoExtBand", 24, "x"), element("JikoExtBand", 26, "3.4GHz")},
         [](auto& r) {
             return r.bands[24].JikoExtBand.isEmpty() && r.bands[26].JikoExtBand == "3.4GHz";
         }},
        {"slot index 5 ignored",
         {element("JikoMode", 3, 5, "1")},
         [](auto& r) { return r == StationRecord(); }},
        {"a slot the band does not have stays 0",
         {element("JikoMode", 6, 2, "1"), element("JikoMode", 6, 1, "1"),
          element("JikoMode", 20, 1, "1")},
         [](auto& r) {
             return r.bands[6].JikoMode[2] == 0 && r.bands[6].JikoMode[1] == 1 &&
                    r.bands[20].JikoMode[1] == 0;
         }},
        {"SekkeiPower line 3 ignored",
         {element("SekkeiPower", 0, 3, "50W")},
         [](auto& r) { return r == StationRecord(); }},
        {"EmeBand has elements 1 to 6",
         {element("EmeBand", 0, "1"), element("EmeBand", 7, "1"), element("EmeBand", 1, "1")},
         [](auto& r) { return r.EmeBand[0] == 0 && r.EmeBand[1] == 1; }},
        {"reals with exponent",
         {element("EmeRxNF", 1, 2, "1.5E-05"), element("EmeFreq", 0, 0, "abc")},
         [](auto& r) { return r.eme[1][2].EmeRxNF == 1.5e-5 && r.eme[0][0].EmeFreq == 0; }},
        {"a long and a 16-bit int",
         {element("EmeTxPwr", 0, 0, "1000000"), element("EmeRxBandWidth", 0, 0, "100000")},
         [](auto& r) {
             return r.eme[0][0].EmeTxPwr == 1000000 && r.eme[0][0].EmeRxBandWidth == 0;
         }},
        {"protection rows grow to the row read",
         {element("BogoShishin", 3, 20, "OK")},
         [](auto& r) { return r.BogoShishin.size() == 3 && r.BogoShishin[2][20] == "OK"; }},
        {"protection rows out of order shrink the list",
         {element("BogoShishin", 1, 0, "144"), element("BogoShishin", 2, 0, "430"),
          element("BogoShishin", 1, 1, "CW")},
         [](auto& r) {
             return r.BogoShishin.size() == 1 && r.BogoShishin[0][0] == "144" &&
                    r.BogoShishin[0][1] == "CW";
         }},
        {"protection row 0 and column 21 ignored",
         {element("BogoShishin", 0, 0, "x"), element("BogoShishin", 1, 21, "x")},
         [](auto& r) { return r.BogoShishin.empty(); }},
        {"no sections, other order",
         {element("TssTxNo", 9, "001"), single("ShinseiCallSign", "JA1ZZZ"),
          element("JikoBand", 27, "1")},
         [](auto& r) {
             return r.tss[9].TssTxNo == "001" && r.ShinseiCallSign == "JA1ZZZ" &&
                    r.bands[27].JikoBand == 1;
         }},
        {"the fourth remark page and files without it",
         {single("ShogenRmk3", "4"), single("ShogenRmk2", "3")},
         [](auto& r) { return r.ShogenRmk[3] == "4" && r.ShogenRmk[2] == "3"; }},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.holds(read(c.lines))) << c.what;
}

TEST(DataFileRead, AnyLineEndAndMissingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("lf.md4");
    // Lines end in LF only, and 髙 has more than one CP932 code.
    writeBytes(path,
               cp932::encode(single("ShinseiName", u(u"髙橋")) + "\n" + single("ShaDan", "1")));
    StationRecord rec;
    ASSERT_TRUE(DataRead(path, rec));
    EXPECT_EQ(rec.ShinseiName, u(u"髙橋"));
    EXPECT_EQ(rec.ShaDan, 1);

    StationRecord untouched;
    untouched.ShinseiName = "keep";
    const StationRecord before = untouched;
    // A missing file and a folder both return false and leave the record exactly as it was.
    EXPECT_FALSE(DataRead(dir.filePath("missing.md4"), untouched));
    EXPECT_FALSE(DataRead(dir.path(), untouched));  // a folder
    EXPECT_EQ(untouched, before);
}

TEST(DataFileSave, AValueNeverSpansLines) {
    StationRecord rec;
    rec.ShinseiRmks = "a\r\n" + single("ShaDan", "1");
    const StationRecord back = read(documentLines(rec));
    // Each of CR and LF becomes a blank ("a  ShaDan…"), so the embedded text stays inside
    // ShinseiRmks and never sets ShaDan.
    EXPECT_EQ(back.ShaDan, 0);
    EXPECT_TRUE(back.ShinseiRmks.startsWith("a  ShaDan"));
}

TEST(DataFileSave, AtMostNinetyNineProtectionRows) {
    StationRecord rec;
    rec.BogoShishin.resize(120);
    rec.BogoShishin[98][0] = "last";
    const StationRecord back = read(documentLines(rec));
    // 120 rows are saved as 99, the largest number the two-column row field holds, and row 99's
    // value survives.
    ASSERT_EQ(back.BogoShishin.size(), 99u);
    EXPECT_EQ(back.BogoShishin[98][0], "last");
}

TEST(DataFileSave, UnrepresentableTextsAreListedAndWrittenAsGeta) {
    StationRecord rec;
    rec.ShinseiName = u(u"𠮷田　太郎");
    rec.JikoRmk1 = u(u"😀と😀");
    rec.tx[3].SekkeiHani[1] = u(u"F3E 144MHz帯 é");
    rec.bands[26].JikoExtBand = u(u"3.4GHz帯");  // representable
    const auto found = findUnrepresentable(rec);
    // Entries come in key order, with indexed fields named as "key j i"; each character is listed
    // once, so "😀と😀" gives one entry. The 3.4GHz band text is not listed.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].key, "ShinseiName");
    EXPECT_EQ(found[0].characters, QStringList{u(u"𠮷")});
    EXPECT_EQ(found[1].key, "JikoRmk1");
    EXPECT_EQ(found[1].characters, QStringList{u(u"😀")});
    EXPECT_EQ(found[2].key, "SekkeiHani 3 1");

    QTemporaryDir dir;
    const QString path = dir.filePath("geta.md4");
    ASSERT_TRUE(DataSave(path, rec));
    StationRecord back;
    ASSERT_TRUE(DataRead(path, back));
    EXPECT_EQ(back.ShinseiName, u(u"〓田　太郎"));
    EXPECT_EQ(back.JikoRmk1, u(u"〓と〓"));
    // Unrepresentable characters are written as geta, one per character, and never as '?'.
    EXPECT_FALSE(fileBytes(path).contains('?'));
}

TEST(DataFileSave, FailureReportsTheReasonAndKeepsThePreviousFile) {
    QTemporaryDir dir;
    const QString notADir = dir.filePath("plain-file");
    writeBytes(notADir, "x");
    AppState state;
    state.dataDir = dir.path();
    state.DataChanged = 1;
    // The first path has a plain file where a folder should be, and the second a folder that does
    // not exist. Both must fail with a reason and leave DataChanged set.
    for (const QString& path : {notADir + "/doc.md4", dir.filePath("no/such/folder/doc.md4")}) {
        QString error;
        EXPECT_FALSE(state.DataSave(path, &error)) << path.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(state.DataChanged, 1);
    }

    // A disk that fills up while writing (a file size limit works for root
    // too): the folder holds the station file as it was, nothing else.
    ASSERT_TRUE(QDir(dir.path()).mkdir("full"));
    const QString path = dir.filePath("full/station.md4");
    StationRecord old;
    old.ShinseiName = "old";
    ASSERT_TRUE(DataSave(path, old));
    const QByteArray before = fileBytes(path);
    // SIGXFSZ is ignored so that passing the 4096-byte limit makes the write fail instead of
    // ending the process. Limit and handler are restored right after the save, before any
    // assertion can return early.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    state.record.ShinseiName = "new";
    QString error;
    const bool saved_ok = state.DataSave(path, &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(error, "File too large");  // the system's reason, not "Unknown error"
    // The old file is untouched and the folder holds nothing else, so a failed save leaves no
    // partly written file behind.
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(namesIn(dir.filePath("full")), QStringList{"station.md4"});
    EXPECT_EQ(state.DataChanged, 1);

    EXPECT_TRUE(state.DataSave(path, &error));
    // A successful save clears DataChanged.
    EXPECT_EQ(state.DataChanged, 0);
}

TEST(DataFileRead, LinesThatCannotBeReadAreNamed) {
    // A line pasted in UTF-8 into a CP932 file (whose section line is CP932).
    const QByteArray fullWidthJaInUtf8("\xEF\xBC\xAA\xEF\xBC\xA1");
    const QByteArray section = cp932::encode(u(u"'[申請書]")) + "\r\n";
    const struct {
        QByteArray bytes;
        std::vector<int> undecodable, unconverted;
    } cases[] = {
        {section + "ShinseiName             :" + fullWidthJaInUtf8 + "\r\n", {2}, {}},
        // A NUL in a value is no character either.
        {"ShinseiName             :JA\r\nShinseiTel              :0" + QByteArray("\0", 1) +
             "3\r\n",
         {2},
         {}},
        {"ShinseiName             :ok\r\n'\xEB\x40 comment\r\nUnknownKey              :\xEB\x40\r\n",
         {},
         {}},
        // CR LF, LF and CR each end one line.
        {"a\r\nShinseiTel              :\xEB\x40\nJikoRmk1                :ok\rJikoRmk2                :\x82",
         {2, 4},
         {}},
        {"ShinseiName             :\x80\xA0\xFD\xFE\xFF\r\n",
         {},
         {}},  // mapped as Windows maps them
        // Numbers of the wrong kind or size are named; an empty value holds
        // nothing to lose.
        {"ShaDan                  :99999999999999999999\r\n"
         "EmeFreq            0  0 :NaN\r\n"
         "EmeHacho           0  0 :inf\r\n"
         "ShinseiShurui           :1e308\r\n"
         "ShinseiArea             :0x10\r\n"
         "ShinseiHenkouNo         :\r\n"
         "JikoBand           3    :  \r\n"
         "EmeFreq            1  0 :1e308\r\n"
         "JikoPower          3    :50\r\n",
         {},
         {1, 2, 3, 4, 5}},
        {"JikoBand           3    :\x82\r\n", {1}, {1}},
    };
    for (const auto& c : cases) {
        StationRecord rec;
        const ReadReport report = readDocumentBytes(c.bytes, FileKind::Current, rec);
        EXPECT_TRUE(report) << c.bytes.toHex(' ').constData();
        EXPECT_EQ(report.undecodableLines, c.undecodable) << c.bytes.toHex(' ').constData();
        EXPECT_EQ(report.unconvertedLines, c.unconverted) << c.bytes.toHex(' ').constData();
    }
    EXPECT_EQ(lineNumbersText({1, 3}), u(u"1, 3 行目"));
    // With 25 lines only 20 numbers are listed, and the other 5 are counted as "ほか 5 行".
    std::vector<int> many(25);
    for (int k = 0; k < 25; ++k) many[k] = k + 1;
    EXPECT_TRUE(lineNumbersText(many).endsWith(u(u"19, 20 行目 ほか 5 行")));

    QTemporaryDir dir;
    const QString path = dir.filePath("utf8.md4");
    writeBytes(path, section + "ShinseiName             :" + fullWidthJaInUtf8 + "\r\n");
    AppState state;
    state.dataDir = dir.path();
    const ReadReport report = state.DataRead(path);
    ASSERT_TRUE(report);
    EXPECT_EQ(report.undecodableLines, std::vector<int>{2});
    // Saving would turn them into 〓: the save asks first, field by field.
    ASSERT_EQ(findUnrepresentable(state.record).size(), 1u);
    EXPECT_EQ(findUnrepresentable(state.record)[0].key, "ShinseiName");
}

TEST(DataFileRead, TextInAnotherEncodingIsRefused) {
    const QByteArray line = "ShinseiName             :JA\r\n";
    // Builds UTF-16 from ASCII by putting a NUL after (little end first) or before each byte.
    const auto utf16 = [&](bool little) {
        QByteArray out;
        for (char c : line) out += little ? QByteArray(1, c) + '\0' : '\0' + QByteArray(1, c);
        return out;
    };
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;  // empty: read
    } cases[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + line, "UTF-8 で書かれたファイルです"},
        {"UTF-16 LE with a mark", "\xFF\xFE" + utf16(true), "UTF-16 で書かれたファイルです"},
        {"UTF-16 BE with a mark", "\xFE\xFF" + utf16(false), "UTF-16 で書かれたファイルです"},
        {"UTF-32 LE with a mark", QByteArray("\xFF\xFE\0\0", 4) + "S", "UTF-32"},
        {"UTF-16 without a mark", utf16(true), "1 行目のキーに NUL 文字があります"},
        {"a NUL on line 2's key", line + QByteArray("Shinsei\0Tel", 11), "2 行目のキーに NUL"},
        {"UTF-8 without a mark", "'[\xE7\x94\xB3\xE8\xAB\x8B\xE6\x9B\xB8]\r\n" + line,
         "UTF-8 で書かれたファイルです（バイト順マークなし）"},
        {"a NUL in a value", line + QByteArray("ShinseiTel              :0\0 3", 29), ""},
        {"a mark's bytes later on", line + "\xFF\xFE", ""},
        // CP932 whose bytes happen to be UTF-8 ("ﾅｶ", C5 B6, is "Ŷ"): a
        // two-byte character alone is no evidence.
        {"half-width kana that look like UTF-8", line + "ShinseiNameKana         :\xC5\xB6\r\n",
         ""},
    };
    for (const auto& c : cases) {
        StationRecord rec;
        rec.ShinseiName = "keep";
        const ReadReport report = readDocumentBytes(c.bytes, FileKind::Current, rec);
        // An empty reason marks a file that must be read.
        if (*c.reason == 0) {
            EXPECT_TRUE(report) << c.name << report.refusal.toStdString();
            EXPECT_EQ(rec.ShinseiName, "JA") << c.name;
            continue;
        }
        // Every refusal names シフトJIS and leaves the record untouched.
        EXPECT_FALSE(report) << c.name;
        EXPECT_TRUE(report.refusal.contains(QString::fromUtf8(c.reason)))
            << c.name << ": " << report.refusal.toStdString();
        EXPECT_TRUE(report.refusal.contains(u(u"シフトJIS"))) << c.name;
        EXPECT_EQ(rec.ShinseiName, "keep") << c.name << ": nothing read";
    }
}

TEST(DataFileRead, OnlyRegularFilesWithinTheLimitAreRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.md4"), big = dir.filePath("big.md4");
    // A FIFO, which would block an open for reading until a writer appears.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // Sparse: its size is past the limit without filling the disk.
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMaxTextFileBytes + 1));
    }
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {fifo, "通常のファイルではありません（読みません）"},  // never waits for a writer
        {dir.path(), "Is a directory"},
        {dir.filePath("missing.md4"), "No such file or directory"},
        {big, "ファイルが大きすぎます（64 MB。読むのは 64 MB までです）"},
    };
    for (const auto& c : cases) {
        StationRecord rec;
        rec.ShinseiName = "keep";
        const ReadReport report = DataRead(c.path, rec);
        EXPECT_FALSE(report) << c.path.toStdString();
        EXPECT_EQ(report.refusal, QString::fromUtf8(c.reason)) << c.path.toStdString();
        EXPECT_EQ(rec.ShinseiName, "keep");
        QStringList lines;
        QString reason;
        // cp932::readLines refuses the same paths with the same reasons.
        EXPECT_FALSE(cp932::readLines(c.path, lines, &reason)) << c.path.toStdString();
        EXPECT_EQ(reason, QString::fromUtf8(c.reason));
    }
}

TEST(DataFileRead, RepeatedKeysAreJoinedWhole) {
    // Old files joined the given name to the family name; a file repeating
    // the key 20,000 times (see bench_reading for the time) still gives
    // every part once, in order.
    QByteArray bytes = cp932::encode(single("JikoSecondName", u(u"山田"))) + "\r\n";
    QString expected = u(u"山田");
    for (int n = 0; n < 20000; ++n) {
        const QString part = QString::number(n);
        bytes += cp932::encode(single("JikoFirstName", part)) + "\r\n";
        expected += ' ' + part;
    }
    // Lines 2k and 2k + 1 of a ".mnd" power field, the odd one repeated.
    QByteArray mnd = cp932::encode(element("SekkeiPower", 0, 0, "50")) + "\r\n";
    for (int n = 0; n < 3; ++n) mnd += cp932::encode(element("SekkeiPower", 0, 1, "W")) + "\r\n";
    StationRecord rec;
    ASSERT_TRUE(readDocumentBytes(bytes, FileKind::Current, rec));
    EXPECT_EQ(rec.ShinseiName, expected);
    ASSERT_TRUE(readDocumentBytes(mnd, FileKind::Mnd, rec));
    // In a .mnd file, slot 1's text is appended to slot 0 with a blank, once per repeat: "50" and
    // three "W" give "50 W W W".
    EXPECT_EQ(rec.tx[0].SekkeiPower[0], "50 W W W");
}

TEST(DataFileRead, HostileFilesReadWithoutHarm) {
    QTemporaryDir dir;
    // A fixed seed, so the random file is the same on every run.
    QRandomGenerator rng(4);
    QElapsedTimer timer;

    // Any bytes but NUL (a NUL in a key's columns refuses the file, see
    // TextInAnotherEncodingIsRefused).
    QByteArray binary(1 << 20, Qt::Uninitialized);
    // bounded(255) gives 0 to 254, so the bytes run from 1 to 255 and never hold NUL.
    for (char& c : binary) c = char(1 + rng.bounded(255));
    QByteArray invalid;
    for (int n = 0; n < 100000; ++n) invalid += "\x80\xA0\xFD\xFE\xFF\x82";
    // After 100,000 undecodable runs comes one valid ShaDan line, then a lone lead byte with no
    // line end.
    invalid += "\r\n" + cp932::encode(single("ShaDan", "1")) + "\r\n\x81";

    // 50 MB of long lines, some of them keys.
    QByteArray big;
    const QByteArray longValue(2000, 'x');
    // Each block is a SekkeiHani 5 2 line with a 2000-character value, followed by an LF-ended
    // junk line of the same length.
    const QByteArray keyLine = cp932::encode(element("SekkeiHani", 5, 2, "")) + longValue + "\r\n";
    while (big.size() < 50 * 1024 * 1024) big += keyLine + "junk " + longValue + "\n";

    QByteArray manyRows;
    // 10,000 protection rows, of which at most 99 may be kept.
    for (int j = 1; j <= 10000; ++j)
        for (int i = 0; i <= 20; i += 10)
            manyRows += cp932::encode(element("BogoShishin", j, i, "1.0")) + "\r\n";

    const std::pair<const char*, QByteArray> files[] = {
        {"binary", binary}, {"invalid", invalid}, {"big", big}, {"manyRows", manyRows}};
    for (const auto& [name, bytes] : files) {
        const QString path = dir.filePath(QString(name) + ".md4");
        writeBytes(path, bytes);
        StationRecord rec;
        timer.start();
        ASSERT_TRUE(DataRead(path, rec)) << name;
        // The time is printed for information only; no limit is checked.
        std::printf("[ info ] reading %s (%lld bytes) took %lld ms\n", name,
                    static_cast<long long>(bytes.size()), static_cast<long long>(timer.elapsed()));
        EXPECT_LE(rec.BogoShishin.size(), 99u) << name;
        if (QByteArray(name) == "invalid") {
            EXPECT_EQ(rec.ShaDan, 1);
        }
        if (QByteArray(name) == "big") {
            // The last SekkeiHani line wins, and its 2000-character value is kept whole.
            EXPECT_EQ(rec.tx[5].SekkeiHani[2], QString(longValue));
        }
    }
}

TEST(SampleStation, ShippedSampleHoldsAFullStation) {
    StationRecord rec;
    ASSERT_TRUE(DataRead(shippedDataDir() + "/sample.md4", rec));
    EXPECT_EQ(rec.ShaDan, 0);
    EXPECT_EQ(rec.ShinseiArea, 0);
    EXPECT_FALSE(rec.ShinseiCallSign.isEmpty());
    // These rows are 7, 14, 144 and 430 MHz, and each must be switched on with a power.
    for (int row : {5, 7, 13, 14}) {  // 7, 14, 144 and 430 MHz
        EXPECT_EQ(rec.bands[row].JikoBand, 1) << row;
        EXPECT_FALSE(rec.bands[row].JikoPower.isEmpty()) << row;
    }
    EXPECT_FALSE(rec.tx[0].SekkeiTxNo.isEmpty());
    EXPECT_FALSE(rec.tx[1].SekkeiTxNo.isEmpty());
    EXPECT_EQ(rec.BogoShishin.size(), 4u);  // one row for each of its bands
    EXPECT_EQ(rec.eme[1][0].EmeFreq, 144);
    EXPECT_EQ(rec.EmeBand[1], 1);
}

TEST(StationRecordModel, EmissionSlotsOfEachBandRow) {
    // rows 0-5: 3 slots, 6-8 (10/14/18MHz): 2, 9-10: 3, 11-19: 5, 20-27: the "other" slot only
    const int expected[kBandRows] = {3, 3, 3, 3, 3, 3, 2, 2, 2, 3, 3, 5, 5, 5,
                                     5, 5, 5, 5, 5, 5, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int row = 0; row < kBandRows; ++row) {
        EXPECT_EQ(bandRowSlotCount(row), expected[row]) << row;
        for (int slot = 0; slot < kBandSlots; ++slot)
            EXPECT_EQ(bandRowHasSlot(row, slot), slot < expected[row]) << row << " " << slot;
    }
    // Row 28 is past the 28 rows and has no slots; slot -1 is never valid.
    EXPECT_EQ(bandRowSlotCount(28), 0);
    EXPECT_FALSE(bandRowHasSlot(0, -1));
}

// A file may hold more than its stated size (files of /proc state none, a
// file may grow while it is read): read to its end, never past the limit.
TEST(DataFileRead, FilesLongerThanTheirStatedSizeAreReadWhole) {
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(QStringLiteral("/proc/self/maps"), bytes));
    EXPECT_GT(bytes.size(), 4096);
    EXPECT_TRUE(bytes.endsWith('\n'));
    QString reason;
    // With a limit of 100 bytes the same file is refused with the too-large reason.
    EXPECT_FALSE(readWholeFile(QStringLiteral("/proc/self/maps"), bytes, &reason, 100));
    EXPECT_TRUE(reason.startsWith(u(u"ファイルが大きすぎます"))) << reason.toStdString();
}
