// The explanatory drawing of the protection calculation (document 49), our
// own page and no official form: for each stored row (for each band its
// worst row when there are many) the field strength against the horizontal
// distance from below the antenna, the limit, where the two meet and the
// distance the user entered, above a side view of the antenna, the
// reference plane and the point. Every value comes from the one formula
// (calc::ProtectionGeometry), with the reference height and the reflection
// factor the calculation sheet was made with.
#include "calc/Numbers.h"
#include "calc/Protection.h"
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "documents/PrintedFields.h"
#include "station-data/AppState.h"
#include "station-data/TextWidth.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace harunire {

namespace {

using calc::ProtectionGeometry;
using C = ProtectionColumn;

// Every row has its own chart up to this many rows; beyond, each band is
// drawn once, with the row whose field falls to the limit farthest out.
constexpr int kRowsDrawnEach = 6;
// More charts than this would be too small to read: the rest are named.
constexpr int kMaxPanels = 20;
// The page's drawing area in grid units (A4 landscape, the calculation
// sheet's set-up).
constexpr double kPageRight = 128, kPanelsTop = 7.4, kPanelsBottom = 50.6;
// Points along each curve.
constexpr int kCurveSteps = 96;
// The plot's field axis reaches this many times the limit at most, so that
// the limit and where the field meets it stay readable.
constexpr double kLimitsShown = 3;

struct Panel {
    int row = 0;                                 // index of the stored row
    int rowsOfBand = 1;                          // rows of its band it stands for
    std::optional<ProtectionGeometry> geometry;  // none: the row cannot be drawn
};

// A geometry the chart can show: a positive limit, no negative power, gain,
// height or distance, and no value beyond any station's (a hand-edited
// file may hold one) that would make the axes' numbers unreadable.
bool drawable(const ProtectionGeometry& g) {
    constexpr double kMetres = 1e5, kPowerGain = 1e9, kLimit = 1e6;
    const auto within = [](double v, double low, double high) { return v >= low && v <= high; };
    return within(g.limit, 1e-9, kLimit) && within(g.averageW * g.gain, 0, kPowerGain) &&
           g.averageW >= 0 && within(g.height, 0, kMetres) && within(g.distance, 0, kMetres) &&
           within(g.refHeight, -kMetres, kMetres) && within(g.limitDistance(), 0, 10 * kMetres);
}

// Farther out to the limit is worse; within the limit everywhere, nearer
// to it right below the antenna is worse.
bool worse(const ProtectionGeometry& a, const ProtectionGeometry& b) {
    if (a.limitDistance() != b.limitDistance()) return a.limitDistance() > b.limitDistance();
    return a.fieldAt(0) / a.limit > b.fieldAt(0) / b.limit;
}

std::vector<Panel> panelsOf(const StationRecord& rec) {
    const calc::Reflection reflection = calc::reflectionOf(rec);
    std::vector<Panel> all;
    for (int i = 0; i < int(rec.BogoShishin.size()); ++i) {
        Panel p{i, 1, calc::geometryOf(rec.BogoShishin[i], rec.BogoGnd2LebelH, reflection)};
        if (p.geometry && !drawable(*p.geometry)) p.geometry.reset();
        all.push_back(p);
    }
    if (all.size() <= std::size_t(kRowsDrawnEach)) return all;
    std::vector<Panel> bands;
    for (const Panel& p : all) {
        auto same = std::find_if(bands.begin(), bands.end(), [&](const Panel& b) {
            return p.geometry && b.geometry && b.geometry->mhz == p.geometry->mhz;
        });
        if (same == bands.end()) {
            bands.push_back(p);
            continue;
        }
        ++same->rowsOfBand;
        if (worse(*p.geometry, *same->geometry)) {
            same->row = p.row;
            same->geometry = p.geometry;
        }
    }
    return bands;
}

// Columns and rows of panels for `count` charts in an area: the grid whose
// panels are largest, measured by their shorter side; of two equal, the
// one with fewer empty places.
struct PanelGrid {
    int cols = 1, rows = 1;
};
PanelGrid panelGrid(int count, double width, double height) {
    PanelGrid best;
    double bestSide = -1;
    int bestEmpty = 0;
    for (int cols = 1; cols <= count; ++cols) {
        const int rows = (count + cols - 1) / cols, empty = cols * rows - count;
        const double side = std::min(width / cols, height / rows);
        if (side > bestSide * (1 + 1e-9) || (side >= bestSide * (1 - 1e-9) && empty < bestEmpty)) {
            bestSide = side;
            bestEmpty = empty;
            best = {cols, rows};
        }
    }
    return best;
}

// An axis from 0: a step of 1, 2 or 5 times a power of ten, and the
// smallest multiple of it at or above `top`, in at most `maxSteps` steps.
struct Axis {
    double max = 1, step = 1;
    int decimals = 0;
    QString label(int k) const { return QString::number(k * step, 'f', decimals); }
    int steps() const { return int(std::lround(max / step)); }
};
Axis niceAxis(double top, int maxSteps) {
    maxSteps = std::max(1, maxSteps);
    if (!(top > 0) || !std::isfinite(top)) top = 1;
    double power = std::pow(10.0, std::floor(std::log10(top / maxSteps)));
    for (;;) {
        for (const double m : {1.0, 2.0, 5.0}) {
            const double step = m * power;
            const double n = std::ceil(top / step - 1e-9);
            if (n <= maxSteps) {
                const int decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
                return {n * step, step, decimals};
            }
        }
        power *= 10;
    }
}

// Numbers as the drawing names them: the heights and distance entered
// (whole metres in the calculator) as entered.
QString metresEntered(double m) { return num::plainText(m) + QStringLiteral(" m"); }
// A field strength with the two decimals the calculator shows (a small
// one with two significant digits), so that the value at the entered
// distance reads as the row's.
QString voltsPerMetre(double e) { return num::shownRounded(e, 2) + QStringLiteral(" V/m"); }
// The distance where the field falls to the limit, rounded up to the
// tenth of a metre: the named distance is never nearer than the formula's.
QString limitMetres(double m) {
    return num::format(std::ceil(m * 10 - 1e-9) / 10, QStringLiteral("#0.0")) +
           QStringLiteral(" m");
}

// A rectangle in grid units: columns x1..x2, rows y1..y2.
struct Area {
    double x1, y1, x2, y2;
    double width() const { return x2 - x1; }
    double height() const { return y2 - y1; }
    bool overlaps(const Area& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
    bool contains(const Area& o) const {
        return o.x1 >= x1 - 1e-9 && o.x2 <= x2 + 1e-9 && o.y1 >= y1 - 1e-9 && o.y2 <= y2 + 1e-9;
    }
    bool contains(QPointF p) const {
        return p.x() >= x1 && p.x() <= x2 && p.y() >= y1 && p.y() <= y2;
    }
};

// Where the labels of one chart go: the first of their candidate places
// that stays inside its area and clear of the curve, the marks and the
// labels placed before; a shorter wording where the full one finds none.
class LabelPlaces {
public:
    explicit LabelPlaces(Area within) : within_(within) {}
    void avoid(const Area& a) { taken_.push_back(a); }
    void avoidCurve(const std::vector<QPointF>& cells) { curve_ = cells; }

