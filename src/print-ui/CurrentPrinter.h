#pragma once
// The program's printer: the system default at start, then the one chosen in
// the print dialog until the program ends. The main window owns it and hands
// it to the print dialog and the preview; print jobs and the measures of
// HalfWidthCount use it. Each job takes its paper and orientation from the
// document; the options the user sets in the print dialog's properties (see
// PrinterOptions) are kept for each printer by name.
// Everything that asks the print server (the printers there are, a
// printer's particulars) is asked off the window's thread with a time-out
// (PrintServer.h): a server that does not answer leaves the program without
// a printer, and serverSilence() says so, until it answers again.

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

namespace harunire {

struct AppState;
struct PrintValues;
class PrintJob;

// What the program honours of a printer's properties: the number of copies
// of each job and colour or grey printing. Everything else (paper tray,
// quality, duplex) is the printer's own setting in the system.
struct PrinterOptions {
    int copies = 1;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    friend bool operator==(const PrinterOptions&, const PrinterOptions&) = default;
};
inline constexpr int kMaxCopies = 99;

class CurrentPrinter {
public:
    CurrentPrinter();
    ~CurrentPrinter();
    CurrentPrinter(const CurrentPrinter&) = delete;
    CurrentPrinter& operator=(const CurrentPrinter&) = delete;

    // The printer, found when first asked for (one that prints nowhere when
    // none is installed); null while the server has not answered, since even
    // making a printer asks it.
    QPrinter* printer();
    // Device name; empty when no printer is installed or the server did not
    // answer.
    QString name();
    bool installed();
    // The installed printers by device name, asked of the server anew.
    QStringList installedNames();
    // Makes the installed printer of that name current, with the options
    // last set for it. False for an unknown name, or when the server did
    // not answer.
    bool select(const QString& deviceName);
    // Asks whether the server answers now (before a print job).
    bool reachServer();
    // Empty when the server answered its last question; else what to tell
    // the user (printServer::silenceText()).
    QString serverSilence() const { return silence_; }
    // The options of the current printer; setting them keeps them for it.
    PrinterOptions options();
    void setOptions(const PrinterOptions& options);
    // The device HalfWidthCount measures on: the printer, or null when there
    // is none (a reference surface is used then). It never asks the server
    // again after it went silent: an editor must not wait at every key.
    const QPaintDevice* measureDevice();

    // Starts document `number` as a print job on the current printer, drawn
    // and sent on a thread of its own (PrintJob.h).
    std::shared_ptr<PrintJob> startJob(int number, const AppState& state, const PrintValues& print);
    // The last job started, or null. While it is on its way no other is
    // started: a job given up waiting for may still arrive, and nothing is
    // printed twice.
    const std::shared_ptr<PrintJob>& lastJob() const { return job_; }
    bool jobGoing() const;

private:
    // Finds the printer (the default, else the first installed) when none
    // was found yet; false when the server did not answer. Once it went
    // silent, only asking for the printers again asks it again.
    bool find();
    void apply(const PrinterOptions& options);
    void answered(bool yes);

    std::shared_ptr<QPrinter> printer_;  // the server's answer, once it answered
    QString silence_;
    std::map<QString, PrinterOptions> options_;
    std::shared_ptr<PrintJob> job_;
};

}  // namespace harunire
