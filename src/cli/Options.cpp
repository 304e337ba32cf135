/*
 * Parses a command's arguments against its row of the command table, builds the program help and
 * each command's help from the same rows, and turns the parsed line into program state.
 * parseCommandLine fills a CommandLine with positional words, option texts, number options in
 * whole steps, flags, and the shared and envelope values. makeState builds an AppState's data
 * folder and settings from that line. loadStation calls makeState and then opens the station file.
 * loadStation reads cl.positional, cl.date and cl.print, so it needs a line that parseCommandLine
 * has already filled. Every message starts with messagePrefix, so each stderr line names its
 * command.
 */
#include "cli/Options.h"

#include "cli/Commands.h"
#include "station-data/Destinations.h"
#include "station-data/EraDate.h"
#include "station-data/FileNames.h"
#include "station-data/Settings.h"
#include "station-data/StationDocument.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>

namespace harunire::cli {

namespace {

// Exactly YYYY-MM-DD, a real day, inside the era table.
QDate parseDate(const QString& text) {
    // The pattern demands four, two and two digits, so "2024-4-1" is refused before QDate sees it.
    // QDate then refuses a day that does not exist, such as 2023-02-30, and era::covers refuses
    // one outside the era table; both cases return an invalid date.
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(text).hasMatch()) return {};
    const QDate d = QDate::fromString(text, Qt::ISODate);
    return era::covers(d) ? d : QDate();
}

// A value in whole steps: "2.15" with two decimals is 215. Only plain
// decimal numbers (no exponent, no "inf") that land on a step inside the
// range.
std::optional<int> stepsOf(QString text, const NumberRange& range, bool magnitude) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    text = text.trimmed();
    // Only one leading minus is removed, after trimming: for a magnitude option "-3.5" and "3.5"
    // both become 35 steps with one decimal.
    if (magnitude && text.startsWith(QLatin1Char('-'))) text.remove(0, 1);
    if (!decimal.match(text).hasMatch()) return std::nullopt;
    // "2.15" with two decimals scales to about 215.0000000001; nearbyint gives 215 and the tiny
    // difference passes. "2.155" scales to 215.5, which is 0.5 off a step and is refused. The 1e-6
    // tolerance only absorbs the binary error of decimal fractions.
    const double scaled = text.toDouble() * std::pow(10.0, range.decimals);
    const double whole = std::nearbyint(scaled);
    if (std::fabs(scaled - whole) > 1e-6 || whole < range.min || whole > range.max)
        return std::nullopt;
    return int(whole);
}

QString stepValue(int steps, int decimals) {
    // Converts steps back to a number for display: 215 steps with two decimals is "2.15", and 1
    // step with 0 decimals is "1". The 'g' format with 12 digits drops trailing zeros, so 100
    // steps with two decimals prints as "1".
    return QString::number(steps / std::pow(10.0, decimals), 'g', 12);
}

// "--name VALUE", "--flag".
QString optionTerm(const Option& o) {
    return QStringLiteral("--") + QLatin1String(o.name) +
           (o.value ? QStringLiteral(" ") + QLatin1String(o.value) : QString());
}

// The options a command takes, in the order its help lists them.
std::vector<const Option*> optionsOf(const Command& command) {
    // The order is the command's own options, then the envelope ones, then the shared ones. Help
    // and findOption both follow it, so an own option would hide a later option with the same
    // name.
    std::vector<const Option*> all;
    for (const Option& o : command.options) all.push_back(&o);
    if (command.envelope)
        for (const Option& o : envelopeOptions()) all.push_back(&o);
    for (const Option& o : sharedOptions()) all.push_back(&o);
    return all;
}

const Option* findOption(const Command& command, const QString& name) {
    for (const Option* o : optionsOf(command))
        if (name == QLatin1String(o->name)) return o;
    return nullptr;
}

// Positional arguments: the words of `arguments`; those in [] may be left out.
std::pair<int, int> positionalCount(const Command& command) {
    // "STATION OUT.pdf" gives {2, 2} and "" gives {0, 0}, so protection and eme refuse any
    // positional word. A word such as "[X]" counts only toward the maximum.
    const QStringList words =
        QString::fromUtf8(command.arguments).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int required = 0;
    for (const QString& w : words)
        if (!w.startsWith(QLatin1Char('['))) ++required;
    return {required, int(words.size())};
}

QString helpPointer(const Command& command) {
    return QStringLiteral("（使い方: harunire-cli %1 --help）").arg(QLatin1String(command.name));
}