    // Candidate top-left corners of a label `width` wide.
    using Candidates = std::function<std::vector<QPointF>(double width)>;
    struct Label {
        QString text;  // empty: no place for any wording
        QPointF at;
    };
    // A wording and its size: width and height.
    struct Wording {
        QString text;
        double width, height;
    };
    // `wordings` in the order they are preferred. Without a clear place the
    // last wording goes where it covers least, kept inside the area, unless
    // `optional`. A label of more lines than one grows upwards from its
    // candidate, so that its last line stands where a one-line label would.
    Label place(const std::vector<Wording>& wordings, double lineHeight,
                const Candidates& candidates, bool optional = false) {
        for (const Wording& w : wordings)
            for (QPointF c : candidates(w.width)) {
                c.ry() -= w.height - lineHeight;
                if (cover({c.x(), c.y(), c.x() + w.width, c.y() + w.height}) == 0)
                    return take(w, c);
            }
        if (optional) return {};
        const Wording& w = wordings.back();
        QPointF best;
        double least = std::numeric_limits<double>::infinity();
        for (QPointF c : candidates(w.width)) {
            c.ry() -= w.height - lineHeight;
            c.setX(std::max(within_.x1, std::min(c.x(), within_.x2 - w.width)));
            c.setY(std::max(within_.y1, std::min(c.y(), within_.y2 - w.height)));
            const double covered = cover({c.x(), c.y(), c.x() + w.width, c.y() + w.height});
            if (covered < least) {
                least = covered;
                best = c;
            }
        }
        return take(w, best);
    }

private:
    Label take(const Wording& w, QPointF at) {
        taken_.push_back({at.x(), at.y(), at.x() + w.width, at.y() + w.height});
        return {w.text, at};
    }
    // How much of the labels, marks and curve placed before `a` covers,
    // in square grid units; outside the area counts as everything.
    double cover(const Area& a) const {
        if (!within_.contains(a)) return std::numeric_limits<double>::max();
        double covered = 0;
        for (const Area& t : taken_)
            if (t.overlaps(a))
                covered += (std::min(a.x2, t.x2) - std::max(a.x1, t.x1)) *
                           (std::min(a.y2, t.y2) - std::max(a.y1, t.y1));
        // The curve's segments are short: a few points along each will do,
        // each counting as a small square.
        for (std::size_t i = 1; i < curve_.size(); ++i)
            for (int k = 0; k < 4; ++k)
                if (a.contains(curve_[i - 1] + (curve_[i] - curve_[i - 1]) * (k / 4.0)))
                    covered += 0.05;
        return covered;
    }
    Area within_;
    std::vector<Area> taken_;
    std::vector<QPointF> curve_;
};

// Sizes of one panel's texts, by the panel's size.
struct PanelFonts {
    double title, numbers, labels;
};
PanelFonts fontsFor(const Area& panel) {
    if (panel.height() >= 20 && panel.width() >= 55) return {11, 9, 9.5};
    if (panel.height() >= 13 && panel.width() >= 34) return {9.5, 8, 8.5};
    return {8, 6.5, 7};
}

class PanelDrawing {
public:
    PanelDrawing(PageWriter& w, const StationRecord& rec, const Panel& p, const Area& a)
        : w_(w), rec_(rec), p_(p), a_(a), f_(fontsFor(a)) {}

