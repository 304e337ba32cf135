// Printing through a real spooler: the preview's print step sends exactly one
// job of one page on the printer's paper, showing the document, to the CUPS
// queue "HarunirePDF" (scripts/cups-setup.sh makes it; cups-pdf writes each
// job as a PDF). Other programs may print to the same queue meanwhile: the
// test looks only at the job numbered after its own click.
#include "output/PrintRun.h"
#include "print/Catalog.h"
#include "print/PageSurface.h"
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
#include <QStandardPaths>
#include <QTemporaryDir>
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

// The highest job number the queue has given (waiting or done); 0 for none.
int lastJob() {
    const QString jobs = run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"),
                                                       QStringLiteral("-o"), kQueue});
    int last = 0;
    const QRegularExpression id(QStringLiteral("^%1-(\\d+)\\s").arg(kQueue),
                                QRegularExpression::MultilineOption);
    for (auto it = id.globalMatch(jobs); it.hasNext();) last = std::max(last, it.next().captured(1).toInt());
    return last;
}

// cups-pdf names a job's file after its title, each byte outside ASCII as
// three octal digits and "_", then "-job_<number>.pdf". The first character
// of the document's caption tells our files from those of other documents.
QString titlePrefix(int document) {
    const QByteArray title = QByteArray(catalog()[document].caption).left(3);
    QString prefix;
    for (char c : title) prefix += QString::asprintf("%03o_", unsigned(static_cast<unsigned char>(c)));
    return prefix;
}

// The files of the jobs numbered after `after` up to `upTo` with the title
// of `document`.
QStringList jobFiles(const QString& folder, int after, int upTo, int document) {
    QStringList files;
    const QRegularExpression job(QStringLiteral("-job_(\\d+)\\.pdf$"));
    for (const QString& f : pdfsIn(folder)) {
        const auto m = job.match(f);
        const int id = m.hasMatch() ? m.captured(1).toInt() : 0;
        if (id > after && id <= upTo && f.startsWith(titlePrefix(document))) files << f;
    }
    return files;
}

// Page 1 of a PDF in grey at `dpi`, as poppler draws it.
QImage rasterize(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                     QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".pgm"));
}

bool inkAt(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 160;
}

// Inked pixels of `a`, and how many of them have ink within a pixel in `b`.
std::pair<int, int> inkCover(const QImage& a, const QImage& b) {
    int ink = 0, covered = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!inkAt(a, x, y)) continue;
            ++ink;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = inkAt(b, x + dx, y + dy);
            covered += near;
        }
    return {ink, covered};
}

// On CI the queue and the tools are installed: missing, they fail the test.
// Elsewhere a machine without a print spooler skips it.
#define REQUIRE_ON_CI(condition, message)                                   \
    do {                                                                    \
        if (!(condition)) {                                                 \
            if (qEnvironmentVariableIsSet("CI")) QFAIL(message);            \
            QSKIP(message);                                                 \
        }                                                                   \
    } while (false)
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
        installFontSubstitutions();  // the program's font faces, as the program installs them
        int status = 0;
        const QString sched = run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &status);
        REQUIRE_ON_CI(status == 0 && sched.contains(QStringLiteral("is running")),
                      "no CUPS scheduler reachable (run scripts/cups-setup.sh)");
        REQUIRE_ON_CI(!QPrinterInfo::printerInfo(kQueue).isNull(),
                      "the CUPS queue HarunirePDF is missing (run scripts/cups-setup.sh)");
        for (const char* tool : {"pdfinfo", "pdftoppm"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     qPrintable(QStringLiteral("%1 (poppler-utils) is missing").arg(QLatin1String(tool))));
        st_.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        st_.DataClear();
        QVERIFY(st_.DataRead(QDir(st_.dataDir).filePath(QStringLiteral("sample.md4"))));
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

    void printStepSendsOneJobOfOnePageShowingTheDocument() {
        messages_.clear();
        constexpr int kDocument = 0;
        const int lastBefore = lastJob();
        frmView* v = openOn(kDocument);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), kQueue);
        QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(QLatin1Char('|'))));
        // The job is queued when the click returns.
        const int lastAfter = lastJob();
        QVERIFY2(lastAfter > lastBefore, "no job reached the queue");

        QTRY_VERIFY_WITH_TIMEOUT(!jobFiles(out_, lastBefore, lastAfter, kDocument).isEmpty(), 60000);
        QTest::qWait(1500);  // a second job of ours, if any, would show up by now
        const QStringList files = jobFiles(out_, lastBefore, lastAfter, kDocument);
        QVERIFY2(files.size() == 1, qPrintable(files.join(QLatin1Char(' '))));
        const QString pdf = QDir(out_).filePath(files.first());

        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
        QVERIFY2(m.hasMatch(), qPrintable(info));
        const QSizeF paper = CurrentPrinter::pageTwips() / 20.0;  // points
        QVERIFY(std::abs(m.captured(1).toDouble() - paper.width()) < 2);
        QVERIFY(std::abs(m.captured(2).toDouble() - paper.height()) < 2);
        // The page carries the document. The spooler's PDF keeps no text (its
        // fonts become drawings), so the page is compared as an image with the
        // same print run written straight to a PDF file on the same paper.
        QTemporaryDir dir;
        const QString direct = dir.filePath(QStringLiteral("direct.pdf"));
        QPrinter reference(QPrinter::HighResolution);
        reference.setOutputFormat(QPrinter::PdfFormat);
        reference.setOutputFileName(direct);
        reference.setPageLayout(CurrentPrinter::printer().pageLayout());
        reference.setFullPage(CurrentPrinter::printer().fullPage());
        QCOMPARE(PrintRun(reference).print(kDocument, st_, pv_), PrintRun::Result::Printed);
        const QImage expected = rasterize(direct, 50), printed = rasterize(pdf, 50);
        QVERIFY(!expected.isNull() && !printed.isNull());
        QCOMPARE(printed.size(), expected.size());
        const auto [ink, shown] = inkCover(expected, printed);
        const auto [printedInk, drawn] = inkCover(printed, expected);
        const QString counts = QStringLiteral("document ink %1, printed %2 of it; printed ink %3, %4 of it drawn")
                                   .arg(ink).arg(shown).arg(printedInk).arg(drawn);
        QVERIFY2(ink > 2000, qPrintable(counts));
        QVERIFY2(shown >= ink * 9 / 10, qPrintable(counts));
        QVERIFY2(drawn >= printedInk * 9 / 10, qPrintable(counts));
        QFile::remove(pdf);
    }

    void aRefusedJobIsReported() {
        messages_.clear();
        int status = 0;
        run(QStringLiteral("cupsreject"), {kQueue}, &status);
        REQUIRE_ON_CI(status == 0, "cannot make the queue refuse jobs here");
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
