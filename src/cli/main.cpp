// harunire-cli: the station documents and calculations without windows.
#include "cli/Commands.h"
#include "cli/Options.h"
#include "print/PageSurface.h"
#include "station-data/FileNames.h"
#include "station-data/FileOutput.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <memory>

using namespace harunire;

namespace harunire::cli {
void fail(const QString& message) {
    // File names keep their own bytes (see FileNames.h).
    const QByteArray line = fileNameBytes(message) + '\n';
    std::fflush(stderr);
    [[maybe_unused]] const auto written =
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

}  // namespace harunire::cli

namespace {

// Help and version go to standard output; a failed write is a failure.
int print(const QString& text) {
    return cli::printOut(QStringLiteral("harunire-cli: "), text.toUtf8()) ? 0 : cli::kExitFailed;
}

QString commandNames() {
    QStringList names;
    for (const cli::Command& c : cli::commands()) names << QLatin1String(c.name);
    return names.join(QStringLiteral(", "));
}

}  // namespace

int main(int argc, char** argv) {
    // Before any file is opened: none may take the number of a closed stream.
    reserveStandardStreams();
    // Help, version and bad arguments are answered before anything of the
    // display or the fonts is set up.
    QStringList args;
    // File names as the system holds them, not necessarily UTF-8 (see FileNames.h).
    for (int k = 1; k < argc; ++k) args << fileNameFromBytes(QByteArray(argv[k]));
    const QString first = args.value(0);
    if (args.isEmpty()) {
        cli::fail(
            QStringLiteral("harunire-cli: コマンドがありません（使い方: harunire-cli --help）"));
        return cli::kExitFailed;
    }
    if (first == QLatin1String("--version")) return print(cli::versionText());
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        (first == QLatin1String("help") && args.size() == 1))
        return print(cli::programHelp());
    // help COMMAND is COMMAND --help.
    if (first == QLatin1String("help")) args = QStringList{args.value(1), QStringLiteral("--help")};
    const cli::Command* command = cli::commandNamed(args.first());
    if (!command) {
        cli::fail(QStringLiteral("harunire-cli %1: 知らないコマンドです。コマンドは %2 のどれかです"
                                 "（使い方: harunire-cli --help）")
                      .arg(args.first(), commandNames()));
        return cli::kExitFailed;
    }
    args.removeFirst();
    if (cli::asksForHelp(args)) return print(cli::commandHelp(*command));
    if (cli::asksForVersion(args)) return print(cli::versionText());
    cli::CommandLine line;
    QString error;
    if (!cli::parseCommandLine(*command, args, line, &error)) {
        cli::fail(error);
        return cli::kExitFailed;
    }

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
    return command->run(*command, line);
}
