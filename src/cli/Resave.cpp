#include "cli/Commands.h"
#include "cli/Options.h"

#include "station-data/DataFile.h"

#include <QFileInfo>

namespace harunire::cli {

// resave IN OUT: reads a document (".mnd" numbering when IN ends in .mnd)
// and writes it in the current layout.
int resave(const QStringList& args) {
    Options opts;
    QString error;
    if (!parseOptions(args, opts, &error)) {
        fail(QStringLiteral("resave: ") + error);
        return 1;
    }
    if (opts.rest.size() != 2) {
        fail(QStringLiteral("usage: harunire-cli resave IN OUT [--data-dir DIR] [--date YYYY-MM-DD] [--ini FILE]"));
        return 1;
    }
    AppState state;
    if (!makeState(opts, state, &error)) {
        fail(QStringLiteral("resave: ") + error);
        return 1;
    }
    const QString in = opts.rest[0];
    const QString out = opts.rest[1];
    if (QFileInfo(in).isDir() || !state.DataRead(in)) {
        fail(QStringLiteral("resave: cannot read %1").arg(in));
        return 1;
    }
    if (!DataSave(out, state.record, &error)) {
        fail(QStringLiteral("resave: cannot write %1: %2").arg(out, error));
        return 1;
    }
    return 0;
}

}  // namespace harunire::cli
