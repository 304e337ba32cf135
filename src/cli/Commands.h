#pragma once
// Subcommands of harunire-cli. Each takes the arguments after its name and
// returns the exit status.

#include <QStringList>

namespace harunire::cli {

int resave(const QStringList& args);      // Resave.cpp
int pdf(const QStringList& args);         // Render.cpp
int ops(const QStringList& args);         // Render.cpp
int check(const QStringList& args);       // Render.cpp: 0 nothing to report, 1 findings
int protection(const QStringList& args);  // Calc.cpp
int eme(const QStringList& args);         // Calc.cpp

// Prints one line to stderr.
void fail(const QString& message);

}  // namespace harunire::cli
