#pragma once
// The help window: the shipped HTML pages shown inside the program, so that
// help works without a web browser. One window, opened on a page and kept
// until closed; links between the pages stay in it.

#include <QPointer>
#include <QWidget>

class QTextBrowser;

namespace harunire {

class frmHelp : public QWidget {
    Q_OBJECT
public:
    // Shows `page` (a file path) in the help window, opening it when needed.
    static frmHelp* showPage(const QString& page, QWidget* parent);
    // The open help window, or null.
    static frmHelp* openWindow();

    QTextBrowser* browser() const { return browser_; }

private:
    explicit frmHelp(QWidget* parent);

    QTextBrowser* browser_ = nullptr;
    static QPointer<frmHelp> instance_;
};

}  // namespace harunire
