#pragma once
// The print dialog: printer, its properties, envelope texts and the ticked
// documents. Its print button opens the preview on the first ticked
// document; printing itself happens from the preview.

#include <QDialog>
#include <QPageLayout>
#include <QString>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QPrinter;

namespace harunire {

class frmCheck;

struct AppState;
struct PrintValues;

// The program's printer: the system default at start, then the one chosen in
// the print dialog until the program ends. Print jobs and the measures of
// HalfWidthCount use it; each job takes its paper and orientation from the
// document, everything else from the printer's properties.
class CurrentPrinter {
public:
    static QPrinter& printer();
    // Device name; empty when no printer is installed.
    static QString name();
    static bool installed();
    // Makes the installed printer of that name current, with the paper and
    // orientation last set in its properties. False for an unknown name.
    static bool select(const QString& deviceName);
    // Keeps the paper and orientation set in the properties of `deviceName`.
    static void rememberLayout(const QString& deviceName, const QPageLayout& layout);
    // The device HalfWidthCount measures on: the printer, or null when there
    // is none (a reference surface is used then).
    static const QPaintDevice* measureDevice();
};

class frmPrint : public QDialog {
    Q_OBJECT
public:
    frmPrint(AppState& state, PrintValues& print, QWidget* parent = nullptr);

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
    void openProperties();
    void print();

    AppState& state_;
    PrintValues& print_;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QComboBox* combo3_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QCheckBox* check1_[49] = {};
    frmCheck* checkWindow_ = nullptr;
};

}  // namespace harunire
