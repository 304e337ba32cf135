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

// Who holds the licence, as every form names the licensee or the sender: a
// club station (ShaDan 1) by its club's name with the representative, any
// other station by the person's name. A club without a name recorded is
// named by its representative, as a person.
struct Licensee {
    QString club;                // the club's name; empty for a person
    QString name;                // the club's representative, or the person
    Field clubField, nameField;  // the printed fields they fill
    bool isClub() const { return !club.isEmpty(); }
};
// From the application's fields (ClubName, ShinseiName), and from the
// certification request's applicant block (NinClub, NinName).
Licensee applicantLicensee(const StationRecord& r);
Licensee certificationLicensee(const StationRecord& r);

// The caption before a club's representative on a form that has none.
inline constexpr char16_t kRepresentativeCaption[] = u"代表者　";

// The licensee where a form has a line for each: a club's name on `club`
// and its representative on `representative`, preceded by "代表者　" where
// the form's own caption does not ask for one (`caption`); a person's name
// on `person`. Each value in its field on `document`.
struct LicenseeRows {
    double club, representative, person;
    bool caption = false;
};
void drawLicensee(PageWriter& w, int document, const Licensee& l, const LicenseeRows& rows);

// The licensee on a single line of field `box`: a club with its
// representative when both fit the field, the club alone when they do
// not; a person's name.
QString licenseeLine(PageWriter& w, const Licensee& l, const FieldBox& box);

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
