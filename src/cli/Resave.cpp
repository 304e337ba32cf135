#include "cli/Commands.h"
#include "cli/Options.h"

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
        constexpr std::size_t kShown = 20;
        QStringList lines;
        for (std::size_t k = 0; k < undecodable.size() && k < kShown; ++k)
            lines << QString::number(undecodable[k]);
        if (undecodable.size() > kShown)
            lines << QStringLiteral("ほか %1 行").arg(undecodable.size() - kShown);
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
