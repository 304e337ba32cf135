#pragma once
// Options every harunire-cli subcommand shares:
//   --data-dir DIR     folder of the shipped data files (default: beside the executable)
//   --date YYYY-MM-DD  the application date (default: today)
//   --ini FILE         settings file to read (default: none, initial settings)
// and the print dialog's envelope values for pdf and ops (absent: empty or 0,
// as when the dialog opens):
//   --dispatch-category TEXT, --reply-category TEXT, --high-power, --registered-mail

#include "print/PrintValues.h"
#include "station-data/AppState.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace harunire::cli {

struct Options {
    QString dataDir;   // empty: the executable's folder
    QDate date;        // invalid: today
    QString ini;       // empty: settings keep their initial values
    PrintValues print; // envelope texts and marks
    QStringList rest;  // everything else, in the given order
};

// Takes the shared options out of `args`; other arguments (also options of
// the subcommand itself) go to `rest`. False with a one-line reason in
// `error` when a shared option lacks its value or the value is invalid.
bool parseOptions(const QStringList& args, Options& opts, QString* error);

// Builds the program state the options describe: data folder, settings,
// cleared record with its destinations, application date. False with a
// one-line reason when the --ini file cannot be read.
bool makeState(const Options& opts, AppState& state, QString* error);

}  // namespace harunire::cli
