// Block diagrams: the transmitter diagram of each of the four diagram
// records (documents 28 to 31), their composite of up to four transmitters
// and four linear amplifiers (32), and the attached-device diagram that
// wires a personal computer to up to four transmitters (27). They are
// drawings composed from the data: boxes, connecting lines, switch contacts
// and an antenna, drawn in the form colour, with the user's texts in the
// input colour inside and above the boxes.
#include "calc/Numbers.h"
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "documents/PrintedFields.h"
#include "print/PageSetup.h"
#include "station-data/AppState.h"
#include "station-data/Cp932.h"
#include "station-data/TextWidth.h"

#include <algorithm>
#include <array>
#include <vector>

namespace harunire {

namespace {

constexpr double kContactRadius = 50;  // logical units

// One transmitter as the diagrams draw it, from a diagram record. An entry
// for a record that does not exist stays as made: nothing attached, no
// texts, number 0.
struct TransmitterEntry {
    bool microphone = false, key = false, attachedDevice = false, transverter = false;
    int number = 0;
    std::array<QString, 3> lines;
    std::array<QString, 3> transverterLines;
    QString transverterRemark;
};

// One linear amplifier: amplifier A or B of a diagram record.
struct AmplifierEntry {
    std::array<QString, 3> lines;
    QString remark;
};

TransmitterEntry transmitterEntry(const DiagramRecord& r) {
    TransmitterEntry e;
    e.microphone = isSet(r.KeitozuMic);
    e.key = isSet(r.KeitozuKey);
    e.attachedDevice = isSet(r.KeitozuFuzoku);
    e.transverter = isSet(r.KeitozuXV);
    e.number = r.KeitozuTx;
    e.lines = {r.KeitozuTxName1, r.KeitozuTxName2, r.KeitozuTxName3};
    e.transverterLines = {r.KeitozuXVName1, r.KeitozuXVName2, r.KeitozuXVName3};
    e.transverterRemark = r.KeitoXvRmk;
    return e;
}

AmplifierEntry amplifierA(const DiagramRecord& r) {
    return {{r.KeitozuAmp1Name1, r.KeitozuAmp1Name2, r.KeitozuAmp1Name3}, r.KeitoAmp1Rmk};
}

AmplifierEntry amplifierB(const DiagramRecord& r) {
    return {{r.KeitozuAmp2Name1, r.KeitozuAmp2Name2, r.KeitozuAmp2Name3}, r.KeitoAmp2Rmk};
}

QString fullWidthNumber(int n) { return toFullWidth(QString::number(n)); }

// The text led by the half-width spaces that centre it: `centre` less half
// its Shift-JIS byte count, halves to even, between 0 and 13 spaces.
QString centred(const QString& text, int centre) {
    const double bytes = double(cp932::encode(text).size());
    const int spaces = std::clamp(int(num::roundHalfEven(centre - bytes / 2, 0)), 0, 13);
    return QString(spaces, QLatin1Char(' ')) + text;
}

void contact(PageWriter& w, double col, double row) { w.circle(col, row, kContactRadius); }

// The three lines of a box whose top is at `top`, centred from the start
// of the member's field (half a column inside the box's left side); they
// end at its right side.
void boxLines(PageWriter& w, const FieldBox& field, double top,
              const std::array<QString, 3>& lines) {
    const std::array<double, 3> rows{3.25, 4.75, 6.25};
    for (int i = 0; i < 3; ++i)
        if (!lines[i].isEmpty()) w.value(field, top + rows[i], centred(lines[i], 13));
}

void remark(PageWriter& w, const FieldBox& field, double top, const QString& text) {
    if (!text.isEmpty()) w.value(field, top + 0.25, centred(text, 19));
}

// A box from column `left` to `right` (rows top+2 to top+8) between two
// two-way switches: the signal arrives at the contact 7 columns left of the
// box and leaves from the contact 7 columns right of it, either through the
// box (in and out 4 rows below the top) or round it on the bypass line 9
// rows below the top. Transverters and linear amplifiers are drawn so.
void bypassedBox(PageWriter& w, double left, double right, double top) {
    const double yc = top + 5, yu = top + 4, yl = top + 6, yb = top + 9;
    const double in = left - 7, inSwitch = left - 2, outSwitch = right + 2, out = right + 7;
    w.box(left, top + 2, right, top + 8);
    contact(w, in, yc);
    contact(w, inSwitch, yu);
    contact(w, inSwitch, yl);
    w.rule(in, yc, inSwitch, yu);
    w.rule(inSwitch, yu, left, yu);
    w.rule(inSwitch, yl, inSwitch, yb);
    w.rule(inSwitch, yb, outSwitch, yb);
    contact(w, out, yc);
    contact(w, outSwitch, yu);
    contact(w, outSwitch, yl);
    w.rule(outSwitch, yu, out, yc);
    w.rule(right, yu, outSwitch, yu);
    w.rule(outSwitch, yl, outSwitch, yb);
}

// The transmitter with what feeds it and its transverter or through line;
// its signal leaves at (72, y0 + 5).
void transmitterRow(PageWriter& w, int document, const TransmitterEntry& tx, double y0,
                    bool withRemark) {
    const double yc = y0 + 5;
    w.box(12, y0 + 2, 34, y0 + 8);
    if (tx.microphone) {
        w.rule(0, y0 + 3, 0, y0 + 4);
        w.rule(0, y0 + 3, 2, y0 + 3.5);
        w.rule(0, y0 + 4, 2, y0 + 3.5);
        w.rule(2, y0 + 3.5, 12, y0 + 3.5);
        w.label(7, y0 + 2.5, QStringLiteral("MIC"));
    }
    if (tx.key) {
        w.rule(4, y0 + 6.5, 12, y0 + 6.5);
        w.box(0, y0 + 6.25, 4, y0 + 6.75);
        w.rule(0, y0 + 6.25, 0.25, y0 + 5.75);
        w.rule(0.5, y0 + 6.25, 0.25, y0 + 5.75);
        contact(w, 3.7, y0 + 6.1);
        w.rule(0, y0 + 5.5, 3.5, y0 + 6.1);
        w.circle(0, y0 + 5.2, 70);  // the knob
        w.label(6.5, y0 + 5.4, QStringLiteral("電鍵"));
    }
    if (tx.attachedDevice) {
        w.box(0, y0 + 8, 10, y0 + 11);
        w.rule(10, y0 + 9.5, 15, y0 + 9.5);
        w.rule(15, y0 + 8, 15, y0 + 9.5);
        w.label(1.5, y0 + 9.15, QStringLiteral("付属装置"));
    }
    if (tx.transverter) {
        w.rule(34, yc, 36, yc);
        bypassedBox(w, 43, 65, y0);
    } else {
        w.rule(34, yc, 72, yc);
    }
    boxLines(w, printedField(Field::KeitozuTxName, document).box, y0, tx.lines);
    if (tx.transverter) {
        if (withRemark)
            remark(w, printedField(Field::KeitoXvRmk, document).box, y0, tx.transverterRemark);
        boxLines(w, printedField(Field::KeitozuXVName, document).box, y0, tx.transverterLines);
    }
}

// A linear amplifier between its switches: in at (90, ya + 5), out at
// (126, ya + 5).
void amplifierRow(PageWriter& w, int document, const AmplifierEntry& amp, double ya) {
    bypassedBox(w, 97, 119, ya);
    remark(w, printedField(Field::KeitoAmpRmk, document).box, ya, amp.remark);
    boxLines(w, printedField(Field::KeitozuAmpName, document).box, ya, amp.lines);
}

// Rows stacked about the signal line at 23h: row i of n is 12h below the
// one before, the stack centred whatever n.
double stackOffset(int n, int i) { return 6.0 * ((4 - n) + 2 * i); }

// The selectors of 2, 3 and 4 ways, shared by the transmitter junction and
// both sides of the amplifier junction. Each branch is given as distances
// (in columns) from the hub contact towards the rows: its contact (and the
// contact's row), and the column of the riser that takes the branch to its
// row's signal line. The lever ends on the first branch's contact.
struct Branch {
    double contact, contactRow, riser;
};
using Selector = std::array<Branch, 4>;
const std::array<Selector, 3> kSelectors{{
    {{{5, 22, 5}, {5, 24, 5}}},
    {{{3, 21.25, 3}, {5, 23, 5}, {3, 24.75, 3}}},
    {{{2.5, 20.5, 2.5}, {5, 22, 7}, {5, 24, 7}, {2.5, 25.5, 2.5}}},
}};

// Joins the point (trunk, 23h) to n stacked rows whose signal lines end at
// column `rows`: straight for one row, else through the selector whose hub
// contact sits at column `hub`.
void junction(PageWriter& w, double trunk, double hub, double rows, int n) {
    if (n < 1 || n > 4) return;
    if (n == 1) {
        w.rule(trunk, 23, rows, 23);
        return;
    }
    if (trunk != hub) w.rule(trunk, 23, hub, 23);
    const double dir = rows > hub ? 1 : -1;
    const auto col = [&](double d) { return hub + dir * d; };
    const Selector& sel = kSelectors[n - 2];
    contact(w, hub, 23);
    w.rule(hub, 23, col(sel[0].contact), sel[0].contactRow);
    for (int i = 0; i < n; ++i) {
        const Branch& b = sel[i];
        const double row = stackOffset(n, i) + 5;
        contact(w, col(b.contact), b.contactRow);
        if (b.riser != b.contact) w.rule(col(b.contact), b.contactRow, col(b.riser), b.contactRow);
        if (row != b.contactRow) w.rule(col(b.riser), b.contactRow, col(b.riser), row);
        if (col(b.riser) != rows) w.rule(col(b.riser), row, rows, row);
    }
}

// The amplifier rows and their junction between (81, 23h) and (133, 23h),
// which the antenna's feed line continues.
void amplifierStage(PageWriter& w, int document, const std::vector<AmplifierEntry>& amps) {
    const int n = int(amps.size());
    for (int i = 0; i < n; ++i) amplifierRow(w, document, amps[i], stackOffset(n, i));
    if (n == 0) {
        w.rule(81, 23, 133, 23);
        return;
    }
    junction(w, 81, 83, 90, n);
    junction(w, 133, 133, 126, n);
}

void antenna(PageWriter& w) {
    w.rule(138, 0, 142, 0);
    w.rule(138, 0, 140, 2);
    w.rule(142, 0, 140, 2);
    w.rule(140, 0, 140, 23);
    w.rule(133, 23, 140, 23);
}

// "第 ３ 送信機系統図"; several transmitters are listed "第 １ / 第 ３".
void title(PageWriter& w, const std::vector<TransmitterEntry>& txs) {
    QStringList pieces;
    for (const TransmitterEntry& tx : txs)
        pieces << QStringLiteral("第 ") + fullWidthNumber(tx.number);
    w.label(0, 0, pieces.join(QStringLiteral(" / ")) + QStringLiteral(" 送信機系統図"));
}

void singleDiagram(PageWriter& w, const AppState& st, int record) {
    const DiagramRecord& r = st.record.diagrams[record];
    const std::vector<TransmitterEntry> txs{transmitterEntry(r)};
    std::vector<AmplifierEntry> amps;
    if (isSet(r.KeitozuAmp1)) amps.push_back(amplifierA(r));
    if (isSet(r.KeitozuAmp2)) amps.push_back(amplifierB(r));

    title(w, txs);
    w.size(8);
    w.dividedPen(6);
    const int document = doc::TxKeitozu + record;
    transmitterRow(w, document, txs[0], 18, true);
    w.rule(72, 23, 81, 23);
    amplifierStage(w, document, amps);
    antenna(w);
}

// The diagram record a composite slot value designates (1 to 4), or null
// for a value beyond the fourth record.
const DiagramRecord* slotRecord(const StationRecord& rec, int value) {
    return value >= 1 && value <= kDiagrams ? &rec.diagrams[value - 1] : nullptr;
}

// The attached-device diagram's selector: branches as contact column and
// row, and the column of the riser to the box (for a branch on the
// computer's row, none: it runs straight into its box).
struct DeviceBranch {
    double contact, contactRow, riser;
};
const std::array<std::array<DeviceBranch, 4>, 3> kDeviceSelectors{{
    {{{63, 22, 70}, {63, 24, 70}}},
    {{{62, 21, 70}, {63, 23, 70}, {62, 25, 70}}},
    {{{61, 20, 67}, {63, 22, 70}, {63, 24, 70}, {61, 26, 67}}},
}};

}  // namespace

void TxKeitozu(PageWriter& w, const DocumentInput& in) { singleDiagram(w, in.st, 0); }
void TxKeitozu2(PageWriter& w, const DocumentInput& in) { singleDiagram(w, in.st, 1); }
void TxKeitozu3(PageWriter& w, const DocumentInput& in) { singleDiagram(w, in.st, 2); }
void TxKeitozu4(PageWriter& w, const DocumentInput& in) { singleDiagram(w, in.st, 3); }

void TxKeitozu5(PageWriter& w, const DocumentInput& in) {
    const StationRecord& rec = in.st.record;
    // "NONE" slots are skipped, so the entries close up in slot order; the
    // records' own amplifier ticks play no part here.
    std::vector<TransmitterEntry> txs;
    std::vector<AmplifierEntry> amps;
    for (int k = 0; k < 4; ++k) {
        const int tx = rec.KeitoFukuTx[k];
        if (tx >= 1) {
            const DiagramRecord* r = slotRecord(rec, tx);
            txs.push_back(r ? transmitterEntry(*r) : TransmitterEntry{});
        }
        const int amp = rec.KeitoFukuAmp[k];
        if (amp >= 1) {
            const bool b = amp > 20;
            const DiagramRecord* r = slotRecord(rec, b ? amp - 20 : amp);
            amps.push_back(!r ? AmplifierEntry{} : b ? amplifierB(*r) : amplifierA(*r));
        }
    }

    title(w, txs);
    w.size(8);
    w.dividedPen(6);
    const int n = int(txs.size());
    for (int i = 0; i < n; ++i)
        transmitterRow(w, doc::TxKeitozu5, txs[i], stackOffset(n, i), false);
    junction(w, 81, 81, 72, n);
    amplifierStage(w, doc::TxKeitozu5, amps);
    if (n > 0) antenna(w);
}

void FuzokuKeitozu(PageWriter& w, const DocumentInput& in) {
    QStringList labels;
    for (const Int tx : in.st.record.FuzokuTx)
        if (tx >= 1)
            labels << QStringLiteral("第") + fullWidthNumber(tx) + QStringLiteral("送信機");

    w.label(10, 1, QStringLiteral("付属装置系統図"));
    w.dividedPen(6);
    w.box(15, 19, 45, 27);
    w.box(17.5, 20, 42.5, 26);
    w.size(10);
    w.label(20, 22.5, QStringLiteral("パーソナルコンピューター"));
    w.label(17.5, 28, QStringLiteral("付属装置の諸元は別紙に記載"));
    w.size(12);

    // Boxes 10h apart, centred on the computer's row 23h.
    const int n = int(labels.size());
    const auto middle = [n](int i) { return 23 + 10 * (i - (n - 1) / 2.0); };
    for (int i = 0; i < n; ++i) {
        const double mid = middle(i);
        w.box(75, mid - 4, 105, mid + 4);
        w.label(85, mid - 0.5, labels[i]);
        w.rule(105, mid, 115, mid);
    }
    if (n == 1) w.rule(45, 23, 75, 23);
    if (n < 2) return;

    // Lines stop inside the contacts rather than at their centres: the
    // branches leave 0.3 column right of theirs, and the lever runs from
    // just right of the hub's centre to just left of the uppermost contact's.
    const auto& branches = kDeviceSelectors[n - 2];
    w.rule(45, 23, 56.7, 23);
    contact(w, 57, 23);
    w.rule(57.2, 23.1, branches[0].contact - 0.2, branches[0].contactRow + 0.1);
    for (int i = 0; i < n; ++i) {
        const DeviceBranch& b = branches[i];
        const double mid = middle(i);
        contact(w, b.contact, b.contactRow);
        if (b.contactRow == mid) {
            w.rule(b.contact + 0.3, mid, 75, mid);
            continue;
        }
        w.rule(b.contact + 0.3, b.contactRow, b.riser, b.contactRow);
        w.rule(b.riser, b.contactRow, b.riser, mid);
        w.rule(b.riser, mid, 75, mid);
    }
}

}  // namespace harunire
