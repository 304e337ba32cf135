// The windows on small and scaled screens: on 1024 × 600 (a netbook's),
// 1366 × 768 (a laptop's) and 1920 × 1080, each at 100, 125, 150 and 200 %
// scale (QT_SCALE_FACTOR, as a high-resolution user runs the program), every
// window opens with its frame on the screen and its buttons inside it, a
// form scrolls only where the screen cuts it and each page of it starts at
// its top-left corner, and the main window comes back where it was closed.
// Run without HARUNIRE_SCREEN, the test runs itself once for each screen
// and scale of the table (the scale is fixed when the program starts);
// HARUNIRE_SCREEN=1366x768@150 runs one of them.
#include "documents/Catalog.h"
#include "editors/frmBogo/frmBogo.h"
#include "editors/frmEme/frmEme.h"
#include "editors/frmJikou/frmJikou.h"
#include "editors/frmKeitozu/frmKeitozu.h"
#include "editors/frmNintei/frmNintei.h"
#include "editors/frmSekkei/frmSekkei.h"
#include "editors/frmShinsei/frmShinsei.h"
#include "gui/ScriptedPrompts.h"
#include "print-ui/CurrentPrinter.h"
#include "print-ui/frmCheck.h"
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
#include "widgets/DialogPieces.h"
#include "widgets/ScreenPlace.h"

#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <memory>

using namespace harunire;

namespace {

// The screens and scales every window is opened on.
struct ScreenCase {
    int width, height, scalePercent;
};
constexpr ScreenCase kScreens[] = {
    {1024, 600, 100},  {1024, 600, 125},  {1024, 600, 150},  {1024, 600, 200},
    {1366, 768, 100},  {1366, 768, 125},  {1366, 768, 150},  {1366, 768, 200},
    {1920, 1080, 100}, {1920, 1080, 125}, {1920, 1080, 150}, {1920, 1080, 200},
};

// At a scale such as 150 % a window can only lie on whole pixels of the
// screen: a place in the program's units may come out one unit off.
int placeTolerance(const ScreenCase& c) { return c.scalePercent % 100 == 0 ? 0 : 1; }

bool near(QPoint a, QPoint b, int tolerance) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

QString caseName(const ScreenCase& c) {
    return QStringLiteral("%1x%2@%3").arg(c.width).arg(c.height).arg(c.scalePercent);
}

// The screen of this run, from HARUNIRE_SCREEN.
ScreenCase thisScreen() {
    const QString name = qEnvironmentVariable("HARUNIRE_SCREEN");
    for (const ScreenCase& c : kScreens)
        if (caseName(c) == name) return c;
    return kScreens[0];
}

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

// The rules read, as at start-up, and an application date from which the
// bureaus no longer take the edition of the station matters and design
// sheets: their windows show the note that says so.
void outdatedEdition(Setting& s) {
    s.state.DataClear();
    s.state.DataRead(s.state.dataPath(QStringLiteral("sample.md4")));
    s.state.ApplicationDate = QDate(2024, 4, 1);
}

// Add a row for every window of the program.
const Window kWindows[] = {
    {"frmMain", [](Setting& s) -> QWidget* { return s.main; }},
    {"frmOptions", [](Setting& s) { return modal(new frmOptions(s.state, s.main)); }},
    {"frmAbout", [](Setting& s) { return modal(new frmAbout(s.main)); }},
    {"frmPrint",
     [](Setting& s) {
         outdatedEdition(s);
         auto* w = new frmPrint(s.state, s.print, s.printer, s.main);
         // Both kinds of sheet ticked: the longest note.
         for (int n : {doc::JikouSho, doc::SekkeiSho1})
             w->findChild<QCheckBox*>(QStringLiteral("Check1(%1)").arg(n))->setChecked(true);
         return modal(w);
     }},
    {"frmPrinterProperties",
     [](Setting& s) {
         return modal(
             new frmPrinterProperties(QStringLiteral("HarunirePDF"), PrinterOptions{}, s.main));
     }},
    {"frmShinsei", [](Setting& s) { return modal(new frmShinsei(s.state, s.main)); }},
    {"frmJikou",
     [](Setting& s) {
         outdatedEdition(s);
         return modal(new frmJikou(s.state, s.main));
     }},
    {"frmSekkei",
     [](Setting& s) {
         outdatedEdition(s);
         return modal(new frmSekkei(s.state, s.main));
     }},
    {"frmNintei", [](Setting& s) { return modal(new frmNintei(s.state, s.main)); }},
    {"frmBogo", [](Setting& s) { return modal(new frmBogo(s.state, s.main)); }},
    {"frmEme", [](Setting& s) { return modal(new frmEme(s.state, s.main)); }},
    {"frmKeitozu", [](Setting& s) { return modal(new frmKeitozu(s.state, s.main)); }},
    {"frmDenshiShinsei", [](Setting& s) { return modal(new frmDenshiShinsei(s.state, s.main)); }},
    {"frmCheck",
     [](Setting& s) {
         auto* check = new frmCheck(
             s.state,
             [] {
                 return std::vector<int>{0, 8, 9, 21, 43};
             },
             [] { return PrintValues(); }, s.main);
         check->refresh();
         return modal(check);
     }},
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

// The scroll areas of a window's forms (not its lists and grids).
QList<QScrollArea*> forms(QWidget* w) {
    QList<QScrollArea*> found;
    for (QScrollArea* area : w->findChildren<QScrollArea*>())
        if (area->objectName() == QLatin1String("scrollForm")) found << area;
    return found;
}

// One wheel notch over the middle of `w` (-120: toward the user).
void turnWheel(QWidget* w, int angle) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent turn(at, w->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &turn);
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
        // The screen as the program sees it: its pixels divided by the scale.
        const ScreenCase c = thisScreen();
        const QSize logical = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(std::abs(logical.width() - c.width * 100.0 / c.scalePercent) <= 1 &&
                     std::abs(logical.height() - c.height * 100.0 / c.scalePercent) <= 1,
                 qPrintable(QStringLiteral("%1×%2").arg(logical.width()).arg(logical.height())));
    }