// One option as the help lists it: the term, then what it is, its range and
// whether it is needed, indented below.
QString optionEntry(const Option& o) {
    // The range is added only for number options, and the example line only when the example text
    // is not empty.
    QString what = QString::fromUtf8(o.help);
    if (o.range.isNumber()) what += QStringLiteral(": ") + rangeText(o.range);
    if (o.required) what += QStringLiteral("（必須）");
    QString entry = QStringLiteral("  %1\n      %2\n").arg(optionTerm(o), what);
    if (*o.example)
        entry += QStringLiteral("      例: --%1 %2\n")
                     .arg(QLatin1String(o.name), QString::fromUtf8(o.example));
    return entry;
}

// -h, --help and --version are in no option list, so parseCommandLine would refuse them as
// unknown. Only the help text names them.
const char* const kHelpOptions =
    "  -h, --help\n"
    "      使い方を表示します\n"
    "  --version\n"
    "      名前と版を表示します\n";

const char* const kExitStatus =
    "終了状態: 0 完了、1 check に指摘がある、2 実行できない（理由を標準エラー出力に一行）\n";

}  // namespace

QString rangeText(const NumberRange& range) {
    // An empty unit adds no space: min 0, max 100, decimals 2 with unit "" gives "0〜1、0.01 刻み".
    const QString unit = *range.unit ? QStringLiteral(" ") + QString::fromUtf8(range.unit) : "";
    return QStringLiteral("%1〜%2%3、%4 刻み")
        .arg(stepValue(range.min, range.decimals), stepValue(range.max, range.decimals), unit,
             stepValue(1, range.decimals));
}

// Compares exact names one by one and returns nullptr for an unknown name.
const Command* commandNamed(const QString& name) {
    for (const Command& c : commands())
        if (name == QLatin1String(c.name)) return &c;
    return nullptr;
}

QString messagePrefix(const Command& command) {
    return QStringLiteral("harunire-cli %1: ").arg(QLatin1String(command.name));
}

// Always returns kExitFailed, so a body can end with `return refuse(...)`.
int refuse(const Command& command, const QString& message) {
    fail(messagePrefix(command) + message);
    return kExitFailed;
}

// The scan stops at "--", so "-- --help" is false and an argument named --help can follow "--".
bool asksForHelp(const QStringList& args) {
    for (const QString& a : args) {
        if (a == QLatin1String("--")) return false;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) return true;
    }
    return false;
}

bool asksForVersion(const QStringList& args) {
    for (const QString& a : args) {
        if (a == QLatin1String("--")) return false;
        if (a == QLatin1String("--version")) return true;
    }
    return false;
}

// HARUNIRE_VERSION must expand to a string literal, because it is joined to the surrounding
// literals at compile time.
QString versionText() { return QStringLiteral("harunire-cli (ハルニレ4) " HARUNIRE_VERSION "\n"); }

QString programHelp() {
    QString text = QStringLiteral(
        "使い方: harunire-cli コマンド [引数] [オプション]\n"
        "        harunire-cli コマンド --help\n"
        "        harunire-cli --help | --version\n"
        "\n"
        "ハルニレ4 の書類と計算を、窓を開かずに使います。\n"
        "\n"
        "コマンド:\n");
    // Name and arguments are joined and then trimmed, so a command with no arguments leaves no
    // trailing space.
    for (const Command& c : commands())
        text +=
            QStringLiteral("  %1\n      %2\n      例: harunire-cli %3 %4\n")
                .arg((QLatin1String(c.name) + QStringLiteral(" ") + QString::fromUtf8(c.arguments))
                         .trimmed(),
                     QString::fromUtf8(c.summary), QLatin1String(c.name),
                     QString::fromUtf8(c.example));
    text += QStringLiteral("\n共通オプション（どのコマンドにも使えます）:\n");
    for (const Option& o : sharedOptions()) text += optionEntry(o);
    text += QString::fromUtf8(kHelpOptions);
    text += QStringLiteral(
        "\nコマンドごとのオプション、値の範囲と刻みは harunire-cli コマンド --help で表示します。\n"
        "--name=値 の形でも書けます。-- の後はすべて引数です。\n\n");
    return text + QString::fromUtf8(kExitStatus);
}

