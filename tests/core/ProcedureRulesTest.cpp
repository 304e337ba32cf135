// The dated rules: Rules.dat read and judged by the application date, its
// refusals with line numbers, the user's own copy, and the fees the forms
// print on either side of the 2025-10-01 change.
#include "core/ShippedData.h"
#include "core/TestFiles.h"
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"
#include "station-data/Cp932.h"
#include "station-data/ProcedureRules.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace harunire;

namespace {

QDate day(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

QString write(const QTemporaryDir& dir, const QString& name, const QStringList& lines) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(cp932::writeLines(path, lines));
    return path;
}

QString shippedRules() { return QDir(shippedDataDir()).filePath(QStringLiteral("Rules.dat")); }

TEST(ProcedureRules, ShippedFileReadsWholeAndAnswersEachSideOfItsDates) {
    QStringList lines, problems;
    ASSERT_TRUE(cp932::readLines(shippedRules(), lines));
    const ProcedureRules rules = ProcedureRules::parse(lines, &problems);
    EXPECT_EQ(problems, QStringList());
    for (int k = 0; k < kRuleCount; ++k)
        EXPECT_TRUE(rules.has(Rule(k))) << ruleName(Rule(k)).toStdString();

    const struct {
        Rule rule;
        const char* date;
        std::optional<QString> value;
    } cases[] = {
        {Rule::FeeNewUpTo50W, "2022-05-17", "4300"},
        {Rule::FeeNewUpTo50W, "2025-09-30", "4300"},
        {Rule::FeeNewUpTo50W, "2025-10-01", "4530"},
        {Rule::FeeNewOver50W, "2026-12-13", "8480"},
        {Rule::FeeReLicence, "2025-09-30", "3050"},
        {Rule::FeeReLicence, "2025-10-01", "3330"},
        {Rule::FeeOnlineNewUpTo50W, "2025-09-30", std::nullopt},
        {Rule::FeeOnlineNewUpTo50W, "2025-10-01", "2750"},
        {Rule::FeeCertificatePaper, "2026-12-13", "480"},
        {Rule::MattersSheet2019, "2023-09-24", "current"},
        {Rule::MattersSheet2019, "2023-09-25", "superseded"},
        {Rule::MattersSheet2019, "2024-03-23", "superseded"},
        {Rule::MattersSheet2019, "2024-03-24", "refused"},
        {Rule::ProtectionDocumentOverW, "2024-03-21", "200"},
        {Rule::ProtectionDocumentOverW, "2024-03-22", "0.02"},
        {Rule::TssGuarantee, "2024-01-31", "accepting"},
        {Rule::TssGuarantee, "2024-02-01", "closing"},
        {Rule::TssGuarantee, "2024-03-31", "closing"},
        {Rule::TssGuarantee, "2024-04-01", "ended"},
        {Rule::PaperLicence, "2025-09-30", "1"},
        {Rule::PaperLicence, "2025-10-01", "0"},
        {Rule::ReplyCategory, "2025-09-30", "アマチュア局 免許状在中"},
        {Rule::ReplyCategory, "2025-10-01", "アマチュア局 免許事項証明書在中"},
        {Rule::PostageLetter50g, "2024-09-30", std::nullopt},
        {Rule::PostageLetter50g, "2024-10-01", "110"},
        {Rule::FeeReissue, "2018-12-31", std::nullopt},
        {Rule::SpuriousFeeBase, "2024-03-31", "2000"},
        {Rule::SpuriousFeeBase, "2024-04-01", "unknown"},
        {Rule::SpuriousFeePerUnit, "2024-04-01", "unknown"},
        {Rule::EnglishCertificateCopy, "2025-09-30", "無線局免許状のコピー"},
        {Rule::EnglishCertificateCopy, "2025-10-01", "免許事項証明書又は免許状の写し"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules.text(c.rule, day(c.date)), c.value)
            << ruleName(c.rule).toStdString() << " " << c.date;
    EXPECT_EQ(rules.yen(Rule::FeeNewOver50W, day("2026-12-13")), 8480);
    EXPECT_EQ(rules.number(Rule::ProtectionDocumentOverW, day("2026-12-13")), 0.02);
    EXPECT_EQ(rules.flag(Rule::PaperLicence, day("2026-12-13")), false);
    EXPECT_EQ(rules.since(Rule::TssGuarantee, "ended"), day("2024-04-01"));
    // An amount not known is no amount, and says so.
    EXPECT_EQ(rules.yen(Rule::SpuriousFeeBase, day("2024-03-31")), 2000);
    EXPECT_EQ(rules.yen(Rule::SpuriousFeeBase, day("2024-04-01")), std::nullopt);
    EXPECT_FALSE(rules.amountUnknown(Rule::SpuriousFeeBase, day("2024-03-31")));
    EXPECT_TRUE(rules.amountUnknown(Rule::SpuriousFeeBase, day("2026-12-13")));
    EXPECT_FALSE(rules.amountUnknown(Rule::FeeReissue, day("2018-12-31")));
}

TEST(ProcedureRules, LinesThatCannotBeReadAreRefusedWithTheirNumbers) {
    QStringList problems;
    const ProcedureRules rules = ProcedureRules::parse(
        {"'[手続きの規則]", "FeeNewUpTo50W   2019-01-01  4300   ' 旧額",
         "FeeNewUpTo50W   2025-13-01  4530", "FeeNewUpTo50W   2025/10/01  4530",
         "FeeNewOver50W   2025-10-01  8,480", "FeeReLicence    2025-10-01  abc",
         "FeeReissue      2025-10-01", "FeeTypo         2025-10-01  1",
         "SpuriousFeeBase 2024-04-01  不明", "SpuriousFeePerUnit 2024-04-01  unknown",
         "PaperLicence    2025-10-01  2", "TssGuarantee    2024-04-01  over",
         "ReplyCategory   2025-10-01  アマチュア局 免許事項証明書在中  ' 値は空白を含む",
         "FeeNewUpTo50W   2019-01-01  4400", "", "   ' 字下げした説明"},
        &problems);
    EXPECT_EQ(
        problems,
        QStringList({
            "3 行目: 日付が正しくありません「2025-13-01」（2025-10-01 の形で書きます。始まりの日が分からないときは 2019-01-01? のように書きます）",
            "4 行目: 日付が正しくありません「2025/10/01」（2025-10-01 の形で書きます。始まりの日が分からないときは 2019-01-01? のように書きます）",
            "6 行目: FeeReLicence の値「abc」: 金額は 4530 や 4,530 のような正の整数で書きます"
            "（額が分からないときは unknown）",
            "7 行目: FeeReissue の値がありません",
            "8 行目: 知らない項目名です「FeeTypo」",
            "9 行目: SpuriousFeeBase の値「不明」: 金額は 4530 や 4,530 のような正の整数で書きます"
            "（額が分からないときは unknown）",
            "11 行目: PaperLicence の値「2」: 値は 1（あり）か 0（なし）です",
            "12 行目: TssGuarantee の値「over」: 値は accepting、closing、ended のどれかです",
            "14 行目: FeeNewUpTo50W の 2019-01-01 の行が 2 行目にもあります",
        }));
    // The good lines stay; a refused date never lets an older line pass for a newer one unnoticed.
    EXPECT_EQ(rules.yen(Rule::FeeNewUpTo50W, day("2026-12-13")), 4300);
    EXPECT_EQ(rules.yen(Rule::FeeNewOver50W, day("2026-12-13")), 8480);
    EXPECT_EQ(rules.text(Rule::ReplyCategory, day("2026-12-13")),
              QStringLiteral("アマチュア局 免許事項証明書在中"));
    EXPECT_TRUE(rules.amountUnknown(Rule::SpuriousFeePerUnit, day("2026-12-13")));
}

TEST(ProcedureRules, UsersCopyReplacesItsRulesOrIsRefusedWhole) {
    QTemporaryDir dir;
    // A good copy: its rule replaces the shipped lines, the others stay.
    const QString good =
        write(dir, "Rules.dat", {"FeeNewUpTo50W  2025-10-01  4900  ' 自分で直した額"});
    LoadedRules loaded = loadProcedureRules(shippedRules(), good, QString());
    EXPECT_EQ(loaded.messages, QStringList());
    EXPECT_EQ(loaded.rules.yen(Rule::FeeNewUpTo50W, day("2026-12-13")), 4900);
    EXPECT_EQ(loaded.rules.yen(Rule::FeeNewUpTo50W, day("2022-05-17")), std::nullopt);
    EXPECT_EQ(loaded.rules.yen(Rule::FeeNewOver50W, day("2026-12-13")), 8480);

    // A copy with a bad date is not used at all, and the message names file and line.
    const QString bad = write(
        dir, "bad.dat", {"FeeNewUpTo50W  2025-10-01  4900", "FeeNewOver50W  2025-10-32  9000"});
    loaded = loadProcedureRules(shippedRules(), bad, QString());
    ASSERT_EQ(loaded.messages.size(), 1);
    EXPECT_TRUE(loaded.messages[0].contains(bad));
    EXPECT_TRUE(loaded.messages[0].contains("2 行目: 日付が正しくありません「2025-10-32」"));
    EXPECT_EQ(loaded.rules.yen(Rule::FeeNewUpTo50W, day("2026-12-13")), 4530);

    // No shipped file: said, and nothing is guessed.
    loaded = loadProcedureRules(dir.filePath("none/Rules.dat"), QString(), QString());
    ASSERT_EQ(loaded.messages.size(), 1);
    EXPECT_TRUE(loaded.messages[0].startsWith("Rules.dat がありません！！"));
    EXPECT_TRUE(loaded.rules.empty());

    // The fees file of earlier versions in the user's folder is named, not read.
    const QString fees = write(dir, "Fees.dat", {"NewUpTo50W   :4900"});
    loaded = loadProcedureRules(shippedRules(), dir.filePath("absent.dat"), fees);
    ASSERT_EQ(loaded.messages.size(), 1);
    EXPECT_TRUE(loaded.messages[0].startsWith(fees + " は使われなくなりました。"));
    EXPECT_EQ(loaded.rules.yen(Rule::FeeNewUpTo50W, day("2026-12-13")), 4530);
}

// A rules file holds tens of lines: a copy past 1 MB is refused before its
// lines are checked, and a message names at most twenty refused lines (a
// message box of thousands would not fit the screen). Checking stays
// linear in the lines (see bench_reading for the time of 200,000).
TEST(ProcedureRules, LargeFilesAreRefusedAndLongListsShortened) {
    QTemporaryDir dir;
    const QString big = dir.filePath("big.dat");
    QByteArray line = "FeeNewUpTo50W  2025-10-01  4900\r\n";
    QByteArray bytes;
    while (bytes.size() <= kMaxRulesFileBytes) bytes += line;
    writeBytes(big, bytes);
    for (const auto& [shippedPath, userPath] :
         {std::pair{big, QString()}, std::pair{shippedRules(), big}}) {
        const LoadedRules loaded = loadProcedureRules(shippedPath, userPath, QString());
        ASSERT_EQ(loaded.messages.size(), 1);
        EXPECT_TRUE(loaded.messages[0].contains(QStringLiteral("を読めません")))
            << loaded.messages[0].toStdString();
        EXPECT_TRUE(loaded.messages[0].contains(
            QStringLiteral("ファイルが大きすぎます（1.0 MB。読むのは 1.0 MB までです）")))
            << loaded.messages[0].toStdString();
    }

    QStringList lines;
    for (int n = 1; n <= 120; ++n)
        lines
            << QStringLiteral("FeeNewUpTo50W  2025-10-%1  49OO").arg(n % 28 + 1, 2, 10, QChar('0'));
    const QString bad = write(dir, "Rules.dat", lines);
    // As the shipped file and as the user's copy.
    for (const auto& [shippedPath, userPath] :
         {std::pair{bad, QString()}, std::pair{shippedRules(), bad}}) {
        const LoadedRules loaded = loadProcedureRules(shippedPath, userPath, QString());
        ASSERT_EQ(loaded.messages.size(), 1);
        const QStringList shown = loaded.messages[0].split('\n');
        EXPECT_TRUE(
            shown.contains(QStringLiteral("20 行目: FeeNewUpTo50W の値「49OO」: 金額は 4530 "
                                          "や 4,530 のような正の整数で書きます（額が分からない"
                                          "ときは unknown）")));
        EXPECT_FALSE(loaded.messages[0].contains(QStringLiteral("21 行目")));
        EXPECT_EQ(shown.last(), QStringLiteral("ほか 100 行"));
    }

    // A date given twice is named with the line that gave it first, however many.
    lines.clear();
    for (int n = 0; n < 30000; ++n) lines << QStringLiteral("PostageLetter50g  2024-10-01  110");
    QStringList problems;
    const ProcedureRules twice = ProcedureRules::parse(lines, &problems);
    ASSERT_EQ(problems.size(), 29999);
    EXPECT_EQ(
        problems.last(),
        QStringLiteral("30000 行目: PostageLetter50g の 2024-10-01 の行が 1 行目にもあります"));
    EXPECT_EQ(twice.lines(Rule::PostageLetter50g).size(), 1u);
}

TEST(ProcedureRules, AppStateTellsAboutTheRulesFileOnClearing) {
    QTemporaryDir shipped, user;
    AppState st;
    st.dataDir = shipped.path();
    st.userDataDir = user.path();
    QStringList told;
    st.onRulesMessage = [&](const QString& m) { told << m; };
    st.DataClear();  // no Rules.dat anywhere
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Rules.dat がありません！！"));

    told.clear();
    ASSERT_TRUE(QFile::copy(shippedRules(), shipped.filePath("Rules.dat")));
    write(user, "Rules.dat", {"PostageLetter50g  2024-10-01  120"});
    st.DataClear();
    EXPECT_EQ(told, QStringList());
    EXPECT_EQ(st.rules.yen(Rule::PostageLetter50g, day("2026-12-13")), 120);

    // A shipped file that is there in another encoding: said in a message,
    // or to the one that refuses to go on without it (the command line),
    // and only there; what is said about the user's copy still is.
    const QString path = shipped.filePath("Rules.dat");
    ASSERT_TRUE(writeBytes(path, "ReplyCategory  2025-10-01  \xE5\x85\x8D\xE8\xA8\xB1\r\n"));
    write(user, "Rules.dat", {"PostageLetter50g  2024-10-32  120"});
    told.clear();
    st.DataClear();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[0].startsWith("Rules.dat を読めません！！\n" + path +
                                   "\nUTF-8 で書かれたファイルです（バイト順マークなし）"))
        << told[0].toStdString();
    EXPECT_TRUE(told[1].contains("2024-10-32")) << told[1].toStdString();
    QStringList refused;
    st.onRulesUnreadable = [&](const QString& file, const QString& why) {
        refused << file + "|" + why;
    };
    told.clear();
    st.DataClear();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].startsWith(path + "|UTF-8 で書かれたファイルです（バイト順マークなし）"))
        << refused[0].toStdString();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("2024-10-32")) << told[0].toStdString();
}

