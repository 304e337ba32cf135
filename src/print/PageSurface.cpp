#include "print/PageSurface.h"

#include <QFontMetricsF>
#include <QStringList>

namespace harunire {

PageSurface::PageSurface(QSizeF paperTwips, QRectF drawableDevice, double dpi)
    : paperTwips_(paperTwips), drawable_(drawableDevice) {
    sx_ = sy_ = dpi / 1440.0;
}

void PageSurface::Scale(double x1, double y1, double x2, double y2) {
    // A degenerate rectangle keeps the previous mapping rather than divide by zero.
    if (x2 == x1 || y2 == y1) return;
    x1_ = x1;
    y1_ = y1;
    sx_ = drawable_.width() / (x2 - x1);
    sy_ = drawable_.height() / (y2 - y1);
}

QFont PageSurface::currentFont() const {
    QFont f(Font);
    f.setPointSizeF(FontSize > 0 ? FontSize : 1);
    f.setBold(FontBold);
    f.setUnderline(FontUnderline);
    f.setStrikeOut(FontStrikethru);
    // Unhinted outlines scale linearly, so a page measures the same at every
    // resolution and the preview matches the printer.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

double PageSurface::TextWidth(const QString& text) const {
    QFontMetricsF fm(currentFont(), metricsDevice());
    return fm.horizontalAdvance(text) / sx_;
}

double PageSurface::cellHeightPixels() const {
    return (FontSize > 0 ? FontSize : 1) * metricsDevice()->logicalDpiY() / 72.0;
}

double PageSurface::cellAscentPixels() const {
    QFontMetricsF fm(currentFont(), metricsDevice());
    const double box = fm.ascent() + fm.descent();
    return box > 0 ? fm.ascent() * cellHeightPixels() / box : cellHeightPixels();
}

double PageSurface::TextHeight(const QString& text) const {
    (void)text;
    return cellHeightPixels() / sy_;
}

void PageSurface::Print(const QString& text, bool continueLine) {
    drawText(CurrentX, CurrentY, text);
    if (continueLine) {
        CurrentX += TextWidth(text);
    } else {
        CurrentX = x1_;
        CurrentY += TextHeight(text);
    }
}

void PageSurface::Line(double x1, double y1, double x2, double y2, Rgb color, LineShape shape) {
    drawLine(x1, y1, x2, y2, color, shape);
    CurrentX = x2;
    CurrentY = y2;
}

void PageSurface::Circle(double x, double y, double radius, Rgb color) {
    drawCircle(x, y, radius, color);
    CurrentX = x;
    CurrentY = y;
}

void PageSurface::PSet(double x, double y) {
    drawPoint(x, y);
    CurrentX = x;
    CurrentY = y;
}

void installFontSubstitutions() {
    static bool done = false;
    if (done) return;
    done = true;
    // Used only where the named face is missing: on Windows the real faces win.
    const auto list = [](std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* n : names) out << QString::fromUtf8(n);
        return out;
    };
    QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"),
                               list({"IPAMincho", "IPA明朝", "IPAexMincho", "IPAex明朝",
                                     "Noto Serif CJK JP", "Noto Serif JP"}));
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"),
                               list({"IPAGothic", "IPAゴシック", "IPAexGothic",
                                     "Noto Sans Mono CJK JP", "Noto Sans CJK JP"}));
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               list({"IPAPGothic", "IPAPゴシック", "IPAexGothic", "Noto Sans CJK JP"}));
}

}  // namespace harunire
