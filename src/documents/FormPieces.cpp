/*
 * Draws the parts that several official forms share through a PageWriter: the licensee taken from
 * a record's club and person fields, the licensee's rows or single line, the applicant's name
 * block, the postal-code run, and date numbers padded to one width. Each value goes in the box
 * that fieldBox gives for a field on a given document number, so one field lands where each form's
 * layout puts it.
 */
#include "documents/FormPieces.h"

#include "station-data/StationRecord.h"

namespace harunire {

QString fullWidthDatePart(int number, const QString& pad) {
    const QString digits = toFullWidth(QString::number(number));
    // A one-digit number gets pad so it takes two characters. For example, 5 gives its full-width
    // digit plus pad, while 12 gives its two digits unpadded.
    return digits.size() == 1 ? digits + pad : digits;
}

Licensee applicantLicensee(const StationRecord& r) {
    // club stays empty unless ShaDan is 1, so isClub is false for any other station and for a club
    // whose name is empty.
    return {r.ShaDan == 1 ? r.ClubName : QString(), r.ShinseiName, Field::ClubName,
            Field::ShinseiName};
}

Licensee certificationLicensee(const StationRecord& r) {
    return {r.ShaDan == 1 ? r.NinClub : QString(), r.NinName, Field::NinClub, Field::NinName};
}

void drawLicensee(PageWriter& w, int document, const Licensee& l, const LicenseeRows& rows) {
    const FieldBox name = fieldBox(l.nameField, document);
    if (!l.isClub()) {
        w.value(name, rows.person, l.name);
        return;
    }
    w.value(fieldBox(l.clubField, document), rows.club, l.club);
    // With no caption wanted, or no representative to put after one, the name goes on the
    // representative row as a plain value.
    if (!rows.caption || l.name.isEmpty()) {
        w.value(name, rows.representative, l.name);
        return;
    }
    // The caption prints as form text from the field's start, and the name follows as a value that
    // may run to the field's end.
    w.size(name.size);
    w.at(name.start, rows.representative);
    w.piece(QString::fromUtf16(kRepresentativeCaption));
    w.valuePiece(l.name, name.end, name.tag);
}

QString licenseeLine(PageWriter& w, const Licensee& l, const FieldBox& box) {
    if (!l.isClub()) return l.name;
    if (l.name.isEmpty()) return l.club;
    const QString both =
        l.club + QStringLiteral("　") + QString::fromUtf16(kRepresentativeCaption) + l.name;
    // The club alone is the fallback when club, space, caption and name together do not fit the
    // box.
    return w.fits(box, both) ? both : l.club;
}

void drawNameBlock(PageWriter& w, int document, const StationRecord& r, const NameBlockRows& rows) {
    const auto box = [document](Field f) { return fieldBox(f, document); };
    if (applicantLicensee(r).isClub()) {
        w.value(box(Field::NameReading), rows.reading,
                r.ClubKana + QStringLiteral("  ") + r.ShinseiNameKana);
        w.value(box(Field::ClubName), rows.club, r.ClubName);
        w.value(box(Field::ShinseiName), rows.name, r.ShinseiName);
    } else {
        w.value(box(Field::ShinseiNameKana), rows.reading, r.ShinseiNameKana);
        w.value(box(Field::ShinseiName), rows.single, r.ShinseiName);
    }
    // Callers go on at size 11.5 whatever size either branch used.
    w.size(11.5);
}

void drawSplitPostalCode(PageWriter& w, int document, double col, double row, const QString& zip) {
    w.at(col, row);
    if (zip.isEmpty()) {
        w.piece(QStringLiteral("(〒     －      )"));
        return;
    }
    // The run has no blanks of its own: its values may go as far as the paper.
    const int tag = fieldBox(Field::ShinseiZip, document).tag;
    w.piece(QStringLiteral("(〒 "));
    // For "123-4567", left(3) gives "123" and mid(4) gives "4567", so the fourth character is
    // never printed.
    w.valuePiece(zip.left(3), PageWriter::kPageEdge, tag);
    w.piece(QStringLiteral(" － "));
    w.valuePiece(zip.mid(4), PageWriter::kPageEdge, tag);
    w.piece(QStringLiteral(" )"));
}

double blankEnd(const PageWriter& w, double col, const QString& wording) {
    // textWidth divided by the grid's column width turns the wording's width into columns added to
    // col.
    return col + w.textWidth(wording) / w.grid().col;
}

}  // namespace harunire
