#pragma once
// Where windows go on the screen: the twips the forms and the settings are
// measured in, and the rule that brings a window back onto a screen that
// exists.

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace harunire {

// Window layouts and stored window places are in twips. Qt's pixels are
// device-independent (high-resolution screens are scaled by Qt), so one
// pixel is always 1/96 inch: 15 twips.
constexpr double kTwipsPerPixel = 15.0;

constexpr int twipsToPixels(double twips) {
    return int(twips / kTwipsPerPixel + (twips < 0 ? -0.5 : 0.5));
}
constexpr double pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }
// A rectangle given in twips, in pixels.
QRect twipsRect(double left, double top, double width, double height);

// The top-left corner at which the frame of a window opens. `stored` is the
// frame's last top-left corner, `inside` the size inside the frame, `frame`
// the frame's margins (the title bar is the top margin), `available` the
// available areas of the screens (the first is the primary screen). The
// frame goes onto the screen that holds most of it, or the primary screen
// when it is on none, and is moved the least distance that brings it inside
// that area; a frame larger than the area keeps its title bar and left edge
// inside.
QPoint placeFrame(QPoint stored, QSize inside, const QMargins& frame,
                  const QList<QRect>& available);

// Moves a top-level `window` so that its frame opens at the place
// placeFrame() gives for `stored` on the screens there are now; a window the
// user sizes is first made small enough for that screen.
void restorePlace(QWidget* window, QPoint stored);

}  // namespace harunire
