// The desktop program: one main window that owns the run.
#include "print-ui/frmPrint.h"
#include "print/PageSetup.h"
#include "print/PageSurface.h"
#include "shell/frmMain.h"
#include "station-data/AppState.h"
#include "station-data/FileOutput.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTranslator>
#include <csignal>

namespace {
// A termination request (the session ends, `kill`, `timeout`) ends the
// program at once, whatever dialog is open, asking nothing and saving no
// document (see frmMain::endAtOnce); the signal handler only wakes the
// event loop with the signal's number.
int signalPipe[2] = {-1, -1};
void onTerminate(int signal) {
    const char c = char(signal);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &c, 1);
}

void closeOnTerminate(harunire::frmMain& window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char c = 0;
        [[maybe_unused]] const auto read = ::read(signalPipe[0], &c, 1);
        window.endAtOnce(128 + c);
    });
    std::signal(SIGTERM, onTerminate);
    std::signal(SIGHUP, onTerminate);
}
}  // namespace

#include <csignal>

int main(int argc, char** argv) {
    // Before any file is opened: none may take the number of a closed stream.
    harunire::reserveStandardStreams();
    // Past a file-size limit a save fails with its reason instead of the
    // signal ending the program with the document unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("harunire"));
    // The desktop entry and icon installed with the program.
    QGuiApplication::setDesktopFileName(QStringLiteral("harunire"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("harunire")));
    harunire::installFontSubstitutions();
    // The platform's own dialogs (message-box buttons, file, colour and page
    // dialogs) speak Japanese like the rest of the program, whatever the
    // desktop's language.
    QTranslator qtJapanese;
    if (qtJapanese.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtJapanese);
    // Windows are set in the Japanese gothic the forms were designed with.
    QApplication::setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    // The editors warn about entries too wide for their printed box as the
    // chosen printer would print them.
    harunire::setHalfWidthCountDevice(&harunire::CurrentPrinter::measureDevice);

    harunire::AppState state;
    // Settings in the user's configuration folder; the user's own reference
    // tables before the shipped ones (beside the program, or installed in
    // ../share/harunire).
    state.configDir = harunire::AppState::standardConfigDir();
    state.userDataDir = harunire::AppState::standardUserDataDir();

    harunire::frmMain w(state);
    closeOnTerminate(w);
    w.startUp();
    w.show();
    // A station file given on the command line (the file manager's "open
    // with") replaces the last document.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) w.openFile(args.at(1));
    return app.exec();
}
