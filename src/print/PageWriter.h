#pragma once
// The one way a document routine draws. A writer performs the page set-up
// of its document on a page surface and then places everything in the grid
// units of that page: texts, values kept inside their fields, rules and
// boxes, ticks and small boxes, the date stamp, each in a colour role
// rather than a colour. The surface's drawing state (position, font, pen,
// colour) is reached only through it.

#include "print/PageSetup.h"
#include "print/PageSurface.h"

#include <QString>
#include <limits>
#include <optional>
#include <vector>

namespace harunire {

struct AppState;

// The colour roles of the printed forms.
enum class Ink {
    Form,   // frames, rules and labels: the form colour, or black where the set-up says
    Input,  // values from the record and ticks: the input colour
    Grey,   // wording and lines that do not apply
    Red,    // the envelopes' category and mark, remarks marked red
    Black,
};

// A field of a form: its value starts at column `start`, stays left of
// column `end` and prints at `size` points. `tag` is the documents' name of
// the field and `item` the record's index of the value (a transmitter, a
// row), both recorded with the value so that a check can say which field
// does not fit.
struct FieldBox {
    double start, end, size;
    int tag = -1, item = -1;
};
// The rows a field's value may take two lines between: the rules above and
// below it.
struct RowBand {
    double top, bottom;
};

// The tag of the application date's numbers in the date stamps.
inline constexpr int kApplicationDateTag = 0;

class PageWriter {
public:
    // Performs the page set-up (PageSetup.h): the mapping from the user's
    // offsets, font "ＭＳ 明朝" at the base size, the label colour, solid
    // style, pen 1, no emphasis; measures the grid units. `divisor` is 1
    // for the printer and 3 for the preview.
    PageWriter(PageSurface& s, const AppState& st, const PageSetup& setup, int divisor);

    const Grid& grid() const { return g_; }
    int divisor() const { return divisor_; }

    // Font of the texts that follow; the emphasis stays until switched off.
    void size(double points);
    void bold(bool on);
    void underline(bool on);
    // Width of `t` in the current font, in logical units.
    double textWidth(const QString& t) const;
    // Height of a line of text in the current font, in logical units.
    double textHeight() const;

    // Wording: a text that ends its line at (col, row); it is printed even
    // when empty and kept on the paper only. A text in the input colour
    // counts as a value without a field (the check reports it): values go
    // through value().
    void text(double col, double row, const QString& t, Ink ink = Ink::Form);
    void label(double col, double row, const QString& t) { text(col, row, t, Ink::Form); }
    void grey(double col, double row, const QString& t) { text(col, row, t, Ink::Grey); }
    // Wording the official form deletes: printed with strike-through.
    void struck(double col, double row, const QString& t, Ink ink = Ink::Form);

    // A value of the record at (col, row); nothing is drawn for an empty
    // text (see keepEmptyValues). It keeps inside its field: one that would
    // cross the field's end (column `endCol`, or logical x `right`; at
    // kPageEdge the printable edge) is condensed, down to
    // PageSurface::kMinStretch.
    static constexpr double kPageEdge = std::numeric_limits<double>::infinity();
    void value(double col, double row, const QString& t, double endCol = kPageEdge,
               Ink ink = Ink::Input);
    void valueTo(double col, double row, const QString& t, double right, Ink ink = Ink::Input);
    // A value in its field box, at the box's size.
    void value(const FieldBox& field, double row, const QString& t, Ink ink = Ink::Input);
    // A value in a field whose row is tall enough for two lines: one that
    // fits on one line, condensed no further than PageSurface::kMinStretch,
    // prints as above on `row`; a longer one is broken in two (breakInTwo,
    // LineBreak.h) and set at the largest quarter point, up to the box's
    // size, at which both lines stand inside `band` with a tenth of a line
    // above, between and below them; each line is condensed as it needs.
    void value(const FieldBox& field, double row, RowBand band, const QString& t,
               Ink ink = Ink::Input);
    // Whether `t` at the box's size fits its field at the narrowest stretch
    // (the font size is left at the box's).
    bool fits(const FieldBox& field, const QString& t);
    // A number right-aligned on column `endCol`: a longer one grows to the
    // left as far as `startCol` before it is condensed. `tag` names its
    // field as in FieldBox.
    void number(double startCol, double endCol, double row, const QString& t, int tag = -1,
                int item = -1);
    // The station matters, design and attached-device sheets record every
    // value of their table, empty ones too (they draw nothing visible).
    void keepEmptyValues() { keepEmpty_ = true; }

