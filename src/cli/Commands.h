#pragma once
// Subcommands of harunire-cli. Each takes the arguments after its name and
// returns the exit status.

#include "cli/Options.h"
#include "station-data/AppState.h"

#include <QStringList>

namespace harunire::cli {

int resave(const QStringList& args);      // Resave.cpp
int pdf(const QStringList& args);         // Render.cpp
int ops(const QStringList& args);         // Render.cpp
int protection(const QStringList& args);  // Calc.cpp
int eme(const QStringList& args);         // Calc.cpp

// Prints one line to stderr.
void fail(const QString& message);

// A --data-dir that is no folder: false with "<command>: --data-dir: ..."
// on stderr (the documents and tables would silently lack their data).
bool checkDataDir(const char* command, const Options& opts);

// Warns once on stderr, "<command>: warning: ...", when the destinations
// file is missing (the papers then print no addressee).
void warnMissingDestinations(const char* command, AppState& state);

}  // namespace harunire::cli
