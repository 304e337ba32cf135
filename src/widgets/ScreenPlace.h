#pragma once
// Where windows go on the screen: the twips the forms and the settings are
// measured in, the rule that brings a window back onto a screen that exists,
// and the one placement of every dialog (centred on the window it belongs
// to, kept on the screen).
// Places are those of a window's frame, title bar included: what the user
// sees and drags, and what the settings keep.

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

// The top-left corner of the frame of a window of `inside` size centred on
// the rectangle `owner` (the frame of the window it belongs to, or a
// screen), brought onto a screen as placeFrame() does.
QPoint centredFrame(const QRect& owner, QSize inside, const QMargins& frame,
                    const QList<QRect>& available);

// The frame the window system draws round a top-level `window`: its own
// once it is shown, else that of another window of the program, else the
// style's title bar and a thin border.
QMargins frameMarginsOf(const QWidget* window);

// The available areas of the screens there are now, the primary first.
QList<QRect> availableAreas();

// Moves a top-level `window` so that its frame opens at the place
// placeFrame() gives for `stored` on the screens there are now; a window the
// user sizes is first made small enough for that screen. When the window
// system shows the frame elsewhere (a window manager that places the inside
// where the frame was asked for), the frame is put back where it belongs as
// soon as the window is shown.
void restorePlace(QWidget* window, QPoint stored);

// Opens a top-level `window` centred on the primary screen.
void centreOnScreen(QWidget* window);

// Every time `window` (a dialog or a window of the program) is shown it
// opens centred on the window it belongs to (its parent's window; the
// primary screen when it has none), kept on that screen; a window the user
// sizes is first made small enough for the screen.
void centreOnOwner(QWidget* window);

}  // namespace harunire
