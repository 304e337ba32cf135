#pragma once
// What the two calculator windows (frmBogo, frmEme) share: two tabs that
// each show their own panel, the confirm and cancel buttons under them, the
// bordered value labels, the date/station/name lines of the cover tabs and
// the watch on Shift and Ctrl that changes the arrows' steps.

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>

class QDialog;
class QLabel;
class QPushButton;
class QTabBar;
class QWidget;

namespace harunire {

struct AppState;

struct CalcWindowFrame {
    QTabBar* tabs = nullptr;           // TabStrip1
    std::array<QWidget*, 2> panels{};  // Picture1(0), Picture1(1)
    QPushButton* ok = nullptr;         // "O K"
    QPushButton* cancel = nullptr;
};

// Lays out the tab strip, the two panels (the first shown) and the button
// row on `dialog`; choosing a tab shows its own panel in the others' place.
// The window's keys follow applyKeyRule(), Esc pressing the cancel button.
CalcWindowFrame buildCalcWindowFrame(QDialog& dialog, const QString& tab1, const QString& tab2);

// A bordered, centred label that shows a value; it paints its own
// background so that a verdict colour shows.
QLabel* valueLabel(const QString& name, QWidget* parent);

// The date, station and name lines shown on the cover tabs (9 pt ＭＳ ゴシック).
QStringList coverTabLines(const AppState& state);

// Reports Shift and Ctrl going down and up, whichever control of the window
// has the focus (the window sees key events before its controls).
class ModifierWatch : public QObject {
public:
    using Handler = std::function<void(int key, bool down)>;
    // Watches `window` and every control it holds at the time of the call.
    ModifierWatch(QWidget* window, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

}  // namespace harunire
