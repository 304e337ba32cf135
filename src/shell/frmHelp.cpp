/*
 * Keeps at most one help window through the static guarded pointer instance_. showPage() creates,
 * reuses or replaces it, and the window deletes itself when closed. An application-wide event
 * filter installed by openOnF1InDialogs() turns F1 in a modal window into showPage() with that
 * window as parent. Below the row of back, forward, contents and close buttons, a QTextBrowser is
 * driven by its own history.
 */
#include "shell/frmHelp.h"

#include "widgets/DialogPieces.h"
#include "widgets/ScreenPlace.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace harunire {

// A QPointer becomes null when the window is deleted, so openWindow() returns null after a close
// rather than a dangling pointer.
QPointer<frmHelp> frmHelp::instance_;

namespace {
// F1 pressed while a modal window blocks the main window.
class F1InDialogs : public QObject {
public:
    F1InDialogs(QObject* owner, std::function<QString()> page)
        : QObject(owner), page_(std::move(page)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
            // Only while a modal widget is active. Otherwise the key goes on to the main window's
            // F1 shortcut.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                const QString page = page_();
                // A missing page lets the key through unhandled instead of opening an empty
                // window.
                if (!QFileInfo::exists(page)) return false;
                // A window of the modal one, so that it can be used meanwhile.
                frmHelp::showPage(page, modal);
                // Consuming the key keeps the modal window from also handling F1.
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<QString()> page_;
};
}  // namespace

void frmHelp::openOnF1InDialogs(QObject* owner, std::function<QString()> page) {
    // The filter's parent is owner, so it is deleted with owner, and a deleted filter is removed
    // from the application.
    qApp->installEventFilter(new F1InDialogs(owner, std::move(page)));
}

frmHelp* frmHelp::openWindow() { return instance_.data(); }

frmHelp* frmHelp::showPage(const QString& page, QWidget* parent) {
    // The help belongs to the window it was asked from; one of another
    // window (the main window behind a dialog) would not take the input.
    if (instance_ && instance_->parentWidget() != parent) {
        instance_->hide();
        instance_->deleteLater();
        instance_ = nullptr;
    }
    if (!instance_) instance_ = new frmHelp(parent);
    const QUrl url = QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath());
    // The source is set only for a new page, so asking again for the same page keeps the reader's
    // place and history.
    if (instance_->browser_->source() != url) instance_->browser_->setSource(url);
    instance_->show();
    instance_->raise();
    instance_->activateWindow();
    return instance_.data();
}

frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    // Closing destroys the window, which in turn resets instance_ to null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ハルニレ4 ヘルプ"));

    browser_ = new QTextBrowser;
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Pages of the web open in the browser, when there is one.
    browser_->setOpenExternalLinks(true);

    const struct {
        const char* name;
        const char* text;
    } buttons[] = {{"HelpBack", "戻る"},
                   {"HelpForward", "進む"},
                   {"HelpHome", "目次"},
                   {"HelpClose", "閉じる"}};
    auto* row = new QHBoxLayout;
    QPushButton* b[4];
    for (int i = 0; i < 4; ++i) {
        b[i] = new QPushButton(QString::fromUtf8(buttons[i].text));
        b[i]->setObjectName(QString::fromLatin1(buttons[i].name));
        row->addWidget(b[i]);
        if (i == 2) row->addStretch(1);
    }
    // Back and forward start disabled until backwardAvailable and forwardAvailable enable them.
    b[0]->setEnabled(false);
    b[1]->setEnabled(false);
    connect(b[0], &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(b[1], &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(b[2], &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(b[3], &QPushButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, b[0], &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, b[1], &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("ハルニレ4 ヘルプ") : title);
    });
    auto* top = new QVBoxLayout(this);
    top->addLayout(row);
    top->addWidget(browser_, 1);
    resize(760, 600);
    centreOnOwner(this);
    applyKeyRule(this, b[3]);
}

}  // namespace harunire
