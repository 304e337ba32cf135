// Every reader of the program's text files against text in another
// encoding: UTF-8 without a mark, UTF-16 (with and without its mark) and a
// NUL byte inside a value. A data file is refused with its reason (naming
// the encoding or the line), never read as empty or garbled; a station file
// takes a NUL in a value as a character it cannot read, named by its line.
#include "calc/ReferenceTables.h"
#include "core/ShippedData.h"
#include "core/TestFiles.h"
#include "core/Utf16.h"
#include "station-data/Cp932.h"
#include "station-data/DataFile.h"
#include "station-data/Destinations.h"
#include "station-data/FileInput.h"
#include "station-data/ProcedureRules.h"
#include "station-data/SampleDevices.h"
#include "station-data/Settings.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <functional>

using namespace harunire;

namespace {

// What a reader made of a file: the reason it refused it (empty: read) and,
// when read, whether its content was taken.
struct Outcome {
    QString refusal;
    bool tookContent = false;
    std::vector<int> undecodableLines;  // station files
};

struct Reader {
    const char* name;
    QString fileName;
    QString text;  // a good file's lines, CR LF each (Japanese in a value)
    std::function<Outcome(const QString& path)> read;
    bool isStation = false;
};

Outcome station(const QString& path) {
    StationRecord rec;
    const ReadReport report = DataRead(path, rec);
    return {report.refusal, rec.ShinseiName == u(u"山田　太郎"), report.undecodableLines};
}

QString shipped(const char* name) { return QDir(shippedDataDir()).filePath(name); }

QString shippedText(const char* name) {
    QByteArray bytes;
    EXPECT_TRUE(readWholeFile(shipped(name), bytes)) << name;
    return cp932::decode(bytes);
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> all{
        {"station file", "st.md4",
         u(u"'[申請書]\r\nShinseiName             :山田　太郎\r\nShinseiTel              :03-1234\r\n"),
         station, true},
        {"old station file", "old.mnd",
         u(u"ShinseiName             :山田　太郎\r\nShinseiTel              :03-1234\r\n"), station,
         true},
        {"older station file", "old.md3",
         u(u"JikoSecondName          :山田　太郎\r\nJikoTeleNo              :03-1234\r\n"), station,
         true},
        {"settings", "haruNire.ini", u(u"MojiColor=255\r\nMenkyoData=/home/山田/局.md4\r\n"),
         [](const QString& path) {
             Settings s;
             QString reason;
             const bool read = SettingsRead(path, s, &reason) == SettingsReadResult::Read;
             return Outcome{read ? QString() : reason, s.MojiColor == 255, {}};
         }},
        {"destinations", "ShinSeiSaki.dat", shippedText("ShinSeiSaki.dat"),
         [](const QString& path) {
             Destinations d;
             QString reason;
             const bool read = SouTsuRead(path, 0, d, &reason) == SouTsuResult::Loaded;
             return Outcome{read ? QString() : reason, !d.AreaSouTsu.isEmpty(), {}};
         }},
        {"rules", "Rules.dat", shippedText("Rules.dat"),
         [](const QString& path) {
             // The reason the command line refuses with.
             const LoadedRules loaded = loadProcedureRules(path, QString(), QString());
             return Outcome{loaded.shippedRefusal, !loaded.rules.empty(), {}};
         }},
        {"the user's rules", "Rules.dat",
         u(u"' 自分で直した額\r\nFeeNewUpTo50W  2025-10-01  9999\r\n"),
         [](const QString& path) {
             const LoadedRules loaded = loadProcedureRules(shipped("Rules.dat"), path, QString());
             return Outcome{loaded.messages.join(u'\n'),
                            loaded.rules.yen(Rule::FeeNewUpTo50W, QDate(2026, 1, 1)) == 9999,
                            {}};
         }},
        {"antenna table", "ANT.dat", shippedText("ANT.dat"),
         [](const QString& path) {
             QString reason;
             const auto table = calc::readAntennas(path, nullptr, &reason);
             return Outcome{table ? QString() : reason, table && !table->isEmpty(), {}};
         }},
        {"band table", "BAND.dat", shippedText("BAND.dat"),
         [](const QString& path) {
             QString reason;
             const auto table = calc::readBands(path, nullptr, &reason);
             return Outcome{table ? QString() : reason, table && !table->empty(), {}};
         }},
        // Tables of numbers and Latin names: a user's added row in Japanese
        // (a row past the seventh of Eme.dat is not read).
        {"emission table", "DENPA.dat", shippedText("DENPA.dat") + u(u"狭帯域ＦＭF3E  1\r\n"),
         [](const QString& path) {
             QString reason;
             const auto table = calc::readEmissions(path, nullptr, &reason);
             return Outcome{table ? QString() : reason, table && !table->empty(), {}};
         }},
        {"cable table", "COAX.dat", shippedText("COAX.dat") + u(u"５Ｄ－ＦＢ     7    40\r\n"),
         [](const QString& path) {
             QString reason;
             const auto table = calc::readCables(path, nullptr, &reason);
             return Outcome{table ? QString() : reason, table && !table->empty(), {}};
         }},
        {"EME band table", "Eme.dat", shippedText("Eme.dat") + u(u"' 月面反射の帯域\r\n"),
         [](const QString& path) {
             QString reason;
             const auto table = calc::readEmeBands(path, nullptr, &reason);
             return Outcome{table ? QString() : reason, table && !table->empty(), {}};
         }},
        {"EME cable table", "CoaxEme.dat",
         shippedText("CoaxEme.dat") + u(u"５Ｄ－ＦＢ     40   520\r\n"),
         [](const QString& path) {
             QString reason;
             const auto table = calc::readCables(path, nullptr, &reason);
             return Outcome{table ? QString() : reason, table && !table->empty(), {}};
         }},
        {"sample device", "keyer.smp", shippedText("samples/cw-keyer.smp"),
         [](const QString& path) {
             AttachedDevice device;
             QString reason;
             const SampleRead r = SmpleRead(path, device, &reason);
             return Outcome{r == SampleRead::Unreadable ? reason : QString(),
                            !device.TssFuzokuName.isEmpty(),
                            {}};
         }},
    };
    return all;
}

QByteArray utf16(const QString& text, bool mark) {
    QByteArray out = mark ? QByteArray("\xFF\xFE") : QByteArray();
    for (const QChar c : text) out += char(c.unicode() & 0xFF), out += char(c.unicode() >> 8);
    return out;
}

// The good file with a NUL put into its first value holding Japanese (or
// its first value).
QByteArray withNulInAValue(const QByteArray& bytes) {
    qsizetype at = -1;
    for (qsizetype k = 0; k < bytes.size() && at < 0; ++k)
        if (uchar(bytes[k]) >= 0x80 && bytes.lastIndexOf('\n', k) < bytes.lastIndexOf(':', k))
            at = k;
    if (at < 0) at = bytes.indexOf('=') + 1;
    if (at <= 0) at = bytes.indexOf(' ') + 1;
    return bytes.left(at) + QByteArray(1, '\0') + bytes.mid(at);
}

}  // namespace

