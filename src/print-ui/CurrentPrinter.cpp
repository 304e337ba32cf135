/*
 * Keeps the program's one printer and the options set for each printer name, asking the print
 * server only through printServer::ask. answered() sets silence_ from every question's outcome.
 * Once silence_ is set, find() stops asking, and only installedNames() or select() ask again and
 * can clear it. apply() pushes the stored copies and colour mode onto each newly made printer, and
 * job_ keeps the last job started.
 */
#include "print-ui/CurrentPrinter.h"

#include "print-ui/PrintJob.h"
#include "print-ui/PrintServer.h"

#include <QPrinterInfo>
#include <algorithm>

namespace harunire {

namespace {

// Made on the asking thread: the printer's particulars come from the server.
std::shared_ptr<QPrinter> printerOf(const QPrinterInfo& info) {
    return std::make_shared<QPrinter>(info, QPrinter::HighResolution);
}

}  // namespace

CurrentPrinter::CurrentPrinter() = default;
CurrentPrinter::~CurrentPrinter() = default;

void CurrentPrinter::answered(bool yes) { silence_ = yes ? QString() : printServer::silenceText(); }

bool CurrentPrinter::find() {
    if (printer_) return true;
    // After a silence, find() does not ask again, so printer(), name() and measureDevice() return
    // at once instead of waiting out the time-out.
    if (!silence_.isEmpty()) return false;
    const auto found = printServer::ask<std::shared_ptr<QPrinter>>([] {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // With no default, the first installed printer is taken; with none at all, the info stays
        // null and a printer is still made from it.
        if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
            info = QPrinterInfo::availablePrinters().first();
        return printerOf(info);
    });
    answered(found.has_value());
    if (!found) return false;
    printer_ = *found;
    apply(PrinterOptions{});
    return true;
}

QPrinter* CurrentPrinter::printer() {
    find();
    return printer_.get();
}

QString CurrentPrinter::name() {
    const QPrinter* p = printer();
    return p && p->outputFormat() == QPrinter::NativeFormat ? p->printerName() : QString();
}

bool CurrentPrinter::installed() { return !name().isEmpty(); }

QStringList CurrentPrinter::installedNames() {
    const auto names =
        printServer::ask<QStringList>([] { return QPrinterInfo::availablePrinterNames(); });
    answered(names.has_value());
    if (!names) return {};
    // A reply also lets a printer be found if none was yet, as when an earlier silence stopped
    // find().
    find();
    return *names;
}

bool CurrentPrinter::reachServer() {
    installedNames();
    return silence_.isEmpty();
}

bool CurrentPrinter::select(const QString& deviceName) {
    if (deviceName.isEmpty()) return false;
    // Reselecting the current printer keeps it with its present settings rather than making a new
    // one.
    if (printer_ && deviceName == name()) return true;
    const auto chosen = printServer::ask<std::shared_ptr<QPrinter>>([deviceName] {
        const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
        return info.isNull() ? nullptr : printerOf(info);
    });
    answered(chosen.has_value());
    if (!chosen || !*chosen) return false;
    printer_ = *chosen;
    // A printer chosen anew starts from its defaults: the options set for
    // it go on top.
    const auto it = options_.find(deviceName);
    // E.g. after setOptions with 3 copies on printer P, selecting Q and then P again makes a new P
    // with 3 copies.
    apply(it != options_.end() ? it->second : PrinterOptions{});
    return true;
}

PrinterOptions CurrentPrinter::options() {
    const auto it = options_.find(name());
    return it != options_.end() ? it->second : PrinterOptions{};
}

void CurrentPrinter::setOptions(const PrinterOptions& options) {
    // Keyed by name(), so with no installed printer or a silent server the options are stored
    // under the empty name.
    options_[name()] = options;
    apply(options);
}

void CurrentPrinter::apply(const PrinterOptions& options) {
    if (!printer_) return;
    // Copies are held to 1..99; e.g. 0 becomes 1 and 150 becomes 99.
    printer_->setCopyCount(std::clamp(options.copies, 1, kMaxCopies));
    printer_->setColorMode(options.colorMode);
}

const QPaintDevice* CurrentPrinter::measureDevice() {
    return installed() ? printer_.get() : nullptr;
}

std::shared_ptr<PrintJob> CurrentPrinter::startJob(int number, const AppState& state,
                                                   const PrintValues& print) {
    // The job's printer is made on its thread from what the user chose here.
    const QPrinter* p = printer();
    // Without a printer, the job gets an empty name and a default layout; PrintJob then makes no
    // printer and ends as CannotOpen.
    job_ = PrintJob::start(name(), options(), p ? p->pageLayout() : QPageLayout(), number, state,
                           print);
    return job_;
}

bool CurrentPrinter::jobGoing() const { return job_ && job_->going(); }

}  // namespace harunire
