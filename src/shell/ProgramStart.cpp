#include "shell/ProgramStart.h"

#include "print/PageSurface.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStyleOption>
#include <QTranslator>
#include <memory>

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

// A reader that takes `file` for `format` only. One that reads by content,
// as QIcon and QPixmap read, first loads and asks every image decoder
// plugin (GIF, ICO, JPEG and their libraries), though none of them reads a
// PNG or an SVG.
std::unique_ptr<QImageReader> readerAs(const QString& file, const char* format) {
    auto reader = std::make_unique<QImageReader>(file, format);
    reader->setAutoDetectImageFormat(false);
    return reader;
}

// Qt's own styles give the menu bar's overflow button, built with the main
// window and shown only when the menus do not fit, Qt's own pictures of an
// arrow; they are read here as the PNG files they are.
class WindowStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        const QString base = baseStyle()->name();
        if (icon != SP_ToolBarHorizontalExtensionButton ||
            (base != QLatin1String("fusion") && base != QLatin1String("windows")))
            return QProxyStyle::standardIcon(icon, option, widget);
        const bool rtl =
            (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        QIcon arrows;
        for (const int size : {8, 16, 32}) {
            const QImage image =
                readerAs(QStringLiteral(
                             ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1%2.png")
                             .arg(rtl ? QStringLiteral("rtl-") : QString())
                             .arg(size),
                         "png")
                    ->read();
            if (!image.isNull()) arrows.addPixmap(QPixmap::fromImage(image));
        }
        return arrows.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : arrows;
    }
};

}  // namespace

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("harunire"));
    // The desktop entry and icon installed with the program. The icon is
    // taken from where it was installed: a search of the icon theme reads
    // the theme's whole index before the first window.
    QGuiApplication::setDesktopFileName(QStringLiteral("harunire"));
    // Without Qt's SVG support the icon could not be shown in any case.
    if (const QString icon = installedIcon(); !icon.isEmpty() && readerAs(icon, "svg")->canRead())
        QApplication::setWindowIcon(QIcon(icon));
    QApplication::setStyle(new WindowStyle);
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
