#include "widgets/ScreenPlace.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace harunire {

QRect twipsRect(double left, double top, double width, double height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

namespace {

// Brings [start, start + length) inside [low, high); the low end wins when
// it does not fit.
int pullInside(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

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

void restorePlace(QWidget* window, QPoint stored) {
    QList<QRect> available;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        available << primary->availableGeometry();
    for (const QScreen* s : QGuiApplication::screens()) {
        if (s != QGuiApplication::primaryScreen()) available << s->availableGeometry();
    }
    // Before the window is first shown the frame is not known yet: the title
    // bar is taken at the style's height and a thin border round it.
    QMargins frame;
    if (const QWindow* handle = window->windowHandle()) frame = handle->frameMargins();
    if (frame.isNull()) {
        const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        frame = QMargins(4, title + 4, 4, 4);
    }
    QSize inside = window->size().expandedTo(window->sizeHint());
    if (window->minimumSize() != window->maximumSize()) {
        // A window the user sizes, kept from a larger screen, is cut to the
        // screen it goes onto.
        const QPoint at = placeFrame(stored, inside, frame, available);
        for (const QRect& area : available) {
            if (!area.contains(at)) continue;
            inside =
                inside.boundedTo(area.size().shrunkBy(frame)).expandedTo(window->minimumSize());
            window->resize(inside);
            break;
        }
    }
    window->move(placeFrame(stored, inside, frame, available));
}

}  // namespace harunire
