#pragma once
// 「電子申請の準備」: every value the online application asks for, in its
// order, each with a button that copies it exactly as it is pasted (Ctrl+C
// copies the selected row's value); and the attachments written as PDF
// files into a folder the user chooses.

#include <QDialog>

class QLabel;
class QTreeWidget;

namespace harunire {

struct AppState;

class frmDenshiShinsei : public QDialog {
    Q_OBJECT
public:
    explicit frmDenshiShinsei(const AppState& state, QWidget* parent = nullptr);

    // Puts the value of row `row` on the clipboard and says so.
    void copyRow(int row);
    // 「添付ファイルを書き出す」: asks for a folder and writes the PDFs there.
    void writeAttachments();

private:
    void fill();

    const AppState& state_;
    QTreeWidget* list_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace harunire
