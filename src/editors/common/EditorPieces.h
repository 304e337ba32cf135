#pragma once
// Small pieces the data editors share: the names of control-array members,
// the text boxes in "ＭＳ ゴシック" and the upper-case filter of typed input.

#include <QString>

class QCheckBox;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QLineEdit;
class QWidget;

namespace harunire {

// The frame every data editor has: a modal, fixed-size dialog without
// minimise and maximise buttons, bearing its window name and caption.
void setUpEditorWindow(QDialog* window, const QString& name, const QString& caption);

// "O K" (Command1) and "CANCEL" (Command2), centred in one row `gap`
// pixels apart.
struct OkCancelRow {
    QPushButton* ok;
    QPushButton* cancel;
    QHBoxLayout* row;
};
OkCancelRow okCancelRow(QWidget* parent, int gap);

// Object name of a member of a control array: "Check1_13" for Check1(13).
QString controlName(const QString& name, int index);

// A check box bearing its control name.
QCheckBox* namedCheckBox(QWidget* parent, const QString& name, const QString& caption = {});

// A single-line text box in "ＭＳ ゴシック" at the given size.
QLineEdit* gothicTextBox(QWidget* parent, const QString& name, double points = 9);

// Every character typed into the box becomes its upper-case form as it is
// typed; text put in by the program is left as it is.
void upperCaseAsTyped(QLineEdit* edit);

}  // namespace harunire
