#pragma once
// One document printed as one job: opens the printer, draws the document
// with divisor 1 on its own paper, ends the job and reports what the spooler
// answered. The preview prints through it, and so can any other caller.

#include "print/Paper.h"

#include <QPageLayout>
#include <QString>

class QPrinter;

namespace harunire {

struct AppState;
struct PrintValues;

class PrintRun {
public:
    enum class Result {
        Printed,
        CannotOpen,  // no printer, or it could not be opened
        Refused,     // the job did not end, or the spooler refused it
    };

    explicit PrintRun(QPrinter& printer) : printer_(printer) {}

    // Prints catalog document `number` on the paper and in the orientation of
    // its page kind; numbers outside the catalog print nothing and count as
    // CannotOpen.
    Result print(int number, const AppState& st, const PrintValues& pv);

    // The printer's layout with the paper and orientation of `kind`.
    static QPageLayout layoutFor(PageKind kind, const QPageLayout& printerLayout);

private:
    QPrinter& printer_;
};

}  // namespace harunire
