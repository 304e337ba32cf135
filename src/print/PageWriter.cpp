/*
 * Draws the printed forms in grid units on a page surface. The constructor maps the user's offset
 * settings onto the surface, resets its drawing state and measures the column and row units from
 * the letter "M". Every method then turns columns and rows into logical coordinates through the
 * grid and writes into the surface's shared DrawState. Those that change the colour, role, field,
 * style or pen for one call put them back afterwards, so each call starts from the form colour,
 * the Wording role and no field. Values pass through printValue, which tags them with their field
 * and item.
 */
#include "print/PageWriter.h"

#include "calc/Numbers.h"
#include "print/LineBreak.h"
#include "station-data/AppState.h"
#include "station-data/EraDate.h"

#include <cmath>

namespace harunire {

namespace {

// Picks the user setting named by the offset; an Offset outside the four cases counts as 0 steps.
double offsetSteps(const Settings& s, Offset o) {
    switch (o) {
    case Offset::YohakuLeft: return s.YohakuLeft;
    case Offset::YohakuTop: return s.YohakuTop;
    case Offset::FutoLeft: return s.FutoLeft;
    case Offset::FutoTop: return s.FutoTop;
    }
    return 0;
}

}  // namespace

PageWriter::PageWriter(PageSurface& s, const AppState& st, const PageSetup& setup, int divisor)
    : s_(s),
      st_(st),
      divisor_(divisor),
      form_(setup.blackLabels ? kBlack : st.settings.frmColor),
      input_(st.settings.MojiColor) {
    // Each setting step is ten logical units added to the base: a base of 100 and a setting of 3
    // give an origin of -(100 + 30) = -130.
    const double x1 = -(setup.x1Base + 10 * offsetSteps(st.settings, setup.x1Offset));
    const double y1 = -(setup.y1Base + 10 * offsetSteps(st.settings, setup.y1Offset));
    s.scale(x1, y1, s.width(), s.height());
    PageSurface::DrawState& d = s.state_;
    d.font = QStringLiteral("ＭＳ 明朝");
    d.foreColor = form_;
    d.drawStyle = 0;
    d.drawWidth = 1;
    // A document that stopped half-way must not leave its emphasis to the next.
    d.bold = d.underline = d.strikethrough = false;
    d.fontSize = setup.baseSize;
    // Whole logical units, halves to the even neighbour.
    g_.col = num::roundHalfEven(s.textWidth(QStringLiteral("M")) * setup.columnFactor, 0);
    g_.row = num::roundHalfEven(s.textHeight(QStringLiteral("M")) * setup.rowFactor, 0);
}

Rgb PageWriter::rgb(Ink ink) const {
    switch (ink) {
    case Ink::Form: return form_;
    case Ink::Input: return input_;
    case Ink::Grey: return kGrey;
    case Ink::Red: return kRed;
    case Ink::Black: return kBlack;
    }
    // Reached only for a value outside the enum's cases, which then prints in the form colour.
    return form_;
}

void PageWriter::size(double points) { s_.state_.fontSize = points; }
void PageWriter::bold(bool on) { s_.state_.bold = on; }
void PageWriter::underline(bool on) { s_.state_.underline = on; }
double PageWriter::textWidth(const QString& t) const { return s_.textWidth(t); }
double PageWriter::textHeight() const { return s_.textHeight(QString()); }

// Moves the surface's current position only; nothing is printed, so pieces and values that follow
// start here.
void PageWriter::at(double col, double row) {
    s_.state_.currentX = g_.x(col);
    s_.state_.currentY = g_.y(row);
}

void PageWriter::backUp(const QString& t) { s_.state_.currentX -= s_.textWidth(t); }

double PageWriter::runEnd() const { return s_.state_.currentX; }

// An input-coloured text is given the Value role without a field, and the role and colour go back
// to Wording and the form colour for the next call.
void PageWriter::text(double col, double row, const QString& t, Ink ink) {
    s_.state_.foreColor = rgb(ink);
    s_.state_.role = ink == Ink::Input ? TextRole::Value : TextRole::Wording;
    at(col, row);
    s_.print(t);
    s_.state_.role = TextRole::Wording;
    s_.state_.foreColor = form_;
}

// Strike-through is on only for this one text.
void PageWriter::struck(double col, double row, const QString& t, Ink ink) {
    s_.state_.strikethrough = true;
    text(col, row, t, ink);
    s_.state_.strikethrough = false;
}

// Role, field and item are set before printWithin so that the surface records the value under its
// tag while keeping it left of `right`. They are reset to Wording and -1 afterwards so that later
// wording is not taken for this field.
void PageWriter::printValue(const QString& t, double right, Ink ink, int tag, int item,
                            bool continueLine) {
    PageSurface::DrawState& d = s_.state_;
    d.foreColor = rgb(ink);
    d.role = TextRole::Value;
    d.field = tag;
    d.item = item;
    s_.printWithin(t, right, continueLine);
    d.role = TextRole::Wording;
    d.field = d.item = -1;
    d.foreColor = form_;
}

// An infinite endCol (kPageEdge) means the surface's printable right edge rather than a grid
// column.
void PageWriter::value(double col, double row, const QString& t, double endCol, Ink ink) {
    valueTo(col, row, t, std::isinf(endCol) ? s_.printableRight() : g_.x(endCol), ink);
}

void PageWriter::valueTo(double col, double row, const QString& t, double right, Ink ink) {
    // An empty value draws nothing unless keepEmptyValues() was called, in which case it still
    // goes to printValue to be recorded.
    if (t.isEmpty() && !keepEmpty_) return;
    at(col, row);
    printValue(t, right, ink, -1);
}

void PageWriter::value(const FieldBox& field, double row, const QString& t, Ink ink) {
    // The size is set before the empty check, so the font changes even when nothing prints.
    size(field.size);
    if (t.isEmpty() && !keepEmpty_) return;
    at(field.start, row);
    printValue(t, std::isinf(field.end) ? s_.printableRight() : g_.x(field.end), ink, field.tag,
               field.item);
}

// Measures at the narrowest stretch by swapping the surface's stretch in and restoring it, so the
// caller's stretch is unchanged.
double PageWriter::narrowestWidth(const QString& t) const {
    int& stretch = s_.state_.fontStretch;
    const int saved = stretch;
    stretch = PageSurface::kMinStretch;
    const double width = s_.textWidth(t);
    stretch = saved;
    return width;
}

void PageWriter::value(const FieldBox& field, double row, RowBand band, const QString& t, Ink ink) {
    size(field.size);
    const double left = g_.x(field.start);
    const double right = std::isinf(field.end) ? s_.printableRight() : g_.x(field.end);
    // An empty text, or one that fits on one line at the narrowest stretch, takes the one-line
    // path, which also applies the empty-value rule.
    if (t.isEmpty() || narrowestWidth(t) <= right - left) {
        value(field, row, t, ink);
        return;
    }
    // Two lines of height h with h / 10 above, between and below them.
    const double top = g_.y(band.top), height = g_.y(band.bottom) - top;
    // Two lines plus three gaps of a tenth of a line make 2.3 line heights; textHeight is at
    // field.size here. Example: size 10, band height 60 and line height 30 give 10·60/69 ≈ 8.70,
    // floored to quarters as 34/4 = 8.5, below 10 so 8.5 is kept.
    const double fitting = field.size * height / (2.3 * textHeight());
    size(std::min(field.size, std::floor(fitting * 4) / 4));
    // Breaks against the narrowest width of each line, so a line may still be condensed down to
    // kMinStretch when printed.
    const TwoLines lines = breakInTwo(
        t, [this](const QString& line) { return narrowestWidth(line); }, right - left);
    // The one-line value() resets the size to field.size, so the reduced size is dropped here.
    if (lines.second.isEmpty()) {  // nowhere to break
        value(field, row, t, ink);
        return;
    }
    // Spreads what the two lines leave of the band over three equal gaps: a height of 60 with
    // lines of 25.5 gives a gap of (60 − 51) / 3 = 3.
    const double line = textHeight(), gap = (height - 2 * line) / 3;
    s_.state_.currentX = left;
    s_.state_.currentY = top + gap;
    printValue(lines.first, right, ink, field.tag, field.item);
    s_.state_.currentX = left;
    s_.state_.currentY = top + 2 * gap + line;
    // The surface sees the flag only while the second line prints.
    s_.state_.secondLine = true;
    printValue(lines.second, right, ink, field.tag, field.item);
    s_.state_.secondLine = false;
}

// Scales the measured width by kMinStretch as a percentage instead of measuring condensed, and
// leaves the font at the box's size.
bool PageWriter::fits(const FieldBox& field, const QString& t) {
    size(field.size);
    const double right = std::isinf(field.end) ? s_.printableRight() : g_.x(field.end);
    return g_.x(field.start) + textWidth(t) * PageSurface::kMinStretch / 100 <= right;
}

// An empty number is always skipped, even when empty values are kept. It always prints in the
// input colour.
void PageWriter::number(double startCol, double endCol, double row, const QString& t, int tag,
                        int item) {
    if (t.isEmpty()) return;
    s_.state_.foreColor = input_;
    s_.state_.role = TextRole::Value;
    s_.state_.field = tag;
    s_.state_.item = item;
    s_.state_.currentY = g_.y(row);
    s_.printRightAligned(t, g_.x(startCol), g_.x(endCol));
    s_.state_.role = TextRole::Wording;
    s_.state_.field = s_.state_.item = -1;
    s_.state_.foreColor = form_;
}

// Continues the run from where the surface's position stands, in the given ink, and then returns
// to the form colour.
void PageWriter::piece(const QString& t, Ink ink) {
    if (t.isEmpty()) return;
    s_.state_.foreColor = rgb(ink);
    s_.print(t, true);
    s_.state_.foreColor = form_;
}

// continueLine makes the value follow the run instead of starting at a set position.
void PageWriter::valuePiece(const QString& t, double endCol, int tag) {
    if (t.isEmpty()) return;
    printValue(t, std::isinf(endCol) ? s_.printableRight() : g_.x(endCol), Ink::Input, tag, -1,
               true);
}

void PageWriter::pen(int pixels) { s_.state_.drawWidth = pixels; }
int PageWriter::penWidth() const { return s_.state_.drawWidth; }

void PageWriter::line(double c1, double r1, double c2, double r2, Rgb color, LineShape shape) {
    s_.line(g_.x(c1), g_.y(r1), g_.x(c2), g_.y(r2), color, shape);
}

void PageWriter::rule(double c1, double r1, double c2, double r2, Ink ink) {
    line(c1, r1, c2, r2, rgb(ink), LineShape::Plain);
}

void PageWriter::box(double c1, double r1, double c2, double r2, Ink ink) {
    line(c1, r1, c2, r2, rgb(ink), LineShape::Box);
}

void PageWriter::fill(double c1, double r1, double c2, double r2, Ink ink) {
    line(c1, r1, c2, r2, rgb(ink), LineShape::Filled);
}

// Style 1 is the dashed style the painter surface sizes on paper. The previous style is put back
// after the one rule.
void PageWriter::dashed(double c1, double r1, double c2, double r2, Ink ink) {
    const int style = s_.state_.drawStyle;
    s_.state_.drawStyle = 1;
    line(c1, r1, c2, r2, rgb(ink), LineShape::Plain);
    s_.state_.drawStyle = style;
}

// Each (column, row) cell is converted to logical units before the whole list goes to the surface
// as one stroke.
void PageWriter::polyline(const std::vector<QPointF>& cells, Ink ink) {
    std::vector<QPointF> points;
    points.reserve(cells.size());
    for (const QPointF& c : cells) points.emplace_back(g_.x(c.x()), g_.y(c.y()));
    s_.polyline(points, rgb(ink));
}

// Forces pen 1 because the dotted style shows only at that width. Then it draws through
// dottedAtPen and restores the width.
void PageWriter::dotted(double c1, double r1, double c2, double r2) {
    const int width = s_.state_.drawWidth;
    s_.state_.drawWidth = 1;
    dottedAtPen(c1, r1, c2, r2);
    s_.state_.drawWidth = width;
}

// Always in the form colour; style 2 is the dotted style.
void PageWriter::dottedBox(double c1, double r1, double c2, double r2) {
    const int width = s_.state_.drawWidth, style = s_.state_.drawStyle;
    s_.state_.drawWidth = 1;
    s_.state_.drawStyle = 2;
    line(c1, r1, c2, r2, form_, LineShape::Box);
    s_.state_.drawWidth = width;
    s_.state_.drawStyle = style;
}

void PageWriter::dottedAtPen(double c1, double r1, double c2, double r2) {
    const int style = s_.state_.drawStyle;
    s_.state_.drawStyle = 2;
    line(c1, r1, c2, r2, form_, LineShape::Plain);
    s_.state_.drawStyle = style;
}

// Both grey rules go at pen 1 between the same two columns, one on each row.
void PageWriter::strike(double upperRow, double lowerRow, double c1, double c2) {
    const int width = s_.state_.drawWidth;
    s_.state_.drawWidth = 1;
    line(c1, upperRow, c2, upperRow, kGrey, LineShape::Plain);
    line(c1, lowerRow, c2, lowerRow, kGrey, LineShape::Plain);
    s_.state_.drawWidth = width;
}

void PageWriter::circle(double col, double row, double radius, Ink ink) {
    s_.circle(g_.x(col), g_.y(row), radius, rgb(ink));
}

// The surface draws a point in the foreground colour, so the ink is set for this point and the
// form colour restored.
void PageWriter::point(double col, double row, Ink ink) {
    s_.state_.foreColor = rgb(ink);
    s_.point(g_.x(col), g_.y(row));
    s_.state_.foreColor = form_;
}

// The Mark role separates the tick from wording and values on the surface.
void PageWriter::tick(double col, double row, const QString& prefix) {
    s_.state_.foreColor = input_;
    s_.state_.role = TextRole::Mark;
    at(col, row);
    s_.print(prefix + QStringLiteral("■"));
    s_.state_.role = TextRole::Wording;
    s_.state_.foreColor = form_;
}

// `side` is in logical units and is added to both x and y, so the shape is square in logical
// units.
void PageWriter::square(double col, double row, double side, Rgb color, LineShape shape) {
    const double x = g_.x(col), y = g_.y(row);
    s_.line(x, y, x + side, y + side, color, shape);
}

void PageWriter::checkSquare(double col, double row, bool fill) {
    // The row unit sets both sides, so the square does not depend on the column unit.
    const double side = 0.6 * g_.row;
    if (fill)
        square(col, row, side, input_, LineShape::Filled);
    else
        square(col, row, side, form_, LineShape::Box);
}

void PageWriter::smallBox(double col, double row) {
    square(col, row, g_.y(1.3), form_, LineShape::Box);
}

// d is g_.x(side): the strokes go from (x, y + d/2) to (x + d/2, y + d), then up to (x + d, y).
// The width saved beforehand is restored after dividedPen(6).
void PageWriter::checkMark(double col, double row, double side) {
    const int previous = s_.state_.drawWidth;
    dividedPen(6);
    const double x = g_.x(col), y = g_.y(row), d = g_.x(side);
    s_.line(x, y + d / 2, x + d / 2, y + d, input_);
    s_.line(x + d / 2, y + d, x + d, y, input_);
    s_.state_.drawWidth = previous;
}

void PageWriter::dateStamp(DateStampKind kind, double col, double row,
                           std::optional<DateStampColumns> columns,
                           std::optional<double> blankRow) {
    const bool wide = kind == DateStampKind::Wide;
    // Wide stamps leave six blanks before each of 年, 月 and 日, and narrow ones four.
    const QString pad = QString(wide ? 6 : 4, QLatin1Char(' '));
    const QString pattern =
        pad + QStringLiteral("年") + pad + QStringLiteral("月") + pad + QStringLiteral("日");
    // Given columns win; otherwise the defaults apply. All are offsets from `col`.
    const DateStampColumns c = columns ? *columns
                               : wide  ? DateStampColumns{4, 12, 20}
                                       : DateStampColumns{2, 8, 14};
    const double numberCols[3] = {col + c.year, col + c.month, col + c.day};
    // The simple stamps have no brackets round the era, and the blank line uses the label column.
    stamp(col, row, {}, {}, pattern, numberCols, col, blankRow.value_or(row));
}

void PageWriter::dateStamp(const DateStampLayout& l) {
    stamp(l.col, l.row, QString::fromUtf8(l.open), QString::fromUtf8(l.close),
          QString::fromUtf8(l.pattern), l.numberCols, l.blankCol, l.blankRow);
}

void PageWriter::stamp(double col, double row, const QString& open, const QString& close,
                       const QString& pattern, const double (&numberCols)[3], double blankCol,
                       double blankRow) {
    // With no ShinseiDayPrint, or a formatted date shorter than two characters, only the blank
    // line with the era 令和 is printed.
    const QString date = era::format(st_.ApplicationDate);
    if (!isSet(st_.record.ShinseiDayPrint) || date.size() < 2) {
        text(blankCol, blankRow, open + QStringLiteral("令和") + close + pattern);
        return;
    }
    // The first two characters of the formatted date stand for the era.
    text(col, row, open + date.left(2) + close + pattern);
    const qsizetype nen = date.indexOf(QChar(u'年')), tsuki = date.indexOf(QChar(u'月')),
                    hi = date.indexOf(QChar(u'日'));
    // The three numbers lie between the era and 年, 年 and 月, and 月 and 日: for "令和6年4月1日" the
    // indices 3, 5 and 7 give "6", "4" and "1".
    const QString numbers[3] = {date.mid(2, nen - 2), date.mid(nen + 1, tsuki - nen - 1),
                                date.mid(tsuki + 1, hi - tsuki - 1)};
    // Each number fills the six blanks of the pattern that start at its column.
    const double blank = s_.textWidth(QString(6, QLatin1Char(' ')));
    for (int i = 0; i < 3; ++i) {
        at(numberCols[i], row);
        // Three blanks in front, two behind, the last six kept: "6" becomes "   6  " and "12"
        // becomes "  12  ". Each is printed no further right than its column plus six blanks.
        printValue((QStringLiteral("   ") + numbers[i] + QStringLiteral("  ")).right(6),
                   g_.x(numberCols[i]) + blank, Ink::Input, kApplicationDateTag);
    }
}

}  // namespace harunire
