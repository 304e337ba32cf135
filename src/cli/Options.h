#pragma once
// The one command-line parser of harunire-cli. Every command declares its
// options in a table; the parser takes the shared options of every command
// (--data-dir DIR, --date YYYY-MM-DD, --ini FILE), the command's own, and
// its positional arguments, and refuses anything else with one line that
// starts with the command's name and echoes what was typed.
//
// Exit status, the same for every command: 0 done, 2 anything that keeps the
// command from its result (arguments, station file, settings, data folder,
// reference tables, an output that cannot be written); `check` says 1 when
// it has something to report, like diff and grep.

#include "print/PrintValues.h"
#include "station-data/AppState.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

namespace harunire::cli {

inline constexpr int kExitFailed = 2;

struct CommandOptions {
    const char* command;  // "pdf"
    QStringList values;   // options with a value, without "--"
    QStringList flags;    // options without a value
    int minPositional = 0, maxPositional = 0;
    const char* usage;  // the arguments after the command's name
    bool envelopeOptions =
        false;  // --dispatch-category, --reply-category, --high-power, --registered-mail
};

struct CommandLine {
    QString dataDir;  // empty: beside the executable
    QDate date;       // invalid: today
    QString ini;      // empty: settings keep their initial values
    PrintValues print;
    std::map<QString, QString> values;
    std::set<QString> flags;
    QStringList positional;

    bool has(const QString& option) const { return values.count(option) > 0; }
    QString value(const QString& option) const {
        const auto it = values.find(option);
        return it == values.end() ? QString() : it->second;
    }
    bool flag(const QString& option) const { return flags.count(option) > 0; }
};

// Parses `args` (the arguments after the command's name). False with the
// message in `error` ("harunire-cli pdf: ...").
bool parseCommandLine(const CommandOptions& table, const QStringList& args, CommandLine& out,
                      QString* error);

// The prefix of every message of a command: "harunire-cli pdf: ".
QString messagePrefix(const CommandOptions& table);

// Builds the program state the command line describes: data folder and
// settings (the station file, read by loadStation, brings the record, its
// destinations and the application date). False with a message when the
// data folder does not exist or the --ini file cannot be read.
bool makeState(const CommandOptions& table, const CommandLine& cl, AppState& state, QString* error);

// Parses the arguments, builds the state and opens the station file named
// by the first positional argument (see StationDocument). On failure prints
// the message and returns kExitFailed; 0 when all is ready. `report`
// receives what the read found (lines that could not be read).
int loadStation(const CommandOptions& table, const QStringList& args, CommandLine& cl,
                AppState& state, ReadReport* report = nullptr);

}  // namespace harunire::cli
