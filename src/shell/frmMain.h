#pragma once
// The main window: owns the run of the program, the application date and
// the document file, and opens every other window.

#include "print-ui/CurrentPrinter.h"
#include "print/PrintValues.h"
#include "station-data/StationDocument.h"

#include <QMainWindow>
#include <QMessageBox>
#include <array>

class QLabel;
class QPushButton;
class QAction;
class QMenu;

namespace harunire {

struct AppState;
class DateField;
class UpDown;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(AppState& state, QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up of the program: settings, cleared record, window place,
    // today's date, last document. Separate from the constructor so that
    // tests can look at the window before its messages.
    void startUp();

    // Menu actions, public so that tests and the menu share one path.
    void fileOpen();
    void fileImport();
    void fileClose();
    // True when the document was written.
    bool fileSave();
    bool fileSaveAs();
    // Editor n (0 申請書 … 6 月面反射通信), on its place `tab` (a tab, or the
    // design editor's transmitter; documents/Editors.h);
    // kOnlineApplicationWindow opens 電子申請の準備 (where the check sends a
    // finding to be mended).
    void openEditor(int n, int tab = 0);
    static constexpr int kOnlineApplicationWindow = 8;
    void openPrint();
    void openOnlineApplication();
    void openOptions();
    void openHelp();
    void openAbout();

    // Opens station file `path` as the file menu would, asking first about
    // unsaved changes (command line, a file dropped on the window, the
    // recent files). False when it was not opened.
    bool openFile(const QString& path);
    // The recent station files, newest first, as the File menu lists them.
    const QStringList& recentFiles() const;

    // Ends the program at once, as a termination signal (a logout, kill)
    // asks: every dialog and message box open is left as if cancelled,
    // nothing is asked and the document is not saved; the settings are
    // written as at every exit. The program exits with `status`.
    void endAtOnce(int status);

    // Steps the application date by whole days.
    void stepDate(int days);

    // The program's printer, handed to the print dialog and the preview.
    CurrentPrinter& printer() { return printer_; }

    QString settingsPath() const;
    QString helpPath() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QMessageBox::StandardButton message(const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::Icon icon = QMessageBox::Information,
                                        const QString& title = QString());
    // The question before the document is replaced or the program ends;
    // false when the user cancels or the save does not happen.
    bool maySaveChanges(const QString& title);
    bool saveTo(const QString& path);
    // The unload step of every exit: the window's place and the document's
    // name into the settings file.
    void writeSettings();
    // Reads station file `path` into the record after checking its name;
    // false, with the user told why, when it is refused.
    bool loadDocument(const QString& path);
    // What opening or importing `path` gave: why it was refused (false), or
    // the document read, with the lines that could not be read.
    bool showRead(const QString& path, const ReadReport& report);
    // Tells why a file was not read.
    void refuseRead(const QString& path, const ReadReport& report);
    // Puts `path` first in the recent files and rebuilds their menu.
    void rememberRecent(const QString& path);
    void buildRecentMenu();
    // Names the lines of the file just read that could not be read: bytes
    // that were not CP932, numbers that did not convert.
    void warnReadProblems(const ReadReport& report);
    QString programDir() const;
    QString openDir() const;
    void showDate();
    // The path field: the document's file name, or nothing for a new one.
    void setStatus(const QString& path);
    // The caption: the file's name, the call sign and the unsaved-change
    // mark ("[*]") as they are now.
    void showTitle();
    // What Save As proposes: the open document's folder, or the documents
    // folder for a new one, and the call sign as the file's name.
    QString proposedSaveName() const;
    void buildMenus();
    void buildControls();

    AppState& state_;
    StationDocument document_{state_};
    PrintValues print_;  // the print dialog's values, kept while the program runs
    CurrentPrinter printer_;
    DateField* label7_ = nullptr;
    UpDown* upDown1_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* orderOfWork_ = nullptr;  // shown while no file is open
    QMenu* recentMenu_ = nullptr;
    bool ending_ = false;  // endAtOnce was called
    // The settings file was there but could not be read (UTF-16, too
    // large...): left as it is at exit rather than replaced by defaults.
    bool keepSettingsFile_ = false;
};

}  // namespace harunire
