// A print server that takes the connection and never answers (a listening
// socket nobody reads): every question to it ends after the time-out while
// the windows go on (a timer keeps firing), the print dialog opens without
// printers and says which server did not answer, and the preview's 印　刷
// says so in its status bar instead of holding the window in the job. A job
// left waiting for it keeps neither the window nor the program's end.
#include "gui/ScriptedPrompts.h"
#include "print-ui/CurrentPrinter.h"
#include "print-ui/PrintJob.h"
#include "print-ui/PrintServer.h"
#include "print-ui/frmPrint.h"
#include "print-ui/frmView.h"
#include "print/PageSurface.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace harunire;

namespace {

// Counts the ticks of a timer of the window's thread while it lives: a
// frozen window counts none.
class Ticks {
public:
    Ticks() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { ++count_; });
        timer_.start(50);
    }
    int count() const { return count_; }

private:
    QTimer timer_;
    int count_ = 0;
};

// A socket on a loopback port that listens and is never read: the kernel
// takes the connections, nobody answers.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&at), size) != 0 ||
            ::listen(fd_, 64) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size) != 0)
            return;
        port_ = ntohs(at.sin_port);
    }
    ~SilentServer() {
        if (fd_ >= 0) ::close(fd_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A question that takes `ms` and what it took the window to be told.
struct Waited {
    qint64 ms;
    int ticks;
};
template <typename Do>
Waited timed(Do&& what) {
    Ticks ticks;
    QElapsedTimer t;
    t.start();
    what();
    return {t.elapsed(), ticks.count()};
}

// What a silent server's question is allowed: its time-out and a little.
bool withinTheTimeOut(const Waited& w) {
    return w.ms >= printServer::kAnswerMs - 100 && w.ms < printServer::kAnswerMs + 2000;
}

// The queue scripts/cups-setup.sh makes on the machine's own scheduler.
const QString kQueue = QStringLiteral("HarunirePDF");

// A printer of the machine's scheduler, found before the print server
// named in CUPS_SERVER went silent: each question is asked on a thread of
// its own, which reads CUPS_SERVER when it first asks. (This thread has
// asked the silent server already: it must not ask itself.)
bool selectLocalQueue(CurrentPrinter& printer) {
    const QByteArray silent = qgetenv("CUPS_SERVER");
    qunsetenv("CUPS_SERVER");
    const bool found = printer.select(kQueue);
    qputenv("CUPS_SERVER", silent);
    return found;
}

// On CI the queue is installed: missing, it fails the test. Elsewhere a
// machine without a print spooler skips it.
#define REQUIRE_ON_CI(condition, message)                        \
    do {                                                         \
        if (!(condition)) {                                      \
            if (qEnvironmentVariableIsSet("CI")) QFAIL(message); \
            QSKIP(message);                                      \
        }                                                        \
    } while (false)

// The program's end with a print job stuck on the silent server (run as a
// process of its own by programEndsWithAJobStuck): prints the preview's
// status bar and ends as the program does, its windows and objects going.
int endWithAJobStuck(int argc, char** argv) {
    QApplication app(argc, argv);
    installFontSubstitutions();
    ScriptedPrompts prompts;
    AppState st;
    st.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
    st.DataClear();
    PrintValues pv;
    pv.selection.fill(0);
    pv.selection[8] = 1;
    CurrentPrinter printer;
    if (!selectLocalQueue(printer)) return 3;
    frmView* v = frmView::showSelection(st, pv, printer, nullptr);
    QSignalSpy ended(v, &frmView::printEnded);
    if (!v->PrintSel() || !ended.wait(printServer::kAnswerMs + 5000)) return 4;
    std::printf(
        "%s\n",
        qPrintable(v->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage()));
    std::fflush(stdout);
    const bool going = printer.jobGoing();
    delete v;
    return going ? 5 : 0;
}

}  // namespace

class TestPrintServer : public QObject {
    Q_OBJECT
    SilentServer silent_;
    QString server_;
    ScriptedPrompts prompts_;

private slots:
    void initTestCase() {
        installFontSubstitutions();
        QVERIFY(silent_.port() > 0);
        server_ = QStringLiteral("127.0.0.1:%1").arg(silent_.port());
        qputenv("CUPS_SERVER", server_.toLatin1());
    }

    // A question's answer within the time-out is taken; one that does not
    // come is given up at the time-out, with the window's events going on.
    void questionsEndAtTheTimeOut() {
        std::optional<int> answer;
        Waited w = timed([&] { answer = printServer::ask<int>([] { return 7; }); });
        QCOMPARE(answer, std::optional<int>(7));
        QVERIFY2(w.ms < 1000, qPrintable(QString::number(w.ms)));
        w = timed([&] {
            answer = printServer::ask<int>([] {
                std::this_thread::sleep_for(std::chrono::seconds(10));
                return 8;
            });
        });
        QCOMPARE(answer, std::nullopt);
        QVERIFY2(withinTheTimeOut(w), qPrintable(QString::number(w.ms)));
        QVERIFY2(w.ticks >= printServer::kAnswerMs / 50 / 2, qPrintable(QString::number(w.ticks)));
    }

    void theServerIsNamed() {
        QCOMPARE(printServer::name(), server_);
        QVERIFY(printServer::silenceText().contains(server_));
        QVERIFY(printServer::silenceText().contains(QStringLiteral("応答しません")));
    }

    // The dialog opens after one time-out, without printers, and says why.
    void printDialogSaysTheServerDoesNotAnswer() {
        AppState st;
        st.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        st.DataClear();
        PrintValues pv;
        CurrentPrinter printer;
        std::unique_ptr<frmPrint> dlg;
        const Waited w = timed([&] { dlg = std::make_unique<frmPrint>(st, pv, printer); });
        QVERIFY2(withinTheTimeOut(w), qPrintable(QString::number(w.ms)));
        QVERIFY2(w.ticks >= printServer::kAnswerMs / 50 / 2, qPrintable(QString::number(w.ticks)));
        QCOMPARE(dlg->findChild<QComboBox*>(QStringLiteral("Combo1"))->count(), 0);
        const auto* note = dlg->findChild<QLabel*>(QStringLiteral("LabelServer"));
        QVERIFY(note && !note->isHidden());
        QVERIFY2(
            note->text().contains(server_) && note->text().contains(QStringLiteral("応答しません")),
            qPrintable(note->text()));
        // Asked for the printer afterwards (an editor's width meter), the
        // program does not wait again.
        const Waited again = timed([&] { (void)printer.measureDevice(); });
        QVERIFY2(again.ms < 500, qPrintable(QString::number(again.ms)));
        QCOMPARE(printer.name(), QString());
    }

    // The preview's 印　刷 asks first, gives up at the time-out and says so
    // in its status bar and a box; nothing is printed.
    void previewPrintSaysTheServerDoesNotAnswer() {
        AppState st;
        st.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        st.DataClear();
        PrintValues pv;
        pv.selection.fill(0);
        pv.selection[0] = 1;
        CurrentPrinter printer;
        frmView* v = frmView::showSelection(st, pv, printer, nullptr);
        QVERIFY(v);
        prompts_.messages.clear();
        const Waited w = timed([&] { QVERIFY(!v->PrintSel()); });
        QVERIFY2(withinTheTimeOut(w), qPrintable(QString::number(w.ms)));
        const auto* status = v->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        QVERIFY(status);
        QVERIFY2(status->currentMessage().contains(server_) &&
                     status->currentMessage().contains(QStringLiteral("印刷できませんでした")),
                 qPrintable(status->currentMessage()));
        QCOMPARE(prompts_.messages, QStringList{status->currentMessage()});
        // The buttons are back for the user.
        QVERIFY(v->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
        v->close();
    }

    // A printer found while the server answered, then the server silent:
    // the job asks it for its printer on its own thread. 印　刷 returns at
    // once, the preview's buttons are off while the job asks, and at the
    // time-out the job is given up (nothing is sent, then or later) and the
    // status bar and a box say why.
    void aJobThatGetsNoAnswerIsGivenUp() {
        AppState st;
        st.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        st.DataClear();
        PrintValues pv;
        pv.selection.fill(0);
        pv.selection[8] = 1;
        CurrentPrinter printer;
        REQUIRE_ON_CI(selectLocalQueue(printer),
                      "the CUPS queue HarunirePDF is missing (run scripts/cups-setup.sh)");
        frmView* v = frmView::showSelection(st, pv, printer, nullptr);
        QVERIFY(v);
        const auto button = [v](const char* name) {
            return v->findChild<QPushButton*>(QString::fromLatin1(name));
        };
        QSignalSpy ended(v, &frmView::printEnded);
        prompts_.messages.clear();
        const Waited pressed = timed([&] { QVERIFY(v->PrintSel()); });
        QVERIFY2(pressed.ms < 1000, qPrintable(QString::number(pressed.ms)));
        for (const char* name : {"Command1", "Command2", "Command3"})
            QVERIFY2(!button(name)->isEnabled(), name);
        QVERIFY(printer.jobGoing());

        const Waited w = timed([&] { QVERIFY(ended.wait(printServer::kAnswerMs + 5000)); });
        QVERIFY2(w.ms + pressed.ms >= printServer::kAnswerMs - 100 &&
                     w.ms < printServer::kAnswerMs + 2000,
                 qPrintable(QString::number(w.ms)));
        QVERIFY2(w.ticks >= printServer::kAnswerMs / 50 / 2, qPrintable(QString::number(w.ticks)));
        QCOMPARE(ended.takeFirst().at(0).toBool(), false);
        QVERIFY(!printer.jobGoing());
        QCOMPARE(printer.lastJob()->stage(), PrintJob::Stage::GivenUp);
        const QString said =
            v->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage();
        QVERIFY2(said.contains(server_) && said.endsWith(QStringLiteral("印刷できませんでした。")),
                 qPrintable(said));
        QCOMPARE(prompts_.messages, QStringList{said});
        for (const char* name : {"Command1", "Command2", "Command3"})
            QVERIFY2(button(name)->isEnabled(), name);
        v->close();
    }

    // The program ends at once with a job that still waits for the silent
    // server: nothing waits for the job's thread.
    void programEndsWithAJobStuck() {
        {
            CurrentPrinter probe;
            REQUIRE_ON_CI(selectLocalQueue(probe),
                          "the CUPS queue HarunirePDF is missing (run scripts/cups-setup.sh)");
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer t;
        t.start();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--end-with-a-job-stuck")});
        const bool ended = child.waitForFinished(printServer::kAnswerMs + 15000);
        if (!ended) child.kill();
        QVERIFY2(ended, "the program did not end");
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, qPrintable(QString::number(child.exitCode()) + out));
        QVERIFY2(out.contains(QStringLiteral("印刷できませんでした")), qPrintable(out));
        // Its start and the time-out; its end takes no time of its own.
        QVERIFY2(t.elapsed() < printServer::kAnswerMs + 8000,
                 qPrintable(QString::number(t.elapsed())));
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--end-with-a-job-stuck")
        return endWithAJobStuck(argc, argv);
    QApplication app(argc, argv);
    TestPrintServer test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_printServer.moc"
