#include "print-ui/CurrentPrinter.h"

#include <QPrinterInfo>
#include <algorithm>

namespace harunire {

CurrentPrinter::CurrentPrinter() = default;
CurrentPrinter::~CurrentPrinter() = default;

QPrinter& CurrentPrinter::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
            info = QPrinterInfo::availablePrinters().first();
        if (!info.isNull()) printer_->setPrinterName(info.printerName());
        apply(PrinterOptions{});
    }
    return *printer_;
}

QString CurrentPrinter::name() {
    QPrinter& p = printer();
    return p.outputFormat() == QPrinter::NativeFormat ? p.printerName() : QString();
}

bool CurrentPrinter::installed() { return !name().isEmpty(); }

bool CurrentPrinter::select(const QString& deviceName) {
    if (deviceName.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(deviceName))
        return false;
    QPrinter& p = printer();
    p.setOutputFormat(QPrinter::NativeFormat);
    p.setPrinterName(deviceName);
    // Changing the printer brings back its defaults: the options set for it
    // go on top.
    const auto it = options_.find(deviceName);
    apply(it != options_.end() ? it->second : PrinterOptions{});
    return true;
}

PrinterOptions CurrentPrinter::options() {
    const auto it = options_.find(name());
    return it != options_.end() ? it->second : PrinterOptions{};
}

void CurrentPrinter::setOptions(const PrinterOptions& options) {
    options_[name()] = options;
    apply(options);
}

void CurrentPrinter::apply(const PrinterOptions& options) {
    printer_->setCopyCount(std::clamp(options.copies, 1, kMaxCopies));
    printer_->setColorMode(options.colorMode);
}

const QPaintDevice* CurrentPrinter::measureDevice() { return installed() ? &printer() : nullptr; }

}  // namespace harunire