// The revenue-stamp amounts of the applications and the reissue request,
// JARD's spurious-confirmation fee scale and the licence copy the English
// certificate request asks for, by the application date.
TEST(ProcedureRules, StampAmountsOnTheFormsFollowTheApplicationDate) {
    AppState st;
    st.dataDir = shippedDataDir();
    st.DataClear();
    const struct {
        const char* date;
        int doc;
        std::vector<const char*> texts;
        std::vector<const char*> absent = {};
    } cases[] = {
        {"2022-05-17", 0, {"50w以下　4,300 円", "50w超　　8,100 円"}},
        {"2025-09-30", 2, {"3,050 円"}},
        {"2025-10-01", 2, {"3,330 円"}},
        {"2026-12-13", 0, {"50w以下　4,530 円", "50w超　　8,480 円"}},
        {"2026-12-13", 3, {"1,300円"}},
        {"2018-12-31", 0, {"50w以下　      円"}},  // no amount known: an empty amount, not a guess
        {"2024-03-31",
         doc::SpuriousNintei,
         {"・基本料(１台分の料金を含む）　2,000円", "・２台目以降　１台ごとに1,000円を加算"}},
        // Raised in April 2024 to an amount not known: blank, never the old one.
        {"2024-04-01",
         doc::SpuriousNintei,
         {"・基本料(１台分の料金を含む）　     円", "・２台目以降　１台ごとに     円を加算"},
         {"2,000", "1,000"}},
        {"2025-09-30", doc::EngLisence, {"無線局免許状のコピー"}, {"免許事項証明書"}},
        {"2025-10-01", doc::EngLisence, {"免許事項証明書又は免許状の写し"}, {"無線局免許状"}},
    };
    for (const auto& c : cases) {
        st.ApplicationDate = day(c.date);
        RecordingSurface s(paperTwipsOf(catalog()[c.doc].kind));
        drawDocument(c.doc, s, 1, st);
        for (const char* t : c.texts)
            EXPECT_TRUE(s.findText(QString::fromUtf8(t))) << c.date << " " << c.doc << " " << t;
        for (const char* t : c.absent)
            EXPECT_TRUE(s.textsContaining(QString::fromUtf8(t)).empty())
                << c.date << " " << c.doc << " " << t;
    }
    EXPECT_EQ(yenAmount(4530), "4,530");
    EXPECT_EQ(yenAmount(800), "800");
}

}  // namespace
