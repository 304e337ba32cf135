#pragma once
// The print preview: one ticked document at a time, drawn on a hidden page
// of the document's own paper (A4 upright or across, long envelope No. 3
// across), whatever the printer is set to, and shown scaled to one of five
// zoom steps.
// It prints the document shown (one job), steps to the next ticked document
// and saves PDFs. Sizes and scroll values are in twips, as in the settings.
// Keys: PgUp and PgDn scroll by the height shown, Home and End go to the
// top and the bottom of the page, the arrows scroll as a wheel notch does.

#include <QImage>
#include <QPointer>
#include <QWidget>

class QPushButton;
class QScrollBar;
class QStatusBar;
class QTimer;

namespace harunire {

struct AppState;
struct PrintValues;
class CurrentPrinter;

class frmView : public QWidget {
    Q_OBJECT
public:
    // Opens the preview (or keeps the open one) on the lowest ticked
    // document of the selection. Returns the window.
    // The page is drawn for, and printed on, `printer`.
    static frmView* showSelection(AppState& state, PrintValues& print, CurrentPrinter& printer,
                                  QWidget* parent);
    // The open preview, or null.
    static frmView* openWindow();

    ~frmView() override;

    int zoom() const { return zoom_; }
    const QImage& hiddenPage() const { return hidden_; }
    const QImage& visiblePage() const { return visible_; }
    // The paper of the document shown, in twips.
    QSizeF pageTwips() const { return pageTwips_; }

    // Lays the window out for its size and zoom step.
    void SizeSet();
    // Next ticked document; closes the window after the last.
    void ViewSel();
    // Prints the document shown as one job on the current printer, drawn
    // and sent on a thread of its own (PrintJob.h): the window stays
    // usable, its buttons off until the job went to the printer's queue or
    // failed (printEnded, the status bar says which; a failure also in a
    // box). A job that takes longer than jobWait() is said in the status bar
    // and a box (printHeld) and the buttons come back, but for 印　刷, which
    // stays off until that job ends: it may still arrive, and nothing is
    // printed twice. False when no job was started: a silent print server,
    // or a job still on its way.
    bool PrintSel();
    // How long PrintSel waits for a job before it says so (milliseconds).
    int jobWait() const { return jobWaitMs_; }
    void setJobWait(int ms) { jobWaitMs_ = ms; }
    // A wheel turn over window `handle`: negative direction scrolls down.
    void Wheel_Roll(const QWidget* handle, int direction);
    // Saves the document shown, or every ticked one, as one PDF.
    void savePdf();

    // The caption while document `number` is shown: its name, its place
    // among the ticked documents (what "次　頁" walks through) and the
    // printer it prints on.
    static QString title(int number, const PrintValues& print, const QString& printerName);

signals:
    // The job PrintSel started went to the printer's queue (true) or did
    // not (false).
    void printEnded(bool printed);
    // The job PrintSel started took longer than jobWait().
    void printHeld();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    frmView(AppState& state, PrintValues& print, CurrentPrinter& printer, QWidget* parent);
    void showDocument(int number);
    void copyToVisible();
    void setZoom(int z);
    void setButtons(bool working);
    void placePage();
    void showTitle();
    static void scrollBy(QScrollBar* bar, int twips);
    // An OK message box titled ハルニレ4.
    void tell(const QString& text);
    // Follows the print job on its way (a timer's tick).
    void watchJob();
    void endJob(bool printed, const QString& said);
    // What the status bar says of a job past jobWait().
    QString heldText() const;

    AppState& state_;
    PrintValues& print_;
    CurrentPrinter& printer_;
    int zoom_ = 0;
    QSizeF pageTwips_;
    QImage hidden_;   // Picture3
    QImage visible_;  // shown by Picture2
    QWidget* picture1_ = nullptr;
    QWidget* picture2_ = nullptr;
    QScrollBar* hscroll_ = nullptr;
    QScrollBar* vscroll_ = nullptr;
    QPushButton* buttons_[5] = {};
    QStatusBar* status_ = nullptr;
    QTimer* watch_ = nullptr;  // ticks while a print job is on its way
    int jobWaitMs_;
    bool heldTold_ = false;  // the job's delay was said
    bool stored_ = false;

    static QPointer<frmView> instance_;
};

}  // namespace harunire
