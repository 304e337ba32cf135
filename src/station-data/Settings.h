#pragma once
// The settings kept in "haruNire.ini" between runs.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace harunire {

struct Settings {
    double MainLeft = 0, MainTop = 0;  // twips, the frame's top-left corner
    // True once MainLeft and MainTop have been read from the file: without
    // them the main window opens centred on the primary screen.
    bool MainPlaceStored = false;
    std::int32_t ViewLeft = 0, ViewTop = 0, ViewWidth = 0, ViewHeight = 0;
    std::int16_t ViewZoom = 0;
    std::int32_t YohakuLeft = 0, YohakuTop = 0, FutoLeft = 0, FutoTop = 0;
    std::int32_t MojiColor = 0, frmColor = 0;  // RGB, red in the low byte
    QString MenkyoData;
    // The station files opened last, newest first; written after the other
    // keys as RecentFile1.. and only when there are any.
    QStringList RecentFiles;
    // A file name the settings file cannot hold as it is (a character
    // outside CP932, a line break, bytes that are not UTF-8: see
    // FileNames.h) reads back exactly all the same: its key is written
    // empty and the name follows the other keys percent-encoded under the
    // key with "Escaped" added ("MenkyoDataEscaped=/home/a/%E5%B1%B1.md4"),
    // which earlier versions ignore.
    friend bool operator==(const Settings&, const Settings&) = default;
};

inline constexpr const char* kSettingsFile = "haruNire.ini";
inline constexpr int kRecentFileCount = 4;

// The options dialog's ranges: offsets in steps of ±1000, colours 24-bit.
inline constexpr int kOffsetLimit = 1000;
inline constexpr std::int32_t kColorMax = 0xFFFFFF;

// Unreadable: the file is there but not read: not a regular file, above
// 64 MB, or no CP932 text (UTF-16, UTF-8, a NUL byte: see
// cp932::textRefusal). The window then leaves it as it is at exit.
enum class SettingsReadResult { Read, FileMissing, Unreadable };
// Values read from the file are brought into the options dialog's ranges: an
// offset beyond ±1000 stands at the limit, a colour that is not 24-bit keeps
// its previous value.
// Unreadable (the file a folder, a FIFO, above 64 MB) says why in `reason`.
SettingsReadResult SettingsRead(const QString& path, Settings& settings, QString* reason = nullptr);
bool SettingsWrite(const QString& path, const Settings& settings, QString* error = nullptr);
// The same on the file's bytes in memory (Read or Unreadable).
SettingsReadResult readSettingsBytes(const QByteArray& bytes, Settings& settings,
                                     QString* reason = nullptr);
QByteArray settingsBytes(const Settings& settings);

}  // namespace harunire
