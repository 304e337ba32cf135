#include "station-data/Settings.h"

#include <algorithm>

#include "station-data/Cp932.h"
#include "station-data/DataFile.h"

#include <QFileInfo>
#include <cmath>
#include <limits>
#include <variant>

namespace harunire {
namespace {

using Ref = std::variant<double Settings::*, std::int32_t Settings::*, std::int16_t Settings::*,
                         QString Settings::*>;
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

constexpr const char* kRecentKey = "RecentFile";

// False when the value does not convert (the setting keeps its value).
bool store(Settings& s, const Ref& member, const QString& value) {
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
    if (!QFileInfo::exists(path)) return SettingsReadResult::FileMissing;
    QStringList lines;
    if (!cp932::readLines(path, lines, reason)) return SettingsReadResult::Unreadable;
    QString recent[kRecentFileCount];
    bool left = false, top = false;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString key = line.left(eq);
        for (const SettingKey& k : kKeys) {
            if (key != QLatin1String(k.key)) continue;
            const std::int32_t moji = settings.MojiColor, form = settings.frmColor;
            const bool stored = store(settings, k.member, line.mid(eq + 1));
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
    for (std::int32_t Settings::*offset :
         {&Settings::YohakuLeft, &Settings::YohakuTop, &Settings::FutoLeft, &Settings::FutoTop})
        settings.*offset = std::clamp(settings.*offset, -kOffsetLimit, kOffsetLimit);
    for (const QString& file : recent)
        if (!file.isEmpty()) settings.RecentFiles << file;
    settings.MainPlaceStored = settings.MainPlaceStored || (left && top);
    return SettingsReadResult::Read;
}

bool SettingsWrite(const QString& path, const Settings& settings, QString* error) {
    QStringList lines;
    for (const SettingKey& k : kKeys)
        lines << QLatin1String(k.key) + u'=' + text(settings, k.member);
    for (int n = 0; n < settings.RecentFiles.size() && n < kRecentFileCount; ++n)
        lines << QStringLiteral("%1%2=%3")
                     .arg(QLatin1String(kRecentKey))
                     .arg(n + 1)
                     .arg(settings.RecentFiles[n]);
    return cp932::writeLines(path, lines, error);
}

}  // namespace harunire
