// Printing through a real spooler: the preview's print step sends exactly one
// job of one page on the document's own paper to the CUPS queue "HarunirePDF"
// (scripts/cups-setup.sh makes it; cups-pdf writes each job as a PDF). Other
// programs may print to the queue meanwhile: a job is known by its title.
// Between the program and the spooler a server that holds the job shows the
// window free while the job waits, and the job printed once when it goes.
#include "documents/Catalog.h"
#include "gui/JobHoldingServer.h"
#include "gui/ScriptedPrompts.h"
#include "output/PdfExport.h"
#include "print-ui/CurrentPrinter.h"
#include "print-ui/frmView.h"
#include "print/PageSurface.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cctype>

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

// The start of the file name cups-pdf gives a job titled `title`: each byte
// outside plain ASCII letters and digits as its octal value and "_".
QString cupsPdfPrefix(const QString& title) {
    QString prefix;
    for (const char c : title.toUtf8().left(12)) {
        const auto b = static_cast<unsigned char>(c);
        prefix += std::isalnum(b) ? QString(QLatin1Char(char(b)))
                                  : QString::number(b, 8) + QLatin1Char('_');
    }
    return prefix;
}

// Paper size in points of a cups-pdf file, empty when unreadable; waits a
// while for a file still being written.
QSizeF pdfPageSize(const QString& path, QString* info) {
    const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    QRegularExpressionMatch m;
    (void)QTest::qWaitFor(
        [&] {
            *info = run(QStringLiteral("pdfinfo"), {path});
            m = size.match(*info);
            return m.hasMatch();
        },
        20000);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// A PDF's first page as a grey image at 20 dpi, null when it cannot be read.
QImage pageImage(const QString& pdf, const QString& folder) {
    const QString stem = QDir(folder).filePath(QStringLiteral("page"));
    QFile::remove(stem + QStringLiteral(".png"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-gray"),
         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// Mean grey difference of two pages, blurred so that a pixel's shift or a
// font's hinting does not count; 255 when their sizes differ by more than a
// pixel.
double difference(const QImage& a, const QImage& b) {
    if (a.isNull() || std::abs(a.width() - b.width()) > 1 || std::abs(a.height() - b.height()) > 1)
        return 255;
    const QSize small = a.size() / 6;
    const QImage x = a.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int r = 0; r < small.height(); ++r)
        for (int c = 0; c < small.width(); ++c)
            sum += std::abs(x.constScanLine(r)[c] - y.constScanLine(r)[c]);
    return sum / (small.width() * small.height());
}
// On CI the queue and the tools are installed: missing, they fail the test.
// Elsewhere a machine without a print spooler skips it.
#define REQUIRE_ON_CI(condition, message)                        \
    do {                                                         \
        if (!(condition)) {                                      \
            if (qEnvironmentVariableIsSet("CI")) QFAIL(message); \
            QSKIP(message);                                      \
        }                                                        \
    } while (false)
}  // namespace

class TestSpooler : public QObject {
    Q_OBJECT
    AppState st_;
    PrintValues pv_;
    CurrentPrinter printer_;
    ScriptedPrompts prompts_;
    QStringList& messages_ = prompts_.messages;
    QString out_;

    frmView* openOn(int document) {
        pv_.selection.fill(0);
        pv_.selection[document] = 1;
        return frmView::showSelection(st_, pv_, printer_, nullptr);
    }
    // Presses 印　刷 and waits for the job's end: whether it went to the queue.
    static bool printed(frmView* v) {
        QSignalSpy ended(v, &frmView::printEnded);
        if (!v->PrintSel() || !ended.wait(60000)) return false;
        return ended.first().at(0).toBool();
    }

private slots:
    void initTestCase() {
        installFontSubstitutions();  // the program's font faces, as the program installs them
        int status = 0;
        const QString sched = run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &status);
        REQUIRE_ON_CI(status == 0 && sched.contains(QStringLiteral("is running")),
                      "no CUPS scheduler reachable (run scripts/cups-setup.sh)");
        REQUIRE_ON_CI(!QPrinterInfo::printerInfo(kQueue).isNull(),
                      "the CUPS queue HarunirePDF is missing (run scripts/cups-setup.sh)");
        for (const char* tool : {"pdfinfo", "pdftoppm"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     qPrintable(
                         QStringLiteral("%1 (poppler-utils) is missing").arg(QLatin1String(tool))));
        out_ = outputFolder();
        QVERIFY2(QDir(out_).exists(), qPrintable(out_));
        QVERIFY(printer_.select(kQueue));
        QPrinter& p = *printer_.printer();
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
    }

    void cleanup() {
        qunsetenv("CUPS_SERVER");
        if (frmView* v = frmView::openWindow()) v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        run(QStringLiteral("cupsaccept"), {kQueue});
    }

    // The files of jobs titled like catalog document `document` that were not
    // in `before`, waiting up to a minute for the first.
    QStringList newJobsOf(int document, const QStringList& before) {
        const QString prefix = cupsPdfPrefix(QString::fromUtf8(catalog()[document].caption));
        const auto added = [&] {
            QStringList now;
            for (const QString& f : pdfsIn(out_))
                if (f.startsWith(prefix) && !before.contains(f)) now << f;
            return now;
        };
        (void)QTest::qWaitFor([&] { return !added().isEmpty(); }, 60000);
        return added();
    }

    void printStepSendsOneJobOfOnePage() {
        messages_.clear();
        const QStringList before = pdfsIn(out_);
        frmView* v = openOn(0);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), QStringLiteral("免許（開局）申請書 (1/1) - ") + kQueue);
        QSignalSpy ended(v, &frmView::printEnded);
        QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(ended.wait(60000));
        QCOMPARE(ended.first().at(0).toBool(), true);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(QLatin1Char('|'))));
        // The status bar says where the job went.
        const QString said =
            v->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage();
        QVERIFY2(said.endsWith(QStringLiteral("「免許（開局）申請書」をプリンタ「") + kQueue +
                               QStringLiteral("」の印刷待ちに送りました。")),
                 qPrintable(said));

        QStringList added = newJobsOf(0, before);
        QVERIFY(!added.isEmpty());
        QTest::qWait(1500);  // a second job, if any, would show up by now
        added = newJobsOf(0, before);
        QCOMPARE(added.size(), 1);

        QString info;
        const QSizeF paper = pdfPageSize(QDir(out_).filePath(added.first()), &info);
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        QVERIFY2(std::abs(paper.width() - 595.3) < 2 && std::abs(paper.height() - 841.9) < 2,
                 qPrintable(info));
        QFile::remove(QDir(out_).filePath(added.first()));
    }

    // One job after the other, each on its own paper, while the printer was
    // left across: upright A4, A4 across, long envelope No. 3 across. A sheet
    // leaves the printer the way it is fed, upright; a form across is turned
    // on it, whole, as the same form saved as PDF shows it turned.
    void eachDocumentComesOutOnItsOwnPaper() {
        messages_.clear();
        QTemporaryDir tmp;
        QVERIFY(
            st_.DataRead(qEnvironmentVariable("HARUNIRE_DATA") + QStringLiteral("/sample.md4")));
        QPrinter& p = *printer_.printer();
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Landscape);
        const QPageLayout left = p.pageLayout();
        const struct {
            int document;
            QSizeF sheet;  // points, upright
            bool across;
        } jobs[] = {
            {17, {595.3, 841.9}, false}, {34, {595.3, 841.9}, true}, {45, {340.2, 666.1}, true}};
        for (const auto& job : jobs) {
            const QString what = QStringLiteral("document %1").arg(job.document);
            const QStringList before = pdfsIn(out_);
            frmView* v = openOn(job.document);
            QVERIFY(printed(v));
            v->close();
            QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(QLatin1Char('|'))));
            const QStringList added = newJobsOf(job.document, before);
            QVERIFY2(!added.isEmpty(), qPrintable(what));
            const QString printed = QDir(out_).filePath(added.first());
            QString info;
            const QSizeF sheet = pdfPageSize(printed, &info);
            QVERIFY2(std::abs(sheet.width() - job.sheet.width()) < 2 &&
                         std::abs(sheet.height() - job.sheet.height()) < 2,
                     qPrintable(what + QLatin1Char(' ') + info));

            const QString saved = tmp.filePath(QStringLiteral("saved.pdf"));
            QVERIFY(exportPdf(saved, {job.document}, st_, pv_));
            const QImage form = pageImage(saved, tmp.path());
            const QImage sheetImage = pageImage(printed, tmp.path());
            // The form as saved, turned a quarter either way (which way is the
            // printer's choice) for a form across. It must fit the sheet better
            // than an empty sheet does and better than the form turned the
            // other way (upside down for an upright form, by half as much).
            double d[4];
            for (int q = 0; q < 4; ++q)
                d[q] = difference(sheetImage, form.transformed(QTransform().rotate(90 * q)));
            QImage empty(sheetImage.size(), sheetImage.format());
            empty.fill(Qt::white);
            const double blank = difference(sheetImage, empty);
            const double match = job.across ? std::min(d[1], d[3]) : d[0];
            const bool fits = match < 8 && match < blank &&
                              (job.across ? match < std::max(d[1], d[3]) : match * 2 < d[2]);
            QVERIFY2(fits, qPrintable(QStringLiteral("%1: %2 %3 %4 %5, empty %6")
                                          .arg(what)
                                          .arg(d[0])
                                          .arg(d[1])
                                          .arg(d[2])
                                          .arg(d[3])
                                          .arg(blank)));
            QFile::remove(printed);
            // The printer keeps what its properties set.
            QCOMPARE(p.pageLayout().orientation(), left.orientation());
            QVERIFY(p.pageLayout().pageSize().isEquivalentTo(left.pageSize()));
        }
        p.setPageOrientation(QPageLayout::Portrait);
    }

    void aRefusedJobIsReported() {
        messages_.clear();
        int status = 0;
        run(QStringLiteral("cupsreject"), {kQueue}, &status);
        REQUIRE_ON_CI(status == 0, "cannot make the queue refuse jobs here");
        frmView* v = openOn(8);
        QVERIFY(!printed(v));
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_.first().contains(kQueue));
        // The preview goes on.
        QVERIFY(v->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    }

    // A server that answers the questions about its printers and then
    // holds the job: 印　刷 returns at once and the buttons are off while
    // the job goes; at the wait's end the status bar and a box say that the
    // job may still come, and the window is given back but for 印　刷, which
    // sends nothing while that job is out. Let through, the job is printed,
    // once, and 印　刷 is back.
    void aJobTheServerHoldsIsWaitedForAndPrintedOnce() {
        REQUIRE_ON_CI(JobHoldingServer::schedulerListens(),
                      "the CUPS scheduler takes no connections on localhost:631");
        JobHoldingServer server;
        QVERIFY(server.port() > 0);
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(server.port()));
        messages_.clear();
        const QStringList before = pdfsIn(out_);
        frmView* v = openOn(0);
        v->setJobWait(3000);
        const auto button = [v](const char* name) {
            return v->findChild<QPushButton*>(QString::fromLatin1(name));
        };
        auto* status = v->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        QSignalSpy ended(v, &frmView::printEnded);
        QSignalSpy held(v, &frmView::printHeld);

        QElapsedTimer pressed;
        pressed.start();
        QVERIFY(v->PrintSel());
        QVERIFY2(pressed.elapsed() < 1000, qPrintable(QString::number(pressed.elapsed())));
        for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command5"})
            QVERIFY2(!button(name)->isEnabled(), name);
        QCOMPARE(status->currentMessage(),
                 QStringLiteral("「免許（開局）申請書」を印刷しています…"));

        QVERIFY(held.wait(30000));
        QVERIFY(pressed.elapsed() >= 3000);
        QCOMPARE(server.held(), 1);
        QVERIFY(ended.isEmpty());
        const QString said = status->currentMessage();
        QCOMPARE(said, QStringLiteral("3秒待っても「免許（開局）申請書」の印刷が終わりません。"
                                      "あとで印刷されることがあります。"));
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].startsWith(said + QStringLiteral("\n\nプリントサーバー（")) &&
                     messages_[0].endsWith(
                         QStringLiteral("この印刷が終わるまで「印　刷」は押せません。")),
                 qPrintable(messages_[0]));
        QVERIFY(!button("Command1")->isEnabled());
        for (const char* name : {"Command2", "Command3", "Command5"})
            QVERIFY2(button(name)->isEnabled(), name);
        // Nothing is sent twice.
        QVERIFY(!v->PrintSel());
        QCOMPARE(server.held(), 1);

        server.release();
        QVERIFY(ended.wait(60000));
        QCOMPARE(ended.first().at(0).toBool(), true);
        QVERIFY2(status->currentMessage().endsWith(
                     QStringLiteral("「免許（開局）申請書」をプリンタ「") + kQueue +
                     QStringLiteral("」の印刷待ちに送りました。")),
                 qPrintable(status->currentMessage()));
        QVERIFY(button("Command1")->isEnabled());
        QStringList added = newJobsOf(0, before);
        QVERIFY(!added.isEmpty());
        QTest::qWait(1500);  // a second job, if any, would show up by now
        added = newJobsOf(0, before);
        QCOMPARE(added.size(), 1);
        QFile::remove(QDir(out_).filePath(added.first()));
        QCOMPARE(messages_.size(), 1);
    }
};

QTEST_MAIN(TestSpooler)
#include "test_spooler.moc"
