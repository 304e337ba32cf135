#pragma once
// The help window: the shipped HTML pages shown inside the program, so that
// help works without a web browser. One window, opened on a page and kept
// until closed; links between the pages stay in it.

#include <QPointer>
#include <QWidget>
#include <functional>

class QTextBrowser;

namespace harunire {

class frmHelp : public QWidget {
    Q_OBJECT
public:
    // Shows `page` (a file path) in the help window, opening it when needed.
    static frmHelp* showPage(const QString& page, QWidget* parent);
    // The open help window, or null.
    static frmHelp* openWindow();
    // Lets F1 open the help over any modal window of the program (an editor,
    // a calculator, the print dialog), where the main window's shortcut does
    // not reach; `page` gives the page. Lasts as long as `owner`.
    static void openOnF1InDialogs(QObject* owner, std::function<QString()> page);

    QTextBrowser* browser() const { return browser_; }

private:
    explicit frmHelp(QWidget* parent);

    QTextBrowser* browser_ = nullptr;
    static QPointer<frmHelp> instance_;
};

}  // namespace harunire
