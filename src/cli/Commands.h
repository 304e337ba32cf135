#pragma once
// Bodies of the harunire-cli commands. Each gets its row of the command
// table (Commands.cpp) and the parsed command line, and returns the exit
// status.

#include <QString>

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

}  // namespace harunire::cli
