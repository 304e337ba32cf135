#pragma once
// The print dialog: printer, its properties, envelope texts and the ticked
// documents. Its print button opens the preview on the first ticked
// document; printing itself happens from the preview.

#include "documents/Catalog.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;

namespace harunire {

class frmCheck;

struct AppState;
struct PrintValues;
class CurrentPrinter;

class frmPrint : public QDialog {
    Q_OBJECT
public:
    frmPrint(AppState& state, PrintValues& print, CurrentPrinter& printer,
             QWidget* parent = nullptr);

    // The caption colour of a page kind in the check boxes and legend.
    static QColor kindColor(int documentNumber);

    // Opens editor `editor` (the main window's numbering) on tab `tab`;
    // set by the main window, which owns the editors.
    std::function<void(int editor, int tab)> openEditor;

    // "書類チェック": the findings for the ticked documents in a list
    // window (CheckList); double-clicking a line opens its editor and tab.
    void showCheck();

private:
    // The envelope texts and marks as the dialog shows them now.
    void storeEnvelopeValues(PrintValues& pv) const;
    std::vector<int> tickedDocuments() const;

    void choosePrinter(const QString& name);
    // Says, under the form, when the print server did not answer.
    void showServer();
    // Says, under the form, while the station matters sheet or a design
    // sheet is ticked, that its edition is outdated on the application date.
    void showEdition();
    void openProperties();
    void print();

    AppState& state_;
    PrintValues& print_;
    CurrentPrinter& printer_;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QComboBox* combo3_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QLabel* serverNote_ = nullptr;
    QLabel* editionNote_ = nullptr;
    QString editionRoom_;  // the longest edition note: the room kept for it
    QCheckBox* check1_[kDocumentCount] = {};
    frmCheck* checkWindow_ = nullptr;
};

}  // namespace harunire
