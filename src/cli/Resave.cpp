#include "cli/Commands.h"
#include "cli/Options.h"

#include "output/FilesRead.h"
#include "station-data/DataFile.h"
#include "station-data/FileOutput.h"

namespace harunire::cli {

// resave IN OUT: reads a document (".mnd" numbering when IN ends in .mnd)
// and writes it in the current layout. What could not be read would be
// lost: nothing is written unless --replace-undecodable allows 〓 for bytes
// that are not CP932 and --drop-unconvertible the lines whose number did
// not convert. OUT is never IN itself, nor any other file the program reads
// (the --ini file, the data files).
int resave(const Command& self, CommandLine& cl) {
    AppState state;
    ReadReport report;
    if (int rc = loadStation(self, cl, state, &report)) return rc;
    const QString in = cl.positional[0], out = cl.positional[1];
    if (const QString why = replacesAnyInput(out, filesTheProgramReads(state)); !why.isEmpty())
        return refuse(self, QStringLiteral("書き込めません: %1: %2").arg(out, why));
    if (!report.undecodableLines.empty() && !cl.flag("replace-undecodable"))
        return refuse(self, QStringLiteral("%1: %2に CP932 でないバイトがあります。何も書きません"
                                           "（--replace-undecodable で 〓 にして書きます）")
                                .arg(in, lineNumbersText(report.undecodableLines)));
    if (!report.unconvertedLines.empty() && !cl.flag("drop-unconvertible"))
        return refuse(self, QStringLiteral("%1: %2の値を数として読めません。何も書きません"
                                           "（--drop-unconvertible でその行を除いて書きます）")
                                .arg(in, lineNumbersText(report.unconvertedLines)));
    QString error;
    if (!DataSave(out, state.record, &error))
        return refuse(self, QStringLiteral("書き込めません: %1: %2").arg(out, error));
    return 0;
}

}  // namespace harunire::cli
