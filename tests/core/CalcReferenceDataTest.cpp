// Reference tables: the fixed-column readers and the shipped files.
#include "calc/Protection.h"
#include "calc/ReferenceTables.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <map>

using namespace harunire::calc;

namespace {
// The shipped tables: from the source tree when the environment names it,
// else the copies beside the test executable.
QString shipped(const char* name) {
    // Checks HARUNIRE_DATA first; when it is unset or empty, the directory of the test executable
    // is used instead.
    QString dir = qEnvironmentVariable("HARUNIRE_DATA");
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath();
    return QDir(dir).filePath(QString::fromLatin1(name));
}
}  // namespace

TEST(CalcReferenceData, FixedColumnLayouts) {
    // The second line has no gap between its fields. Its first five characters become the band
    // text "0.135", the limit 27.5 follows, and the trailing x is ignored. The third line's limit
    // reads as 5.49 because the exponent is not parsed.
    const auto bands = parseBands({"144  27.5", "0.13527.5x", "1200 5.49E+01"}).value();
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].text, "144");
    EXPECT_FLOAT_EQ(bands[0].limit, 27.5f);
    EXPECT_EQ(bands[1].text, "0.135");
    EXPECT_FLOAT_EQ(bands[1].limit, 27.5f);
    EXPECT_FLOAT_EQ(bands[2].limit, 5.49f);  // no exponent in the numeric rule

    // Only the name and the ratio are checked. The second line's ratio still reads as 0.5 although
    // the code columns hold x's.
    const auto em = parseEmissions({"SSB  J3E  0.16", "CW   xxxxx0.5"}).value();
    EXPECT_EQ(em[0].name, "SSB");
    EXPECT_FLOAT_EQ(em[0].ratio, 0.16f);
    EXPECT_FLOAT_EQ(em[1].ratio, 0.5f);  // positions 6-10 are never read

    const auto cables = parseCables({"5D-FB     5.7  31", "ＬＭＲ４００    4.2  23"}).value();
    EXPECT_EQ(cables[0].name, "5D-FB");
    EXPECT_FLOAT_EQ(cables[0].lossLow, 5.7f);
    EXPECT_FLOAT_EQ(cables[0].lossHigh, 31);
    // Positions count characters, not bytes.
    EXPECT_EQ(cables[1].name, "ＬＭＲ４００");
    EXPECT_FLOAT_EQ(cables[1].lossLow, 4.2f);

    EXPECT_EQ(parseAntennas({"  八木アンテナ  "}), QStringList{"八木アンテナ"});

    // Eight lines give frequencies 10 to 80 and temperatures 1 to 8. Only seven entries come back,
    // the last being the seventh line, 70 and 7, so the reader keeps just the first seven.
    QStringList eight;
    for (int i = 1; i <= 8; ++i) eight << QStringLiteral("%1    %2").arg(i * 10).arg(i);
    const auto eme = parseEmeBands(eight).value();
    ASSERT_EQ(eme.size(), 7u);
    EXPECT_DOUBLE_EQ(eme[6].freq, 70);
    EXPECT_DOUBLE_EQ(eme[6].antennaTemp, 7);
}

TEST(CalcReferenceData, RowsWithoutTheirValuesRefuseTheTable) {
    // Each table refused at its first bad row, so that no verdict is ever
    // computed from a limit of 0, infinity or NaN.
    const QString huge = "1" + QString(400, '0');
    struct Case {
        const char* file;
        QStringList lines;
        int badLine;
    };
    const Case cases[] = {
        {kBandFile, {"144  27.5", "", "430  32.87"}, 2},        // empty line
        {kBandFile, {"144  27.5", "430  "}, 2},                 // no limit
        {kBandFile, {"144  abc"}, 1},                           // not a number
        {kBandFile, {"144  " + huge}, 1},                       // not finite
        {kBandFile, {"abc  27.5"}, 1},                          // band text is no frequency
        {kEmissionFile, {"SSB  J3E  0.16", "CW   A1A"}, 2},     // no ratio
        {kEmissionFile, {"     J3E  0.16"}, 1},                 // no name
        {kCableFile, {"5D-FB     5.7  "}, 1},                   // no 30 MHz loss
        {kCableFile, {"5D-FB          31"}, 1},                 // no 1 MHz loss
        {kCableFile, {"5D-FB     " + huge.left(5) + huge}, 1},  // 30 MHz loss beyond a float
        {kEmeBandFile, {"50    1500", "144   " + huge}, 2},
        {kEmeBandFile, {"      200"}, 1},
    };
    // Each case goes to its parser by comparing the file name. badLine starts at -1, so a parser
    // that refuses without reporting a line still fails the second check.
    for (const Case& c : cases) {
        int badLine = -1;
        bool refused = false;
        const QString file = QString::fromLatin1(c.file);
        if (file == kBandFile) refused = !parseBands(c.lines, &badLine);
        if (file == kEmissionFile) refused = !parseEmissions(c.lines, &badLine);
        if (file == kCableFile) refused = !parseCables(c.lines, &badLine);
        if (file == kEmeBandFile) refused = !parseEmeBands(c.lines, &badLine);
        EXPECT_TRUE(refused) << c.lines.join('|').toStdString();
        EXPECT_EQ(badLine, c.badLine) << c.lines.join('|').toStdString();
    }
    // A line of 0 means the file itself is missing, and gives the same text as missingFileMessage.
    EXPECT_EQ(problemMessage({"BAND.dat", 3, {}}), "BAND.dat の 3 行目の値が正しくありません！！");
    EXPECT_EQ(problemMessage({"BAND.dat", 0, {}}), "BAND.dat がありません！！");
}

