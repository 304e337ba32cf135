// Where windows open: a stored place brought back onto the screens there
// are, the main window's frame inside the available area and modal windows
// centred on the main window.
#include "gui/ScriptedPrompts.h"
#include "print-ui/CurrentPrinter.h"
#include "print-ui/frmView.h"
#include "print/PrintValues.h"
#include "shell/frmMain.h"
#include "station-data/AppState.h"
#include "station-data/Settings.h"
#include "widgets/ScreenPlace.h"

#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace harunire;

// Registering QList<QRect> as a metatype lets it serve as a QTest data column for the screen lists
// below.
Q_DECLARE_METATYPE(QList<QRect>)

class TestScreenPlace : public QObject {
    Q_OBJECT
private slots:
    void placeFrame_data();
    void placeFrame();
    void centredFrame_data();
    void centredFrame();
    void twipsAreFifteenToThePixel();
    void mainWindowOpensOnTheScreenAndCentresItsDialogs();
    void previewFromAnUnpluggedMonitorComesBack();
};

// Frames of 300 × 200 inside, with a 30-pixel title bar and 4-pixel borders:
// 308 × 234 outside.
void TestScreenPlace::placeFrame_data() {
    // The first rect of each screen list acts as the primary: in "far away" the frame lands on the
    // 1024 × 768 screen listed first, at x 800 and y 768 − 234 = 534.
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("placed");
    const QRect small(0, 0, 800, 600);
    const QRect panelOnTop(0, 28, 800, 572);  // a desktop panel above
    const QRect right(800, 0, 1024, 768);
    QTest::newRow("inside stays") << QPoint(100, 50) << QList<QRect>{small} << QPoint(100, 50);
    QTest::newRow("first start under a top panel")
        << QPoint(0, 0) << QList<QRect>{panelOnTop} << QPoint(0, 28);
    QTest::newRow("title bar above the screen")
        << QPoint(50, -20) << QList<QRect>{small} << QPoint(50, 0);
    // The frame is pushed back so that its far edges meet the screen's: 800 − 308 = 492 and 600 −
    // 234 = 366.
    QTest::newRow("past the right and bottom edge")
        << QPoint(700, 500) << QList<QRect>{small} << QPoint(492, 366);
    QTest::newRow("monitor unplugged: back to the primary")
        << QPoint(900, 100) << QList<QRect>{small} << QPoint(492, 100);
    QTest::newRow("far away: onto the primary")
        << QPoint(-5000, 9000) << QList<QRect>{right, small} << QPoint(800, 534);
    QTest::newRow("the second screen keeps it")
        << QPoint(900, 100) << QList<QRect>{small, right} << QPoint(900, 100);
    // The frame spans x 750 to 1058, so 50 pixels lie on the first screen and 258 on the second;
    // the larger share picks the second screen, and x is clamped to its left edge, 800.
    QTest::newRow("mostly on the second screen")
        << QPoint(750, -10) << QList<QRect>{small, right} << QPoint(800, 0);
    // When the frame is larger than the screen, the top-left corner is kept on the screen, so the
    // title bar stays reachable.
    QTest::newRow("screen smaller than the window: title bar and left edge stay")
        << QPoint(10, 10) << QList<QRect>{QRect(0, 0, 200, 150)} << QPoint(0, 0);
}

void TestScreenPlace::placeFrame() {
    QFETCH(QPoint, stored);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, placed);
    QCOMPARE(harunire::placeFrame(stored, QSize(300, 200), QMargins(4, 30, 4, 4), screens), placed);
}

// The same frames centred on a window they belong to (or a screen).
void TestScreenPlace::centredFrame_data() {
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("placed");
    const QRect small(0, 0, 800, 600);
    const QRect right(800, 0, 1024, 768);
    // The owner's middle is (100 + 400/2, 100 + 300/2) = (300, 250); taking half of 308 × 234 off
    // it gives (146, 133).
    QTest::newRow("on the main window")
        << QRect(100, 100, 400, 300) << QList<QRect>{small} << QPoint(146, 133);
    QTest::newRow("on a screen") << QRect(0, 0, 1024, 600) << QList<QRect>{QRect(0, 0, 1024, 600)}
                                 << QPoint(358, 183);
    // Centring gives (646, 433), which would push the frame past the edge, so it is clamped to
    // (492, 366).
    QTest::newRow("main window in the corner: kept on the screen")
        << QRect(600, 400, 400, 300) << QList<QRect>{small} << QPoint(492, 366);
    // Centring gives (−104, −92), which is clamped to the screen's corner.
    QTest::newRow("main window smaller than the dialog, at the top left")
        << QRect(0, 0, 100, 50) << QList<QRect>{small} << QPoint(0, 0);
    QTest::newRow("on the second screen")
        << QRect(900, 100, 300, 200) << QList<QRect>{small, right} << QPoint(896, 83);
}

