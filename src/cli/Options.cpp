#include "cli/Options.h"

#include "cli/Commands.h"
#include "station-data/Destinations.h"
#include "station-data/EraDate.h"
#include "station-data/Settings.h"
#include "station-data/StationDocument.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace harunire::cli {

namespace {
const QStringList kSharedValues{"data-dir", "date", "ini"};
const QStringList kEnvelopeValues{"dispatch-category", "reply-category"};
const QStringList kEnvelopeFlags{"high-power", "registered-mail"};

// Exactly YYYY-MM-DD, a real day, inside the era table.
QDate parseDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(text).hasMatch()) return {};
    const QDate d = QDate::fromString(text, Qt::ISODate);
    return era::covers(d) ? d : QDate();
}
}  // namespace

QString messagePrefix(const CommandOptions& table) {
    return QStringLiteral("harunire-cli %1: ").arg(QString::fromLatin1(table.command));
}

bool parseCommandLine(const CommandOptions& table, const QStringList& args, CommandLine& out,
                      QString* error) {
    const QString prefix = messagePrefix(table);
    const auto fail = [&](const QString& message) {
        if (error)
            *error = prefix + message +
                     QStringLiteral("（使い方: harunire-cli %1 %2）")
                         .arg(QString::fromLatin1(table.command), QString::fromUtf8(table.usage));
        return false;
    };
    const QStringList values =
        kSharedValues + table.values + (table.envelopeOptions ? kEnvelopeValues : QStringList());
    const QStringList flags =
        table.flags + (table.envelopeOptions ? kEnvelopeFlags : QStringList());
    for (int k = 0; k < args.size(); ++k) {
        const QString& a = args[k];
        if (!a.startsWith(QLatin1String("--")) || a == QLatin1String("--")) {
            out.positional << a;
            continue;
        }
        const QString name = a.mid(2);
        if (flags.contains(name)) {
            if (out.flags.count(name)) return fail(QStringLiteral("%1 が二度あります").arg(a));
            out.flags.insert(name);
            continue;
        }
        if (!values.contains(name))
            return fail(QStringLiteral("知らないオプションです: %1").arg(a));
        if (k + 1 >= args.size()) return fail(QStringLiteral("%1 には値が要ります").arg(a));
        if (out.values.count(name)) return fail(QStringLiteral("%1 が二度あります").arg(a));
        out.values[name] = args[++k];
    }
    if (out.positional.size() < table.minPositional)
        return fail(QStringLiteral("引数が足りません"));
    if (out.positional.size() > table.maxPositional)
        return fail(QStringLiteral("余分な引数です: %1")
                        .arg(out.positional.mid(table.maxPositional).join(' ')));

    out.dataDir = out.value("data-dir");
    out.ini = out.value("ini");
    if (out.has("date")) {
        out.date = parseDate(out.value("date"));
        if (!out.date.isValid())
            return fail(QStringLiteral("--date は YYYY-MM-DD の形の、明治以降の日付です: %1")
                            .arg(out.value("date")));
    }
    out.print.dispatchCategory = out.value("dispatch-category");
    out.print.replyCategory = out.value("reply-category");
    out.print.highPower = out.flag("high-power") ? 1 : 0;
    out.print.registeredMail = out.flag("registered-mail") ? 1 : 0;
    return true;
}

bool makeState(const CommandOptions& table, const CommandLine& cl, AppState& state,
               QString* error) {
    const QString prefix = messagePrefix(table);
    if (!cl.dataDir.isEmpty() && !QFileInfo(cl.dataDir).isDir()) {
        if (error)
            *error = prefix + QStringLiteral("データのフォルダがありません: %1").arg(cl.dataDir);
        return false;
    }
    // A folder given is the one to read; otherwise the user's own tables come
    // first, then the shipped ones.
    state.dataDir = cl.dataDir;
    if (cl.dataDir.isEmpty()) state.userDataDir = AppState::standardUserDataDir();
    if (!cl.ini.isEmpty() && SettingsRead(cl.ini, state.settings) != SettingsReadResult::Read) {
        if (error) *error = prefix + QStringLiteral("設定ファイルを読めません: %1").arg(cl.ini);
        return false;
    }
    // Without the destinations file the papers print no addressee: say so once.
    state.onDestinationsMissing = [prefix, warned = false]() mutable {
        if (warned) return;
        warned = true;
        fail(prefix + QStringLiteral("警告: %1 がありません。書類に宛先が印刷されません")
                          .arg(QLatin1String(kDestinationsFile)));
    };
    return true;
}

int loadStation(const CommandOptions& table, const QStringList& args, CommandLine& cl,
                AppState& state, ReadReport* report) {
    QString error;
    if (!parseCommandLine(table, args, cl, &error) || !makeState(table, cl, state, &error)) {
        fail(error);
        return kExitFailed;
    }
    const QString station = cl.positional.value(0);
    const ReadReport read = StationDocument(state).open(station);
    if (!read) {
        fail(messagePrefix(table) +
             QStringLiteral("局のデータファイルを読めません: %1: %2").arg(station, read.refusal));
        return kExitFailed;
    }
    if (cl.date.isValid()) state.ApplicationDate = cl.date;
    if (report) *report = read;
    return 0;
}

}  // namespace harunire::cli
