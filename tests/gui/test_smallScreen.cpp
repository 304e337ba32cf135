// The windows on a small screen (1024 × 600, a netbook's): each opens with
// its frame on the screen and its buttons inside it, and the main window
// comes back where it was closed.
#include "editors/frmBogo/frmBogo.h"
#include "editors/frmEme/frmEme.h"
#include "editors/frmJikou/frmJikou.h"
#include "editors/frmKeitozu/frmKeitozu.h"
#include "editors/frmNintei/frmNintei.h"
#include "editors/frmSekkei/frmSekkei.h"
#include "editors/frmShinsei/frmShinsei.h"
#include "gui/ScriptedPrompts.h"
#include "print-ui/CurrentPrinter.h"
#include "print-ui/frmPrint.h"
#include "print-ui/frmPrinterProperties.h"
#include "print-ui/frmView.h"
#include "print/PageSurface.h"
#include "print/PrintValues.h"
#include "shell/frmAbout.h"
#include "shell/frmDenshiShinsei.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"
#include "station-data/AppState.h"
#include "station-data/Settings.h"
#include "widgets/ScreenPlace.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

using namespace harunire;

namespace {

constexpr QSize kSmallScreen(1024, 600);

// Everything a window needs to open: the sample station, the main window it
// belongs to, the printer.
struct Setting {
    AppState& state;
    PrintValues& print;
    CurrentPrinter& printer;
    QWidget* main;
};

struct Window {
    const char* name;
    std::function<QWidget*(Setting&)> open;
};

template <typename W>
QWidget* modal(W* w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
}

// Add a row for every window of the program.
const Window kWindows[] = {
    {"frmMain", [](Setting& s) -> QWidget* { return s.main; }},
    {"frmOptions", [](Setting& s) { return modal(new frmOptions(s.state, s.main)); }},
    {"frmAbout", [](Setting& s) { return modal(new frmAbout(s.main)); }},
    {"frmPrint",
     [](Setting& s) { return modal(new frmPrint(s.state, s.print, s.printer, s.main)); }},
    {"frmPrinterProperties",
     [](Setting& s) {
         return modal(
             new frmPrinterProperties(QStringLiteral("HarunirePDF"), PrinterOptions{}, s.main));
     }},
    {"frmShinsei", [](Setting& s) { return modal(new frmShinsei(s.state, s.main)); }},
    {"frmJikou", [](Setting& s) { return modal(new frmJikou(s.state, s.main)); }},
    {"frmSekkei", [](Setting& s) { return modal(new frmSekkei(s.state, s.main)); }},
    {"frmNintei", [](Setting& s) { return modal(new frmNintei(s.state, s.main)); }},
    {"frmBogo", [](Setting& s) { return modal(new frmBogo(s.state, s.main)); }},
    {"frmEme", [](Setting& s) { return modal(new frmEme(s.state, s.main)); }},
    {"frmKeitozu", [](Setting& s) { return modal(new frmKeitozu(s.state, s.main)); }},
    {"frmDenshiShinsei", [](Setting& s) { return modal(new frmDenshiShinsei(s.state, s.main)); }},
    {"frmView",
     [](Setting& s) -> QWidget* {
         s.print.selection.fill(0);
         s.print.selection[8] = 1;
         return frmView::showSelection(s.state, s.print, s.printer, s.main);
     }},
    {"frmHelp",
     [](Setting& s) -> QWidget* {
         return frmHelp::showPage(s.state.dataPath(QStringLiteral("help/index.html")), s.main);
     }},
};

bool inScrollArea(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT
    ScriptedPrompts prompts_;
    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        installFontSubstitutions();
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), kSmallScreen);
    }

    // The size each window asks for, its frame included, fits the screen;
    // shown, its frame is on the screen and every button inside the window.
    void windowsFit_data() {
        QTest::addColumn<int>("index");
        for (int k = 0; k < int(std::size(kWindows)); ++k) QTest::newRow(kWindows[k].name) << k;
    }
    void windowsFit() {
        QFETCH(int, index);
        AppState state;
        state.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        state.DataRead(state.dataPath(QStringLiteral("sample.md4")));
        PrintValues print;
        CurrentPrinter printer;
        frmMain main(state);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Off the screen's centre, so that a window centred on the screen
        // instead of on the main window shows.
        main.move(0, 0);
        Setting setting{state, print, printer, &main};
        QPointer<QWidget> w = kWindows[index].open(setting);
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QMargins frame = w->windowHandle()->frameMargins();
        const bool fixed = w->minimumSize() == w->maximumSize();
        const QSize asked =
            (fixed ? w->sizeHint().expandedTo(w->size()) : w->minimumSizeHint()).grownBy(frame);
        QVERIFY2(
            asked.width() <= screen.width() && asked.height() <= screen.height(),
            qPrintable(QStringLiteral("asks for %1×%2").arg(asked.width()).arg(asked.height())));
        QVERIFY2(screen.contains(w->frameGeometry()), qPrintable(describe(w->frameGeometry())));
        if (w != &main) {
            const QPoint centred =
                centredFrame(main.frameGeometry(), w->size(), w->windowHandle()->frameMargins(),
                             availableAreas());
            QCOMPARE(w->frameGeometry().topLeft(), centred);
        }
        // Buttons in a list scroll with it.
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(w) || inScrollArea(b)) continue;
            const QRect inWindow(b->mapTo(w, QPoint(0, 0)), b->size());
            QVERIFY2(w->rect().contains(inWindow),
                     qPrintable(b->objectName() + QLatin1Char(' ') + describe(inWindow)));
        }
        if (qEnvironmentVariableIsSet("HARUNIRE_SHOTS"))  // to look at, on request
            w->grab().save(QDir(qEnvironmentVariable("HARUNIRE_SHOTS"))
                               .filePath(QStringLiteral("small-%1.png")
                                             .arg(QString::fromLatin1(kWindows[index].name))));
        if (w != &main) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // First start centred on the screen; moved, closed and started again
    // three times, it comes back where it was, frame and all.
    void mainWindowComesBackWhereItWasClosed() {
        QTemporaryDir dir;
        const QString settings = QDir(dir.path()).filePath(QString::fromLatin1(kSettingsFile));
        QVERIFY(SettingsWrite(settings, Settings()));
        QString ini;
        {
            QFile f(settings);
            QVERIFY(f.open(QIODevice::ReadOnly));
            ini = QString::fromLatin1(f.readAll());
        }
        // A first start: the shipped file names no place.
        ini.remove(QRegularExpression(QStringLiteral("Main(Left|Top)=[^\r\n]*\r\n")));
        {
            QFile f(settings);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(ini.toLatin1());
        }
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QPoint placed;
        for (int start = 0; start < 4; ++start) {
            AppState state;
            state.dataDir = dir.path();
            frmMain w(state);
            w.startUp();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const QRect frame = w.frameGeometry();
            if (start == 0) {
                QVERIFY2((frame.center() - screen.center()).manhattanLength() <= 2,
                         qPrintable(describe(frame)));
                placed = QPoint(37, 53);
                w.windowHandle()->setFramePosition(placed);
                QTRY_COMPARE(w.frameGeometry().topLeft(), placed);
            } else {
                QCOMPARE(frame.topLeft(), placed);
            }
            QVERIFY(w.close());
        }
    }
};

// The program's windows on one small screen.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = QDir(dir.path()).filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(QStringLiteral("{\"screens\":[{\"name\":\"small\",\"x\":0,\"y\":0,\"width\":%1,"
                           "\"height\":%2,\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
                .arg(kSmallScreen.width())
                .arg(kSmallScreen.height())
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_smallScreen.moc"
