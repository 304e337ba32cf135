/*
 * Draws one catalog document onto a fresh page image of the given paper size and resolution,
 * through a surface that covers the whole image, with text antialiasing on.
 */
#include "output/PageImage.h"

#include "documents/Documents.h"
#include "print/PainterSurface.h"

namespace harunire {

QImage renderPageImage(int number, QSizeF paperTwips, double dpi, int divisor, const AppState& st,
                       const PrintValues& pv) {
    QImage image = makePageImage(paperTwips, dpi);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PainterSurface surface = PainterSurface::wholeDevice(painter, paperTwips);
    drawDocument(number, surface, divisor, st, pv);
    return image;
}

}  // namespace harunire
