#pragma once
// Pieces shared by the filled-in official forms: the applicant's name
// block, the split postal code, the full-width date numbers and the check
// squares of the station matters and design sheets.

#include "documents/PrintedFields.h"
#include "print/PageWriter.h"
#include "station-data/TextWidth.h"

#include <QString>

namespace harunire {

struct StationRecord;

// A number of a printed date ("e", "m" or "d" of a date) in full-width
// digits; a one-digit number is followed by `pad` so that both widths fill
// the same blank.
QString fullWidthDatePart(int number, const QString& pad);

// The applicant's name block of the licence applications (document
// `document`): the reading line (club reading and representative's
// reading for a club station) at row `reading`, then either the club name
// at `club` and the representative at `name`, or the individual's name at
// `single`, in their printed fields. The size returns to 11.5.
struct NameBlockRows {
    double reading, club, name, single;
};
void drawNameBlock(PageWriter& w, int document, const StationRecord& r, const NameBlockRows& rows);

// "(〒 123 － 4567 )" as one run at (col, row): the first three characters
// of the code and those from the fifth on in the input colour (the fourth,
// the hyphen, is left out); an empty code prints the blank "(〒     －      )".
void drawSplitPostalCode(PageWriter& w, int document, double col, double row, const QString& zip);

// The end of a blank in the form's wording: the column where `wording`
// (printed from column `col` at the current size) ends.
double blankEnd(const PageWriter& w, double col, const QString& wording);

// The check squares of the station matters and design sheets, at pen
// 2 / divisor: every ticked square filled first, then every square
// outlined, so that the outlines stay on top.
struct CheckSquare {
    double col, row;
    bool ticked;
};
template <typename Squares>
void drawCheckSquares(PageWriter& w, const Squares& squares) {
    w.dividedPen(2);
    for (const CheckSquare& q : squares)
        if (q.ticked) w.checkSquare(q.col, q.row, true);
    for (const CheckSquare& q : squares) w.checkSquare(q.col, q.row, false);
}

}  // namespace harunire