TEST(ForeignText, EveryReaderRefusesAnotherEncoding) {
    QTemporaryDir dir;
    for (const Reader& r : readers()) {
        const QByteArray good = cp932::encode(r.text);
        const QString path = dir.filePath(r.fileName);
        ASSERT_TRUE(writeBytes(path, good));
        const Outcome read = r.read(path);
        ASSERT_TRUE(read.refusal.isEmpty()) << r.name << ": " << read.refusal.toStdString();
        ASSERT_TRUE(read.tookContent) << r.name;

        const bool isStation = r.isStation;
        const QByteArray utf8 = r.text.toUtf8();
        const struct {
            const char* what;
            QByteArray bytes;
            const char* reason;  // empty: read (the same bytes in either encoding)
        } cases[] = {
            {"UTF-8 without a mark", utf8,
             utf8 == good ? "" : "UTF-8 で書かれたファイルです（バイト順マークなし）"},
            {"UTF-16 with its mark", utf16(r.text, true), "UTF-16 で書かれたファイルです"},
            {"UTF-16 without a mark", utf16(r.text, false),
             isStation ? "1 行目のキーに NUL 文字があります" : "行目に NUL 文字があります"},
            {"a NUL in a value", withNulInAValue(good),
             isStation ? "" : "行目に NUL 文字があります"},
        };
        for (const auto& c : cases) {
            ASSERT_TRUE(writeBytes(path, c.bytes));
            const Outcome got = r.read(path);
            if (*c.reason == 0) {
                EXPECT_TRUE(got.refusal.isEmpty())
                    << r.name << ", " << c.what << ": " << got.refusal.toStdString();
                continue;
            }
            EXPECT_TRUE(got.refusal.contains(QString::fromUtf8(c.reason)))
                << r.name << ", " << c.what << ": " << got.refusal.toStdString();
            EXPECT_TRUE(got.refusal.contains(u(u"シフトJIS（CP932）"))) << r.name << ", " << c.what;
            EXPECT_FALSE(got.tookContent) << r.name << ", " << c.what << ": nothing taken";
        }
        if (isStation) {
            // The NUL's line is named; its value cannot be saved unchanged.
            ASSERT_TRUE(writeBytes(path, withNulInAValue(good)));
            const Outcome got = station(path);
            EXPECT_EQ(got.undecodableLines, std::vector<int>{r.fileName.endsWith("md4") ? 2 : 1})
                << r.name;
        }
    }
}

// What the program writes is never refused when it reads it back: names
// whose CP932 bytes happen to form UTF-8 are escaped in the settings, and a
// station file always holds its CP932 section lines.
TEST(ForeignText, WhatTheProgramWritesReadsBack) {
    QTemporaryDir dir;
    Settings s;
    // "繧" (E3 82) and "｢" (A2) are, together, the UTF-8 of "ア".
    s.MenkyoData = u(u"/home/繧｢.md4");
    s.RecentFiles = {s.MenkyoData};
    const QString ini = dir.filePath("haruNire.ini");
    ASSERT_TRUE(SettingsWrite(ini, s));
    Settings back;
    QString reason;
    ASSERT_EQ(SettingsRead(ini, back, &reason), SettingsReadResult::Read) << reason.toStdString();
    EXPECT_EQ(back.MenkyoData, s.MenkyoData);
    EXPECT_EQ(back.RecentFiles, s.RecentFiles);

    StationRecord rec;
    rec.clear();
    rec.ShinseiName = u(u"繧｢");
    const QString st = dir.filePath("st.md4");
    ASSERT_TRUE(DataSave(st, rec));
    StationRecord read;
    ASSERT_TRUE(DataRead(st, read));
    EXPECT_EQ(read.ShinseiName, rec.ShinseiName);
}