QString commandHelp(const Command& command) {
    QString usage = QStringLiteral("harunire-cli ") + QLatin1String(command.name);
    if (*command.arguments) usage += QStringLiteral(" ") + QString::fromUtf8(command.arguments);
    // The usage line lists only the command's own options: required ones bare, others in brackets.
    // Envelope and shared options appear as one placeholder each.
    for (const Option& o : command.options)
        usage += o.required ? QStringLiteral(" ") + optionTerm(o)
                            : QStringLiteral(" [") + optionTerm(o) + QStringLiteral("]");
    if (command.envelope) usage += QStringLiteral(" [封筒のオプション]");
    usage += QStringLiteral(" [共通オプション]");

    QString text =
        QStringLiteral("使い方: %1\n\n%2\n").arg(usage, QString::fromUtf8(command.summary));
    if (!command.options.empty()) {
        text += QStringLiteral("\nオプション:\n");
        for (const Option& o : command.options) text += optionEntry(o);
    }
    if (command.envelope) {
        text += QStringLiteral("\n封筒のオプション（印刷の設定の窓と同じ）:\n");
        for (const Option& o : envelopeOptions()) text += optionEntry(o);
    }
    text += QStringLiteral("\n共通オプション:\n");
    for (const Option& o : sharedOptions()) text += optionEntry(o);
    text += QString::fromUtf8(kHelpOptions);
    text += QStringLiteral("\n例:\n  harunire-cli %1 %2\n")
                .arg(QLatin1String(command.name), QString::fromUtf8(command.example));
    return text + QStringLiteral("\n") + QString::fromUtf8(kExitStatus);
}

