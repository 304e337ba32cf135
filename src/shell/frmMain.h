#pragma once
// The main window: owns the run of the program, the application date and
// the document file, and opens every other window.

#include "print/PrintValues.h"

#include <QMainWindow>
#include <QMessageBox>
#include <vector>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QAction;

namespace harunire {

struct AppState;
class UpDown;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(AppState& state, QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up of the program: settings, cleared record, window place,
    // today's date, last document. Separate from the constructor so that
    // tests can replace the dialogs first.
    void startUp();

    // Menu actions, public so that tests and the menu share one path.
    void fileOpen();
    void fileImport();
    void fileClose();
    // True when the document was written.
    bool fileSave();
    bool fileSaveAs();
    void openEditor(int n);
    void openPrint();
    void openOptions();
    void openHelp();
    void openAbout();

    // Steps the application date by whole days.
    void stepDate(int days);

    QString settingsPath() const;
    QString helpPath() const;

    // Platform dialogs, replaceable so that tests drive the flows headlessly.
    struct Message {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    std::function<QMessageBox::StandardButton(const Message&)> showMessage;
    // Return the chosen file name, empty on cancel.
    std::function<QString(const QString& dir, const QString& filter)> getOpenFileName;
    std::function<QString(const QString& dir, const QString& filter)> getSaveFileName;
    std::function<bool(const QUrl&)> openUrl;
    // Runs a modal window (editors, print dialog, options, About).
    std::function<int(QDialog&)> execDialog;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMessageBox::StandardButton message(const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::Icon icon = QMessageBox::Information,
                                        const QString& title = QString());
    // The question before the document is replaced or the program ends;
    // false when the user cancels or the save does not happen.
    bool maySaveChanges(const QString& title);
    bool saveTo(const QString& path);
    // Names the lines of the file just read whose bytes were not CP932.
    void warnUndecodable(const std::vector<int>& lines);
    QString programDir() const;
    QString openDir() const;
    void showDate();
    void setStatus(const QString& text);
    void buildMenus();
    void buildControls();

    AppState& state_;
    PrintValues print_;  // the print dialog's values, kept while the program runs
    QLabel* label7_ = nullptr;
    UpDown* upDown1_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace harunire
