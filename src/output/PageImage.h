#pragma once
// A document drawn onto a white page image: the preview's hidden page, and
// the reference the tests compare it with.

#include <QImage>
#include <QSizeF>

namespace harunire {

struct AppState;
struct PrintValues;

// Catalog document `number` on a page of `paperTwips` at `dpi`, drawn with
// `divisor` as the preview draws it.
QImage renderPageImage(int number, QSizeF paperTwips, double dpi, int divisor, const AppState& st,
                       const PrintValues& pv);

}  // namespace harunire
