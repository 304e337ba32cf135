// The desktop program: one main window that owns the run.
#include "print/PageSetup.h"
#include "print/PageSurface.h"
#include "print-ui/frmPrint.h"
#include "shell/frmMain.h"
#include "station-data/AppState.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("harunire"));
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
    w.startUp();
    w.show();
    // A station file given on the command line (the file manager's "open
    // with") replaces the last document.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) w.openFile(args.at(1));
    return app.exec();
}