    void draw() {
        w_.dividedPen(2);
        w_.box(a_.x1, a_.y1, a_.x2, a_.y2);
        title();
        if (!p_.geometry) {
            unreadable();
            return;
        }
        layOut();
        axes();
        curveAndLimit();
        sideView();
        w_.pen(1);
    }

private:
    // Widths and heights of texts at `size` points, in grid units.
    double widthOf(const QString& t, double size) {
        w_.size(size);
        return w_.textWidth(t) / w_.grid().col;
    }
    double heightAt(double size) {
        w_.size(size);
        return w_.textHeight() / w_.grid().row;
    }
    // A text drawn from the row (in the input colour, kept left of the
    // panel's frame) and a wording, with their top-left corner at (col, row).
    void value(double col, double row, const QString& t, double size) {
        w_.value(FieldBox{col, a_.x2 - 0.2, size, int(Field::BogoShishin), p_.row}, row, t);
    }
    void wording(double col, double row, const QString& t, double size) {
        w_.size(size);
        w_.label(col, row, t);
    }
    // A label of the row at the first clear place `places` offers, in the
    // first of `wordings` that finds one; "\n" breaks a wording's lines.
    void label(LabelPlaces& places, std::initializer_list<QString> wordings,
               const LabelPlaces::Candidates& candidates, bool optional = false) {
        const double step = 1.1 * labelHeight_;
        std::vector<LabelPlaces::Wording> measured;
        for (const QString& t : wordings) {
            const QStringList lines = t.split(QLatin1Char('\n'));
            double width = 0;
            for (const QString& line : lines) width = std::max(width, widthOf(line, f_.labels));
            measured.push_back({t, width, labelHeight_ + (lines.size() - 1) * step});
        }
        const LabelPlaces::Label l = places.place(measured, labelHeight_, candidates, optional);
        if (l.text.isEmpty()) return;
        const QStringList lines = l.text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            value(l.at.x(), l.at.y() + i * step, lines[i], f_.labels);
    }

    // "1行目　144 MHz　FM　5エレ八木", and the reflection factor at the right.
    void title() {
        const ProtectionRow& r = rec_.BogoShishin[p_.row];
        const double row = a_.y1 + 0.3, left = a_.x1 + 0.6;
        const QString number = QStringLiteral("%1行目").arg(p_.row + 1);
        wording(left, row, number, f_.title);
        const QString what = r[C::Band].trimmed() + QStringLiteral(" MHz　") +
                             r[C::Emission].trimmed() + QStringLiteral("　") +
                             r[C::Antenna].trimmed();
        double end = a_.x2 - 0.4;
        if (p_.geometry) {
            const QString k = QStringLiteral("Ｋ＝") + num::plainText(p_.geometry->k);
            const double kWidth = widthOf(k, f_.labels);
            wording(end - kWidth, row + (heightAt(f_.title) - heightAt(f_.labels)), k, f_.labels);
            end -= kWidth + 0.8;
        }
        const double start = left + widthOf(number, f_.title) + 0.8;
        w_.value(FieldBox{start, end, f_.title, int(Field::BogoShishin), p_.row}, row, what);
        titleBottom_ = row + heightAt(f_.title);
    }