void TestScreenPlace::centredFrame() {
    QFETCH(QRect, owner);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, placed);
    QCOMPARE(harunire::centredFrame(owner, QSize(300, 200), QMargins(4, 30, 4, 4), screens),
             placed);
}

void TestScreenPlace::twipsAreFifteenToThePixel() {
    // A pixel is 15 twips: 4605 / 15 = 307, and −1500 / 15 = −100. The conversion back to twips
    // returns a double.
    QCOMPARE(twipsToPixels(4605), 307);
    QCOMPARE(twipsToPixels(-1500), -100);
    QCOMPARE(pixelsToTwips(-7), -105.0);
    // Every field is divided separately: 1935 / 15 = 129 and 255 / 15 = 17.
    QCOMPARE(twipsRect(240, 150, 1935, 255), QRect(16, 10, 129, 17));
}

void TestScreenPlace::mainWindowOpensOnTheScreenAndCentresItsDialogs() {
    QTemporaryDir dir;
    AppState state;
    state.dataDir = dir.path();
    Settings s;
    // A stored place this far off must be pulled onto the primary screen's available area by
    // startUp.
    s.MainLeft = -30000;  // far left of and above any screen
    s.MainTop = -30000;
    QVERIFY(SettingsWrite(QDir(dir.path()).filePath(QString::fromLatin1(kSettingsFile)), s));
    ScriptedPrompts prompts;
    frmMain w(state);
    w.startUp();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(area.contains(w.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2").arg(w.x()).arg(w.y())));

    // The main window's centre sits 50 pixels right of and 40 below the screen's centre. A dialog
    // centred on the screen would then miss by 90 in Manhattan length, far beyond the tolerance of
    // 2.
    w.move(area.center() - QPoint(w.width() / 2 - 50, w.height() / 2 - 40));
    QPoint dialogCentre;
    // The scripted prompt stands in for running the dialog modally. It shows the dialog so that
    // the dialog has a geometry, records its centre and rejects it.
    prompts.runDialog = [&](QDialog& d) {
        d.show();
        dialogCentre = d.geometry().center();
        return int(QDialog::Rejected);
    };
    w.openAbout();
    // A tolerance of 2 allows for the rounding when an odd size is halved.
    QVERIFY((dialogCentre - w.geometry().center()).manhattanLength() <= 2);
    w.openOptions();
    QVERIFY((dialogCentre - w.geometry().center()).manhattanLength() <= 2);
}

void TestScreenPlace::previewFromAnUnpluggedMonitorComesBack() {
    ScriptedPrompts prompts;
    AppState state;
    // These stored place and size values lie far right of the primary screen's available area and
    // are larger than it; the preview must come back whole inside that area.
    state.settings.ViewLeft = 40000;  // on a monitor right of this one, larger than it
    state.settings.ViewTop = 300;
    state.settings.ViewWidth = 30000;
    state.settings.ViewHeight = 20000;
    PrintValues print;
    print.selection[0] = 1;
    CurrentPrinter printer;
    // A QPointer becomes null if the window is deleted, so QVERIFY(v) also catches a window that
    // closed itself.
    QPointer<frmView> v = frmView::showSelection(state, print, printer, nullptr);
    QVERIFY(v);
    QVERIFY(QTest::qWaitForWindowExposed(v));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(area.contains(v->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                               .arg(v->x())
                                                               .arg(v->y())
                                                               .arg(v->width())
                                                               .arg(v->height())
                                                               .arg(area.width())
                                                               .arg(area.height())));
    v->close();
    // The closed window is deleted now rather than left pending after the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestScreenPlace)
#include "test_screenPlace.moc"
