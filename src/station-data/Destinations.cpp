/*
 * Loads one bureau's destination names and addresses from a key=value text file into a
 * Destinations record. Two tables pair key names with pointers to Destinations fields, and store()
 * walks one table and assigns the value to the field whose key matches. SouTsuRead first empties
 * the bureau and NinTei fields, then checks and reads the file. For each line with '=', it strips
 * a leading bureau code character and tries the bureau table, then falls back to the common table.
 */
#include "station-data/Destinations.h"

#include "station-data/Cp932.h"
#include "station-data/FileInput.h"
#include "station-data/FileNames.h"

#include <array>

namespace harunire {
namespace {

using Member = QString Destinations::*;
struct DestKey {
    const char* key;
    Member member;
};

const std::array<DestKey, 6> kBureauKeys{{
    {"AreaSouTsu", &Destinations::AreaSouTsu},
    {"AreaZip", &Destinations::AreaZip},
    {"AreaAdd", &Destinations::AreaAdd},
    {"AreaAdd2", &Destinations::AreaAdd2},
    {"AreaName", &Destinations::AreaName},
    {"AreaName2", &Destinations::AreaName2},
}};

const std::array<DestKey, 10> kCommonKeys{{
    {"NinTeiZip", &Destinations::NinTeiZip},
    {"NinTeiAdd", &Destinations::NinTeiAdd},
    {"NinTeiAdd2", &Destinations::NinTeiAdd2},
    {"NinTeiName", &Destinations::NinTeiName},
    {"NinTeiName2", &Destinations::NinTeiName2},
    {"JARDZip", &Destinations::JARDZip},
    {"JARDAdd", &Destinations::JARDAdd},
    {"JARDAdd2", &Destinations::JARDAdd2},
    {"JARDName", &Destinations::JARDName},
    {"JARDName2", &Destinations::JARDName2},
}};

template <std::size_t N>
bool store(const std::array<DestKey, N>& keys, const QString& key, const QString& value,
           Destinations& dest) {
    for (const DestKey& k : keys) {
        if (key == QLatin1String(k.key)) {
            // Keys are not checked for repeats, so a key that appears twice in the file keeps the
            // value of its last line.
            dest.*(k.member) = value;
            return true;
        }
    }
    return false;
}

}  // namespace

QChar bureauCode(int area) {
    static const char16_t codes[] = u"1234567890+";
    // This range check keeps the index inside the 11 code characters. Any other area gives a null
    // QChar.
    if (area < 0 || area > 10) return {};
    return QChar(codes[area]);
}

SouTsuResult SouTsuRead(const QString& path, int area, Destinations& dest, QString* reason) {
    for (const DestKey& k : kBureauKeys) (dest.*(k.member)).clear();
    // The clearing test uses the key's text, so only the five NinTei fields are emptied here.
    for (const DestKey& k : kCommonKeys) {
        if (QLatin1String(k.key).startsWith(QLatin1String("NinTei"))) (dest.*(k.member)).clear();
    }
    // With an area outside 0..10 the code is null, so no line counts as prefixed and the bureau
    // fields stay empty.
    const QChar code = bureauCode(area);
    if (!fileExists(path)) return SouTsuResult::FileMissing;
    QByteArray bytes;
    if (!readWholeFile(path, bytes, reason)) return SouTsuResult::Unreadable;
    if (const QString why = cp932::textRefusal(bytes); !why.isEmpty()) {
        if (reason) *reason = why;
        return SouTsuResult::Unreadable;
    }
    cp932::forEachLine(bytes, [&](const QString& line) {
        const qsizetype eq = line.indexOf(u'=');
        // A line without '=' is skipped. The value is everything after the first '=', so it may
        // itself hold '='.
        if (eq < 0) return;
        QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        // With area 0 the code is '1', so "1AreaZip=x" is stored in AreaZip. A line like
        // "2AreaZip=x" matches neither table and is dropped. "1JARDZip=x" fails the bureau table,
        // and its stripped key then goes into JARDZip.
        if (!code.isNull() && !line.isEmpty() && line.front() == code) {
            key = key.mid(1);
            if (store(kBureauKeys, key, value, dest)) return;
        }
        store(kCommonKeys, key, value, dest);
    });
    return SouTsuResult::Loaded;
}

}  // namespace harunire
