#pragma once
// Small pieces the windows share: the fixed dialog frame, the key and
// wheel rule, the scrolling of a form on a small screen, the names of control-array members, the
// text boxes in "ＭＳ ゴシック" and the upper-case filter of typed input.

#include <QString>

class QAbstractButton;
class QCheckBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace harunire {

// The frame every data editor has: a modal, fixed-size dialog without
// minimise and maximise buttons, bearing its window name and caption, that
// opens centred on the window it belongs to.
void setUpEditorWindow(QDialog* window, const QString& name, const QString& caption);

// The title bar of every fixed dialog: a close box, no minimise or maximise
// buttons.
void setFixedDialogFlags(QWidget* window);

// The keys of every editor, calculator, dialog and the preview, so that no
// key destroys data: Enter in a field (text box, number box, drop-down, check
// box) moves to the next field and never closes the window or presses a
// button; a dialog opens with the focus in its first field, not on a
// button; Enter (keypad Enter too) and Space press the button that has the
// focus, and no other: no button is a default or auto-default button; Esc
// presses `cancel`, or closes the window when it has none. Nor does the
// wheel change data unseen: over a drop-down list, number box or value
// field that does not have the focus it scrolls the form instead (and does
// nothing where the form does not scroll); over the one with the focus it
// steps the value. Controls added later are covered when the window is
// shown.
void applyKeyRule(QWidget* window, QAbstractButton* cancel);
// The same for the main window, where Esc closes nothing.
void applyMainWindowKeyRule(QWidget* window);

// `content` in a scroll area for a fixed `dialog`'s layout. At its first
// showing the dialog takes the size it needs to show the content whole
// (never less than a size it was given), or the room its screen has when
// that is smaller: then the content scrolls while what lies outside the
// area (tabs, the button row) stays in view, and the direction that still
// fits gets the room of the scroll bar. The size is kept whatever is
// chosen later. Content that is a stack of pages or a tab widget shows
// each page from its top-left corner.
QScrollArea* scrollOnSmallScreens(QDialog* dialog, QWidget* content);

// A note in dark red between a form and its buttons (why no printer can be
// chosen, a form's edition that is outdated): it wraps at the width the
// window has and never widens the window. Hidden while its text is empty
// (showNote).
QLabel* warningNote(const QString& name);
void showNote(QLabel* note, const QString& text);

// Sizes every column of `grid` to its widest text at the widget's font,
// header included, never narrower than before (so the window does not jump
// back and forth), keeps cells on one line and widens the grid to show every
// column. Called whenever the cells change.
void fitColumns(QTableWidget* grid);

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
