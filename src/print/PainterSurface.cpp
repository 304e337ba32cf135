/*
 * Paints the page surface's drawing requests on a QPainter. Each draw turns logical coordinates
 * into device pixels with toDevice, and builds its pen from the shared drawing state (width,
 * style) and the given colour. Text reuses a font cache and sets the painter's font only when the
 * measured font changes. Free helpers convert the 24-bit colour and make white page images sized
 * from the paper in twips.
 */
#include "print/PainterSurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPolygonF>
#include <cmath>

namespace harunire {

// Red comes from the low byte, green the middle and blue the high byte, so 0x0000FF is pure red.
QColor toQColor(Rgb c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A twip is 1/1440 inch: a paper 11906 twips wide at 96 dpi gives 11906·96/1440 ≈ 793.7, rounded
// to 794 pixels. Each side is at least one pixel.
QImage makePageImage(QSizeF paperTwips, double dpi) {
    const int w = std::max(1, int(std::lround(paperTwips.width() * dpi / 1440.0)));
    const int h = std::max(1, int(std::lround(paperTwips.height() * dpi / 1440.0)));
    QImage img(w, h, QImage::Format_RGB32);
    setImageResolution(img, dpi);
    img.fill(Qt::white);
    return img;
}

PainterSurface::PainterSurface(QPainter& painter, QSizeF paperTwips, QRectF drawable, double dpi)
    : PageSurface(paperTwips, drawable, dpi), painter_(painter) {}

// Uses the device's horizontal logical resolution as the resolution for the mapping.
PainterSurface PainterSurface::wholeDevice(QPainter& painter, QSizeF paperTwips) {
    const QPaintDevice* d = painter.device();
    return PainterSurface(painter, paperTwips, QRectF(0, 0, d->width(), d->height()),
                          d->logicalDpiX());
}

QPen PainterSurface::pen(Rgb color) const {
    QPen p(toQColor(color));
    // Widths of 0 or less draw as one pixel.
    const int width = std::max(1, state_.drawWidth);
    p.setWidth(width);
    // Dotted only with the thinnest pen; a wider pen draws solid.
    p.setStyle(state_.drawStyle == 2 && state_.drawWidth <= 1 ? Qt::DotLine : Qt::SolidLine);
    if (state_.drawStyle == 1) {
        // Dashes of a length on paper whatever the pen and the resolution
        // (Qt counts a pattern in pen widths).
        const double perMm = painter_.device()->logicalDpiX() / 25.4;
        // Qt measures dash patterns in pen widths, hence the division by width. At 96 dpi and pen
        // 2, a dash is 1.8 · 3.78 / 2 ≈ 3.4 widths, which is 6.8 pixels or 1.8 mm.
        p.setDashPattern({kDashMm * perMm / width, kDashGapMm * perMm / width});
    }
    // Flat caps end each line at its endpoints instead of extending it by half the pen width.
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

void PainterSurface::drawText(double x, double y, const QString& text) {
    // The painter keeps its font between texts; setting it again costs.
    const FontCache& c = fontCache();
    // Compared by the measured font's identity, so a font cached anew is set on the painter once.
    if (c.measured != painterFont_) {
        painter_.setFont(c.font);
        painterFont_ = c.measured;
    }
    painter_.setPen(toQColor(state_.foreColor));
    const QPointF p = toDevice(x, y);
    // The position is the top of the text cell and QPainter draws at the baseline, hence the
    // ascent added to y.
    painter_.drawText(QPointF(p.x(), p.y() + cellAscentPixels()), text);
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2, Rgb color,
                              LineShape shape) {
    const QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
    painter_.setPen(pen(color));
    switch (shape) {
    case LineShape::Plain:
        painter_.setBrush(Qt::NoBrush);
        painter_.drawLine(a, b);
        break;
    case LineShape::Box:
        painter_.setBrush(Qt::NoBrush);
        // Normalized so that any two opposite corners, in either order, give the same rectangle.
        painter_.drawRect(QRectF(a, b).normalized());
        break;
    case LineShape::Filled:
        painter_.setBrush(toQColor(color));
        painter_.drawRect(QRectF(a, b).normalized());
        // The brush is cleared so that later boxes and circles stay unfilled.
        painter_.setBrush(Qt::NoBrush);
        break;
    }
}

void PainterSurface::drawCircle(double x, double y, double radius, Rgb color) {
    // The radius is measured along the horizontal axis, so circles stay round.
    const double r = std::abs(radius * scaleX());
    painter_.setPen(pen(color));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(toDevice(x, y), r, r);
}

void PainterSurface::drawPolyline(const std::vector<QPointF>& points, Rgb color) {
    QPolygonF device;
    device.reserve(qsizetype(points.size()));
    for (const QPointF& p : points) device << toDevice(p.x(), p.y());
    QPen p = pen(color);
    // Round joins keep the bends of a drawn curve smooth.
    p.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(p);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(device);
}

void PainterSurface::drawPoint(double x, double y) {
    // A point ignores the line style and is drawn in the current foreground colour.
    QPen p(toQColor(state_.foreColor));
    p.setWidth(std::max(1, state_.drawWidth));
    painter_.setPen(p);
    painter_.drawPoint(toDevice(x, y));
}

}  // namespace harunire
