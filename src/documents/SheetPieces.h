#pragma once
// Drawing pieces shared by the station matters sheet and the design
// sheets: rules placed in grid units and the check squares (texts go
// through printAt).

#include "print/PageSetup.h"

#include <QString>
#include <initializer_list>

namespace harunire::sheet {

inline void hrule(PageSurface& s, const Grid& g, double x1, double x2, double y, Rgb c) {
    s.Line(g.x(x1), g.y(y), g.x(x2), g.y(y), c);
}

inline void vrule(PageSurface& s, const Grid& g, double x, double y1, double y2, Rgb c) {
    s.Line(g.x(x), g.y(y1), g.x(x), g.y(y2), c);
}

inline void box(PageSurface& s, const Grid& g, double x1, double y1, double x2, double y2, Rgb c) {
    s.Line(g.x(x1), g.y(y1), g.x(x2), g.y(y2), c, LineShape::Box);
}

// A check square: side 0.6 row unit in both directions, top-left at (x, y).
struct CheckSquare {
    double x, y;
    bool ticked;
};

// All ticked squares are filled in the input colour first, then every
// square is outlined in the form colour, so the outline stays on top.
template <typename Squares>
void drawCheckSquares(PageSurface& s, const Grid& g, const Squares& squares, Rgb input, Rgb form,
                      int divisor) {
    const double side = 0.6 * g.row;
    s.DrawWidth = pen(2, divisor);
    for (const CheckSquare& q : squares)
        if (q.ticked)
            s.Line(g.x(q.x), g.y(q.y), g.x(q.x) + side, g.y(q.y) + side, input, LineShape::Filled);
    for (const CheckSquare& q : squares)
        s.Line(g.x(q.x), g.y(q.y), g.x(q.x) + side, g.y(q.y) + side, form, LineShape::Box);
}

}  // namespace harunire::sheet
