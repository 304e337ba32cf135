#pragma once
// A small line drawing that shows what the controls laid over it stand for:
// boxes, wires, switch contacts and captions given in canvas units. The
// canvas scales the drawing uniformly to its size, lays each line on whole
// device pixels so that it stays sharp at any scale and screen density, and
// moves its controls with the drawing.

#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace harunire {

class SketchCanvas : public QWidget {
    Q_OBJECT
public:
    SketchCanvas(const QString& name, QSizeF size, QWidget* parent = nullptr);

    // A wire through the points (two or more), drawn as joined lines.
    void wire(std::initializer_list<QPointF> points);
    void box(const QRectF& r);
    // A switch contact: an open circle over the wires that end in it.
    void contact(QPointF centre);
    // A joint of wires: a small filled dot.
    void joint(QPointF centre);
    void circle(QPointF centre, qreal radius);
    // Text in the window's font, aligned in `r`.
    void caption(const QRectF& r, const QString& text, Qt::Alignment align = Qt::AlignCenter);
    // Lays `control` over the drawing at `r`.
    void place(QWidget* control, const QRectF& r);

    // The boxes drawn, and a canvas rectangle, in widget coordinates.
    std::vector<QRectF> boxesOnScreen() const;
    QRectF toWidget(const QRectF& r) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Ring {
        QPointF centre;
        qreal radius;
        enum Fill { Open, Background, Solid } fill;
    };
    struct Caption {
        QRectF rect;
        QString text;
        Qt::Alignment align;
    };
    struct Placed {
        QWidget* control;
        QRectF rect;
    };

    QPointF toWidget(QPointF p) const;

    QSizeF size_;
    qreal scale_ = 1;
    QPointF origin_;
    std::vector<std::vector<QPointF>> wires_;
    std::vector<QRectF> boxes_;
    std::vector<Ring> rings_;
    std::vector<Caption> captions_;
    std::vector<Placed> placed_;
};

}  // namespace harunire
