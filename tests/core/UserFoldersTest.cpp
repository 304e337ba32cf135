// Where the program finds its files: the user's reference tables before the
// shipped ones, haruNire.ini in the configuration folder, taken over once.
#include "ShippedData.h"
#include "calc/Protection.h"
#include "calc/ReferenceTables.h"
#include "station-data/AppState.h"
#include "station-data/Settings.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace harunire;

namespace {

// A shipped data folder, a user data folder and a configuration folder.
struct Folders : ::testing::Test {
    // The three folders lie inside this temporary folder and go with it when the fixture ends.
    QTemporaryDir root;
    AppState st;
    QString shipped, user, config;

    void SetUp() override {
        shipped = root.filePath("shipped");
        user = root.filePath("user");
        // Only the shipped and user folders are made here; the configuration folder starts out
        // absent.
        config = root.filePath("config/harunire");
        ASSERT_TRUE(QDir().mkpath(shipped) && QDir().mkpath(user));
        // Real copies of the four tables and the destinations file, so each reader finds whole
        // tables unless a test puts its own beside them.
        for (const char* name : {calc::kBandFile, calc::kEmissionFile, calc::kAntennaFile,
                                 calc::kCableFile, "ShinSeiSaki.dat"})
            ASSERT_TRUE(
                QFile::copy(QDir(shippedDataDir()).filePath(name), QDir(shipped).filePath(name)));
        // dataPath, dataFolders and settingsPath resolve against these three fields.
        st.dataDir = shipped;
        st.userDataDir = user;
        st.configDir = config;
    }
    void writeSettings(const QString& dir, const QString& menkyoData) {
        Settings s;
        s.MenkyoData = menkyoData;
        ASSERT_TRUE(SettingsWrite(QDir(dir).filePath(kSettingsFile), s));
    }
    // "-" stands for a file that could not be read, so it compares apart from an empty MenkyoData.
    QString settingsIn(const QString& path) {
        Settings s;
        const bool read = SettingsRead(path, s) == SettingsReadResult::Read;
        return read ? s.MenkyoData : QStringLiteral("-");
    }
};

}  // namespace

TEST_F(Folders, TheUsersOwnTableComesFirstThenTheShippedOne) {
    // With no user copy yet, the lookup falls back to the shipped folder.
    EXPECT_EQ(st.dataPath("BAND.dat"), QDir(shipped).filePath("BAND.dat"));
    ASSERT_TRUE(QFile::copy(QDir(shipped).filePath("BAND.dat"), QDir(user).filePath("BAND.dat")));
    EXPECT_EQ(st.dataPath("BAND.dat"), QDir(user).filePath("BAND.dat"));
    EXPECT_EQ(st.dataPath("DENPA.dat"), QDir(shipped).filePath("DENPA.dat"));
    // Missing everywhere: named where the shipped one would be.
    EXPECT_EQ(st.dataPath("Eme.dat"), QDir(shipped).filePath("Eme.dat"));
    EXPECT_EQ(st.dataFolders().first(), user);
}

// The calculators and the destinations read through the same lookup.
TEST_F(Folders, TheReadersTakeTheUsersEdits) {
    QFile band(QDir(user).filePath("BAND.dat"));
    ASSERT_TRUE(band.open(QIODevice::WriteOnly));
    // A single band line: exactly one band named "1.9" after loading shows the user's file was
    // read, not the fuller shipped one.
    band.write("1.9  275\r\n");
    band.close();
    calc::ProtectionCalculator calc;
    std::vector<calc::TableProblem> problems;
    // The loader gets only a name-to-path function, so it finds files the same way dataPath does.
    calc::loadProtectionTables([this](const QString& n) { return st.dataPath(n); }, calc, problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(calc.bands.size(), 1u);
    EXPECT_EQ(calc.bands[0].text, "1.9");

    bool destinationsMissing = false;
    // The callback records whether DataClear reports the destinations file as missing.
    st.onDestinationsMissing = [&] { destinationsMissing = true; };
    st.DataClear();
    EXPECT_FALSE(destinationsMissing);
    // The file now exists only in the user folder; no report shows DataClear looked there too.
    ASSERT_TRUE(QFile::remove(QDir(shipped).filePath("ShinSeiSaki.dat")));
    ASSERT_TRUE(QFile::copy(QDir(shippedDataDir()).filePath("ShinSeiSaki.dat"),
                            QDir(user).filePath("ShinSeiSaki.dat")));
    st.DataClear();
    EXPECT_FALSE(destinationsMissing);
}

TEST_F(Folders, SettingsAreTakenOverOnceFromTheShippedFolder) {
    EXPECT_EQ(st.settingsPath(), QDir(config).filePath(kSettingsFile));
    // No settings file in the shipped folder gives nothing to take over.
    EXPECT_FALSE(st.takeOverSettings());  // nothing to take over
    writeSettings(shipped, "/old/place.md4");
    ASSERT_TRUE(st.takeOverSettings());
    EXPECT_EQ(settingsIn(st.settingsPath()), "/old/place.md4");
    // The user's own file is never replaced again.
    writeSettings(config, "/new/place.md4");
    // Once the configuration folder holds a file, the shipped one is left as it was and is not
    // copied again.
    EXPECT_FALSE(st.takeOverSettings());
    EXPECT_EQ(settingsIn(st.settingsPath()), "/new/place.md4");
    EXPECT_EQ(settingsIn(QDir(shipped).filePath(kSettingsFile)), "/old/place.md4");
}

TEST_F(Folders, WithoutAConfigurationFolderTheSettingsStayWithTheData) {
    // An empty configDir sends settingsPath back to the shipped folder, and then there is nothing
    // to take over.
    st.configDir.clear();
    writeSettings(shipped, "/x.md4");
    EXPECT_FALSE(st.takeOverSettings());
    EXPECT_EQ(st.settingsPath(), QDir(shipped).filePath(kSettingsFile));
}