    void unreadable() {
        const double h = heightAt(f_.labels);
        const double row = (a_.y1 + a_.y2) / 2 - 3 * h;
        int line = 0;
        // Short lines: they fit the narrowest panel.
        for (const char* t : {"この行は数値が読めないか、", "図にできない値（基準値が 0、",
                              "桁外れの高さや距離など）の", "ため、図にできません。",
                              "防護指針の窓で計算し直して", "ください。"})
            wording(a_.x1 + 1, row + 1.3 * h * line++, QString::fromUtf8(t), f_.labels);
    }

    // The plot and the side view share the horizontal scale: distance 0
    // (below the antenna) on the plot's left edge.
    void layOut() {
        const ProtectionGeometry& g = *p_.geometry;
        numberHeight_ = heightAt(f_.numbers);
        labelHeight_ = heightAt(f_.labels);
        // The axis title, then half a number above the plot (its top number).
        const double top = titleBottom_ + 0.25 + numberHeight_ + 0.2 + numberHeight_ / 2;
        const double bottom = a_.y2 - 0.3;
        const double below = 0.15 + numberHeight_ + 0.15 + numberHeight_ + 0.35;
        const double room = bottom - top - below;
        const double side = std::clamp(0.34 * room, 3.0, 7.5);
        plot_ = {0, top, 0, top + room - side};
        side_ = {0, plot_.y2 + below, 0, bottom};

        // Horizontal: to twice the distance where the field meets the limit,
        // and past the entered distance; within the limit everywhere, a
        // range that shows the entered distance and the antenna's height.
        const double reach = g.limitDistance();
        double far = reach > 0
                         ? 2 * reach
                         : std::max({2 * g.distance, std::fabs(g.height - g.refHeight), 10.0});
        far = std::max(far, 1.25 * g.distance);
        // Vertical: the limit with room above it for two lines of labels,
        // and the field up to kLimitsShown times the limit: higher, the
        // curve and the entered point are cut off at the top and named.
        const double plotRows = plot_.height();
        const double headroom = std::clamp(1 / (1 - 2.8 * labelHeight_ / plotRows), 1.2, 2.5);
        const double e0 = g.fieldAt(0), atPoint = g.fieldAt(g.distance);
        double high = std::max(std::min(e0, kLimitsShown * g.limit) * 1.05, g.limit * headroom);
        if (atPoint <= kLimitsShown * g.limit) high = std::max(high, atPoint * 1.08);
        yAxis_ = niceAxis(high, std::clamp(int(plotRows / (2.2 * numberHeight_)), 2, 12));

        double numbersWidth = 0;
        for (int k = 0; k <= yAxis_.steps(); ++k)
            numbersWidth = std::max(numbersWidth, widthOf(yAxis_.label(k), f_.numbers));
        plot_.x1 = a_.x1 + 0.6 + numbersWidth + 0.2 + widthOf(QStringLiteral("0"), f_.numbers) / 2;
        plot_.x2 = a_.x2 - 1.0;
        side_.x1 = plot_.x1;
        side_.x2 = plot_.x2;
        // Room for the widest number and a gap between neighbours.
        const double numberWidth = widthOf(niceAxis(far, 10).label(10), f_.numbers) + 1.6;
        xAxis_ = niceAxis(far, std::clamp(int(plot_.width() / numberWidth), 2, 15));
    }

    double xAt(double metres) const { return plot_.x1 + metres / xAxis_.max * plot_.width(); }
    double yAt(double field) const { return plot_.y2 - field / yAxis_.max * plot_.height(); }
    // The half-width in columns of a mark `rows` high.
    double colsOf(double rows) const { return rows * w_.grid().row / w_.grid().col; }

