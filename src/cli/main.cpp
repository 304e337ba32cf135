// harunire-cli: the station documents and calculations without windows.
#include "cli/Commands.h"
#include "print/PageSurface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <unistd.h>

using namespace harunire;

namespace harunire::cli {
void fail(const QString& message) {
    QTextStream err(stderr);
    err << message << "\n";
}

bool checkDataDir(const char* command, const Options& opts) {
    if (opts.dataDir.isEmpty() || QFileInfo(opts.dataDir).isDir()) return true;
    fail(QStringLiteral("%1: --data-dir: no such folder: %2")
             .arg(QLatin1String(command), opts.dataDir));
    return false;
}

void warnMissingDestinations(const char* command, AppState& state) {
    state.onDestinationsMissing = [command, warned = false]() mutable {
        if (warned) return;
        warned = true;
        fail(QStringLiteral("%1: warning: %2 not found; the papers print no addressee")
                 .arg(QLatin1String(command), QLatin1String(kDestinationsFile)));
    };
}
}  // namespace harunire::cli

int main(int argc, char** argv) {
    // Fonts are measured and drawn without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Errors are one line on stderr: keep Qt's own chatter about the
    // missing runtime folder of a display-less session out of it.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/harunire-runtime-" +
                               QByteArray::number(qint64(getuid()));
        QDir().mkpath(QString::fromLocal8Bit(dir));
        QFile::setPermissions(QString::fromLocal8Bit(dir),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir);
    }
    // Past a file-size limit a write fails with its reason instead of the
    // signal ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QGuiApplication app(argc, argv);
    installFontSubstitutions();
    QStringList args = app.arguments().mid(1);
    const std::map<QString, int (*)(const QStringList&)> commands{
        {"resave", cli::resave}, {"pdf", cli::pdf}, {"ops", cli::ops},
        {"protection", cli::protection}, {"eme", cli::eme}};
    if (args.isEmpty() || !commands.count(args.first())) {
        cli::fail(QStringLiteral("usage: harunire-cli resave|pdf|ops|protection|eme ..."));
        return 2;
    }
    const QString name = args.takeFirst();
    return commands.at(name)(args);
}
