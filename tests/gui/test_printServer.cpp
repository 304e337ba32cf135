// A print server that takes the connection and never answers (a listening
// socket nobody reads): every question to it ends after the time-out while
// the windows go on (a timer keeps firing), the print dialog opens without
// printers and says which server did not answer, and the preview's 印　刷
// says so in its status bar instead of holding the window in the job.
#include "gui/ScriptedPrompts.h"
#include "print-ui/CurrentPrinter.h"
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
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <chrono>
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
};

QTEST_MAIN(TestPrintServer)
#include "test_printServer.moc"
