#include "shell/ProgramStart.h"

#include "print/PageSurface.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace harunire {

namespace {

// The program's icon as installed: in the desktop's data folders, or in
// ../share beside the program.
QString installedIcon() {
    const QString file = QStringLiteral("icons/hicolor/scalable/apps/harunire.svg");
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/") + file);
    if (QFileInfo::exists(beside)) return beside;
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, file);
}

}  // namespace

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("harunire"));
    // The desktop entry and icon installed with the program. The icon is
    // taken from where it was installed: a search of the icon theme reads
    // the theme's whole index before the first window.
    QGuiApplication::setDesktopFileName(QStringLiteral("harunire"));
    if (const QString icon = installedIcon(); !icon.isEmpty())
        QApplication::setWindowIcon(QIcon(icon));
    // The menu bar stays in the window, as the window was designed; nor is
    // the session bus asked for a global menu before the first window.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    installFontSubstitutions();
    // The platform's own dialogs (message-box buttons, file, colour and page
    // dialogs) speak Japanese like the rest of the program, whatever the
    // desktop's language.
    auto* qtJapanese = new QTranslator(qApp);
    if (qtJapanese->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtJapanese);
    // Windows are set in the Japanese gothic the forms were designed with.
    QApplication::setFont(QFont(installedFace(QStringLiteral("ＭＳ Ｐゴシック")), 9));
}

}  // namespace harunire
