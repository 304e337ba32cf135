#pragma once
// The one stand-in for the user in window tests: every question a window
// asks through prompts() is recorded and answered from a script. It takes
// the platform's place while it lives.
#include "widgets/UserPrompts.h"

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>

class ScriptedPrompts : public harunire::UserPrompts {
public:
    using Button = QMessageBox::StandardButton;

    ScriptedPrompts() { harunire::setPrompts(this); }
    ~ScriptedPrompts() override { harunire::setPrompts(nullptr); }
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // Message boxes: their texts, and "title|text" with the title shown.
    QStringList messages;
    QStringList titled;
    // The buttons pressed, in turn; `answer` once they are used up.
    std::deque<Button> answers;
    Button answer = QMessageBox::Ok;

    // Choices between buttons: the texts asked, and the index chosen (-1
    // cancels).
    QStringList choiceTexts;
    int choice = -1;

    // File dialogs as "open|dir|filter", "save|suggested|filter" or
    // "folder|dir"; the files chosen in turn, cancelled once they are used up.
    // A file is the dialog's own answer: a name whose bytes are not UTF-8
    // comes as Qt's dialog shows it (QFile::decodeName).
    QStringList fileDialogs;
    std::deque<QString> files;

    // The colours offered; `chosenColor` is chosen (invalid cancels).
    QList<QColor> offeredColors;
    QColor chosenColor;

    QList<QUrl> urls;

    // The object names of the modal windows run; `runDialog` runs them
    // (unset: they are cancelled at once).
    QStringList dialogs;
    std::function<int(QDialog&)> runDialog;

    Button message(QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                   QMessageBox::StandardButtons) override {
        messages << text;
        titled << (title.isEmpty() ? harunire::appTitle() : title) + QLatin1Char('|') + text;
        if (answers.empty()) return answer;
        const Button b = answers.front();
        answers.pop_front();
        return b;
    }
    int choose(QWidget*, const QString& text, const QStringList&, const QString&) override {
        choiceTexts << text;
        return choice;
    }
    QString askOpenFileName(QWidget*, const QString&, const QString& dir,
                            const QString& filter) override {
        return file(QStringLiteral("open|%1|%2").arg(dir, filter));
    }
    QString askSaveFileName(QWidget*, const QString&, const QString& suggested,
                            const QString& filter) override {
        return file(QStringLiteral("save|%1|%2").arg(suggested, filter));
    }
    QString askFolder(QWidget*, const QString&, const QString& dir) override {
        return file(QStringLiteral("folder|%1").arg(dir));
    }
    QColor color(QWidget*, const QColor& initial) override {
        offeredColors << initial;
        return chosenColor;
    }
    bool openUrl(const QUrl& url) override {
        urls << url;
        return true;
    }
    int run(QDialog& dialog) override {
        dialogs << dialog.objectName();
        return runDialog ? runDialog(dialog) : int(QDialog::Rejected);
    }

private:
    QString file(const QString& asked) {
        fileDialogs << asked;
        if (files.empty()) return QString();
        const QString f = files.front();
        files.pop_front();
        return f;
    }
};
