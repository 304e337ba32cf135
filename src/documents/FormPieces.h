#pragma once
// Pieces shared by the filled-in official forms (applications, notices,
// reissue and abolition forms): a small writer that keeps positions in grid
// units and the colour roles at hand, the applicant's name block, the split
// postal code and the full-width date numbers.

#include "print/PageSetup.h"
#include "print/PageSurface.h"
#include "station-data/TextWidth.h"

#include <QString>

namespace harunire {

struct AppState;

// A number of a printed date ("e", "m" or "d" of a date) in full-width
// digits; a one-digit number is followed by `pad` so that both widths fill
// the same blank.
QString fullWidthDatePart(int number, const QString& pad);

// Draws on a form page in grid units. Created after beginPage; texts print
// in the form colour unless said otherwise, values in the input colour with
// the colour set back to the form colour afterwards.
class FormWriter {
public:
    FormWriter(PageSurface& s, const AppState& st, const char* routine);

    PageSurface& s;
    const AppState& st;
    Grid g;
    Rgb form, input;

    void size(double points) { s.FontSize = points; }
    void at(double col, double row);

    // A text ending its line at (col, row) in the given colour.
    void text(double col, double row, const QString& t, Rgb color);
    void label(double col, double row, const QString& t) { text(col, row, t, form); }
    void grey(double col, double row, const QString& t) { text(col, row, t, kGrey); }
    // A value of the record; nothing is drawn for an empty text. Every
    // value keeps inside its field: one that would cross the field's right
    // end (column `endCol`, or logical x `right`) is condensed, and without
    // an end the printable edge bounds it.
    void value(double col, double row, const QString& t);
    void value(double col, double row, const QString& t, double endCol) {
        valueTo(col, row, t, g.x(endCol));
    }
    void valueTo(double col, double row, const QString& t, double right);
    // A number right-aligned on column `endCol`: a longer one grows to the
    // left as far as `startCol` before it is condensed.
    void number(double startCol, double endCol, double row, const QString& t);
    // The tick "■" in the input colour, to be overprinted by its caption.
    void tick(double col, double row, const QString& prefix = {});
    // Wording the official form deletes: printed with strike-through.
    void struck(double col, double row, const QString& t, Rgb color);

    // One piece of a run started with at(): the line continues after it.
    void piece(const QString& t, Rgb color);
    // A value inside a run, kept left of column `endCol`.
    void valuePiece(const QString& t, double endCol);

    // Rules with the current pen, in the form colour.
    void rule(double c1, double r1, double c2, double r2);
    void box(double c1, double r1, double c2, double r2);
    // Dotted rule and box: style 2 at pen 1; the previous pen and style
    // come back afterwards.
    void dotted(double c1, double r1, double c2, double r2);
    void dottedBox(double c1, double r1, double c2, double r2);
    // A grey double rule striking greyed words from column c1 to c2, at
    // pen 1; the previous pen comes back afterwards.
    void strike(double upperRow, double lowerRow, double c1, double c2);

    void pen(int width) { s.DrawWidth = width; }

    // The date stamp of these forms: wide, numbers at the label column plus
    // 4, 12 and 20; the blank line on `blankRow` when it differs.
    void dateStamp(double col, double row);
    void dateStamp(double col, double row, double blankRow);
    // The narrow stamp: numbers at the label column plus 2, 8 and 14.
    void narrowDateStamp(double col, double row);

private:
    void dottedShape(double c1, double r1, double c2, double r2, LineShape shape);
};

// The applicant's name block of the licence applications: the reading line
// (club reading and representative's reading for a club station) at row
// `reading` from column 36, then at size 14 from column 28 either the club
// name at `club` and the representative at `name`, or the individual's
// name at `single`. The size returns to 11.5.
struct NameBlockRows {
    double reading, club, name, single;
    double endCol = 84;  // the frame's right rule
};
void drawNameBlock(FormWriter& w, const NameBlockRows& rows);

// "(〒 123 － 4567 )" as one run at (col, row): the first three characters
// of the code and those from the fifth on in the input colour (the fourth,
// the hyphen, is left out); an empty code prints the blank "(〒     －      )".
void drawSplitPostalCode(FormWriter& w, double col, double row, const QString& zip);

}  // namespace harunire
