#pragma once
// A surface that draws nothing and records every call with the state it was
// made in: the tests state what a form shows where, and `harunire-cli ops`
// prints the record. Text is measured in "ＭＳ 明朝" at 1200 dpi, as on a
// printer.

#include "print/PageSurface.h"

#include <QString>
#include <vector>

namespace harunire {

struct DrawOp {
    enum Kind { Text, Line, Circle, Point, Polyline } kind = Text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Text, Point: (x1, y1); Circle: centre and r = x2
    std::vector<QPointF> points;            // Polyline; (x1, y1) and (x2, y2) its ends
    QString text;
    double size = 0;
    bool bold = false, underline = false, strike = false;
    Rgb color = 0;
    LineShape shape = LineShape::Plain;
    int width = 1;  // the pen at the call
    int style = 0;  // the line style at the call
    // Text: its drawn width in logical units and the stretch it was drawn at.
    double drawnWidth = 0;
    int stretch = 100;
    double fieldEnd = 0;  // the right end of the value's field; NaN for wording
    TextRole role = TextRole::Wording;
    int field = -1;           // the field a value fills (documents/PrintedFields.h), or -1
    int item = -1;            // the record's index of the value, or -1
    bool secondLine = false;  // the second line of a value broken in two
    double right() const { return x1 + drawnWidth; }
};

class RecordingSurface : public PageSurface {
public:
    // Paper in twips; the drawable area is the whole page unless a margin
    // (twips) is given for each side.
    explicit RecordingSurface(QSizeF paperTwips, double marginTwips = 0, double dpi = 1200);

    const std::vector<DrawOp>& ops() const { return ops_; }
    void clearOps() { ops_.clear(); }
    const QPaintDevice* metricsDevice() const override { return metrics_; }

    // Texts recorded, in order.
    std::vector<const DrawOp*> texts() const;
    // The first text op whose text equals `text`, or null.
    const DrawOp* findText(const QString& text) const;
    // All text ops containing `part`.
    std::vector<const DrawOp*> textsContaining(const QString& part) const;

protected:
    void drawText(double x, double y, const QString& text) override;
    void drawLine(double x1, double y1, double x2, double y2, Rgb color, LineShape shape) override;
    void drawCircle(double x, double y, double radius, Rgb color) override;
    void drawPoint(double x, double y) override;
    void drawPolyline(const std::vector<QPointF>& points, Rgb color) override;

private:
    const QPaintDevice* metrics_;
    std::vector<DrawOp> ops_;
};

}  // namespace harunire
