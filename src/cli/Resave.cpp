#include "cli/Commands.h"
#include "cli/Options.h"

#include "station-data/DataFile.h"

#include <QFileInfo>

namespace harunire::cli {

// resave IN OUT: reads a document (".mnd" numbering when IN ends in .mnd)
// and writes it in the current layout. Bytes of IN the code page does not
// map would be written as 〓: then nothing is written and the lines are
// named, unless --replace-undecodable allows it.
int resave(const QStringList& args) {
    Options opts;
    QString error;
    if (!parseOptions(args, opts, &error)) {
        fail(QStringLiteral("resave: ") + error);
        return 1;
    }
    const bool replaceUndecodable =
        opts.rest.removeAll(QStringLiteral("--replace-undecodable")) > 0;
    if (opts.rest.size() != 2) {
        fail(QStringLiteral("usage: harunire-cli resave IN OUT [--replace-undecodable] [--data-dir DIR] "
                            "[--date YYYY-MM-DD] [--ini FILE]"));
        return 1;
    }
    if (!checkDataDir("resave", opts)) return 2;
    AppState state;
    if (!makeState(opts, state, &error)) {
        fail(QStringLiteral("resave: ") + error);
        return 1;
    }
    const QString in = opts.rest[0];
    const QString out = opts.rest[1];
    std::vector<int> undecodable;
    if (QFileInfo(in).isDir() || !state.DataRead(in, &undecodable)) {
        fail(QStringLiteral("resave: cannot read %1").arg(in));
        return 1;
    }
    if (!undecodable.empty() && !replaceUndecodable) {
        constexpr std::size_t kShown = 20;
        QStringList lines;
        for (std::size_t k = 0; k < undecodable.size() && k < kShown; ++k)
            lines << QString::number(undecodable[k]);
        if (undecodable.size() > kShown)
            lines << QStringLiteral("and %1 more").arg(undecodable.size() - kShown);
        fail(QStringLiteral("resave: %1: bytes that are not CP932 on line %2; nothing written "
                            "(--replace-undecodable writes them as 〓)")
                 .arg(in, lines.join(QStringLiteral(", "))));
        return 2;
    }
    if (!DataSave(out, state.record, &error)) {
        fail(QStringLiteral("resave: cannot write %1: %2").arg(out, error));
        return 1;
    }
    return 0;
}

}  // namespace harunire::cli