    // A run of pieces on one line, started with at(): each piece continues
    // where the last one ended.
    void at(double col, double row);
    // Moves the start of the run left by the width of `t`.
    void backUp(const QString& t);
    void piece(const QString& t, Ink ink = Ink::Form);
    // A value inside a run, kept left of column `endCol` (kPageEdge: the
    // printable edge); `tag` names its field as in FieldBox.
    void valuePiece(const QString& t, double endCol, int tag = -1);
    // Where the run has reached, in logical units.
    double runEnd() const;

    // Pens: a fixed width in device pixels, or n / divisor rounded (the
    // preview's thinner pens).
    void pen(int pixels);
    void dividedPen(int n) { pen(harunire::pen(n, divisor_)); }
    int penWidth() const;

    // Rules and boxes with the current pen.
    void rule(double c1, double r1, double c2, double r2, Ink ink = Ink::Form);
    void box(double c1, double r1, double c2, double r2, Ink ink = Ink::Form);
    // A rectangle filled with the ink.
    void fill(double c1, double r1, double c2, double r2, Ink ink);
    // A dashed rule at the current pen, dashed whatever its width (the
    // dotted style shows only at pen 1); the style comes back.
    void dashed(double c1, double r1, double c2, double r2, Ink ink = Ink::Form);
    // Line segments through `cells` (column, row) in one stroke with the
    // current pen: a drawn curve.
    void polyline(const std::vector<QPointF>& cells, Ink ink);
    // Dotted rule and box: the dotted style at pen 1; pen and style come
    // back afterwards.
    void dotted(double c1, double r1, double c2, double r2);
    void dottedBox(double c1, double r1, double c2, double r2);
    // A rule in the dotted style at the current pen: dotted only where the
    // pen is 1 (the preview of the sheets), solid on paper.
    void dottedAtPen(double c1, double r1, double c2, double r2);
    // A grey double rule striking greyed words from column c1 to c2, at
    // pen 1; the previous pen comes back afterwards.
    void strike(double upperRow, double lowerRow, double c1, double c2);
    // A circle of `radius` logical units round (col, row).
    void circle(double col, double row, double radius, Ink ink = Ink::Form);
    void point(double col, double row, Ink ink);

    // The tick "■" in the input colour, to be overprinted by its caption;
    // `prefix` moves it to a later box of the caption.
    void tick(double col, double row, const QString& prefix = {});
    // A check square of the sheets: side 0.6 row units on both axes,
    // top-left at (col, row); filled in the input colour or outlined.
    void checkSquare(double col, double row, bool fill);
    // A small box of the request forms: side 1.3 row units on both axes.
    void smallBox(double col, double row);
    // A check mark of the request forms, in the input colour at pen
    // 6 / divisor: two strokes inside a square of `side` column units on
    // both axes, from the middle of its left side down to the middle of its
    // bottom and up to its top-right corner. The pen comes back.
    void checkMark(double col, double row, double side);

    // The application date, or a blank date line when the applicant's
    // ShinseiDayPrint is not set: the era label and pattern in the form
    // colour at (col, row) ("令和      年      月      日" wide, with four
    // blanks narrow), the era year, month and day in the input colour as
    // the last six characters of three blanks, the number and two blanks,
    // at the label column plus 4, 12, 20 (wide) or 2, 8, 14 (narrow)
    // columns unless given. The blank line stands on `blankRow` when given.
    void dateStamp(DateStampKind kind, double col, double row,
                   std::optional<DateStampColumns> columns = {},
                   std::optional<double> blankRow = {});
    // The date stamp of the request forms: with the date, `open` + era name
    // + `close` + `pattern` at (col, row) and the three numbers at their
    // own columns; without it, `open` + "令和" + `close` + `pattern` at
    // (blankCol, blankRow). Printed at the current font size.
    struct DateStampLayout {
        double col, row;
        const char* open;
        const char* close;
        const char* pattern;
        double numberCols[3];
        double blankCol, blankRow;
    };
    void dateStamp(const DateStampLayout& layout);

private:
    Rgb rgb(Ink ink) const;
    void stamp(double col, double row, const QString& open, const QString& close,
               const QString& pattern, const double (&numberCols)[3], double blankCol,
               double blankRow);
    // Prints `t` as a value of field `tag` ending at logical x `right`.
    void printValue(const QString& t, double right, Ink ink, int tag, int item = -1,
                    bool continueLine = false);
    // Width of `t` in the current font condensed to PageSurface::kMinStretch.
    double narrowestWidth(const QString& t) const;
    void line(double c1, double r1, double c2, double r2, Rgb color, LineShape shape);
    void square(double col, double row, double side, Rgb color, LineShape shape);

    PageSurface& s_;
    const AppState& st_;
    Grid g_;
    int divisor_;
    Rgb form_, input_;
    bool keepEmpty_ = false;
};

}  // namespace harunire
