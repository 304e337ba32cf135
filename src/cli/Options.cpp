#include "cli/Options.h"

#include "station-data/Settings.h"

#include <QCoreApplication>

namespace harunire::cli {

bool parseOptions(const QStringList& args, Options& opts, QString* error) {
    auto fail = [error](const QString& message) {
        if (error) *error = message;
        return false;
    };
    for (int k = 0; k < args.size(); ++k) {
        const QString& a = args[k];
        if (a == QLatin1String("--high-power")) {
            opts.print.highPower = 1;
            continue;
        }
        if (a == QLatin1String("--registered-mail")) {
            opts.print.registeredMail = 1;
            continue;
        }
        const bool shared = a == QLatin1String("--data-dir") || a == QLatin1String("--date") ||
                            a == QLatin1String("--ini") || a == QLatin1String("--dispatch-category") ||
                            a == QLatin1String("--reply-category");
        if (!shared) {
            opts.rest << a;
            continue;
        }
        if (k + 1 >= args.size()) return fail(QStringLiteral("option %1 needs a value").arg(a));
        const QString value = args[++k];
        if (a == QLatin1String("--data-dir")) {
            opts.dataDir = value;
        } else if (a == QLatin1String("--ini")) {
            opts.ini = value;
        } else if (a == QLatin1String("--dispatch-category")) {
            opts.print.dispatchCategory = value;
        } else if (a == QLatin1String("--reply-category")) {
            opts.print.replyCategory = value;
        } else {
            opts.date = QDate::fromString(value, Qt::ISODate);
            if (!opts.date.isValid())
                return fail(QStringLiteral("--date: not a date in the form YYYY-MM-DD: %1").arg(value));
        }
    }
    return true;
}

bool makeState(const Options& opts, AppState& state, QString* error) {
    // A folder given is the one to read; otherwise the user's own tables come
    // first, then the shipped ones.
    state.dataDir = opts.dataDir;
    if (opts.dataDir.isEmpty()) state.userDataDir = AppState::standardUserDataDir();
    if (!opts.ini.isEmpty() &&
        SettingsRead(opts.ini, state.settings) != SettingsReadResult::Read) {
        if (error) *error = QStringLiteral("cannot read settings file %1").arg(opts.ini);
        return false;
    }
    state.DataClear();
    if (opts.date.isValid()) state.ApplicationDate = opts.date;
    return true;
}

}  // namespace harunire::cli
