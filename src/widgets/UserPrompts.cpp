/*
 * Asks the user questions through a replaceable UserPrompts. prompts() returns the file-scope
 * platform instance unless setPrompts has put another in its place. message and choose build a
 * QMessageBox and set its Enter button. The three file-name questions call the virtual ask*
 * dialogs, which pass names through URLs, and then fileOf, which turns the dialog's name into the
 * name on disk or warns and gives empty.
 */
#include "widgets/UserPrompts.h"

#include "station-data/FileNames.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QPushButton>
#include <QUrl>

namespace harunire {

namespace {
UserPrompts platformPrompts;
// current starts at the platform instance and setPrompts never leaves it null.
UserPrompts* current = &platformPrompts;
}  // namespace

UserPrompts& prompts() { return *current; }

void setPrompts(UserPrompts* replacement) {
    // The replacement is not owned here and must outlive its use.
    current = replacement ? replacement : &platformPrompts;
}

QString appTitle() { return QStringLiteral("ハルニレ4"); }

QMessageBox::StandardButton UserPrompts::message(QWidget* parent, QMessageBox::Icon icon,
                                                 const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title.isEmpty() ? appTitle() : title, text, buttons, parent);
    // Enter gives the answer that changes nothing: Cancel, else No.
    for (const QMessageBox::StandardButton safe : {QMessageBox::Cancel, QMessageBox::No}) {
        if (buttons & safe) {
            box.setDefaultButton(safe);
            break;
        }
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int UserPrompts::choose(QWidget* parent, const QString& text, const QStringList& choices,
                        const QString& cancel) {
    QMessageBox box(QMessageBox::Question, appTitle(), text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> buttons;
    // The choices become accept buttons in the given order, and the cancel text becomes one reject
    // button.
    for (const QString& c : choices) buttons << box.addButton(c, QMessageBox::AcceptRole);
    box.addButton(cancel, QMessageBox::RejectRole);
    // Enter gives the first choice, whatever order the platform lays them in.
    if (!buttons.isEmpty()) box.setDefaultButton(static_cast<QPushButton*>(buttons.first()));
    box.exec();
    // A click on the cancel button, which is not in `buttons`, gives -1. With three choices, a
    // click on the second gives 1.
    return int(buttons.indexOf(box.clickedButton()));
}

QString UserPrompts::openFileName(QWidget* parent, const QString& title, const QString& dir,
                                  const QString& filter) {
    return fileOf(parent, askOpenFileName(parent, title, dir, filter));
}

QString UserPrompts::saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                  const QString& filter) {
    return fileOf(parent, askSaveFileName(parent, title, suggested, filter));
}

QString UserPrompts::folder(QWidget* parent, const QString& title, const QString& dir) {
    return fileOf(parent, askFolder(parent, title, dir));
}

QString UserPrompts::fileOf(QWidget* parent, const QString& answer) {
    // Empty means cancelled: it is returned without a message. fileNameOnDisk gives no value for a
    // name that stands for no one file.
    if (answer.isEmpty()) return {};
    if (const auto file = fileNameOnDisk(answer)) return *file;
    message(parent, QMessageBox::Warning, QString(),
            QStringLiteral("この名前は使えません。\n%1\n\n名前に UTF-8 でない文字（古い Windows "
                           "で付けたシフトJIS の名前など）があり、どのファイルか決まりません。"
                           "ファイルやフォルダの名前を付け直してから選んでください。")
                .arg(answer));
    return {};
}

// By URL: a dialog of the platform that gives one keeps the bytes of a name
// that is not UTF-8; Qt's own gives the name decoded, which fileOf finds.
QString UserPrompts::askOpenFileName(QWidget* parent, const QString& title, const QString& dir,
                                     const QString& filter) {
    // The start folder goes in as a URL and the answer comes back as a name through fileNameOfUrl.
    return fileNameOfUrl(QFileDialog::getOpenFileUrl(parent, title, urlOfFileName(dir), filter));
}

QString UserPrompts::askSaveFileName(QWidget* parent, const QString& title,
                                     const QString& suggested, const QString& filter) {
    return fileNameOfUrl(
        QFileDialog::getSaveFileUrl(parent, title, urlOfFileName(suggested), filter));
}

QString UserPrompts::askFolder(QWidget* parent, const QString& title, const QString& dir) {
    return fileNameOfUrl(QFileDialog::getExistingDirectoryUrl(parent, title, urlOfFileName(dir)));
}

QColor UserPrompts::color(QWidget* parent, const QColor& initial) {
    return QColorDialog::getColor(initial, parent);
}

bool UserPrompts::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

// Virtual, so a replacement can answer a modal window without exec.
int UserPrompts::run(QDialog& dialog) { return dialog.exec(); }

}  // namespace harunire