TEST(CalcReferenceData, ARefusedTableIsListedAndStaysEmpty) {
    QTemporaryDir dir;
    for (const char* name : {kBandFile, kEmissionFile, kAntennaFile, kCableFile})
        QFile::copy(shipped(name), dir.filePath(name));
    QFile band(dir.filePath(kBandFile));
    ASSERT_TRUE(band.open(QIODevice::Append));
    band.write("430  \r\n");
    band.close();
    ProtectionCalculator calc;
    std::vector<TableProblem> problems;
    // Only the band table is refused. It stays empty rather than keeping its good rows, while the
    // emission table still loads.
    loadProtectionTables(dir.path(), calc, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "BAND.dat");
    EXPECT_EQ(problems[0].line, 25);
    EXPECT_TRUE(calc.bands.empty());
    EXPECT_FALSE(calc.emissions.empty());
}

TEST(CalcReferenceData, MissingFile) {
    QTemporaryDir dir;
    EXPECT_FALSE(readBands(dir.filePath("BAND.dat")));
    // Opening a directory as a table fails just like a missing file does.
    EXPECT_FALSE(readCables(dir.path()));  // a folder is no table
    EXPECT_EQ(missingFileMessage(kBandFile), "BAND.dat がありません！！");
}

TEST(CalcReferenceData, ShippedTables) {
    const auto bands = readBands(shipped(kBandFile));
    ASSERT_TRUE(bands);
    ASSERT_GE(bands->size(), 20u);
    EXPECT_EQ(bands->front().text, "0.135");
    EXPECT_EQ(bands->back().text, "77000");
    // Every band text must parse as a positive frequency, because the calculator uses it as MHz.
    for (const auto& b : *bands) {
        bool ok = false;
        const double f = b.text.toDouble(&ok);
        EXPECT_TRUE(ok && f > 0) << b.text.toStdString();
        // The general-public limit of the guideline for the band (taken at
        // the band edge where it is strictest, so within a few per cent).
        double expected = 61.4;
        // The piecewise limit, traced. 7 MHz gives 824 / 7 = 117.7. 1200 MHz gives 1.585 × √1200 ≈
        // 54.9. Above 1500 MHz the constant 61.4 applies. A 10% tolerance covers the band-edge
        // choice.
        if (f <= 3)
            expected = 275;
        else if (f < 30)
            expected = 824 / f;
        else if (f <= 300)
            expected = 27.5;
        else if (f <= 1500)
            expected = 1.585 * std::sqrt(f);
        EXPECT_NEAR(b.limit, expected, expected * 0.1) << b.text.toStdString();
    }

    const auto em = readEmissions(shipped(kEmissionFile));
    ASSERT_TRUE(em);
    std::map<QString, float> ratio;
    for (const auto& e : *em) ratio[e.name] = e.ratio;
    EXPECT_FLOAT_EQ(ratio["CW"], 0.5f);
    EXPECT_FLOAT_EQ(ratio["SSB"], 0.16f);
    EXPECT_FLOAT_EQ(ratio["FM"], 1.0f);
    EXPECT_FLOAT_EQ(ratio["AM"], 1.0f);
    EXPECT_FLOAT_EQ(ratio["RTTY"], 1.0f);

    const auto ants = readAntennas(shipped(kAntennaFile));
    ASSERT_TRUE(ants);
    EXPECT_TRUE(ants->contains("八木アンテナ"));

    // Both cable files are checked the same way. The 30 MHz loss must exceed the 1 MHz loss,
    // because the loss is interpolated on a log-log line between them.
    for (const char* file : {kCableFile, kEmeCableFile}) {
        const auto cables = readCables(shipped(file));
        ASSERT_TRUE(cables) << file;
        QStringList names;
        for (const auto& c : *cables) {
            names << c.name;
            EXPECT_GT(c.lossLow, 0) << c.name.toStdString();
            EXPECT_GT(c.lossHigh, c.lossLow) << c.name.toStdString();
        }
        for (const char* n : {"5D-2V", "8D-2V", "10D-2V", "5D-FB", "8D-FB", "10D-FB", "12D-FB",
                              "RG-58A/U", "RG-213/U", "LMR-400", "LDF4-50A"})
            EXPECT_TRUE(names.contains(QString::fromLatin1(n))) << file << " " << n;
    }

    const auto eme = readEmeBands(shipped(kEmeBandFile));
    ASSERT_TRUE(eme);
    ASSERT_EQ(eme->size(), 7u);
    // There must be exactly these seven EME frequencies, in this order, each with a positive
    // antenna temperature.
    const double freqs[] = {50, 144, 430, 1200, 2400, 5600, 10100};
    for (int i = 0; i < 7; ++i) {
        EXPECT_DOUBLE_EQ((*eme)[i].freq, freqs[i]);
        EXPECT_GT((*eme)[i].antennaTemp, 0);
    }
}
