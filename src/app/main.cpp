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

#include <csignal>

int main(int argc, char** argv) {
    // Past a file-size limit a save fails with its reason instead of the
    // signal ending the program with the document unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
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
    // Settings, shipped data and help live beside the program.
    state.dataDir = QCoreApplication::applicationDirPath();

    harunire::frmMain w(state);
    w.startUp();
    w.show();
    return app.exec();
}
