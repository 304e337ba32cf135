// The desktop program: one main window that owns the run.
#include "print/PageSetup.h"
#include "shell/ProgramStart.h"
#include "shell/frmMain.h"
#include "station-data/AppState.h"
#include "station-data/FileNames.h"
#include "station-data/FileOutput.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <csignal>
#include <cstdio>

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
const char* const kHelp =
    "使い方: harunire [ファイル.md4]\n"
    "        harunire --help | --version\n"
    "\n"
    "ハルニレ4: アマチュア無線局の免許申請書類を、局のデータから公式様式どおりに作って\n"
    "印刷する窓のプログラムです。ファイルを指定すると、その局のデータファイルを開きます。\n"
    "\n"
    "オプション:\n"
    "  -h, --help\n"
    "      使い方を表示します\n"
    "  --version\n"
    "      名前と版を表示します\n"
    "  --\n"
    "      この後はファイル名です（- で始まるファイル名のため）\n"
    "\n"
    "窓を開かずに書類を作るには harunire-cli を使います（harunire-cli --help）。\n";

// Options QApplication takes itself, with one dash or two.
bool isQtOption(const QByteArray& name) {
    static const char* const kQtOptions[] = {"platform",
                                             "platformpluginpath",
                                             "platformtheme",
                                             "plugin",
                                             "qwindowgeometry",
                                             "qwindowicon",
                                             "qwindowtitle",
                                             "reverse",
                                             "session",
                                             "style",
                                             "stylesheet",
                                             "widgetcount",
                                             "display",
                                             "geometry",
                                             "name",
                                             "title",
                                             "visual",
                                             "qmljsdebugger",
                                             "nograb",
                                             "dograb",
                                             "sync"};
    const QByteArray key = name.left(name.indexOf('='));
    for (const char* o : kQtOptions)
        if (key == o) return true;
    return false;
}

int printText(const char* text) {
    const bool written = std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
    if (written) return 0;
    QTextStream(stderr) << "harunire: 書き込めません: 標準出力\n";
    return 2;
}

int usageError(const QString& message) {
    QTextStream(stderr) << "harunire: " << message << "（使い方: harunire --help）\n";
    return 2;
}

// The station file named on the command line, from the arguments Qt has
// left; false with the message printed when they are not one file name.
bool stationArgument(const QStringList& args, QString& file) {
    QStringList files;
    bool optionsEnded = false;
    for (const QString& a : args) {
        if (!optionsEnded && a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
            usageError(QStringLiteral("知らないオプションです: %1").arg(a));
            return false;
        } else {
            files << a;
        }
    }
    if (files.size() > 1) {
        usageError(QStringLiteral("開けるファイルは一つです: %1").arg(files.mid(1).join(' ')));
        return false;
    }
    file = files.value(0);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    // Before any file is opened: none may take the number of a closed stream.
    harunire::reserveStandardStreams();
    // Help and version are answered before a window or a display is needed.
    for (int k = 1; k < argc; ++k) {
        const QByteArray a(argv[k]);
        if (a == "--") break;
        if (a == "--help" || a == "-h") return printText(kHelp);
        if (a == "--version") return printText("harunire (ハルニレ4) " HARUNIRE_VERSION "\n");
        // Any other double-dash word that is not one of Qt's own options is
        // a mistake said at once, also where no display could be opened.
        if (a.startsWith("--") && !isQtOption(a.mid(2)))
            return usageError(
                QStringLiteral("知らないオプションです: %1").arg(QString::fromLocal8Bit(a)));
    }
    // Past a file-size limit a save fails with its reason instead of the
    // signal ending the program with the document unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    harunire::setUpApplication();

    harunire::AppState state;
    // Settings in the user's configuration folder; the user's own reference
    // tables before the shipped ones (beside the program, or installed in
    // ../share/harunire).
    state.configDir = harunire::AppState::standardConfigDir();
    state.userDataDir = harunire::AppState::standardUserDataDir();

    // Qt has taken its own options (-platform, -style ...) out of argv by
    // now. A file name keeps its own bytes (see FileNames.h), which Qt's
    // list of arguments would have turned into U+FFFD.
    QStringList args;
    for (int k = 1; k < argc; ++k) args << harunire::fileNameFromBytes(QByteArray(argv[k]));
    QString station;
    if (!stationArgument(args, station)) return 2;

    harunire::frmMain w(state);
    // The editors warn about entries too wide for their printed box as the
    // chosen printer would print them.
    harunire::setHalfWidthCountDevice([&w] { return w.printer().measureDevice(); });
    closeOnTerminate(w);
    w.startUp();
    w.show();
    // A station file given on the command line (the file manager's "open
    // with") replaces the last document.
    if (!station.isEmpty()) w.openFile(station);
    return app.exec();
}
