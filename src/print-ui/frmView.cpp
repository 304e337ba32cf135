/*
 * Runs the single print preview window. It renders a ticked document into a hidden image at screen
 * resolution, scales it to the zoom level and scrolls it in a dark frame. The window steps through
 * the ticked documents, starts print jobs through CurrentPrinter and polls them with a 50 ms
 * timer. Buttons are disabled while work runs; after a print they come back only when the job ends
 * or is reported held. Job results go to the status bar and to the printHeld and printEnded
 * signals. Place, size and zoom are kept in the settings in twips.
 */
#include "print-ui/frmView.h"

#include "documents/Catalog.h"
#include "output/PageImage.h"
#include "output/PdfExport.h"
#include "output/PrintRun.h"
#include "print-ui/CurrentPrinter.h"
#include "print-ui/PrintJob.h"
#include "print-ui/PrintServer.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"
#include "widgets/DialogPieces.h"
#include "widgets/ScreenPlace.h"
#include "widgets/UserPrompts.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace harunire {

// The QPointer turns null once the window is deleted on close, so the next showSelection builds a
// new one.
QPointer<frmView> frmView::instance_;

namespace {
constexpr double kButtonRow = 375;  // twips, height of the button row
constexpr double kButtonWidth = 1095;
// The window size used when the settings hold no stored size.
constexpr double kDesignWidth = 9015, kDesignHeight = 7335;
constexpr double kPageDpi = 96;  // the hidden page, at screen resolution
constexpr int kKeyStep = 300;    // twips an arrow key scrolls, as a wheel notch

// Picture2: shows the scaled copy of the hidden page.
class PagePicture : public QWidget {
public:
    // Keeps a reference to frmView::visible_, so each new image assigned there is drawn without
    // handing it over again.
    PagePicture(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
        // Opaque painting is safe here because paintEvent fills the whole rectangle before
        // drawing.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawImage(QPoint(0, 0), image_);
    }

private:
    const QImage& image_;
};

}  // namespace

// Null when no preview is open.
frmView* frmView::openWindow() { return instance_.data(); }

frmView* frmView::showSelection(AppState& state, PrintValues& print, CurrentPrinter& printer,
                                QWidget* parent) {
    const auto& sel = print.selection;
    const auto first = std::find(sel.begin(), sel.end(), 1);
    // With nothing ticked, no window is made and any open one is returned as it is.
    if (first == sel.end()) return instance_.data();
    // An open window is reused with the references it was built with; the arguments only matter
    // for the first one.
    if (!instance_) {
        instance_ = new frmView(state, print, printer, parent);
        instance_->show();
    }
    instance_->raise();
    instance_->activateWindow();
    // Buttons are disabled while the page renders and enabled again afterwards.
    instance_->setButtons(true);
    instance_->showDocument(int(first - sel.begin()));
    instance_->setButtons(false);
    return instance_.data();
}

