#pragma once
// The commands of harunire-cli and their one parser. Each command is one
// row of the command table (Commands.cpp): its name, arguments, what it
// does, its options with their ranges and steps, an example and its body.
// The help of the program and of each command, the manual page and the
// shell completion are all made from that table, so they say what the
// parser takes.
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

// The values a number option takes, in whole steps of 10^-decimals as the
// calculators' arrows count them: min 0, max 100, decimals 2 is 0 to 1 in
// steps of 0.01.
struct NumberRange {
    int min = 0, max = 0;
    int decimals = -1;  // -1: not a number option
    const char* unit = "";

    bool isNumber() const { return decimals >= 0; }
};

struct Option {
    const char* name;          // "ratio", typed --ratio
    const char* value;         // what follows it in the usage ("R", "FILE"); nullptr: a flag
    const char* help;          // what it is, one line of Japanese
    NumberRange range = {};    // checked by the parser
    bool required = false;     // the command refuses to run without it
    bool magnitude = false;    // a minus sign is dropped (a loss given either way)
    const char* example = "";  // the value of the option in an example
};

struct CommandLine;
struct Command;
using CommandBody = int (*)(const Command& self, CommandLine& line);

struct Command {
    const char* name;       // "pdf"
    const char* arguments;  // its arguments, "STATION OUT.pdf"; a word in [] may be left out
    const char* summary;    // what it does, one line of Japanese
    std::vector<Option> options;
    const char* example;  // the words after the command's name
    CommandBody run;
    bool envelope = false;   // also takes the print dialog's envelope values
    bool documents = false;  // draws documents: warns when the destinations file is missing
    bool rules = false;      // judges by Rules.dat: refuses when the shipped file is not read
};

// Every command, in the order the help lists them.
const std::vector<Command>& commands();
const Command* commandNamed(const QString& name);
// Options every command takes (--date, --ini, --data-dir) and those of the
// print dialog's envelope values.
const std::vector<Option>& sharedOptions();
const std::vector<Option>& envelopeOptions();

struct CommandLine {
    QString dataDir;  // empty: beside the executable
    QDate date;       // invalid: today
    QString ini;      // empty: settings keep their initial values
    PrintValues print;
    std::map<QString, QString> values;
    std::map<QString, int> steps;  // number options: the value in whole steps
    std::set<QString> flags;
    QStringList positional;

    bool has(const QString& option) const { return values.count(option) > 0; }
    QString value(const QString& option) const {
        const auto it = values.find(option);
        return it == values.end() ? QString() : it->second;
    }
    // A number option's value in whole steps (0 when it was not given).
    int step(const QString& option) const {
        const auto it = steps.find(option);
        return it == steps.end() ? 0 : it->second;
    }
    bool flag(const QString& option) const { return flags.count(option) > 0; }
};

// Parses `args` (the arguments after the command's name): `--name value`
// and `--name=value`, `--` before arguments that start with a dash. False
// with the message in `error` ("harunire-cli pdf: ...（使い方: ...）").
bool parseCommandLine(const Command& command, const QStringList& args, CommandLine& out,
                      QString* error);

// True when `args` ask for help (-h, --help before any --).
bool asksForHelp(const QStringList& args);
bool asksForVersion(const QStringList& args);

// "harunire-cli (ハルニレ4) 4.0.19"
QString versionText();
// What --help prints: all commands and the shared options.
QString programHelp();
// What COMMAND --help prints: its usage with every option, range and step,
// and its example.
QString commandHelp(const Command& command);
// "0〜1、0.01 刻み": what a number option takes.
QString rangeText(const NumberRange& range);

// The prefix of every message of a command: "harunire-cli pdf: ".
QString messagePrefix(const Command& command);
// Prints the message with the prefix and returns kExitFailed.
int refuse(const Command& command, const QString& message);

// Builds the program state the command line describes: data folder and
// settings (the station file, read by loadStation, brings the record, its
// destinations and the application date). False with a message when the
// data folder does not exist or the --ini file cannot be read.
bool makeState(const Command& command, const CommandLine& cl, AppState& state, QString* error);

// Builds the state and opens the station file named by the first
// positional argument (see StationDocument). On failure prints the message
// and returns kExitFailed; 0 when all is ready. `report` receives what the
// read found (lines that could not be read).
int loadStation(const Command& command, CommandLine& cl, AppState& state,
                ReadReport* report = nullptr);

}  // namespace harunire::cli
