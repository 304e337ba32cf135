#pragma once
// One print job drawn and sent on a thread of its own: a print server that
// answers the questions about its printers and then takes the job without
// ever answering must not freeze the windows. The thread holds everything
// it touches: copies of the station and print values, and a printer of its
// own, made there from the current printer's name, options and layout (the
// program's printer stays the window thread's). The window asks the job how
// far it got; nothing ever waits for the thread, not even the program's end.
//
// Two limits: making the printer is a question to the server (kAnswerMs);
// a job still asking then is given up before anything is sent. Drawing and
// sending may take up to kJobMs; a job past it is left to go on alone: it
// may still reach the printer, and it is never sent again.

#include "output/PrintRun.h"
#include "print-ui/CurrentPrinter.h"

#include <QElapsedTimer>
#include <QPageLayout>
#include <QString>

#include <atomic>
#include <memory>

namespace harunire {

struct AppState;
struct PrintValues;

class PrintJob {
public:
    // How long drawing and sending one document may take.
    static constexpr int kJobMs = 30000;

    enum class Stage {
        Asking,   // the thread makes its printer (asks the server)
        Sending,  // drawing, ending the job, waiting for the spooler
        Ended,    // result() says how
        GivenUp,  // given up while asking: nothing was or will be sent
    };

    // Starts document `number` on the printer named `printerName`, with
    // `options` and the page layout `layout` the printer's properties set.
    static std::shared_ptr<PrintJob> start(const QString& printerName,
                                           const PrinterOptions& options, const QPageLayout& layout,
                                           int number, const AppState& state,
                                           const PrintValues& print);

    Stage stage() const { return Stage(stage_.load()); }
    // Valid once the stage is Ended.
    PrintRun::Result result() const { return PrintRun::Result(result_.load()); }
    // Milliseconds since the job started.
    qint64 elapsed() const { return started_.elapsed(); }
    int document() const { return document_; }
    // The printer's device name; empty when there was none.
    const QString& printerName() const { return printerName_; }
    // True when the job is still on its way (asking or sending).
    bool going() const;
    // Gives the job up if it is still asking; true when it did (nothing will
    // be sent).
    bool giveUp();

private:
    PrintJob() = default;
    std::atomic<int> stage_{int(Stage::Asking)};
    std::atomic<int> result_{int(PrintRun::Result::CannotOpen)};
    QElapsedTimer started_;
    int document_ = -1;
    QString printerName_;
};

}  // namespace harunire
