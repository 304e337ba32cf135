// `harunire-cli protection` and `harunire-cli eme` on the shipped tables.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <map>

namespace {

// Beside the test executable lie the tool and the shipped data, unless the
// environment names them.
QString dirFromEnv(const char* name) {
    const QString dir = qEnvironmentVariable(name);
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

// One run of the tool: status takes its exit code, values maps each stdout key to the text after
// its first '=' (a later duplicate key replaces an earlier one), and err joins the kept stderr
// lines with no separator.
struct CliResult {
    int status = -1;
    std::map<QString, QString> values;
    QString err;
};

// Puts the subcommand first and --data-dir right after it, so args must not be empty, and waits at
// most 30 s. A stdout line without '=' becomes both key and value, since left(-1) and mid(0)
// return the whole line.
CliResult cli(const QStringList& args) {
    QProcess p;
    p.start(QDir(dirFromEnv("HARUNIRE_BIN")).filePath("harunire-cli"),
            QStringList{args.first(), "--data-dir", dirFromEnv("HARUNIRE_DATA")} + args.mid(1));
    p.waitForFinished(30000);
    CliResult r;
    r.status = p.exitCode();
    for (const QString& line :
         QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const int eq = line.indexOf('=');
        r.values[line.left(eq)] = line.mid(eq + 1);
    }
    // Lines beginning with QStandardPaths are dropped, so err holds only the other stderr lines
    // the tests look at.
    for (const QString& line :
         QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith("QStandardPaths")) r.err += line;
    return r;
}

// Index 2 is the band value, which several tests overwrite. The last two entries are --distance 0,
// which one bad case cuts off.
const QStringList kWorked{"protection", "--band",   "144",  "--power",      "10", "--ratio",
                          "1",          "--gain",   "2.15", "--depression", "0",  "--height",
                          "10",         "--ground", "2",    "--distance",   "0"};
// Here --band 1 selects 144 MHz, as EmeOn144MHz shows by its wavelength 2.08 m. The 50 W gives Po
// = 10·log10(50) = 16.99 dBW.
const QStringList kEme{"eme",   "--band",      "1",     "--pwr",       "50",   "--tx-cable",
                       "5D-FB", "--tx-length", "5",     "--gt",        "2.14", "--nf",
                       "0.1",   "--rx-cable",  "5D-FB", "--rx-length", "5",    "--gr",
                       "2.14",  "--ta",        "200",   "--bw",        "100"};

}  // namespace

TEST(CalcCli, ProtectionWorkedExample) {
    const CliResult r = cli(kWorked);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The map must match exactly, so an added or missing key fails. The figures fit E =
    // √(30·P·G·K)/R: √(30·10·1.64·4)/8 ≈ 5.545, shown 5.55, with G = 10^(2.15/10) ≈ 1.64.
    const std::map<QString, QString> expected{{"R", "8"},
                                              {"G", "1.64"},
                                              {"D", "1"},
                                              {"LossDb", "0"},
                                              {"LossRatio", "1"},
                                              {"AntennaPower", "10"},
                                              {"AveragePower", "10"},
                                              {"K", "4"},
                                              {"Limit", "27.5"},
                                              {"E", "5.55"},
                                              {"Verdict", "基準値以下"}};
    EXPECT_EQ(r.values, expected);
}

TEST(CalcCli, ProtectionWithFeeder) {
    // 5D-2V (7 dB/km at 1 MHz, 40 at 30 MHz) at 1.9 MHz: 9.73 dB/km, 100 m.
    QStringList args = kWorked;
    args[2] = "1.9";
    const CliResult r = cli(args + QStringList{"--cable", "5D-2V", "--length", "100"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // At 1.9 MHz the limit is ten times the 27.5 of 144 MHz. 9.73 dB/km over 100 m is 0.973 dB,
    // shown -0.97, a ratio of 10^(-0.0973) ≈ 0.8 that leaves 10 W × 0.8 = 8 W at the antenna.
    EXPECT_EQ(r.values.at("Limit"), "275");
    EXPECT_EQ(r.values.at("LossDb"), "-0.97");
    EXPECT_EQ(r.values.at("LossRatio"), "0.8");
    EXPECT_EQ(r.values.at("AntennaPower"), "8");
    EXPECT_EQ(r.values.at("Verdict"), "基準値以下");
}

// --reflection ground: K = 2.56 from 76 MHz (E × 0.8), 4 below it.
TEST(CalcCli, ProtectionWithTheGroundsReflection) {
    const CliResult ground = cli(kWorked + QStringList{"--reflection", "ground"});
    ASSERT_EQ(ground.status, 0) << ground.err.toStdString();
    EXPECT_EQ(ground.values.at("K"), "2.56");
    // K 2.56 instead of 4 scales E by √(2.56/4) = 0.8, so 5.545 × 0.8 ≈ 4.44.
    EXPECT_EQ(ground.values.at("E"), "4.44");
    QStringList hf = kWorked + QStringList{"--reflection", "ground"};
    hf[2] = "430";
    EXPECT_EQ(cli(hf).values.at("K"), "2.56");
    hf[2] = "50";
    EXPECT_EQ(cli(hf).values.at("K"), "4");
    // Full reflection gives the same E as no --reflection at all.
    EXPECT_EQ(cli(kWorked + QStringList{"--reflection", "full"}).values.at("E"), "5.55");
}

TEST(CalcCli, EmeOn144MHz) {
    const CliResult r = cli(kEme);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.values.at("Lambda"), "2.08");
    EXPECT_EQ(r.values.at("PathLoss"), "-251.77");
    EXPECT_EQ(r.values.at("Po"), "16.99");
    // Tr 6.75 K fits 290·(10^(0.1/10) − 1) for the noise figure of 0.1 dB.
    EXPECT_EQ(r.values.at("Tr"), "6.75");
    EXPECT_EQ(r.values.size(), 11u);
    // With --preamp the receiving feeder adds no loss, so Ts is Tr + Ta = 6.75 + 200.
    const CliResult pre = cli(kEme + QStringList{"--preamp"});
    EXPECT_EQ(pre.values.at("Lr"), "0.00");
    EXPECT_EQ(pre.values.at("Ts"), "206.75");
}

TEST(CalcCli, BadInputsExitWithStatusTwo) {
    // Replaces the value that follows option in a copy of args. Each option used below is present
    // in the list it edits.
    const auto with = [](QStringList args, const QString& option, const QString& value) {
        const int i = args.indexOf(option);
        args[i + 1] = value;
        return args;
    };
    const std::vector<QStringList> cases{
        with(kWorked, "--band", "145"),
        with(kWorked, "--power", "ten"),
        with(kWorked, "--power", "2001"),
        with(kWorked, "--gain", "2.155"),
        kWorked + QStringList{"--cable", "NOSUCH", "--length", "5"},
        kWorked + QStringList{"--cable", "5D-2V"},
        kWorked + QStringList{"--reflection", "half"},
        kWorked.mid(0, kWorked.size() - 2),  // --distance missing
        with(kEme, "--band", "7"),
        with(kEme, "--tx-cable", "NOSUCH"),
        with(kEme, "--nf", "-1"),
        kEme + QStringList{"--what"},
    };
    // Each refused input must exit with 2, write to stderr and print no key=value line.
    for (const QStringList& args : cases) {
        const CliResult r = cli(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_EQ(r.err.count('\n'), 0);
        EXPECT_TRUE(r.values.empty());
    }
}
