// The program's set-up before its first window (setUpApplication): the main
// window comes up without any image decoder plugin loaded, and its menu
// bar's overflow button shows Qt's own arrows all the same.
#include "shell/ProgramStart.h"
#include "shell/frmMain.h"
#include "station-data/AppState.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace harunire;

namespace {
// The image decoder plugins loaded into the process so far.
QStringList loadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(no /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/")) plugins << QString::fromLocal8Bit(line);
    return plugins;
}
}  // namespace

class TestProgramStart : public QObject {
    Q_OBJECT
private slots:
    void theFirstWindowNeedsNoImageDecoder();
};

void TestProgramStart::theFirstWindowNeedsNoImageDecoder() {
    setUpApplication();
    QTemporaryDir dir;
    AppState state;
    state.dataDir = dir.path();
    frmMain w(state);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(loadedImagePlugins(), QStringList());

    // The overflow button's arrows, at each size, are those of Qt's style.
    auto* overflow = w.menuBar()->findChild<QToolButton*>();
    QVERIFY(overflow);
    const QIcon shown = overflow->icon();
    const auto* program = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(program);
    const std::unique_ptr<QStyle> qt(QStyleFactory::create(program->baseStyle()->name()));
    QVERIFY(qt);
    const QIcon own = qt->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QVERIFY(!own.availableSizes().isEmpty());
    QCOMPARE(shown.availableSizes(), own.availableSizes());
    for (const QSize& size : own.availableSizes())
        QCOMPARE(shown.pixmap(size).toImage(), own.pixmap(size).toImage());
}

QTEST_MAIN(TestProgramStart)
#include "test_programStart.moc"
