#pragma once
// The files a run of the program reads, which none of its outputs (a PDF,
// an attachment, a resaved or saved station file) may replace.

#include <QStringList>

namespace harunire {

struct AppState;

// The settings file (the window's haruNire.ini, the command line's --ini),
// and in every data folder the destinations, the rules, the fees file of
// earlier versions, the settings file kept there and the six reference
// tables, whether or not this run reads each of them.
QStringList settingsAndDataFiles(const AppState& st);
// Those and the station file (MenkyoData).
QStringList filesTheProgramReads(const AppState& st);

}  // namespace harunire
