#pragma once
// Every question a window asks the user outside its own controls: message
// boxes, file names, a colour, a printer's properties, the help page and the
// modal windows themselves. The windows ask through prompts(); its platform
// answer shows the real Qt dialogs, and tests put a replacement in its place
// with setPrompts().

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QColor;
class QDialog;
class QUrl;
class QWidget;

namespace harunire {

class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // A message box titled `title` (ハルニレ4 when empty); the button pressed.
    // Its default button (Enter) is the one that changes nothing.
    virtual QMessageBox::StandardButton message(
        QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    // One of `choices` as its index, or -1 when the user cancels. Enter
    // gives the first: put first the one that destroys nothing.
    virtual int choose(QWidget* parent, const QString& text, const QStringList& choices,
                       const QString& cancel);
    // A file to read or write, named by its own bytes (see FileNames.h);
    // empty when cancelled, or when the dialog's name for it names no one
    // file (the user is told so).
    QString openFileName(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter);
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                         const QString& filter);
    // A folder to write into, as above.
    QString folder(QWidget* parent, const QString& title, const QString& dir);
    // A colour starting from `initial`; invalid when cancelled.
    virtual QColor color(QWidget* parent, const QColor& initial);
    virtual bool openUrl(const QUrl& url);
    // Runs a modal window; its result.
    virtual int run(QDialog& dialog);

protected:
    // The file dialogs' own answers: a name whose bytes that are not UTF-8
    // may have become U+FFFD; empty when cancelled.
    virtual QString askOpenFileName(QWidget* parent, const QString& title, const QString& dir,
                                    const QString& filter);
    virtual QString askSaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                    const QString& filter);
    virtual QString askFolder(QWidget* parent, const QString& title, const QString& dir);

private:
    // The file `answer` stands for; empty, after telling the user, when it
    // names no one file.
    QString fileOf(QWidget* parent, const QString& answer);
};

// The prompts the windows use now.
UserPrompts& prompts();
// Puts `replacement` in place of the platform's prompts (null puts those
// back); the caller keeps ownership.
void setPrompts(UserPrompts* replacement);

// The title of the program's own message boxes.
QString appTitle();

}  // namespace harunire