    void axes() {
        // Grid lines light, so that the curve and the limit stand out.
        w_.pen(1);
        for (int k = 1; k < xAxis_.steps(); ++k) {
            const double x = xAt(k * xAxis_.step);
            w_.rule(x, plot_.y1, x, plot_.y2, Ink::Grey);
        }
        for (int k = 1; k < yAxis_.steps(); ++k) {
            const double y = yAt(k * yAxis_.step);
            w_.rule(plot_.x1, y, plot_.x2, y, Ink::Grey);
        }
        w_.dividedPen(3);
        w_.box(plot_.x1, plot_.y1, plot_.x2, plot_.y2);
        for (int k = 0; k <= xAxis_.steps(); ++k) {
            const QString t = xAxis_.label(k);
            const double x = xAt(k * xAxis_.step);
            w_.rule(x, plot_.y2, x, plot_.y2 + 0.15);
            wording(x - widthOf(t, f_.numbers) / 2, plot_.y2 + 0.15, t, f_.numbers);
        }
        // Clear of the distance axis's 0 below the corner.
        const double numbersEnd = plot_.x1 - 0.2 - widthOf(QStringLiteral("0"), f_.numbers) / 2;
        for (int k = 0; k <= yAxis_.steps(); ++k) {
            const QString t = yAxis_.label(k);
            const double y = yAt(k * yAxis_.step);
            w_.rule(plot_.x1 - 0.25, y, plot_.x1, y);
            wording(numbersEnd - widthOf(t, f_.numbers), y - numberHeight_ / 2, t, f_.numbers);
        }
        const QString across = QStringLiteral("空中線の真下からの水平距離 Ｌ [m]");
        wording(plot_.x2 - widthOf(across, f_.numbers), plot_.y2 + 0.3 + numberHeight_, across,
                f_.numbers);
        const double titleRow = plot_.y1 - numberHeight_ / 2 - 0.2 - numberHeight_;
        const QString up = QStringLiteral("電界強度 Ｅ [V/m]");
        wording(a_.x1 + 0.6, titleRow, up, f_.numbers);
        // The row drawn for its band, on the same line at the right.
        if (p_.rowsOfBand > 1) {
            const QString note =
                QStringLiteral("同じ周波数の%1行のうち最も厳しい行").arg(p_.rowsOfBand);
            const double start = std::max(a_.x1 + 0.6 + widthOf(up, f_.numbers) + 1,
                                          a_.x2 - 0.4 - widthOf(note, f_.numbers));
            w_.value(FieldBox{start, a_.x2 - 0.4, f_.numbers, int(Field::BogoShishin), p_.row},
                     titleRow, note);
        }
    }

