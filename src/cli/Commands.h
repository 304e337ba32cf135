#pragma once
// Subcommands of harunire-cli. Each takes the arguments after its name and
// returns the exit status.

#include "station-data/DataFile.h"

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

// Writes `text` to standard output. False, with "書き込めません: 標準出力"
// and the system's reason after `prefix` on stderr, when the write fails
// (full disk, closed stream, broken pipe): the command then exits 2.
bool printOut(const QString& prefix, const QByteArray& text);

// What could not be read from a station file, one text each: lines with
// bytes that are not CP932, lines whose number did not convert.
QStringList readProblems(const ReadReport& report);
// Those as warnings on stderr: "PREFIX警告: STATION: ...".
void warnReadProblems(const QString& prefix, const QString& station, const ReadReport& report);

}  // namespace harunire::cli
