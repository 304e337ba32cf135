// harunire-cli: the station documents and calculations without windows.
#include "cli/Commands.h"
#include "cli/Options.h"
#include "print/PageSurface.h"
#include "station-data/FileOutput.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

using namespace harunire;

namespace harunire::cli {
void fail(const QString& message) {
    QTextStream err(stderr);
    err << message << "\n";
}

}  // namespace harunire::cli

int main(int argc, char** argv) {
    // Before any file is opened: none may take the number of a closed stream.
    reserveStandardStreams();
    // Fonts are measured and drawn without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Errors are one line on stderr: keep Qt's own chatter about the
    // missing runtime folder of a display-less session out of it with a
    // private runtime folder of its own, removed at exit, when the session
    // has none: a fixed name under /tmp could be taken by someone else.
    std::unique_ptr<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                     QStringLiteral("/harunire-cli-XXXXXX"));
        if (runtimeDir->isValid()) qputenv("XDG_RUNTIME_DIR", runtimeDir->path().toLocal8Bit());
    }
    // Past a file-size limit a write fails with its reason instead of the
    // signal ending the process; so does a write into a closed pipe.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    removeTemporaryFileOnTermination();
    QGuiApplication app(argc, argv);
    installFontSubstitutions();
    QStringList args = app.arguments().mid(1);
    const std::map<QString, int (*)(const QStringList&)> commands{{"resave", cli::resave},
                                                                  {"pdf", cli::pdf},
                                                                  {"ops", cli::ops},
                                                                  {"check", cli::check},
                                                                  {"protection", cli::protection},
                                                                  {"eme", cli::eme}};
    if (args.isEmpty() || !commands.count(args.first())) {
        cli::fail(
            QStringLiteral(
                "harunire-cli%1: コマンドは resave, pdf, ops, check, protection, eme のどれかです")
                .arg(args.isEmpty() ? QString() : QStringLiteral(" ") + args.first()));
        return cli::kExitFailed;
    }
    const QString name = args.takeFirst();
    return commands.at(name)(args);
}