bool parseCommandLine(const Command& command, const QStringList& args, CommandLine& out,
                      QString* error) {
    const auto failWith = [&](const QString& message) {
        if (error) *error = messagePrefix(command) + message + helpPointer(command);
        return false;
    };
    bool optionsEnded = false;
    for (int k = 0; k < args.size(); ++k) {
        const QString& a = args[k];
        // A word that does not start with a dash, and a lone "-", is positional; after "--" every
        // word is.
        if (optionsEnded || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            out.positional << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // --name or --name=value
        const int eq = a.indexOf(QLatin1Char('='));
        // "--power=10" is looked up as "--power", and the value is everything after the first '=',
        // so "--cable=a=b" gives "a=b".
        const QString typed = eq < 0 ? a : a.left(eq);
        // A single-dash word such as "-h" finds no option here and is refused as unknown.
        const Option* o =
            typed.startsWith(QLatin1String("--")) ? findOption(command, typed.mid(2)) : nullptr;
        if (!o) return failWith(QStringLiteral("知らないオプションです: %1").arg(typed));
        const QString name = QLatin1String(o->name);
        // A second use is refused even when the forms differ, as in "--gain=1 --gain 2".
        if (out.flags.count(name) || out.values.count(name))
            return failWith(QStringLiteral("%1 が二度あります").arg(typed));
        if (!o->value) {
            if (eq >= 0) return failWith(QStringLiteral("%1 は値をとりません: %2").arg(typed, a));
            out.flags.insert(name);
            continue;
        }
        QString value;
        if (eq >= 0) {
            value = a.mid(eq + 1);
        } else {
            // The next word is taken whatever it is, so "--gain -3" gives "-3" rather than
            // treating it as an option.
            if (k + 1 >= args.size()) return failWith(QStringLiteral("%1 には値が要ります").arg(a));
            value = args[++k];
        }
        // A number option is kept both in steps and as typed text in values, so has() and value()
        // work for it too.
        if (o->range.isNumber()) {
            const auto steps = stepsOf(value, o->range, o->magnitude);
            if (!steps)
                return failWith(
                    QStringLiteral("%1 は %2の数です: %3").arg(typed, rangeText(o->range), value));
            out.steps[name] = *steps;
        }
        out.values[name] = value;
    }
    // Counts are checked only after every word has been read, so options and positional words may
    // come in any order.
    const auto [least, most] = positionalCount(command);
    if (out.positional.size() < least) return failWith(QStringLiteral("引数が足りません"));
    // An empty name names no file (a write would find no reason to give).
    if (out.positional.contains(QString()))
        return failWith(QStringLiteral("空の引数があります（ファイルやフォルダの名前が要ります）"));
    if (out.positional.size() > most)
        return failWith(
            QStringLiteral("余分な引数です: %1").arg(out.positional.mid(most).join(' ')));
    // Only a command's own options can be required; no shared or envelope option is.
    for (const Option& o : command.options)
        if (o.required && !out.has(QLatin1String(o.name)))
            return failWith(QStringLiteral("--%1 がありません").arg(QLatin1String(o.name)));

    // value() returns an empty string for an option not given, and empty dataDir and ini mean not
    // given.
    out.dataDir = out.value("data-dir");
    out.ini = out.value("ini");
    // Without --date, out.date stays invalid, and loadStation then keeps the application date the
    // station file brought.
    if (out.has("date")) {
        out.date = parseDate(out.value("date"));
        if (!out.date.isValid())
            return failWith(QStringLiteral("--date は YYYY-MM-DD の形の、明治以降の日付です: %1")
                                .arg(out.value("date")));
    }
    out.print.dispatchCategory = out.value("dispatch-category");
    out.print.replyCategory = out.value("reply-category");
    // These are 0 unless the flag was typed; commands without envelope options never accept these
    // flags.
    out.print.highPower = out.flag("high-power") ? 1 : 0;
    out.print.registeredMail = out.flag("registered-mail") ? 1 : 0;
    return true;
}

bool makeState(const Command& command, const CommandLine& cl, AppState& state, QString* error) {
    const QString prefix = messagePrefix(command);
    // A given folder must exist. An empty one is not checked, because the standard folders are
    // searched instead.
    if (!cl.dataDir.isEmpty() && !isFolder(cl.dataDir)) {
        if (error)
            *error = prefix + QStringLiteral("データのフォルダがありません: %1").arg(cl.dataDir);
        return false;
    }
    // A folder given is the one to read; otherwise the user's own tables come
    // first, then the shipped ones.
    state.dataDir = cl.dataDir;
    // userDataDir is set only without --data-dir, so a given folder is the only one read.
    if (cl.dataDir.isEmpty()) state.userDataDir = AppState::standardUserDataDir();
    QString reason;
    // Settings are read only from --ini; any result other than Read refuses, with the reason
    // appended when there is one.
    if (!cl.ini.isEmpty() &&
        SettingsRead(cl.ini, state.settings, &reason) != SettingsReadResult::Read) {
        if (error)
            *error = prefix +
                     QStringLiteral("設定ファイルを読めません: %1%2")
                         .arg(cl.ini, reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
        return false;
    }
    state.settingsFile = cl.ini;
    // Without the destinations file the papers print no addressee: said once,
    // by the commands that draw papers.
    if (command.documents)
        state.onDestinationsMissing = [prefix, warned = false]() mutable {
            if (warned) return;
            warned = true;
            fail(prefix + QStringLiteral("警告: %1 がありません。書類に宛先が印刷されません")
                              .arg(QLatin1String(kDestinationsFile)));
        };
    // Told once: the command line tool reads the rules once.
    state.onRulesMessage = [prefix](const QString& message) {
        fail(prefix + QStringLiteral("警告: ") +
             QString(message).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    };
    return true;
}

int loadStation(const Command& command, CommandLine& cl, AppState& state, ReadReport* report) {
    QString error;
    if (!makeState(command, cl, state, &error)) {
        fail(error);
        return kExitFailed;
    }
    const QString station = cl.positional.value(0);
    // A shipped data file that is there but not read (another encoding)
    // would give every paper an empty addressee, or blank fees and no
    // judgement by date: the commands that need it refuse, naming it.
    QString unreadable;
    // Each callback writes into the local `unreadable` by reference and keeps only the first
    // report.
    const auto refuseFile = [&unreadable](const char* name) {
        return [&unreadable, name](const QString& path, const QString& why) {
            if (unreadable.isEmpty())
                unreadable =
                    QStringLiteral("%1 を読めません: %2: %3").arg(QLatin1String(name), path, why);
        };
    };
    if (command.documents) state.onDestinationsUnreadable = refuseFile(kDestinationsFile);
    if (command.rules) state.onRulesUnreadable = refuseFile(kRulesFile);
    // The two callbacks are installed only for the open, and both are cleared right after it,
    // because they refer to the local `unreadable`.
    const ReadReport read = StationDocument(state).open(station);
    state.onDestinationsUnreadable = nullptr;
    state.onRulesUnreadable = nullptr;
    // A refused station file is reported before an unreadable table, so only one message is
    // printed.
    if (!read)
        return refuse(
            command,
            QStringLiteral("局のデータファイルを読めません: %1: %2").arg(station, read.refusal));
    if (!unreadable.isEmpty()) return refuse(command, unreadable);
    // Applied after open, so --date overrides the date the station file brought.
    if (cl.date.isValid()) state.ApplicationDate = cl.date;
    // The report is filled only when the read succeeded.
    if (report) *report = read;
    // The reply envelope says what comes back on the application date.
    if (command.envelope && !cl.has("reply-category"))
        cl.print.replyCategory =
            state.rules.text(Rule::ReplyCategory, state.ApplicationDate).value_or(QString());
    return 0;
}

}  // namespace harunire::cli
