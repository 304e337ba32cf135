#pragma once
// Subcommands of harunire-cli. Each takes the arguments after its name and
// returns the exit status.

#include <QStringList>

namespace harunire::cli {

int resave(const QStringList& args);       // Resave.cpp
int pdf(const QStringList& args);          // Render.cpp
int ops(const QStringList& args);          // Render.cpp
int check(const QStringList& args);        // Render.cpp: 0 nothing to report, 1 findings
int protection(const QStringList& args);   // Calc.cpp
int eme(const QStringList& args);          // Calc.cpp
int eapp(const QStringList& args);         // OnlineApplication.cpp
int attachments(const QStringList& args);  // OnlineApplication.cpp: 2 when a file is over the limit

// Prints one line to stderr.
void fail(const QString& message);

}  // namespace harunire::cli
