/*
 * Implements the part of every drawing target that is shared: the mapping from logical units to
 * device pixels, building and measuring fonts, condensing texts to fit, and moving the current
 * position after each call before the target's virtual draw method runs. Measurements pass through
 * fontCache, which rebuilds the QFont only when the drawing state or the device changed. They then
 * reach measuredFont, whose per-thread map keeps metrics and an advance table per face, size,
 * weight, stretch and resolution. Font substitution for the forms' faces and measuring images of a
 * given resolution are also set up here.
 */
#include "print/PageSurface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace harunire {

namespace {

// Everything that changes a text's advance; underline and strike-through do not.
using FontKey = std::tuple<QString, double, bool, int, int, int>;

// Metrics of one font, plus the advance of each distinct text already measured in it.
struct MeasuredFont {
    QFontMetricsF metrics;
    QHash<QString, double> advances;
};

// Building metrics and shaping text cost more than drawing it: both are
// kept per font for the life of the program (the forms use a few dozen).
MeasuredFont& measuredFont(const QFont& font, const QPaintDevice* device) {
    // thread_local gives each thread its own map, so no entry is shared across threads; entries
    // are never removed, and std::map nodes do not move, so the returned reference stays valid.
    thread_local std::map<FontKey, MeasuredFont> fonts;
    FontKey key{font.family(),  font.pointSizeF(),     font.bold(),
                font.stretch(), device->logicalDpiX(), device->logicalDpiY()};
    auto it = fonts.find(key);
    if (it == fonts.end())
        it = fonts.emplace(std::move(key), MeasuredFont{QFontMetricsF(font, device), {}}).first;
    return it->second;
}

}  // namespace

// fieldEnd_ is NaN outside printWithin. Until scale() one logical unit is one twip: at 1200 dpi
// that is 1200 / 1440, about 0.833 device pixels.
PageSurface::PageSurface(QSizeF paperTwips, QRectF drawableDevice, double dpi)
    : fieldEnd_(std::nan("")), paperTwips_(paperTwips), drawable_(drawableDevice) {
    sx_ = sy_ = dpi / 1440.0;
}

void PageSurface::scale(double x1, double y1, double x2, double y2) {
    // A degenerate rectangle keeps the previous mapping rather than divide by zero.
    if (x2 == x1 || y2 == y1) return;
    x1_ = x1;
    y1_ = y1;
    // Pixels per logical unit: a drawable area 9000 px wide mapped from 0 to 18000 gives sx_ 0.5.
    sx_ = drawable_.width() / (x2 - x1);
    sy_ = drawable_.height() / (y2 - y1);
}

QFont PageSurface::currentFont() const {
    const DrawState& st = state_;
    QFont f(st.font);
    // A size of zero or below becomes 1 point.
    f.setPointSizeF(st.fontSize > 0 ? st.fontSize : 1);
    f.setBold(st.bold);
    f.setUnderline(st.underline);
    f.setStrikeOut(st.strikethrough);
    // Unhinted outlines scale linearly, so a page measures the same at every
    // resolution and the preview matches the printer.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    // The default 100 is left unset; any other value is clamped to 1..4000, the range
    // QFont::setStretch accepts.
    if (st.fontStretch != 100) f.setStretch(std::clamp(st.fontStretch, 1, 4000));
    return f;
}

const PageSurface::FontCache& PageSurface::fontCache() const {
    FontCache& c = fontCache_;
    const QPaintDevice* device = metricsDevice();
    const DrawState& st = state_;
    // Any change in a state field or in the device rebuilds the font and looks up its
    // MeasuredFont; otherwise the cached one is reused.
    if (c.size != st.fontSize || c.bold != st.bold || c.underline != st.underline ||
        c.strike != st.strikethrough || c.stretch != st.fontStretch || c.device != device ||
        c.face != st.font) {
        c.face = st.font;
        c.size = st.fontSize;
        c.bold = st.bold;
        c.underline = st.underline;
        c.strike = st.strikethrough;
        c.stretch = st.fontStretch;
        c.device = device;
        c.font = currentFont();
        c.measured = &measuredFont(c.font, device);
    }
    return c;
}

const QFontMetricsF& PageSurface::metrics() const {
    return static_cast<MeasuredFont*>(fontCache().measured)->metrics;
}

double PageSurface::advancePixels(const QString& text) const {
    MeasuredFont& m = *static_cast<MeasuredFont*>(fontCache().measured);
    // Each distinct text is shaped once per font, after which its advance comes from the hash.
    auto it = m.advances.constFind(text);
    if (it == m.advances.constEnd())
        it = m.advances.insert(text, m.metrics.horizontalAdvance(text));
    return *it;
}

double PageSurface::textWidth(const QString& text) const { return advancePixels(text) / sx_; }

int PageSurface::stretchToFit(const QString& text, double rightEnd, int floor) const {
    // The state's stretch is changed only while measuring and is put back before every return.
    int& stretchNow = const_cast<PageSurface*>(this)->state_.fontStretch;
    const int saved = stretchNow;
    stretchNow = 100;
    const double room = rightEnd - state_.currentX;
    const double natural = textWidth(text);
    stretchNow = saved;
    // A hair of tolerance keeps rounding from condensing a text that fits.
    if (natural <= room + 1e-6 * std::abs(rightEnd) || natural <= 0) return 100;
    if (room <= 0) return floor;
    // First guess by proportion: room 900 against natural 1000 gives 90. The loop then steps down
    // one percent at a time while the measured width still exceeds the room, stopping at floor.
    int stretch = std::max(floor, int(std::floor(100 * room / natural)));
    // Outlines scale about linearly; step down where rounding says otherwise.
    for (; stretch > floor; --stretch) {
        stretchNow = stretch;
        if (textWidth(text) <= room) break;
    }
    stretchNow = saved;
    return stretch;
}

