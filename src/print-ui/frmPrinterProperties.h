#pragma once
// The print dialog's "ﾌﾟﾛﾊﾟﾃｨ": the properties of the chosen printer that
// the program honours, copies and colour (PrinterOptions). The paper and its
// orientation come from each document; the paper tray, quality and duplex
// are the printer's own settings in the system, which every job follows.

#include "print-ui/CurrentPrinter.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace harunire {

class frmPrinterProperties : public QDialog {
    Q_OBJECT
public:
    frmPrinterProperties(const QString& printerName, const PrinterOptions& options,
                         QWidget* parent = nullptr);

    // The options as the dialog shows them.
    PrinterOptions options() const;

private:
    QSpinBox* copies_ = nullptr;
    QComboBox* color_ = nullptr;
};

}  // namespace harunire