    void curveAndLimit() {
        const ProtectionGeometry& g = *p_.geometry;
        // The curve from where it enters the plot (the field right below
        // the antenna may be above its top) to its right edge.
        double from = 0;
        if (!(g.fieldAt(0) <= yAxis_.max)) {
            double lo = 0, hi = xAxis_.max;
            for (int i = 0; i < 60; ++i) {
                const double mid = (lo + hi) / 2;
                (g.fieldAt(mid) > yAxis_.max ? lo : hi) = mid;
            }
            from = hi;
        }
        std::vector<QPointF> curve;
        for (int i = 0; i <= kCurveSteps; ++i) {
            const double l = from + (xAxis_.max - from) * i / kCurveSteps;
            curve.emplace_back(xAt(l), yAt(std::min(g.fieldAt(l), yAxis_.max)));
        }

        const double yLimit = yAt(g.limit), reach = g.limitDistance();
        const double xReach = xAt(reach), xPoint = xAt(g.distance);
        const double ePoint = g.fieldAt(g.distance);
        const bool pointShown = std::isfinite(ePoint);
        // A point above the plot's top is marked on it, its value named.
        // Marks: a ring where the field meets the limit and a square at the
        // entered distance, each on a thin rule down to the axis.
        const double ring = 0.42 * labelHeight_, square = 0.34 * labelHeight_;  // rows
        const bool pointAbove = !(ePoint <= yAxis_.max);
        const double yPoint = pointAbove ? plot_.y1 + square : yAt(ePoint);
        w_.dividedPen(2);
        if (reach > 0) w_.rule(xReach, yLimit, xReach, plot_.y2, Ink::Input);
        w_.rule(xPoint, yPoint, xPoint, plot_.y2, Ink::Input);
        w_.dividedPen(4);
        w_.dashed(plot_.x1, yLimit, plot_.x2, yLimit);
        w_.dividedPen(12);
        w_.polyline(curve, Ink::Input);
        w_.dividedPen(3);
        if (reach > 0) w_.circle(xReach, yLimit, w_.grid().y(ring), Ink::Input);
        w_.fill(xPoint - colsOf(square), yPoint - square, xPoint + colsOf(square), yPoint + square,
                Ink::Input);

        // Their names: the limit above its line at the right; the distance
        // where the field meets it low beside its rule; the entered point
        // above and right of its mark, where the falling curve is not.
        LabelPlaces places({plot_.x1 + 0.2, plot_.y1 + 0.15, plot_.x2 - 0.2, plot_.y2 - 0.15});
        places.avoidCurve(curve);
        if (reach > 0)
            places.avoid({xReach - colsOf(ring), yLimit - ring, xReach + colsOf(ring), plot_.y2});
        places.avoid({xPoint - colsOf(ring), yPoint - ring, xPoint + colsOf(ring), plot_.y2});
        places.avoid({plot_.x1, yLimit - 0.1, plot_.x2, yLimit + 0.1});
        const double h = labelHeight_, right = plot_.x2 - 0.3, low = plot_.y2 - 0.2 - h;
        const double gap = colsOf(ring) + 0.3;  // a label's distance from a mark's rule
        const double aboveLimit = yLimit - 0.12 - h;

        // The limit as the row holds it.
        const QString limit = num::plainText(g.limit) + QStringLiteral(" V/m");
        label(places, {QStringLiteral("基準値 ") + limit, limit}, [&](double width) {
            return std::vector<QPointF>{{right - width, aboveLimit},
                                        {right - width, yLimit + 0.12},
                                        {right - width, aboveLimit - 1.2 * h}};
        });
        if (reach > 0) {
            const QString m = limitMetres(reach);
            label(places,
                  {QStringLiteral("基準値になる距離 ") + m,
                   QStringLiteral("基準値になる距離\n") + m, QStringLiteral("基準値まで ") + m, m},
                  [&](double width) {
                      return std::vector<QPointF>{{xReach + gap, low},
                                                  {xReach - gap - width, low},
                                                  {xReach + gap, yLimit + 0.15},
                                                  {xReach + gap, low - 1.3 * h},
                                                  {xReach + gap, aboveLimit - 1.2 * h},
                                                  {xReach - gap - width, aboveLimit - 1.2 * h}};
                  });
        } else {
            label(places,
                  {QStringLiteral("どの距離でも基準値以下（真下で ") + voltsPerMetre(g.fieldAt(0)) +
                       QStringLiteral("）"),
                   QStringLiteral("どの距離でも基準値以下"), QStringLiteral("基準値以下")},
                  [&](double width) {
                      return std::vector<QPointF>{{right - width, aboveLimit - 1.2 * h},
                                                  {right - width, yLimit + 0.2 + 1.3 * h},
                                                  {right - width, plot_.y1 + 0.2}};
                  });
        }
        const QString at = metresEntered(g.distance);
        const QString ep =
            pointShown ? voltsPerMetre(ePoint) + (pointAbove ? QStringLiteral(" ↑") : QString())
                       : QString();
        label(places,
              {QStringLiteral("対象地点 ") + at +
                   (pointShown ? QStringLiteral("：") + ep : QString()),
               QStringLiteral("対象地点 ") + at +
                   (pointShown ? QStringLiteral("\n") + ep : QString()),
               at + (pointShown ? QStringLiteral("\n") + ep : QString())},
              [&](double width) {
                  return std::vector<QPointF>{
                      {xPoint + gap, yPoint - 0.25 - h}, {xPoint + gap, yPoint - 0.25 - 2.4 * h},
                      {right - width, yPoint - 0.4 - h}, {xPoint + gap, low},
                      {xPoint + gap, low - 1.3 * h},     {xPoint - gap - width, low},
                      {xPoint + gap, yPoint + 0.4 + h}};
              });

        // A field above the plot's top right below the antenna is named
        // (none at the antenna's own height).
        if (from > 0 && std::isfinite(g.fieldAt(0))) {
            const QString e0 = voltsPerMetre(g.fieldAt(0)) + QStringLiteral(" ↑");
            label(places, {QStringLiteral("真下では ") + e0, e0}, [&](double width) {
                return std::vector<QPointF>{{xAt(from) + 0.6, plot_.y1 + 0.2},
                                            {xAt(from) + 0.6, plot_.y1 + 0.3 + h},
                                            {right - width, plot_.y1 + 0.2}};
            });
        }
    }