frmView::frmView(AppState& state, PrintValues& print, CurrentPrinter& printer, QWidget* parent)
    : QWidget(parent, Qt::Window),
      state_(state),
      print_(print),
      printer_(printer),
      jobWaitMs_(PrintJob::kJobMs) {
    setObjectName(QStringLiteral("frmView"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("印刷のプレビュー"));
    // Clamped to 0 to 4, so a bad stored zoom cannot set a size factor outside 1.0 to 0.6.
    zoom_ = std::clamp<int>(state_.settings.ViewZoom, 0, 4);

    const struct {
        const char* name;
        const char* text;
        double x;
    } buttons[] = {{"Command1", "印　刷", 120},
                   {"Command2", "次　頁", 1320},
                   {"Command3", "キャンセル", 2520},
                   {"Command4", "拡　大", 3840},
                   {"Command5", "縮　小", 5040}};
    // The x positions are twips from the left edge; every button shares the row height and width.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(buttons[i].text), this);
        b->setObjectName(QString::fromLatin1(buttons[i].name));
        b->setGeometry(twipsToPixels(buttons[i].x), 0, twipsToPixels(kButtonWidth),
                       twipsToPixels(kButtonRow));
        buttons_[i] = b;
    }
    auto* pdf = new QPushButton(QStringLiteral("PDF保存"), this);
    pdf->setObjectName(QStringLiteral("CommandPdf"));
    pdf->setGeometry(twipsToPixels(6240), 0, twipsToPixels(kButtonWidth),
                     twipsToPixels(kButtonRow));

    picture1_ = new QWidget(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setAutoFillBackground(true);
    QPalette pal = picture1_->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
    picture1_->setPalette(pal);
    picture2_ = new PagePicture(visible_, picture1_);
    picture2_->setObjectName(QStringLiteral("Picture2"));

    // What the last print did: sent to the printer's queue, or why not.
    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    status_->setSizeGripEnabled(false);

    hscroll_ = new QScrollBar(Qt::Horizontal, this);
    hscroll_->setObjectName(QStringLiteral("HScroll1"));
    vscroll_ = new QScrollBar(Qt::Vertical, this);
    vscroll_->setObjectName(QStringLiteral("VScroll1"));
    // Values are in twips, so one step scrolls 100 twips and one page step scrolls 1000.
    for (QScrollBar* bar : {hscroll_, vscroll_}) {
        bar->setSingleStep(100);
        bar->setPageStep(1000);
        connect(bar, &QScrollBar::valueChanged, this, &frmView::placePage);
    }

    watch_ = new QTimer(this);
    watch_->setInterval(50);
    connect(watch_, &QTimer::timeout, this, &frmView::watchJob);

    connect(buttons_[0], &QPushButton::clicked, this, [this] { PrintSel(); });
    connect(buttons_[1], &QPushButton::clicked, this, &frmView::ViewSel);
    connect(buttons_[2], &QPushButton::clicked, this, &QWidget::close);
    connect(buttons_[3], &QPushButton::clicked, this, [this] { setZoom(zoom_ - 1); });
    connect(buttons_[4], &QPushButton::clicked, this, [this] { setZoom(zoom_ + 1); });
    connect(pdf, &QPushButton::clicked, this, &frmView::savePdf);

    // Opening: stored place, stored size when there is one, button states,
    // wheel turns and the scrolling keys over any part of the window.
    const auto& s = state_.settings;
    resize(twipsToPixels(s.ViewWidth > 0 ? s.ViewWidth : kDesignWidth),
           twipsToPixels(s.ViewHeight > 0 ? s.ViewHeight : kDesignHeight));
    restorePlace(this, QPoint(twipsToPixels(s.ViewLeft), twipsToPixels(s.ViewTop)));
    setButtons(false);
    // A job sent from an earlier preview may still be on its way.
    if (const auto& job = printer_.lastJob(); job && job->going()) {
        // A job sent from an earlier preview that has already waited past the limit is reported at
        // once. watchJob then does not report it again.
        heldTold_ = job->elapsed() >= jobWaitMs_;
        if (heldTold_) status_->showMessage(heldText());
        watch_->start();
    }
    installEventFilter(this);
    // Only widgets that exist at this point are filtered; together with the window itself this
    // lets keys and the wheel scroll over any of them.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    applyKeyRule(this, buttons_[2]);
}

frmView::~frmView() = default;

void frmView::showDocument(int number) {
    // The page size comes from the document's kind, and SizeSet uses it to size the picture and
    // the scroll ranges.
    pageTwips_ = paperTwipsOf(catalog()[number].kind);
    hidden_ = renderPageImage(number, pageTwips_, kPageDpi, 3, state_, print_);
    // Set before showTitle, because the title and later ViewSel and PrintSel read currentDocument.
    print_.currentDocument = number;
    showTitle();
    // Must come before copyToVisible, which scales the image to the picture size set here.
    SizeSet();
    copyToVisible();
}

QString frmView::title(int number, const PrintValues& print, const QString& printerName) {
    // place counts the ticked documents up to and including number. For example, with 2, 5 and 9
    // ticked and number 5, the title shows "(2/3)".
    int place = 0, ticked = 0;
    for (int n = 0; n < kDocumentCount; ++n) {
        if (print.selection[n] != 1) continue;
        ++ticked;
        if (n <= number) ++place;
    }
    return QStringLiteral("%1 (%2/%3) - %4")
        .arg(QString::fromUtf8(catalog()[number].caption))
        .arg(place)
        .arg(ticked)
        .arg(printerName.isEmpty() ? QStringLiteral("印刷のプレビュー") : printerName);
}

void frmView::showTitle() {
    setWindowTitle(title(print_.currentDocument, print_, printer_.name()));
}

void frmView::scrollBy(QScrollBar* bar, int twips) { bar->setValue(bar->value() + twips); }

void frmView::copyToVisible() {
    const QSize size = picture2_->size();
    // Scaling ignores the aspect ratio because SizeSet already gives picture2_ the page's
    // proportions. With no page or an empty size, the image is left null.
    visible_ = hidden_.isNull() || size.isEmpty()
                   ? QImage()
                   : hidden_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture2_->update();
}

void frmView::SizeSet() {
    // Zoom 0 shows the page at full size (factor 1.0) and zoom 4 at 0.6. For example, zoom 2 shows
    // a 12000-twip page 9600 twips wide.
    const double factor = (10 - zoom_) / 10.0;
    const double visW = pageTwips_.width() * factor, visH = pageTwips_.height() * factor;
    const int barW = vscroll_->sizeHint().width(), barH = hscroll_->sizeHint().height();
    const int b = twipsToPixels(kButtonRow);
    const int statusH = status_->sizeHint().height();
    // Room is always set aside for both scroll bars, the button row and the status bar, even when
    // a bar is hidden.
    const int vpW = std::max(0, width() - barW), vpH = std::max(0, height() - barH - b - statusH);
    status_->setGeometry(0, height() - statusH, width(), statusH);

    picture1_->setGeometry(0, b, vpW, vpH);
    picture2_->resize(twipsToPixels(visW), twipsToPixels(visH));
    hscroll_->setGeometry(0, vpH + b, vpW, barH);
    vscroll_->setGeometry(vpW, b, barW, vpH);

    // Scroll ranges are in twips: the part of the page that does not fit. For example, 9600 twips
    // of page in a 7000-twip viewport gives a maximum of 2600.
    const int hmax = int(std::lround(visW - pixelsToTwips(vpW)));
    const int vmax = int(std::lround(visH - pixelsToTwips(vpH)));
    // A value beyond a new maximum is pulled back to it by the bar.
    hscroll_->setRange(0, std::max(0, hmax));
    vscroll_->setRange(0, std::max(0, vmax));
    hscroll_->setVisible(hmax > 0);
    vscroll_->setVisible(vmax > 0);
    placePage();
}

void frmView::placePage() {
    // Scroll values are in twips, so the picture moves left and up by their pixel equivalents.
    picture2_->move(-twipsToPixels(hscroll_->value()), -twipsToPixels(vscroll_->value()));
}

void frmView::setButtons(bool working) {
    for (int i = 0; i < 3; ++i) buttons_[i]->setEnabled(!working);
    // Printing also stays disabled while an earlier job is going, so a held job cannot be sent
    // twice.
    buttons_[0]->setEnabled(!working && !printer_.jobGoing());
    // Command4 lowers zoom_ and so enlarges the page; it is disabled at 0, and Command5 is
    // disabled at 4.
    buttons_[3]->setEnabled(!working && zoom_ != 0);
    buttons_[4]->setEnabled(!working && zoom_ != 4);
}

void frmView::setZoom(int z) {
    // Steps past either end are ignored, so the zoom buttons cannot leave the range.
    if (z < 0 || z > 4) return;
    setButtons(true);
    zoom_ = z;
    // The settings are written at exit while the preview may still be open.
    state_.settings.ViewZoom = std::int16_t(z);
    SizeSet();
    copyToVisible();
    setButtons(false);
}

void frmView::ViewSel() {
    setButtons(true);
    // Each next page starts at the top; the horizontal position stays where it was.
    vscroll_->setValue(0);
    const auto& sel = print_.selection;
    int next = -1;
    // std::max makes a negative currentDocument start the search at document 0.
    for (int n = std::max(0, print_.currentDocument + 1); n < kDocumentCount; ++n) {
        if (sel[n] == 1) {
            next = n;
            break;
        }
    }
    if (next < 0) {
        // After the last ticked document the window closes, and with WA_DeleteOnClose it is
        // deleted.
        close();
        return;
    }
    showDocument(next);
    setButtons(false);
}

void frmView::tell(const QString& text) {
    prompts().message(this, QMessageBox::NoIcon, QString(), text);
}

bool frmView::PrintSel() {
    if (printer_.jobGoing()) {
        status_->showMessage(heldText());
        return false;
    }
    // The buttons stay disabled after a successful start; endJob, or the held report in watchJob,
    // enables them again.
    setButtons(true);
    // A server that went silent is asked anew (for at most its time-out);
    // the job asks one that answered before off the window's thread.
    if (!printer_.serverSilence().isEmpty()) printer_.reachServer();
    // No printer after asking the server again: the reason is shown in the status bar and in a
    // message, and the buttons come back.
    if (!printer_.printer()) {
        const QString why = printer_.serverSilence() + QStringLiteral("印刷できませんでした。");
        status_->showMessage(why);
        tell(why);
        setButtons(false);
        return false;
    }
    const auto job = printer_.startJob(print_.currentDocument, state_, print_);
    // A fresh job has not been reported as held yet.
    heldTold_ = false;
    status_->showMessage(QStringLiteral("「%1」を印刷しています…")
                             .arg(QString::fromUtf8(catalog()[job->document()].caption)));
    watch_->start();
    return true;
}

void frmView::watchJob() {
    const std::shared_ptr<PrintJob> job = printer_.lastJob();
    // With no job to watch, polling stops.
    if (!job) {
        watch_->stop();
        return;
    }
    const QString document = QString::fromUtf8(catalog()[job->document()].caption);
    const QString name = job->printerName();
    switch (job->stage()) {
    case PrintJob::Stage::Asking:
        // Given up before anything was sent: it never will be.
        if (job->elapsed() >= printServer::kAnswerMs && job->giveUp())
            endJob(false, printServer::silenceText() + QStringLiteral("印刷できませんでした。"));
        return;
    case PrintJob::Stage::Sending:
        // The held report is made once per job, after jobWaitMs_. Enabling the buttons frees the
        // other buttons, while Print stays disabled because the job is still going.
        if (heldTold_ || job->elapsed() < jobWaitMs_) return;
        heldTold_ = true;
        status_->showMessage(heldText());
        setButtons(false);
        emit printHeld();
        tell(heldText() + QStringLiteral("\n\nプリントサーバー（%1）が応答しないようです。二重に"
                                         "印刷しないよう、この印刷が終わるまで「印　刷」は押せ"
                                         "ません。")
                              .arg(printServer::name()));
        return;
    // A given-up job has already been reported by the Asking branch, so only polling stops.
    case PrintJob::Stage::GivenUp: watch_->stop(); return;
    case PrintJob::Stage::Ended: break;
    }
    switch (job->result()) {
    case PrintRun::Result::Printed:
        endJob(true,
               QStringLiteral("%1 「%2」をプリンタ「%3」の印刷待ちに送りました。")
                   .arg(QTime::currentTime().toString(QStringLiteral("H:mm")), document, name));
        break;
    case PrintRun::Result::CannotOpen:
        endJob(
            false,
            name.isEmpty()
                ? QStringLiteral("プリンタがありません。印刷できませんでした。")
                : QStringLiteral("プリンタ「%1」を開けません。印刷できませんでした。").arg(name));
        break;
    case PrintRun::Result::Refused:
        endJob(false, QStringLiteral("プリンタ「%1」が印刷を受け付けませんでした。").arg(name));
        break;
    }
}

// Stops polling and enables the buttons. Only failures raise a message box; a success is shown in
// the status bar only.
void frmView::endJob(bool printed, const QString& said) {
    watch_->stop();
    status_->showMessage(said);
    setButtons(false);
    emit printEnded(printed);
    if (!printed) tell(said);
}

QString frmView::heldText() const {
    const auto& job = printer_.lastJob();
    return QStringLiteral(
               "%1秒待っても「%2」の印刷が終わりません。あとで印刷されることがあります。")
        .arg(jobWaitMs_ / 1000)
        .arg(job ? QString::fromUtf8(catalog()[job->document()].caption) : QString());
}

void frmView::savePdf() {
    const int shown = print_.currentDocument;
    if (shown < 0 || shown >= kDocumentCount) return;
    std::vector<int> ticked;
    for (int n = 0; n < kDocumentCount; ++n)
        if (print_.selection[n] == 1) ticked.push_back(n);
    std::vector<int> docs{shown};
    // The choice is offered only when more than one document is ticked. Cancel returns -1 and
    // saves nothing; answer 1 saves every ticked document.
    if (ticked.size() > 1) {
        const int scope =
            prompts().choose(this, QStringLiteral("PDFに保存する書類を選んで下さい"),
                             {QStringLiteral("表示中の書類"), QStringLiteral("選択した全書類")},
                             QStringLiteral("キャンセル"));
        if (scope < 0) return;
        if (scope == 1) docs = ticked;
    }
    // Beside the station file, named by call sign and document.
    const QString folder = state_.MenkyoData.isEmpty()
                               ? QDir::homePath()
                               : QFileInfo(state_.MenkyoData).absolutePath();
    const QString name = proposedPdfName(state_.record.ShinseiCallSign, docs);
    QString path =
        prompts().saveFileName(this, QStringLiteral("PDF保存"), QDir(folder).filePath(name),
                               QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    // The extension check ignores case, so "a.PDF" is kept as it is and "a" becomes "a.pdf".
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
    QString error;
    if (!exportPdf(path, docs, state_, print_, &error)) {
        tell(error);
        return;
    }
    const QString written = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    tell(QStringLiteral("PDFファイルを保存しました。\n%1").arg(written));
}

// A negative direction scrolls down by up to 300 twips, clamped at the ends. For example, at 900
// with a maximum of 1000 it moves only 100.
void frmView::Wheel_Roll(const QWidget* handle, int direction) {
    if (handle != this) return;
    const int v = vscroll_->value(), lo = vscroll_->minimum(), hi = vscroll_->maximum();
    if (direction < 0) {
        if (v < hi) vscroll_->setValue(v + std::min(300, hi - v));
    } else if (v > lo) {
        vscroll_->setValue(v - std::min(300, v - lo));
    }
}

bool frmView::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        // Keys with any modifier except the keypad one are passed on untouched.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        // Page keys scroll by the viewport's height in twips.
        const int page = int(std::lround(pixelsToTwips(picture1_->height())));
        switch (key->key()) {
        case Qt::Key_PageDown: scrollBy(vscroll_, page); return true;
        case Qt::Key_PageUp: scrollBy(vscroll_, -page); return true;
        case Qt::Key_Home: vscroll_->setValue(vscroll_->minimum()); return true;
        case Qt::Key_End: vscroll_->setValue(vscroll_->maximum()); return true;
        case Qt::Key_Down: scrollBy(vscroll_, kKeyStep); return true;
        case Qt::Key_Up: scrollBy(vscroll_, -kKeyStep); return true;
        case Qt::Key_Right: scrollBy(hscroll_, kKeyStep); return true;
        case Qt::Key_Left: scrollBy(hscroll_, -kKeyStep); return true;
        // Handled keys are consumed, so buttons and scroll bars do not act on them as well.
        default: return false;
        }
    }
    if (e->type() == QEvent::Wheel) {
        const int dy = static_cast<QWheelEvent*>(e)->angleDelta().y();
        if (dy != 0) Wheel_Roll(this, dy < 0 ? -1 : 1);
        // Wheel events are always consumed, even when there is no vertical turn.
        return true;  // the bars would scroll by their own steps as well
    }
    return QWidget::eventFilter(watched, e);
}

void frmView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // picture2_'s size depends only on the page and the zoom, so a resize re-lays out the window
    // without rescaling the image.
    SizeSet();
}

void frmView::closeEvent(QCloseEvent* e) {
    auto& s = state_.settings;
    // The place and size are stored only when the window is not minimized; the zoom is stored in
    // every case.
    if (!isMinimized()) {
        s.ViewLeft = std::int32_t(std::lround(pixelsToTwips(x())));
        s.ViewTop = std::int32_t(std::lround(pixelsToTwips(y())));
        s.ViewWidth = std::int32_t(std::lround(pixelsToTwips(width())));
        s.ViewHeight = std::int32_t(std::lround(pixelsToTwips(height())));
    }
    s.ViewZoom = std::int16_t(zoom_);
    QWidget::closeEvent(e);
}

}  // namespace harunire
