#include "cli/Commands.h"
#include "cli/Options.h"

#include "station-data/AbridgedList.h"
#include "station-data/DataFile.h"

namespace harunire::cli {

// resave IN OUT: reads a document (".mnd" numbering when IN ends in .mnd)
// and writes it in the current layout. Bytes that are not CP932 would be
// lost: nothing is written unless --replace-undecodable allows 〓 for them.
int resave(const Command& self, CommandLine& cl) {
    AppState state;
    std::vector<int> undecodable;
    if (int rc = loadStation(self, cl, state, &undecodable)) return rc;
    const QString in = cl.positional[0], out = cl.positional[1];
    if (!undecodable.empty() && !cl.flag("replace-undecodable")) {
        QStringList numbers;
        for (int line : undecodable) numbers << QString::number(line);
        const AbridgedList list = abridged(numbers, QStringLiteral("行"));
        QStringList lines = list.shown;
        if (!list.rest.isEmpty()) lines << list.rest;
        return refuse(self,
                      QStringLiteral("%1: %2 行目に CP932 でないバイトがあります。何も書きません"
                                     "（--replace-undecodable で 〓 にして書きます）")
                          .arg(in, lines.join(QStringLiteral(", "))));
    }
    QString error;
    if (!DataSave(out, state.record, &error))
        return refuse(self, QStringLiteral("書き込めません: %1: %2").arg(out, error));
    return 0;
}

}  // namespace harunire::cli