    // The side view: ground, the antenna on its mast at distance 0, the
    // reference plane (dashed) with the stretch where the field is above
    // the limit (grey), and the point at the entered distance. Heights are
    // to their own scale.
    void sideView() {
        const ProtectionGeometry& g = *p_.geometry;
        const double h = labelHeight_;
        const double ground = side_.y2 - 0.4, top = side_.y1 + 0.6 * h;
        const double highest = std::max({g.height, g.refHeight, 1e-9});
        const auto yOf = [&](double metres) {
            return ground - std::max(0.0, metres) / highest * (ground - top);
        };
        const double yAntenna = yOf(g.height), yPlane = yOf(g.refHeight);
        const double x0 = xAt(0), reach = g.limitDistance(), xPoint = xAt(g.distance);

        if (reach > 0)
            w_.fill(x0, yPlane - 0.16, xAt(std::min(reach, xAxis_.max)), yPlane + 0.16, Ink::Grey);
        w_.dividedPen(3);
        w_.rule(x0 - 1.2, ground, side_.x2, ground);
        w_.pen(1);
        for (double x = x0 - 1.0; x < side_.x2 - 0.3; x += 1.2)
            w_.rule(x + 0.5, ground, x, ground + 0.35);
        w_.dividedPen(2);
        w_.dashed(x0, yPlane, side_.x2, yPlane);
        w_.pen(1);
        w_.dotted(x0, yAntenna, xPoint, yPlane);
        w_.dividedPen(4);
        w_.rule(x0, ground, x0, yAntenna);
        w_.dividedPen(6);
        w_.rule(x0 - 0.7, yAntenna, x0 + 0.7, yAntenna, Ink::Input);
        w_.dividedPen(3);
        w_.circle(xPoint, yPlane, w_.grid().y(0.22), Ink::Input);

        LabelPlaces places({side_.x1 - 0.5, side_.y1 - 0.1, side_.x2, ground - 0.05});
        places.avoid({x0 - 0.8, yAntenna - 0.15, x0 + 0.8, ground});
        places.avoid({xPoint - colsOf(0.3), yPlane - 0.3, xPoint + colsOf(0.3), yPlane + 0.3});
        places.avoid({x0, yPlane - 0.2, side_.x2, yPlane + 0.2});  // the plane and its grey
        const double aboveAntenna = yAntenna - h / 2, abovePlane = yPlane - 0.22 - h;
        const QString height = metresEntered(g.height);
        label(
            places,
            {QStringLiteral("空中線の高さ ") + height, QStringLiteral("空中線 ") + height, height},
            [&](double) {
                return std::vector<QPointF>{{x0 + 1.0, aboveAntenna},
                                            {x0 + 1.0, yAntenna - 0.1 - h},
                                            {x0 + 1.0, yAntenna + 0.25}};
            });
        const QString plane = metresEntered(g.refHeight);
        label(places,
              {QStringLiteral("計算基準面 ") + plane, QStringLiteral("基準面 ") + plane, plane},
              [&](double width) {
                  return std::vector<QPointF>{{side_.x2 - width, abovePlane},
                                              {xPoint + 0.7, abovePlane},
                                              {xPoint - 0.7 - width, abovePlane},
                                              {(x0 + xPoint) / 2, abovePlane},
                                              {side_.x2 - width, yPlane + 0.25}};
              });
        label(
            places, {QStringLiteral("対象地点")},
            [&](double width) {
                return std::vector<QPointF>{{xPoint - width / 2, yPlane - 0.32 - h},
                                            {xPoint + 0.6, abovePlane},
                                            {xPoint - 0.6 - width, abovePlane},
                                            {xPoint + 0.6, yPlane + 0.25}};
            },
            true);
    }

