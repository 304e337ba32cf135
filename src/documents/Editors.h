#pragma once
// The windows where the station data are entered, one row each: the main
// window's button and menu item that open it, its caption, the name the
// check gives it and its places (tabs, or the records its selector shows).
// The main window, the editors and the check read their captions here.

#include <QString>
#include <QStringList>

namespace harunire {

// The windows, the seven editors first in the order of the main window's
// buttons (their number is the button's index).
enum class Editor {
    None = -1,  // nothing in the program mends it
    Application,
    Matters,
    Design,
    Certification,
    Protection,
    Diagram,
    Eme,
    PrintDialog,        // the print dialog's ticks and envelope texts
    OnlineApplication,  // the window 電子申請の準備
    MainWindow,         // the application date
};
inline constexpr int kEditorWindows = 7;  // Application to Eme

struct EditorWindow {
    Editor id;
    const char* objectName;  // "frmShinsei"
    const char* button;      // the main window's button, or null
    const char* menuItem;    // its menu item, or null
    const char* caption;     // the window's caption
    const char* name;        // how the check names it: "無線局申請書"
    // The control that chooses a place: the tab strip, or the selector of
    // the record shown; null for a window with one place.
    const char* placeControl;
};

// The row of `id`; Editor::None has a row too (no window).
const EditorWindow& editorWindow(Editor id);
// Its object name and caption as the window shows them.
QString editorObjectName(Editor id);
QString editorCaption(Editor id);
// The captions of the places of `id`, in order: its tabs, or for the
// design editor the twelve transmitters ("第１データ" …).
QStringList editorPlaces(Editor id);

}  // namespace harunire
