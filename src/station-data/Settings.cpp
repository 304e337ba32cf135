/*
 * Reads and writes the settings as "key=value" lines in CP932. kKeys pairs each key with a member
 * pointer, and store and text convert between the value text and the member's type. Reading
 * refuses non-CP932 text, applies each line, then clamps the offsets and merges the escaped file
 * names and the RecentFile entries. Writing follows kKeys order, then RecentFile1 onward, then the
 * "Escaped" lines. It builds the file again with every name escaped when the bytes would look like
 * another encoding.
 */
#include "station-data/Settings.h"

#include <algorithm>

#include "station-data/Cp932.h"
#include "station-data/DataFile.h"
#include "station-data/FileInput.h"
#include "station-data/FileNames.h"
#include "station-data/FileOutput.h"

#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace harunire {
namespace {

using Ref = std::variant<double Settings::*, std::int32_t Settings::*, std::int16_t Settings::*,
                         QString Settings::*>;
// The variant lets one table hold members of four types.
struct SettingKey {
    const char* key;
    Ref member;
};

// In the order the file is written.
const SettingKey kKeys[] = {
    {"MainLeft", &Settings::MainLeft},   {"MainTop", &Settings::MainTop},
    {"ViewLeft", &Settings::ViewLeft},   {"ViewTop", &Settings::ViewTop},
    {"ViewWidth", &Settings::ViewWidth}, {"ViewHeight", &Settings::ViewHeight},
    {"ViewZoom", &Settings::ViewZoom},   {"YohakuLeft", &Settings::YohakuLeft},
    {"YohakuTop", &Settings::YohakuTop}, {"FutoLeft", &Settings::FutoLeft},
    {"FutoTop", &Settings::FutoTop},     {"MojiColor", &Settings::MojiColor},
    {"frmColor", &Settings::frmColor},   {"MenkyoData", &Settings::MenkyoData},
};

// Followed by a 1-based index: "RecentFile2" is RecentFiles[1].
constexpr const char* kRecentKey = "RecentFile";

// A file name the file cannot hold as it is (a character outside CP932, a
// line break, bytes that are not UTF-8) is written under its key with this
// suffix, its bytes percent-encoded in ASCII, and the key itself is left
// empty: earlier versions ignore the unknown key and see no file, where the
// name as it is would have become 〓 or been cut at the line break.
constexpr const char* kEscapedSuffix = "Escaped";

// Control characters are refused as well, since a line break would split the line when the file is
// read.
bool writableAsItIs(const QString& name) {
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return cp932::unrepresentable(name).isEmpty();
}

// The name's bytes are percent-encoded with '/' kept, which gives pure ASCII. unescapedName
// reverses this.
QString escapedName(const QString& name) {
    return QString::fromLatin1(fileNameBytes(name).toPercentEncoding("/"));
}

QString unescapedName(const QString& value) {
    return fileNameFromBytes(QByteArray::fromPercentEncoding(value.toLatin1()));
}

// False when the value does not convert (the setting keeps its value).
bool store(Settings& s, const Ref& member, const QString& value) {
    // Strings are stored untrimmed. Doubles must be finite. Integers are parsed as 64-bit and then
    // checked against the member's own type, so ViewZoom=40000 is refused because it exceeds 32767
    // for int16.
    return std::visit(
        [&](auto m) {
            using T = std::remove_reference_t<decltype(s.*m)>;
            if constexpr (std::is_same_v<T, QString>) {
                s.*m = value;
                return true;
            } else if constexpr (std::is_same_v<T, double>) {
                bool ok = false;
                const double v = value.trimmed().toDouble(&ok);
                if (!ok || !std::isfinite(v)) return false;
                s.*m = v;
                return true;
            } else {
                bool ok = false;
                const qlonglong v = value.trimmed().toLongLong(&ok);
                if (!ok || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                    return false;
                s.*m = T(v);
                return true;
            }
        },
        member);
}

QString text(const Settings& s, const Ref& member) {
    return std::visit(
        [&](auto m) -> QString {
            using T = std::remove_cvref_t<decltype(s.*m)>;
            if constexpr (std::is_same_v<T, QString>)
                return s.*m;
            else if constexpr (std::is_same_v<T, double>)
                return realText(s.*m);
            else
                return QString::number(s.*m);
        },
        member);
}

}  // namespace

SettingsReadResult SettingsRead(const QString& path, Settings& settings, QString* reason) {
    if (!fileExists(path)) return SettingsReadResult::FileMissing;
    QByteArray bytes;
    if (!readWholeFile(path, bytes, reason)) return SettingsReadResult::Unreadable;
    return readSettingsBytes(bytes, settings, reason);
}

bool SettingsWrite(const QString& path, const Settings& settings, QString* error) {
    return writeWholeFile(path, settingsBytes(settings), error);
}

SettingsReadResult readSettingsBytes(const QByteArray& bytes, Settings& settings, QString* reason) {
    // The file is refused before anything is decoded or applied, and the reason is reported when
    // `reason` is given.
    if (const QString why = cp932::textRefusal(bytes); !why.isEmpty()) {
        if (reason) *reason = why;
        return SettingsReadResult::Unreadable;
    }
    const QStringList lines = cp932::decodeLines(bytes);
    // Recent names and escaped names are gathered by index and merged after the loop, so the order
    // of lines in the file does not matter.
    QString recent[kRecentFileCount];
    bool left = false, top = false;
    const QString suffix = QLatin1String(kEscapedSuffix);
    std::optional<QString> lastEscaped;
    QString recentEscaped[kRecentFileCount];
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        QString key = line.left(eq);
        // The key must be longer than the suffix, so a bare "Escaped=" line is not reduced to an
        // empty key.
        if (key.endsWith(suffix) && key.size() > suffix.size()) {
            key.chop(suffix.size());
            const QString name = unescapedName(line.mid(eq + 1));
            // Applied after the loop, so MenkyoDataEscaped wins over MenkyoData wherever it
            // stands.
            if (key == QLatin1String("MenkyoData")) lastEscaped = name;
            bool ok = false;
            // "RecentFile3Escaped" becomes key "RecentFile3", n = 3, and lands in
            // recentEscaped[2]. An index outside 1 to kRecentFileCount is dropped.
            const int n = key.startsWith(QLatin1String(kRecentKey))
                              ? key.mid(int(qstrlen(kRecentKey))).toInt(&ok)
                              : 0;
            if (ok && n >= 1 && n <= kRecentFileCount) recentEscaped[n - 1] = name;
            continue;
        }
        for (const SettingKey& k : kKeys) {
            if (key != QLatin1String(k.key)) continue;
            // Both colours are kept before each store, so a value outside 0 to kColorMax, such as
            // 0x1000000, is put back to the previous colour.
            const std::int32_t moji = settings.MojiColor, form = settings.frmColor;
            const bool stored = store(settings, k.member, line.mid(eq + 1));
            // A position counts as read only when its value converted.
            if (stored && key == QLatin1String("MainLeft")) left = true;
            if (stored && key == QLatin1String("MainTop")) top = true;
            if (settings.MojiColor < 0 || settings.MojiColor > kColorMax) settings.MojiColor = moji;
            if (settings.frmColor < 0 || settings.frmColor > kColorMax) settings.frmColor = form;
        }
        if (key.startsWith(QLatin1String(kRecentKey))) {
            bool ok = false;
            const int n = key.mid(int(qstrlen(kRecentKey))).toInt(&ok);
            if (ok && n >= 1 && n <= kRecentFileCount) recent[n - 1] = line.mid(eq + 1);
        }
    }
    // Offsets beyond the limit stand at it: YohakuLeft=2500 becomes 1000, and -3000 becomes -1000.
    for (std::int32_t Settings::*offset :
         {&Settings::YohakuLeft, &Settings::YohakuTop, &Settings::FutoLeft, &Settings::FutoTop})
        settings.*offset = std::clamp(settings.*offset, -kOffsetLimit, kOffsetLimit);
    if (lastEscaped) settings.MenkyoData = *lastEscaped;
    for (int n = 0; n < kRecentFileCount; ++n) {
        // An escaped name replaces the plain one of the same index. Empty slots are skipped, so
        // RecentFile1 empty with RecentFile2 set appends one entry.
        const QString& file = recentEscaped[n].isEmpty() ? recent[n] : recentEscaped[n];
        if (!file.isEmpty()) settings.RecentFiles << file;
    }
    // Once true it stays true, and it becomes true only when both MainLeft and MainTop converted.
    settings.MainPlaceStored = settings.MainPlaceStored || (left && top);
    return SettingsReadResult::Read;
}

