#pragma once
// The check window "書類チェック" of the print dialog: the findings of the
// check for the ticked documents, one line each, with the whole of the
// chosen line below. Double-clicking a line opens the editor and place
// where it is mended, or says where else it is mended.

#include "documents/Editors.h"
#include "print/PrintValues.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace harunire {

struct AppState;

class frmCheck : public QDialog {
    Q_OBJECT
public:
    // `documents` and `envelopeValues` give what the print dialog shows
    // when the check runs.
    frmCheck(const AppState& state, std::function<std::vector<int>()> documents,
             std::function<PrintValues()> envelopeValues, QWidget* parent);

    // Opens one of the seven editors or the window 電子申請の準備 on a place
    // (tab, or the design editor's transmitter); set by the print dialog.
    std::function<void(Editor editor, int place)> openEditor;

    // Runs the check again and lists its findings.
    void refresh();

private:
    void mend(const QTreeWidgetItem* item);

    const AppState& state_;
    std::function<std::vector<int>()> documents_;
    std::function<PrintValues()> envelopeValues_;
    QTreeWidget* list_ = nullptr;
    QLabel* detail_ = nullptr;
};

}  // namespace harunire