double PageSurface::cellHeightPixels() const {
    // One em in pixels: 12 points at 1200 dpi is 12 × 1200 / 72 = 200 px.
    return (state_.fontSize > 0 ? state_.fontSize : 1) * metricsDevice()->logicalDpiY() / 72.0;
}

double PageSurface::cellAscentPixels() const {
    const QFontMetricsF& fm = metrics();
    const double box = fm.ascent() + fm.descent();
    // The ascent is scaled so that ascent plus descent fill the cell: ascent 880 and descent 120
    // in a 200 px cell give 176 px.
    return box > 0 ? fm.ascent() * cellHeightPixels() / box : cellHeightPixels();
}

double PageSurface::textHeight(const QString& text) const {
    (void)text;
    // The text is not used: every text is one cell high, converted to logical units by sy_.
    return cellHeightPixels() / sy_;
}

void PageSurface::print(const QString& text, bool continueLine) {
    // Past the printable edge a text goes below kMinStretch rather than off the paper.
    const int saved = state_.fontStretch;
    // min keeps a stretch already lowered by printWithin; the floor of 1 lets a text crossing the
    // printable edge go below kMinStretch so that it stays on the paper.
    state_.fontStretch = std::min(saved, stretchToFit(text, printableRight(), 1));
    drawText(state_.currentX, state_.currentY, text);
    if (continueLine) {
        state_.currentX += textWidth(text);
    } else {
        state_.currentX = x1_;
        state_.currentY += textHeight(text);
    }
    state_.fontStretch = saved;
}

void PageSurface::printWithin(const QString& text, double rightEnd, bool continueLine) {
    const int saved = state_.fontStretch;
    state_.fontStretch = stretchToFit(text, rightEnd, kMinStretch);
    // The field end is visible to the target only during this one print, and is reset to NaN
    // afterwards.
    fieldEnd_ = rightEnd;
    print(text, continueLine);
    fieldEnd_ = std::nan("");
    state_.fontStretch = saved;
}

void PageSurface::printRightAligned(const QString& text, double leftEnd, double rightEnd) {
    const double natural = textWidth(text);
    // With leftEnd 1000, rightEnd 3000 and a natural width of 500 the text starts at 2500; a text
    // wider than the field starts at leftEnd, and printWithin condenses it to end at rightEnd.
    state_.currentX = std::max(leftEnd, rightEnd - natural);
    printWithin(text, rightEnd);
}

void PageSurface::line(double x1, double y1, double x2, double y2, Rgb color, LineShape shape) {
    drawLine(x1, y1, x2, y2, color, shape);
    // The current position moves to the line's end point, just as circle and point move it to the
    // centre or the point drawn.
    state_.currentX = x2;
    state_.currentY = y2;
}

void PageSurface::circle(double x, double y, double radius, Rgb color) {
    drawCircle(x, y, radius, color);
    state_.currentX = x;
    state_.currentY = y;
}

void PageSurface::point(double x, double y) {
    drawPoint(x, y);
    state_.currentX = x;
    state_.currentY = y;
}

void PageSurface::polyline(const std::vector<QPointF>& points, Rgb color) {
    // With fewer than two points nothing is drawn and the position stays where it was.
    if (points.size() < 2) return;
    drawPolyline(points, color);
    state_.currentX = points.back().x();
    state_.currentY = points.back().y();
}

void installFontSubstitutions() {
    static bool done = false;
    // The static flag makes every later call return at once, so each list is inserted only once
    // per run.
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
    QFont::insertSubstitutions(
        QStringLiteral("ＭＳ Ｐゴシック"),
        list({"IPAPGothic", "IPAPゴシック", "IPAexGothic", "Noto Sans CJK JP"}));
}

QString installedFace(const QString& face) {
    // Spelt as the font database spells it (substitutes are kept in lower case).
    const QStringList installed = QFontDatabase::families();
    // The face itself is tried first, then its substitutes in order, each compared
    // case-insensitively with the installed families.
    for (const QString& name : QStringList{face} + QFont::substitutes(face))
        for (const QString& family : installed)
            if (family.compare(name, Qt::CaseInsensitive) == 0) return family;
    return face;
}

const QPaintDevice& measuringDevice(double dpi) {
    // One 1 × 1 image per resolution and thread; it carries only its resolution and is never drawn
    // on.
    thread_local std::map<double, QImage> devices;
    auto it = devices.find(dpi);
    if (it == devices.end()) {
        QImage img(1, 1, QImage::Format_RGB32);
        setImageResolution(img, dpi);
        it = devices.emplace(dpi, std::move(img)).first;
    }
    return it->second;
}

void setImageResolution(QImage& image, double dpi) {
    // Qt stores resolution as dots per metre: 1200 dpi / 0.0254 rounds to 47244.
    const int dpm = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
}

}  // namespace harunire