namespace {
// The file's bytes; `escapeAll` escapes every name.
QByteArray settingsBytes(const Settings& settings, bool escapeAll) {
    QStringList lines, escaped;
    // A name the file cannot hold as it is: the key empty, the name escaped.
    const auto name = [&](const QString& key, const QString& value) {
        // An empty value is written as it is, with no Escaped line.
        if (value.isEmpty() || (!escapeAll && writableAsItIs(value))) return value;
        escaped << key + QLatin1String(kEscapedSuffix) + u'=' + escapedName(value);
        return QString();
    };
    for (const SettingKey& k : kKeys) {
        QString value = text(settings, k.member);
        // Only string members can need escaping, and numbers are written as their text.
        if (std::holds_alternative<QString Settings::*>(k.member))
            value = name(QLatin1String(k.key), value);
        lines << QLatin1String(k.key) + u'=' + value;
    }
    // At most kRecentFileCount names are written, numbered from 1.
    for (int n = 0; n < settings.RecentFiles.size() && n < kRecentFileCount; ++n) {
        const QString key = QStringLiteral("%1%2").arg(QLatin1String(kRecentKey)).arg(n + 1);
        lines << key + u'=' + name(key, settings.RecentFiles[n]);
    }
    // The Escaped lines go after every other key.
    return cp932::linesBytes(lines + escaped);
}
}  // namespace

// A first pass escapes only names that need it. If its bytes would be refused at the next read,
// the whole file is rebuilt with every name escaped.
QByteArray settingsBytes(const Settings& settings) {
    const QByteArray bytes = settingsBytes(settings, false);
    // Names whose CP932 bytes happen to form UTF-8 would have the file
    // refused as UTF-8 at the next start: they are escaped too.
    return cp932::otherEncoding(bytes).isEmpty() ? bytes : settingsBytes(settings, true);
}

}  // namespace harunire
