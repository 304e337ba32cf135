/*
 * Implements PageSurface's drawing hooks by appending one DrawOp per call to ops_. Each op copies
 * the drawing state at the moment of the call, so later state changes do not alter earlier
 * records. Text width is measured through the metrics device chosen at construction. The query
 * methods scan the record in call order.
 */
#include "print/RecordingSurface.h"

namespace harunire {

// The drawable rectangle is in device units, margin × dpi / 1440. At 1200 dpi a 720-twip margin
// becomes 600 units on each side, and the width and height shrink by 1200.
RecordingSurface::RecordingSurface(QSizeF paperTwips, double marginTwips, double dpi)
    : PageSurface(paperTwips,
                  QRectF(marginTwips * dpi / 1440.0, marginTwips * dpi / 1440.0,
                         (paperTwips.width() - 2 * marginTwips) * dpi / 1440.0,
                         (paperTwips.height() - 2 * marginTwips) * dpi / 1440.0),
                  dpi),
      metrics_(&measuringDevice(dpi)) {}

void RecordingSurface::drawText(double x, double y, const QString& text) {
    DrawOp op;
    op.kind = DrawOp::Text;
    op.x1 = x;
    op.y1 = y;
    op.text = text;
    op.size = state_.fontSize;
    op.bold = state_.bold;
    op.underline = state_.underline;
    op.strike = state_.strikethrough;
    op.color = state_.foreColor;
    op.width = state_.drawWidth;
    op.style = state_.drawStyle;
    // The width is taken at the call, so right() gives the end of the text as it was drawn.
    op.drawnWidth = textWidth(text);
    op.stretch = state_.fontStretch;
    op.fieldEnd = fieldEnd_;
    op.role = state_.role;
    op.field = state_.field;
    op.item = state_.item;
    op.secondLine = state_.secondLine;
    ops_.push_back(op);
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2, Rgb color,
                                LineShape shape) {
    DrawOp op;
    op.kind = DrawOp::Line;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = color;
    op.shape = shape;
    op.width = state_.drawWidth;
    op.style = state_.drawStyle;
    ops_.push_back(op);
}

void RecordingSurface::drawCircle(double x, double y, double radius, Rgb color) {
    DrawOp op;
    op.kind = DrawOp::Circle;
    op.x1 = x;
    op.y1 = y;
    op.x2 = radius;
    op.color = color;
    op.width = state_.drawWidth;
    op.style = state_.drawStyle;
    ops_.push_back(op);
}

void RecordingSurface::drawPoint(double x, double y) {
    DrawOp op;
    op.kind = DrawOp::Point;
    op.x1 = x;
    op.y1 = y;
    op.color = state_.foreColor;
    op.width = state_.drawWidth;
    ops_.push_back(op);
}

void RecordingSurface::drawPolyline(const std::vector<QPointF>& points, Rgb color) {
    DrawOp op;
    op.kind = DrawOp::Polyline;
    op.points = points;
    // front() and back() need at least one point. The ends are copied into x1..y2 so a polyline
    // can be read like a line.
    op.x1 = points.front().x();
    op.y1 = points.front().y();
    op.x2 = points.back().x();
    op.y2 = points.back().y();
    op.color = color;
    op.width = state_.drawWidth;
    op.style = state_.drawStyle;
    ops_.push_back(op);
}

std::vector<const DrawOp*> RecordingSurface::texts() const {
    // The pointers point into ops_. They stay valid only until ops_ grows or clearOps() runs.
    std::vector<const DrawOp*> out;
    for (const auto& op : ops_)
        if (op.kind == DrawOp::Text) out.push_back(&op);
    return out;
}

const DrawOp* RecordingSurface::findText(const QString& text) const {
    // Returns the earliest match in call order, so of a text drawn twice only the first op is
    // found.
    for (const auto& op : ops_)
        if (op.kind == DrawOp::Text && op.text == text) return &op;
    return nullptr;
}

std::vector<const DrawOp*> RecordingSurface::textsContaining(const QString& part) const {
    std::vector<const DrawOp*> out;
    // QString::contains is case-sensitive by default.
    for (const auto& op : ops_)
        if (op.kind == DrawOp::Text && op.text.contains(part)) out.push_back(&op);
    return out;
}

}  // namespace harunire
