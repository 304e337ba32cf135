// Printing through a real spooler: the preview's print step sends exactly one
// job of one page on the printer's paper to the CUPS queue "HarunirePDF"
// (scripts/cups-setup.sh makes it; cups-pdf writes each job as a PDF).
#include "print-ui/frmPrint.h"
#include "print-ui/frmView.h"
#include "gui/ScriptedPrompts.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace harunire;

namespace {
const QString kQueue = QStringLiteral("HarunirePDF");

QString run(const QString& program, const QStringList& args, int* status = nullptr) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) {
        if (status) *status = -1;
        return {};
    }
    if (status) *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Where cups-pdf puts the jobs of the queue.
QString outputFolder() {
    QFile conf(QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(kQueue));
    if (conf.open(QIODevice::ReadOnly))
        for (const QByteArray& line : conf.readAll().split('\n'))
            if (line.startsWith("Out ")) return QString::fromLocal8Bit(line.mid(4).trimmed());
    return QStringLiteral("/var/spool/cups-pdf/%1").arg(kQueue);
}

QStringList pdfsIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

int jobCount() {
    return int(run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"),
                                              QStringLiteral("-o"), kQueue})
                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   .size());
}
}  // namespace

class TestSpooler : public QObject {
    Q_OBJECT
    AppState st_;
    PrintValues pv_;
    ScriptedPrompts prompts_;
    QStringList& messages_ = prompts_.messages;
    QString out_;

    frmView* openOn(int document) {
        pv_.selection.fill(0);
        pv_.selection[document] = 1;
        return frmView::showSelection(st_, pv_, nullptr);
    }

private slots:
    void initTestCase() {
        int status = 0;
        const QString sched = run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &status);
        if (status != 0 || !sched.contains(QStringLiteral("is running")))
            QSKIP("no CUPS scheduler reachable (run scripts/cups-setup.sh)");
        if (QPrinterInfo::printerInfo(kQueue).isNull())
            QSKIP("the CUPS queue HarunirePDF is missing (run scripts/cups-setup.sh)");
        out_ = outputFolder();
        QVERIFY2(QDir(out_).exists(), qPrintable(out_));
        QVERIFY(CurrentPrinter::select(kQueue));
        QPrinter& p = CurrentPrinter::printer();
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        CurrentPrinter::rememberLayout(kQueue, p.pageLayout());
    }

    void cleanup() {
        if (frmView* v = frmView::openWindow()) v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        run(QStringLiteral("cupsaccept"), {kQueue});
    }

    void printStepSendsOneJobOfOnePage() {
        messages_.clear();
        const QStringList before = pdfsIn(out_);
        const int jobsBefore = jobCount();
        frmView* v = openOn(0);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), kQueue);
        QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(QLatin1Char('|'))));

        QStringList added;
        QTRY_VERIFY_WITH_TIMEOUT(
            (added = [&] {
                 QStringList now = pdfsIn(out_);
                 for (const QString& f : before) now.removeAll(f);
                 return now;
             }())
                .size() >= 1,
            60000);
        QTest::qWait(1500);  // a second job, if any, would show up by now
        QStringList now = pdfsIn(out_);
        for (const QString& f : before) now.removeAll(f);
        QCOMPARE(now.size(), 1);
        QCOMPARE(jobCount() - jobsBefore, 1);

        const QString info = run(QStringLiteral("pdfinfo"), {QDir(out_).filePath(now.first())});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
        QVERIFY2(m.hasMatch(), qPrintable(info));
        const QSizeF paper = CurrentPrinter::pageTwips() / 20.0;  // points
        QVERIFY(std::abs(m.captured(1).toDouble() - paper.width()) < 2);
        QVERIFY(std::abs(m.captured(2).toDouble() - paper.height()) < 2);
        QFile::remove(QDir(out_).filePath(now.first()));
    }

    void aRefusedJobIsReported() {
        messages_.clear();
        int status = 0;
        run(QStringLiteral("cupsreject"), {kQueue}, &status);
        if (status != 0) QSKIP("cannot make the queue refuse jobs here");
        frmView* v = openOn(8);
        QVERIFY(!v->PrintSel());
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_.first().contains(kQueue));
        // The preview goes on.
        QVERIFY(v->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    }
};

QTEST_MAIN(TestSpooler)
#include "test_spooler.moc"