    PageWriter& w_;
    const StationRecord& rec_;
    const Panel& p_;
    const Area a_;
    const PanelFonts f_;
    double titleBottom_ = 0, numberHeight_ = 0, labelHeight_ = 0;
    Area plot_{}, side_{};
    Axis xAxis_, yAxis_;
};

// The samples of the legend: what each line and mark stands for.
void legend(PageWriter& w, double row) {
    const double size = 9;
    w.size(size);
    const double mid = row + w.textHeight() / w.grid().row / 2;
    double col = 0.5;
    const auto caption = [&](const char* t) {
        w.size(size);
        w.label(col, row, QString::fromUtf8(t));
        col += w.textWidth(QString::fromUtf8(t)) / w.grid().col + 2.5;
    };
    w.dividedPen(12);
    w.polyline({{col, mid}, {col + 4, mid}}, Ink::Input);
    col += 4.6;
    caption("電界強度 Ｅ（計算書と同じ式）");
    w.dividedPen(4);
    w.dashed(col, mid, col + 4, mid);
    col += 4.6;
    caption("基準値");
    w.dividedPen(3);
    w.circle(col + 0.6, mid, w.grid().y(0.3), Ink::Input);
    col += 1.6;
    caption("基準値になる距離");
    const double side = 0.24 * w.grid().row / w.grid().col;
    w.fill(col + 0.6 - side, mid - 0.24, col + 0.6 + side, mid + 0.24, Ink::Input);
    col += 1.6;
    caption("対象地点（入力した水平距離）");
    w.fill(col, mid - 0.16, col + 4, mid + 0.16, Ink::Grey);
    col += 4.6;
    caption("計算基準面で基準値を超える範囲");
    w.pen(1);
}

}  // namespace

void BogoZu(PageWriter& w, const DocumentInput& in) {
    const StationRecord& rec = in.st.record;

    w.size(18);
    const QString title = QStringLiteral("電波の強度の説明図");
    w.label(56 - w.textWidth(title) / w.grid().col / 2, 0.6, title);
    w.size(11);
    w.label(92, 0.8, QStringLiteral("アマチュア無線局"));
    w.label(92, 2.0, QStringLiteral("氏　　名"));
    const auto box = [](Field f) { return fieldBox(f, doc::BogoZu); };
    w.value(box(Field::ShinseiCallSign), 0.8, toUpperFullWidth(rec.ShinseiCallSign));
    // One line under the call sign: a club's representative only where it fits.
    const Licensee licensee = applicantLicensee(rec);
    const FieldBox name = box(licensee.isClub() ? licensee.clubField : licensee.nameField);
    w.value(name, 2.0, licenseeLine(w, licensee, name));

    w.size(9.5);
    w.label(
        0.5, 3.4,
        QStringLiteral("電波防護指針計算書の各行の値から、空中線の真下からの水平距離Ｌと電界強度Ｅ"
                       "の関係を描いた説明図です。申請者が作成した参考図で、定められた様式では"
                       "ありません。"));
    w.label(0.5, 4.5,
            QStringLiteral(
                "式は計算書と同じ　Ｅ＝√(3770・Ｓ)　Ｓ＝Ｐ・Ｇ・Ｋ／(40π・Ｒ²)　"
                "Ｒ²＝(空中線の高さ－計算基準面の高さ)²＋Ｌ²　（Ｓ [mW/c㎡]、Ｐ [W]、Ｒ [m]）"));

    const std::vector<Panel> panels = panelsOf(rec);
    if (panels.empty()) {
        w.size(12);
        w.label(0.5, 9, QStringLiteral("電波防護指針の計算（計算書の行）がありません。"));
        return;
    }
    legend(w, 5.8);

    const int shown = std::min(int(panels.size()), kMaxPanels);
    double bottom = kPanelsBottom;
    QString note;
    if (panels.size() < rec.BogoShishin.size())
        note = QStringLiteral(
                   "行が%1行あるため、周波数ごとに、基準値を超える範囲が最も遠くまで"
                   "届く行を描いています（行番号は計算書の行です）。")
                   .arg(rec.BogoShishin.size());
    if (shown < int(panels.size()))
        note += QStringLiteral("図が多すぎるため、%1行目から後の図を省いています。")
                    .arg(panels[shown].row + 1);
    if (!note.isEmpty()) {
        w.size(9);
        bottom -= w.textHeight() / w.grid().row + 0.3;
        w.label(0.5, bottom + 0.25, note);
    }

    const PanelGrid grid =
        panelGrid(shown, w.grid().x(kPageRight), w.grid().y(bottom - kPanelsTop));
    // Panels with a gap between them.
    const double gapCols = 1.0, gapRows = 0.5;
    const double width = (kPageRight + gapCols) / grid.cols,
                 height = (bottom - kPanelsTop + gapRows) / grid.rows;
    for (int i = 0; i < shown; ++i) {
        const double left = (i % grid.cols) * width, top = kPanelsTop + (i / grid.cols) * height;
        PanelDrawing(w, rec, panels[i], {left, top, left + width - gapCols, top + height - gapRows})
            .draw();
    }
    w.pen(1);
}

}  // namespace harunire
