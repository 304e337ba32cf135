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
// The applicant's name stands at `name`, followed by its honorific.
struct AddresseeLayout {
    Addressee who;
    double address2Col;
    Position name;
    const char* honorific;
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

constexpr EnvelopeLayout kFutoSotu{{Addressee::Bureau, 5, {}, ""}, {32, 11}, &kBureauSender, 13.6};
constexpr EnvelopeLayout kFutoTss{
    {Addressee::Tss, 0, {}, ""}, {32, 10}, &kCertificationSender, 12.6};
constexpr EnvelopeLayout kFutoJard{
    {Addressee::Jard, 0, {}, ""}, {32, 10}, &kCertificationSender, 12.6};
constexpr EnvelopeLayout kFutoSotuA4{{Addressee::Bureau, 5, {}, ""}, {3, 18}, &kA4Sender, 12.6};
constexpr EnvelopeLayout kFutoHenshin{
    {Addressee::Applicant, 4, {4, 6.5}, "　様"}, {2, 11.5}, nullptr, 0};
constexpr EnvelopeLayout kFutoHenshinA4{
    {Addressee::Applicant, 5, {0, 5}, "  様"}, {3, 11}, nullptr, 0};

// Envelope texts are black; an empty text prints nothing.
void line(PageWriter& w, double col, double row, const QString& text) {
    if (!text.isEmpty()) w.text(col, row, text, Ink::Black);
}

// A line of the sender's box: it ends at the box's right side.
void boxedLine(PageWriter& w, double col, double row, const QString& text, double endCol) {
    w.value(col, row, text, endCol, Ink::Black);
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
void drawDestination(PageWriter& w, const Destinations& dest, const AddresseeLayout& a,
                     bool highPower) {
    const DestinationLines d = destinationLines(dest, a.who);
    w.size(14);
    line(w, 0, 0, d.zip);
    line(w, 0, 1.5, d.address);
    line(w, a.address2Col, 3, d.address2);
    w.size(20);
    line(w, 0, 5, d.name);
    if (a.who != Addressee::Bureau) {
        line(w, 3, 7, d.name2);
    } else if (highPower) {
        line(w, 3, 7, d.name2);
        line(w, 3, 9, QStringLiteral("アマチュア局　ハイパワー担当　御中"));
    } else {
        line(w, 3, 7, d.name2 + QStringLiteral("　御中"));
    }
}

// The applicant on a return envelope; the honorific only with a name.
void drawApplicant(PageWriter& w, const StationRecord& r, const AddresseeLayout& a) {
    w.size(14);
    if (!r.ShinseiZip.isEmpty()) line(w, 0, 0, QStringLiteral("〒 ") + r.ShinseiZip);
    line(w, 0, 1.5, r.ShinseiAdress);
    line(w, a.address2Col, 3, r.ShinseiAdress2);
    w.size(20);
    if (!r.ShinseiName.isEmpty())
        line(w, a.name.col, a.name.row, r.ShinseiName + QString::fromUtf8(a.honorific));
}

void drawSender(PageWriter& w, const StationRecord& r, const SenderLayout& l) {
    w.dividedPen(6);
    w.box(l.boxTopLeft.col, l.boxTopLeft.row, l.boxBottomRight.col, l.boxBottomRight.row);
    for (double row : l.ruleRows) w.dotted(l.ruleLeft, row, l.ruleRight, row);

    const double end = l.boxBottomRight.col;
    w.size(10);
    boxedLine(w, l.zip.col, l.zip.row, QStringLiteral("〒 ") + r.ShinseiZip, end);
    if (!r.ShinseiAdress2.isEmpty()) {
        boxedLine(w, l.firstLine.col, l.firstLine.row, r.ShinseiAdress, end);
        boxedLine(w, l.secondLine.col, l.secondLine.row, r.ShinseiAdress2, end);
    } else {
        boxedLine(w, l.firstLine.col, l.oneLineRow, r.ShinseiAdress, end);
    }
    w.size(14);
    boxedLine(w, l.name.col, l.name.row, r.ShinseiName, end);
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
        drawApplicant(w, st.record, e.addressee);
    else
        drawDestination(w, st.dest, e.addressee, flags.highPower);

    if (!category.isEmpty()) {
        w.size(16);
        w.text(e.category.col, e.category.row, category, Ink::Red);
    }

    if (!e.sender) return;  // return envelopes: no sender, never registered
    drawSender(w, st.record, *e.sender);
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
