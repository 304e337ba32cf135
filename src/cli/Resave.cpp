#include "cli/Commands.h"
#include "cli/Options.h"

#include "station-data/DataFile.h"

#include <QFileInfo>

namespace harunire::cli {

namespace {
const CommandOptions kResave{"resave", {}, {}, 2, 2, "IN OUT [--data-dir DIR] [--date YYYY-MM-DD] [--ini FILE]"};
}

// resave IN OUT: reads a document (".mnd" numbering when IN ends in .mnd)
// and writes it in the current layout.
int resave(const QStringList& args) {
    CommandLine cl;
    AppState state;
    if (int rc = loadStation(kResave, args, cl, state)) return rc;
    const QString out = cl.positional[1];
    QString error;
    if (!DataSave(out, state.record, &error)) {
        fail(messagePrefix(kResave) + QStringLiteral("書き込めません: %1: %2").arg(out, error));
        return kExitFailed;
    }
    return 0;
}

}  // namespace harunire::cli
