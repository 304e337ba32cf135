/*
 * Records boxes, wires, rings and captions in canvas units, plus child controls laid over them,
 * and draws them all at one uniform scale inside the widget. resizeEvent works out the scale and
 * the centring origin that toWidget uses, then moves every placed control to match. paintEvent
 * reads the same scale to size the pen, snap each point to device pixels and scale the font.
 * Shapes can be added at any time but only show at the next paint. A control placed before the
 * first resize sits at scale 1 with a zero origin until a resize moves it.
 */
#include "editors/frmKeitozu/SketchCanvas.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace harunire {

namespace {

// Contacts are drawn with the Background fill, so the wire ends that meet at a contact stop at its
// edge instead of showing through the ring.
constexpr qreal kContactRadius = 3.5;
constexpr qreal kJointRadius = 2;

}  // namespace

SketchCanvas::SketchCanvas(const QString& name, QSizeF size, QWidget* parent)
    : QWidget(parent), size_(size) {
    setObjectName(name);
    // A sheet of paper: the drawing and the captions of the controls laid
    // over it stand on the window background colour.
    QPalette p = palette();
    // Base is the colour text fields use, so the sheet takes that colour rather than the window
    // grey. Background rings and ticks laid over lines read Window and so match it.
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);
    setAutoFillBackground(true);
}

void SketchCanvas::wire(std::initializer_list<QPointF> points) { wires_.emplace_back(points); }

void SketchCanvas::box(const QRectF& r) { boxes_.push_back(r); }

void SketchCanvas::contact(QPointF centre) {
    // Filled with the sheet colour, so the wires that end at its centre are hidden inside the
    // ring.
    rings_.push_back({centre, kContactRadius, Ring::Background});
}

void SketchCanvas::joint(QPointF centre) { rings_.push_back({centre, kJointRadius, Ring::Solid}); }

void SketchCanvas::circle(QPointF centre, qreal radius) {
    rings_.push_back({centre, radius, Ring::Open});
}

void SketchCanvas::caption(const QRectF& r, const QString& text, Qt::Alignment align) {
    captions_.push_back({r, text, align});
}

void SketchCanvas::place(QWidget* control, const QRectF& r) {
    control->setParent(this);
    placed_.push_back({control, r});
    // The geometry is set now from the current scale and origin, and set again in every
    // resizeEvent from the same canvas rectangle.
    control->setGeometry(toWidget(r).toRect());
}

QPointF SketchCanvas::toWidget(QPointF p) const { return origin_ + p * scale_; }

QRectF SketchCanvas::toWidget(const QRectF& r) const {
    return QRectF(toWidget(r.topLeft()), r.size() * scale_);
}

std::vector<QRectF> SketchCanvas::boxesOnScreen() const {
    std::vector<QRectF> out;
    for (const QRectF& r : boxes_) out.push_back(toWidget(r));
    return out;
}

QSize SketchCanvas::sizeHint() const { return size_.toSize(); }

QSize SketchCanvas::minimumSizeHint() const { return size_.toSize(); }

void SketchCanvas::resizeEvent(QResizeEvent* e) {
    // The smaller ratio keeps the whole drawing inside the widget without distortion. For example,
    // a 692×300 canvas in a 1038×600 widget gives min(1.5, 2) = 1.5.
    scale_ = std::min(width() / size_.width(), height() / size_.height());
    // The spare room on the looser axis is split evenly. At scale 1.5 the drawing is 450 high, so
    // the origin is y = (600 − 450) / 2 = 75 and x = 0.
    origin_ =
        QPointF((width() - size_.width() * scale_) / 2, (height() - size_.height() * scale_) / 2);
    for (const Placed& p : placed_) p.control->setGeometry(toWidget(p.rect).toRect());
    QWidget::resizeEvent(e);
}

void SketchCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Lines one whole number of device pixels wide, their middles put where
    // that width covers whole pixels: sharp, and every end meets its line.
    const qreal dpr = devicePixelRatioF();
    // The pen scales with the drawing but is rounded to whole device pixels and is never thinner
    // than one. At scale 1.5 and pixel ratio 2 it is 3 device pixels.
    const qreal penPixels = std::max<qreal>(1, std::round(scale_ * dpr));
    // An odd width must be centred on a pixel centre (x.5) and an even width on a pixel edge, so
    // that either one covers whole pixels.
    const qreal centring = std::fmod(penPixels, 2) == 1 ? 0.5 : 0;
    const auto snap = [&](QPointF p) {
        // Snapping works in device pixels and then divides back. With centring 0.5, a point at
        // 10.2 device pixels becomes round(9.7) + 0.5 = 10.5.
        const QPointF d = toWidget(p) * dpr;
        return QPointF(std::round(d.x() - centring) + centring,
                       std::round(d.y() - centring) + centring) /
               dpr;
    };

    const QColor ink = palette().color(QPalette::WindowText);
    // Square caps extend each segment by half the pen width, so wires meeting at a corner or at a
    // box edge close without a notch.
    QPen pen(ink, penPixels / dpr, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& r : boxes_)
        painter.drawRect(QRectF(snap(r.topLeft()), snap(r.bottomRight())));
    for (const std::vector<QPointF>& w : wires_) {
        // Each later point continues one path, so corners get the miter join instead of two
        // overlapping caps.
        QPainterPath path(snap(w.front()));
        for (size_t i = 1; i < w.size(); ++i) path.lineTo(snap(w[i]));
        painter.drawPath(path);
    }
    // Rings are drawn after boxes and wires, so a Background fill covers the wire ends beneath a
    // contact.
    for (const Ring& ring : rings_) {
        switch (ring.fill) {
        case Ring::Open: painter.setBrush(Qt::NoBrush); break;
        case Ring::Background: painter.setBrush(palette().color(QPalette::Window)); break;
        case Ring::Solid: painter.setBrush(ink); break;
        }
        // Only the centre is snapped; the radius just scales with the drawing.
        const qreal r = ring.radius * scale_;
        painter.drawEllipse(snap(ring.centre), r, r);
    }

    QFont f = font();
    // A font set in points scales its point size. A font set in pixels reports a point size of −1,
    // so it scales its pixel size instead and keeps at least 1.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * scale_);
    else
        f.setPixelSize(std::max(1, qRound(f.pixelSize() * scale_)));
    painter.setFont(f);
    // Captions use unsnapped rectangles, since text needs no pixel alignment for its lines to
    // meet.
    for (const Caption& c : captions_) painter.drawText(toWidget(c.rect), int(c.align), c.text);
}

}  // namespace harunire
