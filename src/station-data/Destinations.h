#pragma once
// Names and addresses the documents are sent to, for the chosen bureau,
// loaded from "ShinSeiSaki.dat".

#include <QString>

namespace harunire {

struct Destinations {
    QString AreaSouTsu, AreaZip, AreaAdd, AreaAdd2, AreaName, AreaName2;
    QString NinTeiZip, NinTeiAdd, NinTeiAdd2, NinTeiName, NinTeiName2;
    QString JARDZip, JARDAdd, JARDAdd2, JARDName, JARDName2;
    friend bool operator==(const Destinations&, const Destinations&) = default;
};

inline constexpr const char* kDestinationsFile = "ShinSeiSaki.dat";

// Code character of a bureau index 0..10 ("1".."9", "0", "+"); null outside.
QChar bureauCode(int area);

// Unreadable: the file is there but not read (a FIFO, above 64 MB, another
// encoding than CP932 or a NUL byte, see cp932::textRefusal).
enum class SouTsuResult { Loaded, FileMissing, Unreadable };

// Loads the destination data of bureau `area` from the file at `path`.
// Empties the bureau and TSS values first; the JARD values keep what the
// previous load found. Unreadable says why in `reason`.
SouTsuResult SouTsuRead(const QString& path, int area, Destinations& dest,
                        QString* reason = nullptr);

}  // namespace harunire
