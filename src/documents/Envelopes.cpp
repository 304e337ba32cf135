// The envelopes: dispatch envelopes to the regional bureau (long and A4),
// to TSS and to JARD (long), and the return envelopes addressed to the
// applicant (long and A4). One routine draws them all from the table of
// where they differ. Envelopes ignore the colour settings: everything is
// black except the category and the registered-mail mark, which are red.

#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"

namespace harunire {

namespace {

// The print dialog's two envelope flags, read in this one place.
struct EnvelopeFlags {
    bool highPower = false;  // bureau addressee "アマチュア局　ハイパワー担当　御中"
    bool registeredMail = false;  // "簡易書留" mark on the dispatch envelopes
};

EnvelopeFlags envelopeFlags(const PrintValues& pv) {
    return {isSet(pv.highPower), isSet(pv.registeredMail)};
}

struct Position {
    double col, row;
};

enum class Addressee { Bureau, Tss, Jard, Applicant };

// Where the addressee's lines stand besides the fixed ones: the postal code
// at (0, 0), the first address line at (0, 1.5), the second at
// (address2Col, 3); a destination's two name lines at (0, 5) and (3, 7).
// The applicant's name stands at `name`, followed by `gap` and its
// honorific; a club with a representative has its name at `club` and the
// representative at `representative`.
struct AddresseeLayout {
    Addressee who;
    double address2Col;
    Position name;
    const char* gap;
    Position club, representative;
};

// The sender box of a dispatch envelope: a framed box with two dotted
// rules, the applicant's postal code, address and name in it. A single
// address line stands on `oneLineRow`, between the rows of two lines.
struct SenderLayout {
    Position boxTopLeft, boxBottomRight;
    double ruleLeft, ruleRight;
    double ruleRows[2];
    Position zip, firstLine, secondLine;
    double oneLineRow;
    Position name;
};

struct EnvelopeLayout {
    AddresseeLayout addressee;
    Position category;
    const SenderLayout* sender;  // dispatch envelopes only
    double markTop;              // top row of the registered-mail box
};

constexpr SenderLayout kBureauSender{{30, 13},   {65, 18.5}, 31,         64, {16.5, 18},
                                     {32, 13.5}, {32, 14.5}, {36, 15.5}, 15, {32, 16.75}};
constexpr SenderLayout kCertificationSender{{30, 12},   {65, 17.5}, 31,         64, {15.5, 17},
                                            {32, 12.5}, {32, 13.5}, {36, 14.5}, 14, {32, 15.75}};
constexpr SenderLayout kA4Sender{{2, 22},   {38, 27.5}, 4,         37, {23.25, 25.5},
                                 {5, 22.5}, {5, 23.5},  {9, 24.5}, 24, {10, 25.75}};

constexpr EnvelopeLayout kFutoSotu{
    {Addressee::Bureau, 5, {}, "", {}, {}}, {32, 11}, &kBureauSender, 13.6};
constexpr EnvelopeLayout kFutoTss{
    {Addressee::Tss, 0, {}, "", {}, {}}, {32, 10}, &kCertificationSender, 12.6};
constexpr EnvelopeLayout kFutoJard{
    {Addressee::Jard, 0, {}, "", {}, {}}, {32, 10}, &kCertificationSender, 12.6};
constexpr EnvelopeLayout kFutoSotuA4{
    {Addressee::Bureau, 5, {}, "", {}, {}}, {3, 18}, &kA4Sender, 12.6};
constexpr EnvelopeLayout kFutoHenshin{
    {Addressee::Applicant, 4, {4, 6.5}, "　", {4, 5.4}, {6, 7.2}}, {2, 11.5}, nullptr, 0};
constexpr EnvelopeLayout kFutoHenshinA4{
    {Addressee::Applicant, 5, {0, 5}, "  ", {0, 5}, {2, 6.7}}, {3, 11}, nullptr, 0};

// An addressee's or the sender's line of field `box` at (col, row) and
// `size`, in black; an empty text prints nothing.
void line(PageWriter& w, const FieldBox& box, double col, double row, double size,
          const QString& text) {
    if (!text.isEmpty()) w.value(placed(box, col, size), row, text, Ink::Black);
}

struct DestinationLines {
    const QString &zip, &address, &address2, &name, &name2;
};

DestinationLines destinationLines(const Destinations& d, Addressee who) {
    switch (who) {
    case Addressee::Tss:
        return {d.NinTeiZip, d.NinTeiAdd, d.NinTeiAdd2, d.NinTeiName, d.NinTeiName2};
    case Addressee::Jard: return {d.JARDZip, d.JARDAdd, d.JARDAdd2, d.JARDName, d.JARDName2};
    default: return {d.AreaZip, d.AreaAdd, d.AreaAdd2, d.AreaName, d.AreaName2};
    }
}

// A destination printed as the destinations file holds it; only the bureau
// gets "御中", on the line of its second name line or, for the high-power
// desk, on a line of its own.
void drawDestination(PageWriter& w, int document, const Destinations& dest,
                     const AddresseeLayout& a, bool highPower) {
    const DestinationLines d = destinationLines(dest, a.who);
    const FieldBox box = fieldBox(Field::Destination, document);
    line(w, box, 0, 0, 14, d.zip);
    line(w, box, 0, 1.5, 14, d.address);
    line(w, box, a.address2Col, 3, 14, d.address2);
    line(w, box, 0, 5, 20, d.name);
    if (a.who != Addressee::Bureau) {
        line(w, box, 3, 7, 20, d.name2);
    } else if (highPower) {
        line(w, box, 3, 7, 20, d.name2);
        line(w, box, 3, 9, 20, QStringLiteral("アマチュア局　ハイパワー担当　御中"));
    } else {
        line(w, box, 3, 7, 20, d.name2 + QStringLiteral("　御中"));
    }
}

// The licensee on a return envelope: a person "様" (only with a name), a
// club with a representative on two lines, the representative "様", a club
// without one "御中". The lines go as far as the paper.
void drawApplicant(PageWriter& w, int document, const StationRecord& r, const AddresseeLayout& a) {
    const auto box = [document](Field f) {
        return endingAt(fieldBox(f, document), PageWriter::kPageEdge);
    };
    if (!r.ShinseiZip.isEmpty())
        line(w, box(Field::ShinseiZip), 0, 0, 14, QStringLiteral("〒 ") + r.ShinseiZip);
    line(w, box(Field::ShinseiAdress), 0, 1.5, 14, r.ShinseiAdress);
    line(w, box(Field::ShinseiAdress2), a.address2Col, 3, 14, r.ShinseiAdress2);
    const Licensee l = applicantLicensee(r);
    const QString gap = QString::fromUtf8(a.gap);
    const QString personally = gap + QStringLiteral("様");
    if (!l.isClub()) {
        if (!l.name.isEmpty())
            line(w, box(l.nameField), a.name.col, a.name.row, 20, l.name + personally);
    } else if (l.name.isEmpty()) {
        line(w, box(l.clubField), a.name.col, a.name.row, 20,
             l.club + gap + QStringLiteral("御中"));
    } else {
        line(w, box(l.clubField), a.club.col, a.club.row, 20, l.club);
        line(w, box(l.nameField), a.representative.col, a.representative.row, 20,
             QString::fromUtf16(kRepresentativeCaption) + l.name + personally);
    }
}

// The sender's box; its lines end at the box's right side.
void drawSender(PageWriter& w, int document, const StationRecord& r, const SenderLayout& l) {
    w.dividedPen(6);
    w.box(l.boxTopLeft.col, l.boxTopLeft.row, l.boxBottomRight.col, l.boxBottomRight.row);
    for (double row : l.ruleRows) w.dotted(l.ruleLeft, row, l.ruleRight, row);

    const auto box = [document, &l](Field f) {
        return endingAt(fieldBox(f, document), l.boxBottomRight.col);
    };
    line(w, box(Field::ShinseiZip), l.zip.col, l.zip.row, 10, QStringLiteral("〒 ") + r.ShinseiZip);
    if (!r.ShinseiAdress2.isEmpty()) {
        line(w, box(Field::ShinseiAdress), l.firstLine.col, l.firstLine.row, 10, r.ShinseiAdress);
        line(w, box(Field::ShinseiAdress2), l.secondLine.col, l.secondLine.row, 10,
             r.ShinseiAdress2);
    } else {
        line(w, box(Field::ShinseiAdress), l.firstLine.col, l.oneLineRow, 10, r.ShinseiAdress);
    }
    // The club on its line, with its representative where they fit.
    const Licensee licensee = applicantLicensee(r);
    const FieldBox name =
        placed(box(licensee.isClub() ? licensee.clubField : licensee.nameField), l.name.col, 14);
    line(w, name, l.name.col, l.name.row, 14, licenseeLine(w, licensee, name));
}

void drawRegisteredMark(PageWriter& w, double top) {
    w.dividedPen(6);
    w.box(0.2, top, 14.9, top + 2, Ink::Red);
    w.size(18);
    w.text(2, top + 0.4, QStringLiteral("簡易書留"), Ink::Red);
}

void drawEnvelope(PageWriter& w, const DocumentInput& in, const EnvelopeLayout& e) {
    const AppState& st = in.st;
    const QString& category = in.category;
    const EnvelopeFlags flags = envelopeFlags(in.print);

    if (e.addressee.who == Addressee::Applicant)
        drawApplicant(w, in.document, st.record, e.addressee);
    else
        drawDestination(w, in.document, st.dest, e.addressee, flags.highPower);

    if (!category.isEmpty())
        w.value(placed(fieldBox(Field::Category, in.document), e.category.col), e.category.row,
                category, Ink::Red);

    if (!e.sender) return;  // return envelopes: no sender, never registered
    drawSender(w, in.document, st.record, *e.sender);
    if (flags.registeredMail) drawRegisteredMark(w, e.markTop);
}

}  // namespace

void FutoSotu(PageWriter& w, const DocumentInput& in) { drawEnvelope(w, in, kFutoSotu); }
void FutoJard(PageWriter& w, const DocumentInput& in) { drawEnvelope(w, in, kFutoJard); }
void FutoTss(PageWriter& w, const DocumentInput& in) { drawEnvelope(w, in, kFutoTss); }
void FutoSotu_A4(PageWriter& w, const DocumentInput& in) { drawEnvelope(w, in, kFutoSotuA4); }
void FutoHenshin(PageWriter& w, const DocumentInput& in) { drawEnvelope(w, in, kFutoHenshin); }
void FutoHenshinA4(PageWriter& w, const DocumentInput& in) { drawEnvelope(w, in, kFutoHenshinA4); }

}  // namespace harunire
