#pragma once
// A page surface that paints with QPainter on any paint device: the printer,
// the preview's page image and the pages of a PDF. The painter must be
// active on the device; the surface only draws, it never starts or ends
// pages or jobs.

#include "print/PageSurface.h"

#include <QImage>
#include <QPainter>

namespace harunire {

class PainterSurface : public PageSurface {
public:
    // drawable: the drawable area in the painter's coordinates (device
    // pixels); dpi: the device resolution the logical mapping starts from.
    PainterSurface(QPainter& painter, QSizeF paperTwips, QRectF drawable, double dpi);

    // A surface covering the whole device of `painter`, for the given paper.
    static PainterSurface wholeDevice(QPainter& painter, QSizeF paperTwips);

    // The dashed style: dashes and gaps of these lengths on paper.
    static constexpr double kDashMm = 1.8, kDashGapMm = 1.0;

    const QPaintDevice* metricsDevice() const override { return painter_.device(); }

protected:
    void drawText(double x, double y, const QString& text) override;
    void drawLine(double x1, double y1, double x2, double y2, Rgb color, LineShape shape) override;
    void drawCircle(double x, double y, double radius, Rgb color) override;
    void drawPoint(double x, double y) override;
    void drawPolyline(const std::vector<QPointF>& points, Rgb color) override;

private:
    QPen pen(Rgb color) const;
    QPainter& painter_;
    const void* painterFont_ = nullptr;  // the measured font last set on the painter
};

// 24-bit colour with red in the low byte.
QColor toQColor(Rgb c);

// A white page image of the given paper at `dpi`, its resolution recorded
// so that point sizes drawn on it stay physical.
QImage makePageImage(QSizeF paperTwips, double dpi = 96);

}  // namespace harunire
