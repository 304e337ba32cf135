#pragma once
// The program's printer: the system default at start, then the one chosen in
// the print dialog until the program ends. The main window owns it and hands
// it to the print dialog and the preview; print jobs and the measures of
// HalfWidthCount use it. Each job takes its paper and orientation from the
// document; the options the user sets in the print dialog's properties (see
// PrinterOptions) are kept for each printer by name.

#include <QPrinter>
#include <QString>
#include <map>
#include <memory>

namespace harunire {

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

    QPrinter& printer();
    // Device name; empty when no printer is installed.
    QString name();
    bool installed();
    // Makes the installed printer of that name current, with the options
    // last set for it. False for an unknown name.
    bool select(const QString& deviceName);
    // The options of the current printer; setting them keeps them for it.
    PrinterOptions options();
    void setOptions(const PrinterOptions& options);
    // The device HalfWidthCount measures on: the printer, or null when there
    // is none (a reference surface is used then).
    const QPaintDevice* measureDevice();

private:
    void apply(const PrinterOptions& options);

    std::unique_ptr<QPrinter> printer_;  // made when first asked for
    std::map<QString, PrinterOptions> options_;
};

}  // namespace harunire