    // The size each window asks for, its frame included, fits the screen;
    // shown, its frame is on the screen and every button inside the window.
    void windowsFit_data() {
        QTest::addColumn<int>("index");
        const QString screen = caseName(thisScreen());
        for (int k = 0; k < int(std::size(kWindows)); ++k)
            QTest::addRow("%s %s", kWindows[k].name, qPrintable(screen)) << k;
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
        // A fixed window asks for its size, and one without a scrolling form
        // for all its content wants besides; one the user sizes for the
        // least size its layout allows.
        const bool fixed = w->minimumSize() == w->maximumSize();
        const QSize asked =
            (fixed ? (forms(w).isEmpty() ? w->sizeHint().expandedTo(w->size()) : w->size())
                   : w->minimumSizeHint())
                .grownBy(frame);
        QVERIFY2(
            asked.width() <= screen.width() && asked.height() <= screen.height(),
            qPrintable(QStringLiteral("asks for %1×%2").arg(asked.width()).arg(asked.height())));
        QVERIFY2(screen.contains(w->frameGeometry()), qPrintable(describe(w->frameGeometry())));
        if (w != &main) {
            const QPoint centred =
                centredFrame(main.frameGeometry(), w->size(), w->windowHandle()->frameMargins(),
                             availableAreas());
            QVERIFY2(near(w->frameGeometry().topLeft(), centred, placeTolerance(thisScreen())),
                     qPrintable(describe(w->frameGeometry())));
        }
        // Buttons in a list scroll with it.
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(w) || inScrollArea(b)) continue;
            const QRect inWindow(b->mapTo(w, QPoint(0, 0)), b->size());
            QVERIFY2(w->rect().contains(inWindow),
                     qPrintable(b->objectName() + QLatin1Char(' ') + describe(inWindow)));
        }
        // A form scrolls only in a direction in which the screen cuts the
        // window: the bar of the other direction never cuts it as well.
        const QSize room = screen.size().shrunkBy(frameMarginsOf(w));
        for (QScrollArea* form : forms(w)) {
            QVERIFY2(!form->horizontalScrollBar()->isVisible() || w->width() >= room.width(),
                     qPrintable(QStringLiteral("cut sideways at width %1").arg(w->width())));
            QVERIFY2(!form->verticalScrollBar()->isVisible() || w->height() >= room.height(),
                     qPrintable(QStringLiteral("cut at height %1").arg(w->height())));
        }
        if (qEnvironmentVariableIsSet("HARUNIRE_SHOTS"))  // to look at, on request
            w->grab().save(QDir(qEnvironmentVariable("HARUNIRE_SHOTS"))
                               .filePath(QStringLiteral("%1-%2.png")
                                             .arg(caseName(thisScreen()),
                                                  QString::fromLatin1(kWindows[index].name))));
        if (w != &main) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each page of a scrolling form starts at its top-left corner, whatever
    // the page before was scrolled to, and so does the first.
    void pagesStartAtTheirTopLeft_data() { windowsFit_data(); }
    void pagesStartAtTheirTopLeft() {
        QFETCH(int, index);
        AppState state;
        state.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        state.DataRead(state.dataPath(QStringLiteral("sample.md4")));
        PrintValues print;
        CurrentPrinter printer;
        frmMain main(state);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        Setting setting{state, print, printer, &main};
        QPointer<QWidget> w = kWindows[index].open(setting);
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto atTopLeft = [&](const QString& where) {
            QCoreApplication::processEvents();
            for (QScrollArea* form : forms(w)) {
                QVERIFY2(form->horizontalScrollBar()->value() == 0 &&
                             form->verticalScrollBar()->value() == 0,
                         qPrintable(QStringLiteral("%1 at %2,%3")
                                        .arg(where)
                                        .arg(form->horizontalScrollBar()->value())
                                        .arg(form->verticalScrollBar()->value())));
            }
        };
        atTopLeft(QStringLiteral("opened"));
        for (QTabBar* bar : w->findChildren<QTabBar*>()) {
            for (int t = 0; t < bar->count(); ++t) {
                for (QScrollArea* form : forms(w)) {
                    form->horizontalScrollBar()->setValue(form->horizontalScrollBar()->maximum());
                    form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
                }
                bar->setCurrentIndex((bar->currentIndex() + 1) % bar->count());
                atTopLeft(QStringLiteral("tab %1").arg(bar->tabText(bar->currentIndex())));
                if (qEnvironmentVariableIsSet("HARUNIRE_SHOTS"))
                    w->grab().save(QDir(qEnvironmentVariable("HARUNIRE_SHOTS"))
                                       .filePath(QStringLiteral("%1-%2-tab%3.png")
                                                     .arg(caseName(thisScreen()),
                                                          QString::fromLatin1(kWindows[index].name))
                                                     .arg(bar->currentIndex())));
            }
        }
        if (w != &main) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A note between a form and its buttons wraps at the window's width,
    // never widening it; it shows whole, and the form scrolls only where
    // the screen cuts the window.
    void aNoteUnderAFormWrapsAtTheWindowsWidth() {
        QDialog dlg;
        // A form narrower than the note would make itself: it wraps to more
        // lines than its own size hint says.
        auto* content = new QWidget;
        auto* field = new QWidget;
        field->setFixedSize(160, 200);
        (new QVBoxLayout(content))->addWidget(field);
        auto* layout = new QVBoxLayout(&dlg);
        layout->addWidget(scrollOnSmallScreens(&dlg, content));
        QLabel* note = warningNote(QStringLiteral("LabelNote"));
        showNote(note, QStringLiteral("この事項書は2023年9月25日より前の様式です。").repeated(5));
        layout->addWidget(note);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // As wide as the form with its margins and a scroll bar, no wider.
        QVERIFY2(dlg.width() <= field->width() + 80, qPrintable(describe(dlg.geometry())));
        QVERIFY2(note->height() >= note->heightForWidth(note->width()),
                 qPrintable(QString::number(note->height())));
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size().shrunkBy(
            frameMarginsOf(&dlg));
        const QScrollArea* form = forms(&dlg).value(0);
        QVERIFY(form);
        QVERIFY2(!form->verticalScrollBar()->isVisible() || dlg.height() >= room.height(),
                 qPrintable(describe(dlg.geometry())));
    }

    // 無線従事者の資格 of 事項書 lies low on its form: on a screen that cuts
    // the form, a wheel turn over it scrolls the form down and leaves
    // 第四級 (and with it the class symbol) alone; given the focus, the same
    // turn steps it and the form stays.
    void wheelOverTheQualificationScrollsTheForm() {
        AppState state;
        state.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        state.DataRead(state.dataPath(QStringLiteral("sample.md4")));
        frmMain main(state);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        frmJikou w(state, &main);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* qualification = w.findChild<QComboBox*>(QStringLiteral("ComboShikaku"));
        QVERIFY(qualification);
        qualification->setCurrentIndex(
            qualification->findText(QStringLiteral("第四級"), Qt::MatchContains));
        const QString before = qualification->currentText();
        const QScrollArea* form = forms(&w).value(0);
        QVERIFY(form);
        QScrollBar* bar = form->verticalScrollBar();
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size().shrunkBy(
            frameMarginsOf(&w));
        // A window cut by the screen has a form that scrolls.
        QCOMPARE(bar->maximum() > 0, w.height() >= room.height());
        // A turn away from the user, as from 第四級 to 第三級.
        bar->setValue(bar->maximum());
        w.findChild<QPushButton*>(QStringLiteral("Command2"))->setFocus(Qt::OtherFocusReason);
        turnWheel(qualification, 120);
        QCOMPARE(qualification->currentText(), before);
        if (bar->maximum() > 0) QVERIFY(bar->value() < bar->maximum());
        qualification->setFocus(Qt::OtherFocusReason);
        const int scrolled = bar->value();
        turnWheel(qualification, 120);
        QVERIFY(qualification->currentText() != before);
        QCOMPARE(bar->value(), scrolled);
    }

    // First start centred on the screen; moved, closed and started again
    // three times, it comes back where it was, frame and all, and does not
    // creep from start to start.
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
        QPoint placed, cameBack;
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
                QTRY_VERIFY2(
                    near(w.frameGeometry().topLeft(), placed, placeTolerance(thisScreen())),
                    qPrintable(describe(w.frameGeometry())));
            } else {
                QVERIFY2(near(frame.topLeft(), placed, placeTolerance(thisScreen())),
                         qPrintable(describe(frame)));
                if (start > 1) QCOMPARE(frame.topLeft(), cameBack);
                cameBack = frame.topLeft();
            }
            QVERIFY(w.close());
        }
    }
};

// Each screen of the table in a process of its own, since the scale is
// fixed when the program starts; the arguments go to each run.
int runEveryScreen(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList failed;
    for (const ScreenCase& c : kScreens) {
        std::printf("=== %d×%d at %d %% ===\n", c.width, c.height, c.scalePercent);
        std::fflush(stdout);
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HARUNIRE_SCREEN"), caseName(c));
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
        if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit ||
            run.exitCode() != 0)
            failed << caseName(c);
    }
    if (!failed.isEmpty())
        std::printf("failed on: %s\n", qPrintable(failed.join(QLatin1Char(' '))));
    return failed.isEmpty() ? 0 : 1;
}

// The program's windows on one screen at one scale.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("HARUNIRE_SCREEN")) return runEveryScreen(argc, argv);
    const ScreenCase c = thisScreen();
    QTemporaryDir dir;
    const QString config = QDir(dir.path()).filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(QStringLiteral("{\"screens\":[{\"name\":\"small\",\"x\":0,\"y\":0,\"width\":%1,"
                           "\"height\":%2,\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
                .arg(c.width)
                .arg(c.height)
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", QByteArray::number(c.scalePercent / 100.0));
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_smallScreen.moc"
