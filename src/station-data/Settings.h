#pragma once
// The settings kept in "haruNire.ini" between runs.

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
    friend bool operator==(const Settings&, const Settings&) = default;
};

inline constexpr const char* kSettingsFile = "haruNire.ini";
inline constexpr int kRecentFileCount = 4;

// The options dialog's ranges: offsets in steps of ±1000, colours 24-bit.
inline constexpr int kOffsetLimit = 1000;
inline constexpr std::int32_t kColorMax = 0xFFFFFF;

enum class SettingsReadResult { Read, FileMissing, Unreadable };
// Values read from the file are brought into the options dialog's ranges: an
// offset beyond ±1000 stands at the limit, a colour that is not 24-bit keeps
// its previous value.
// Unreadable (the file a folder, a FIFO, above 64 MB) says why in `reason`.
SettingsReadResult SettingsRead(const QString& path, Settings& settings, QString* reason = nullptr);
bool SettingsWrite(const QString& path, const Settings& settings, QString* error = nullptr);

}  // namespace harunire
