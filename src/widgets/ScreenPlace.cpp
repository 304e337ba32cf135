#include "widgets/ScreenPlace.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>

namespace harunire {

QRect twipsRect(double left, double top, double width, double height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

// A frame not known yet: that of another window of the program (one window
// manager draws them all alike).
QMargins frameMarginsOf(const QWidget* window) {
    auto known = [](const QWidget* w) {
        const QWindow* handle = w->windowHandle();
        return handle && w->isVisible() ? handle->frameMargins() : QMargins();
    };
    if (const QMargins own = known(window); !own.isNull()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || other->windowType() == Qt::Popup) continue;
        if (const QMargins m = known(other); !m.isNull()) return m;
    }
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(4, title + 4, 4, 4);
}

namespace {

// Brings [start, start + length) inside [low, high); the low end wins when
// it does not fit.
int pullInside(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

// The size inside the frame `window` opens at: its layout, not yet run
// before the window is first shown, sets it first.
QSize insideOf(QWidget* window) {
    if (QLayout* layout = window->layout()) layout->activate();
    return window->size().expandedTo(window->sizeHint());
}

// A window the user sizes is made small enough for the screen its frame at
// `at` goes onto; a fixed one keeps its size.
QSize fitToScreen(QWidget* window, QSize inside, QPoint at, const QMargins& frame,
                  const QList<QRect>& available) {
    if (window->minimumSize() == window->maximumSize()) return inside;
    const QRect outer(at, inside.grownBy(frame));
    for (const QRect& area : available) {
        if (!area.intersects(outer)) continue;
        inside = inside.boundedTo(area.size().shrunkBy(frame)).expandedTo(window->minimumSize());
        window->resize(inside);
        break;
    }
    return inside;
}

// Puts the frame's top-left corner at `at`. Before the window exists in the
// window system a move is taken as the frame's place; after, the window's
// handle is told so in as many words.
void moveFrame(QWidget* window, QPoint at) {
    if (window->testAttribute(Qt::WA_WState_Created) && window->windowHandle())
        window->windowHandle()->setFramePosition(at);
    else
        window->move(at);
}

// Where a frame goes, given the frame's margins and the screens' areas.
using FramePlace = std::function<QPoint(const QMargins& frame, const QList<QRect>& available)>;

// Once the window is on the screen and its real frame is known, sizes and
// puts it again with that frame, should the window system have placed it
// otherwise (a window manager that puts the inside where the frame was asked
// for); then goes.
class FrameKeeper : public QObject {
public:
    FrameKeeper(QWidget* window, FramePlace place)
        : QObject(window), window_(window), place_(std::move(place)) {
        // A window being shown has its handle; one not yet shown gets it then.
        if (QWindow* handle = window->windowHandle())
            handle->installEventFilter(this);
        else
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle())
            window_->windowHandle()->installEventFilter(this);
        QWindow* handle = window_->windowHandle();
        if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
            const QList<QRect> available = availableAreas();
            const QMargins frame = handle->frameMargins();
            if (!available.isEmpty()) {
                fitToScreen(window_, window_->size(), place_(frame, available), frame, available);
                const QPoint at = place_(frame, available);
                if (handle->framePosition() != at) handle->setFramePosition(at);
            }
            handle->removeEventFilter(this);
            window_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    FramePlace place_;
};

// Sizes `window` for the screen it goes onto and puts its frame where
// `place` says, now with the frame as far as it is known, and again once
// the window is on the screen with its real frame.
void placeWindow(QWidget* window, const FramePlace& place) {
    const QList<QRect> available = availableAreas();
    if (available.isEmpty()) return;
    const QMargins frame = frameMarginsOf(window);
    fitToScreen(window, insideOf(window), place(frame, available), frame, available);
    moveFrame(window, place(frame, available));
    const QWindow* handle = window->windowHandle();
    if (!handle || !handle->isExposed()) new FrameKeeper(window, place);
}

// Centres `window` on its owner every time it is shown.
class OwnerCentring : public QObject {
public:
    explicit OwnerCentring(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show && !window_->isMinimized()) {
            QWidget* window = window_;
            placeWindow(window, [window](const QMargins& frame, const QList<QRect>& available) {
                const QWidget* owner =
                    window->parentWidget() ? window->parentWidget()->window() : nullptr;
                const QRect ownerFrame =
                    owner && owner->isVisible() ? owner->frameGeometry() : available.front();
                return centredFrame(ownerFrame, window->size(), frame, available);
            });
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

QPoint placeFrame(QPoint stored, QSize inside, const QMargins& frame,
                  const QList<QRect>& available) {
    if (available.isEmpty()) return stored;
    const QRect outer(stored, inside.grownBy(frame));
    QRect screen = available.front();
    qint64 best = 0;
    for (const QRect& area : available) {
        const QRect common = area.intersected(outer);
        const qint64 size = qint64(common.width()) * common.height();
        if (!common.isEmpty() && size > best) {
            best = size;
            screen = area;
        }
    }
    return QPoint(
        pullInside(outer.left(), outer.width(), screen.left(), screen.left() + screen.width()),
        pullInside(outer.top(), outer.height(), screen.top(), screen.top() + screen.height()));
}

QPoint centredFrame(const QRect& owner, QSize inside, const QMargins& frame,
                    const QList<QRect>& available) {
    const QSize outer = inside.grownBy(frame);
    // Centres in whole pixels as QRect::center() does.
    const QPoint centre(owner.left() + (owner.width() - 1) / 2,
                        owner.top() + (owner.height() - 1) / 2);
    const QPoint corner = centre - QPoint((outer.width() - 1) / 2, (outer.height() - 1) / 2);
    return placeFrame(corner, inside, frame, available);
}

QList<QRect> availableAreas() {
    QList<QRect> available;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) available << primary->availableGeometry();
    for (const QScreen* s : QGuiApplication::screens())
        if (s != primary) available << s->availableGeometry();
    return available;
}

void restorePlace(QWidget* window, QPoint stored) {
    placeWindow(window, [window, stored](const QMargins& frame, const QList<QRect>& available) {
        return placeFrame(stored, window->size(), frame, available);
    });
}

void centreOnScreen(QWidget* window) {
    placeWindow(window, [window](const QMargins& frame, const QList<QRect>& available) {
        return centredFrame(available.front(), window->size(), frame, available);
    });
}

void centreOnOwner(QWidget* window) { new OwnerCentring(window); }

}  // namespace harunire
