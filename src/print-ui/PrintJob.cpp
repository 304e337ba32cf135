/*
 * Starts a print job on a detached thread and tracks its stage through an atomic shared by both
 * threads. The thread makes its own printer, then moves the stage from Asking to Sending with a
 * compare-exchange. giveUp() races for the same transition to GivenUp, so exactly one of them
 * wins, and a given-up job sends nothing.
 */
#include "print-ui/PrintJob.h"

#include "print/PrintValues.h"
#include "station-data/AppState.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <thread>

namespace harunire {

std::shared_ptr<PrintJob> PrintJob::start(const QString& printerName, const PrinterOptions& options,
                                          const QPageLayout& layout, int number,
                                          const AppState& state, const PrintValues& print) {
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<PrintJob> job(new PrintJob);
    job->document_ = number;
    job->printerName_ = printerName;
    job->started_.start();
    // The thread's own copies; the callbacks belong to the windows.
    AppState st = state;
    // The callbacks are cleared in the copy, so the thread never calls into the windows.
    st.onDestinationsMissing = nullptr;
    st.onDestinationsUnreadable = nullptr;
    st.onRulesMessage = nullptr;
    st.onRulesUnreadable = nullptr;
    std::thread([job, printerName, options, layout, number, st = std::move(st), pv = print] {
        std::unique_ptr<QPrinter> printer;
        if (!printerName.isEmpty()) {
            const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
            if (!info.isNull()) {
                printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
                printer->setCopyCount(options.copies);
                printer->setColorMode(options.colorMode);
                printer->setPageLayout(layout);
            }
        }
        // Past here the job is sent, unless it was given up meanwhile.
        int asking = int(Stage::Asking);
        // The race was lost: giveUp() already set GivenUp, so the thread ends without printing.
        if (!job->stage_.compare_exchange_strong(asking, int(Stage::Sending))) return;
        const PrintRun::Result result =
            printer ? PrintRun(*printer).print(number, st, pv) : PrintRun::Result::CannotOpen;
        // The result is stored before Ended, so a reader that sees Ended reads the final result.
        job->result_.store(int(result));
        job->stage_.store(int(Stage::Ended));
    }).detach();
    return job;
}

bool PrintJob::going() const {
    const Stage s = stage();
    return s == Stage::Asking || s == Stage::Sending;
}

bool PrintJob::giveUp() {
    int asking = int(Stage::Asking);
    return stage_.compare_exchange_strong(asking, int(Stage::GivenUp));
}

}  // namespace harunire
