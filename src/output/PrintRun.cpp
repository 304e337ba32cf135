#include "output/PrintRun.h"

#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "print/PainterSurface.h"

#include <dlfcn.h>
#include <QPainter>
#include <QPrinter>

namespace harunire {

namespace {
// The status of this thread's last CUPS request, read from the CUPS library
// that the print support has loaded; -1 when it is not loaded. Qt does not
// report a job the spooler refused, CUPS does.
int lastCupsStatus() {
    void* lib = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!lib) return -1;
    using LastError = int (*)();
    const auto fn = reinterpret_cast<LastError>(dlsym(lib, "cupsLastError"));
    const int status = fn ? fn() : -1;
    dlclose(lib);
    return status;
}
constexpr int kIppFirstError = 0x0400;  // client and server errors follow
}  // namespace

QPageLayout PrintRun::layoutFor(PageKind kind, const QPageLayout& printerLayout) {
    QPageLayout layout = printerLayout;
    layout.setOrientation(orientationOf(kind));
    layout.setPageSize(pageSizeOf(kind), printerLayout.minimumMargins());
    return layout;
}

PrintRun::Result PrintRun::print(int number, const AppState& st, const PrintValues& pv) {
    if (number < 0 || number >= kDocumentCount) return Result::CannotOpen;
    const CatalogEntry& entry = catalog()[number];
    printer_.setDocName(QString::fromUtf8(entry.caption));
    // The document's own paper and orientation, whatever the properties left
    // set; the printer keeps its other options and gets its layout back.
    const QPageLayout chosen = printer_.pageLayout();
    printer_.setPageLayout(layoutFor(entry.kind, chosen));
    const struct Restore {
        QPrinter& printer;
        QPageLayout layout;
        ~Restore() { printer.setPageLayout(layout); }
    } restore{printer_, chosen};
    QPainter painter;
    if (!painter.begin(&printer_)) return Result::CannotOpen;
    // Drawing faults end the drawing, never the job.
    const QSizeF paper = printer_.pageLayout().fullRectPoints().size() * 20.0;
    PainterSurface surface(painter, paper, QRectF(0, 0, printer_.width(), printer_.height()),
                           printer_.resolution());
    drawDocument(number, surface, 1, st, pv);
    const bool ended = painter.end();
    const bool refused =
        printer_.outputFormat() == QPrinter::NativeFormat && lastCupsStatus() >= kIppFirstError;
    return ended && !refused ? Result::Printed : Result::Refused;
}

}  // namespace harunire
