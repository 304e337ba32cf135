#pragma once
// Bodies of the harunire-cli commands. Each gets its row of the command
// table (Commands.cpp) and the parsed command line, and returns the exit
// status.

#include "station-data/DataFile.h"

#include <QString>
#include <QStringList>

namespace harunire::cli {

struct Command;
struct CommandLine;

int resave(const Command& self, CommandLine& line);      // Resave.cpp
int pdf(const Command& self, CommandLine& line);         // Render.cpp
int ops(const Command& self, CommandLine& line);         // Render.cpp
int check(const Command& self, CommandLine& line);       // Render.cpp: 1 with findings
int protection(const Command& self, CommandLine& line);  // Calc.cpp
int eme(const Command& self, CommandLine& line);         // Calc.cpp
int eapp(const Command& self, CommandLine& line);        // OnlineApplication.cpp
int attachments(const Command& self,
                CommandLine& line);  // OnlineApplication.cpp: 2 when a file is over the limit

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
