// Block diagrams (documents 27 to 32): what each diagram draws where, in
// its grid units, and that the drawn lines meet.
#include "SheetRecording.h"
#include "ShippedData.h"

#include "documents/Documents.h"
#include "station-data/DataFile.h"
#include "station-data/TextWidth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace harunire;
using namespace harunire::test;

namespace {

// Records each diagram on an A4 landscape sheet and adds queries in grid units; s, g, st, draw,
// at, textAt, stringAt, rectAt, count and textCount come from SheetRecording.
struct Diagram : ::testing::Test, SheetRecording {
    Diagram() : SheetRecording(QSizeF(16838, 11906)) {}  // A4 landscape

    // The four per-transmitter records, which both the single and the composite diagrams read.
    DiagramRecord& record(int d) { return st.record.diagrams[d]; }
    // The four single diagrams are consecutive documents from doc::TxKeitozu. The divisor is
    // passed on to draw, and with 3 a pen 6 wide is drawn 2 wide.
    void single(int d = 0, int divisor = 1) { draw(doc::TxKeitozu + d, divisor); }
    void composite() { draw(doc::TxKeitozu5); }
    void devices() { draw(doc::FuzokuKeitozu); }

    // Matches a raw coordinate to a grid position through at; callers pass g.col for x and g.row
    // for y.
    bool near(double logical, double units, double unit) const { return at(logical, units, unit); }
    // A plain line between the two points, drawn either way.
    bool line(double x1, double y1, double x2, double y2) const {
        for (const DrawOp& op : s.ops()) {
            // Boxes and other shapes are skipped, so a box edge never counts as a line here.
            if (op.kind != DrawOp::Line || op.shape != LineShape::Plain) continue;
            const auto ends = [&](double ax, double ay, double bx, double by) {
                return near(op.x1, ax, g.col) && near(op.y1, ay, g.row) && near(op.x2, bx, g.col) &&
                       near(op.y2, by, g.row);
            };
            if (ends(x1, y1, x2, y2) || ends(x2, y2, x1, y1)) return true;
        }
        return false;
    }
    // Finds the box by its top-left corner, then requires the opposite corner as well, so a box of
    // another size at the same anchor fails.
    bool rect(double x1, double y1, double x2, double y2) const {
        const DrawOp* op = rectAt(x1, y1, LineShape::Box);
        return op && near(op->x2, x2, g.col) && near(op->y2, y2, g.row);
    }
    // A contact is a circle whose x2, its radius, is 50 raw units, centred on the grid point;
    // other circles don't count.
    bool contact(double x, double y) const {
        for (const DrawOp& op : s.ops())
            if (op.kind == DrawOp::Circle && op.x2 == 50 && near(op.x1, x, g.col) &&
                near(op.y1, y, g.row))
                return true;
        return false;
    }
    int circles() const {
        int n = 0;
        for (const DrawOp& op : s.ops()) n += op.kind == DrawOp::Circle;
        return n;
    }
    // The input-coloured text at (x, y), "<nothing>" if none.
    QString input(double x, double y) const {
        const DrawOp* op = textAt(x, y);
        if (!op) return QStringLiteral("<nothing>");
        // A form-coloured text comes back with a prefix, so it can never equal an expected value,
        // and the failure message shows the colour.
        return op->color == kInput ? op->text : QStringLiteral("<form colour> ") + op->text;
    }
    // The mast from the top of the sheet down to the signal row, and the feed from column 133
    // across to it.
    bool antenna() const { return line(140, 0, 140, 23) && line(133, 23, 140, 23); }

    // Every name is prefixed with tag, so a composite test can tell which record and which stage
    // supplied a box.
    void fillAmplifiers(DiagramRecord& r, const QString& tag) {
        r.KeitozuAmp1Name1 = tag + "A1";
        r.KeitozuAmp1Name2 = tag + "A2";
        r.KeitozuAmp1Name3 = tag + "A3";
        r.KeitoAmp1Rmk = tag + "RA";
        r.KeitozuAmp2Name1 = tag + "B1";
        r.KeitozuAmp2Name2 = tag + "B2";
        r.KeitozuAmp2Name3 = tag + "B3";
        r.KeitoAmp2Rmk = tag + "RB";
    }
    // Turns on every attachment of a record and gives it transmitter number tx, so each branch of
    // the drawing routines runs.
    void everything(DiagramRecord& r, int tx) {
        r.KeitozuTx = tx;
        r.KeitozuMic = r.KeitozuKey = r.KeitozuFuzoku = r.KeitozuXV = 1;
        r.KeitozuAmp1 = r.KeitozuAmp2 = 1;
        r.KeitozuTxName1 = r.KeitozuXVName1 = QStringLiteral("名前");
        r.KeitoXvRmk = QStringLiteral("備考");
        fillAmplifiers(r, QStringLiteral("x"));
    }
};

// A centred box line or remark as printed: the text led by `spaces` blanks.
QString pad(int spaces, const QString& t) { return QString(spaces, QLatin1Char(' ')) + t; }

}  // namespace

// With a blank record only the title is drawn, numbered "０". The transmitter box spans columns 12
// to 34, and the signal line runs in three pieces broken at 72 and 81, where the transverter and
// amplifier stages join.
TEST_F(Diagram, SingleWithEveryOptionOff) {
    single();
    const DrawOp* title = textAt(0, 0);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, "第 ０ 送信機系統図");
    EXPECT_EQ(title->size, 12);
    EXPECT_EQ(title->color, kForm);
    EXPECT_EQ(textCount(), 1);
    EXPECT_TRUE(rect(12, 20, 34, 26));
    EXPECT_TRUE(line(34, 23, 72, 23));
    EXPECT_TRUE(line(72, 23, 81, 23));
    EXPECT_TRUE(line(81, 23, 133, 23));
    EXPECT_TRUE(line(138, 0, 142, 0) && line(138, 0, 140, 2) && line(142, 0, 140, 2));
    EXPECT_TRUE(antenna());
    // The eight plain lines are the three signal pieces, the three sides of the antenna triangle
    // and the two lines of antenna().
    EXPECT_EQ(count(LineShape::Plain), 8);
    EXPECT_EQ(count(LineShape::Box), 1);
    EXPECT_EQ(circles(), 0);
    // At divisor 1 every line, box included, is drawn in the form colour with pen 6.
    for (const DrawOp& op : s.ops())
        if (op.kind == DrawOp::Line) {
            EXPECT_EQ(op.color, kForm);
            EXPECT_EQ(op.width, 6);
        }
}

TEST_F(Diagram, EachSingleRoutineDrawsItsOwnRecordAtPreviewPen) {
    // Each record gets its own number (3, 7, 11, 15), so a routine reading another record would
    // show the wrong title or box name.
    for (int d = 0; d < 4; ++d) {
        record(d).KeitozuTx = 3 + d * 4;  // 3, 7, 11, 15
        record(d).KeitozuTxName2 = QStringLiteral("TX%1").arg(d);
    }
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        single(d, 3);
        EXPECT_EQ(
            stringAt(0, 0),
            QStringLiteral("第 %1 送信機系統図").arg(toFullWidth(QString::number(3 + d * 4))));
        // "TX0" is 3 bytes: 13 − 1.5 = 11.5 leading spaces, rounded to the even 12.
        EXPECT_EQ(input(12.5, 22.75), pad(12, QStringLiteral("TX%1").arg(d)));
        EXPECT_EQ(hruleAt(34, 72, 23)->width, 2);  // 6 ÷ 3
    }
}

TEST_F(Diagram, TransmitterRowWithEverythingAttached) {
    DiagramRecord& r = record(0);
    r.KeitozuTx = 2;
    r.KeitozuMic = r.KeitozuKey = r.KeitozuFuzoku = r.KeitozuXV = 1;
    r.KeitozuTxName1 = QStringLiteral("IC-7300");
    r.KeitozuXVName3 = QStringLiteral("1200MHz");
    r.KeitoXvRmk = QStringLiteral("ＸＶ");
    single();
    EXPECT_EQ(stringAt(7, 20.5), "MIC");
    EXPECT_EQ(textAt(7, 20.5)->color, kForm);
    EXPECT_EQ(textAt(7, 20.5)->size, 8);
    EXPECT_EQ(stringAt(6.5, 23.4), "電鍵");
    EXPECT_EQ(stringAt(1.5, 27.15), "付属装置");
    EXPECT_TRUE(line(2, 21.5, 12, 21.5));  // microphone into the box
    EXPECT_TRUE(line(4, 24.5, 12, 24.5));  // key into the box
    EXPECT_TRUE(line(15, 26, 15, 27.5));   // attached device up to the box
    EXPECT_TRUE(rect(43, 20, 65, 26));     // transverter
    EXPECT_TRUE(line(41, 27, 67, 27));     // its bypass
    // A transverter replaces the through line from 34 to 72: switch contacts sit on the signal row
    // at 36 and 72, with pairs one row above and below it at 41 and 67.
    EXPECT_TRUE(contact(36, 23) && contact(41, 22) && contact(41, 24));
    EXPECT_TRUE(contact(72, 23) && contact(67, 22) && contact(67, 24));
    EXPECT_FALSE(line(34, 23, 72, 23));                 // no through line
    EXPECT_EQ(input(12.5, 21.25), pad(10, "IC-7300"));  // 7 bytes: 13 - 3.5 → 10 (even)
    EXPECT_EQ(input(43.5, 24.25), pad(10, "1200MHz"));
    EXPECT_EQ(input(40.5, 18.25), pad(13, "ＸＶ"));  // remark 4 bytes: 17, capped
}

// B alone replaces the through line from 81 to 133 with a box at 97 to 119 between two switches of
// three contacts each, hence six circles, with levers from 90 and 126 and a bypass on row 27.
TEST_F(Diagram, AmplifierBAloneSitsOnTheSignalLine) {
    DiagramRecord& r = record(0);
    r.KeitozuAmp2 = 1;
    fillAmplifiers(r, QString());
    single();
    EXPECT_TRUE(rect(97, 20, 119, 26));
    EXPECT_EQ(count(LineShape::Box), 2);
    EXPECT_EQ(input(97.5, 21.25), pad(12, "B1"));
    EXPECT_EQ(input(97.5, 22.75), pad(12, "B2"));
    EXPECT_EQ(input(97.5, 24.25), pad(12, "B3"));
    EXPECT_EQ(input(93.5, 18.25), pad(13, "RB"));
    EXPECT_TRUE(line(81, 23, 90, 23));
    EXPECT_TRUE(line(126, 23, 133, 23));
    EXPECT_FALSE(line(81, 23, 133, 23));
    EXPECT_TRUE(contact(90, 23) && contact(95, 22) && contact(95, 24));
    EXPECT_TRUE(line(90, 23, 95, 22) && line(121, 22, 126, 23));  // levers
    EXPECT_TRUE(line(95, 27, 121, 27));                           // bypass
    EXPECT_EQ(circles(), 6);
}

// With both stages, A and B stack above and below the signal row. Each hub (83 and 133) fans out
// through contacts at 88 or 128 to rows 17 and 29, which run on to the boxes at columns 90 and
// 126.
TEST_F(Diagram, BothAmplifiersStackAboutTheSignalLine) {
    DiagramRecord& r = record(0);
    r.KeitozuAmp1 = r.KeitozuAmp2 = 1;
    fillAmplifiers(r, QString());
    single();
    EXPECT_TRUE(rect(97, 14, 119, 20));  // A at 12h
    EXPECT_TRUE(rect(97, 26, 119, 32));  // B at 24h
    EXPECT_EQ(input(97.5, 15.25), pad(12, "A1"));
    EXPECT_EQ(input(97.5, 27.25), pad(12, "B1"));
    EXPECT_TRUE(line(81, 23, 83, 23));
    for (double hub : {83.0, 133.0}) {
        const double fan = hub == 83 ? 88 : 128, row = hub == 83 ? 90 : 126;
        SCOPED_TRACE(hub);
        EXPECT_TRUE(contact(hub, 23) && contact(fan, 22) && contact(fan, 24));
        EXPECT_TRUE(line(hub, 23, fan, 22));
        EXPECT_TRUE(line(fan, 22, fan, 17) && line(fan, 17, row, 17));
        EXPECT_TRUE(line(fan, 24, fan, 29) && line(fan, 29, row, 29));
    }
    EXPECT_EQ(circles(), 12 + 6);
}

// A box line is led by 13 minus half its Shift JIS byte count, a remark by 19 minus half, capped
// at 13; negatives become 0 and halves round to the even number. For "ＡＢ" (4 bytes) that gives 13
// − 2 = 11, and 19 − 2 = 17, capped to 13.
TEST_F(Diagram, BoxTextsAreCentredByShiftJisBytes) {
    struct Case {
        QString text;
        int boxSpaces, remarkSpaces;
    };
    const Case cases[] = {
        {QStringLiteral("ＡＢ"), 11, 13},        // 4 bytes
        {QString(27, QLatin1Char('x')), 0, 6},   // 13 - 13.5 → 0; 19 - 13.5 = 5.5 → 6 (even)
        {QString(10, QLatin1Char('r')), 8, 13},  // remark cap
        {QString(30, QLatin1Char('r')), 0, 4},
        {QStringLiteral("ｱｲ"), 12, 13},      // half-width katakana: 1 byte each
        {QString(15, QChar(0x3042)), 0, 4},  // 30 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        DiagramRecord& r = record(0);
        r.KeitozuAmp1 = 1;
        r.KeitozuAmp1Name1 = r.KeitoAmp1Rmk = c.text;
        single();
        EXPECT_EQ(input(97.5, 21.25), pad(c.boxSpaces, c.text));
        EXPECT_EQ(input(93.5, 18.25), pad(c.remarkSpaces, c.text));
    }
}

// KeitoFukuTx names records by 1-based number in slot order, skipping zeros, so {0, 2, 0, 1} puts
// record 1 in the upper row and record 0 in the lower. The title lists their transmitter numbers
// in that order.
TEST_F(Diagram, CompositeClosesUpNoneSlotsInSlotOrder) {
    record(0).KeitozuTx = 3;
    record(0).KeitozuTxName1 = QStringLiteral("first");
    record(1).KeitozuTx = 7;
    record(1).KeitozuTxName1 = QStringLiteral("second");
    record(1).KeitozuXV = 1;
    record(1).KeitoXvRmk = QStringLiteral("not in the composite");
    record(0).KeitozuAmp1 = record(0).KeitozuAmp2 = 1;  // the records' own ticks play no part
    st.record.KeitoFukuTx = {0, 2, 0, 1};
    composite();
    EXPECT_EQ(stringAt(0, 0), "第 ７ / 第 ３ 送信機系統図");
    EXPECT_EQ(input(12.5, 15.25), pad(10, "second"));  // record 1 in the upper row (12h)
    EXPECT_EQ(input(12.5, 27.25), pad(10, "first"));   // record 0 in the lower row (24h)
    // Record 1's transverter tick still adds its box on the upper row, while its remark is left
    // out.
    EXPECT_TRUE(rect(43, 14, 65, 20));
    EXPECT_TRUE(s.textsContaining(QStringLiteral("not in the composite")).empty());
    // two-way transmitter selector
    EXPECT_TRUE(contact(81, 23) && contact(76, 22) && contact(76, 24));
    EXPECT_TRUE(line(81, 23, 76, 22));
    EXPECT_TRUE(line(72, 17, 76, 17) && line(76, 17, 76, 22));
    EXPECT_TRUE(line(72, 29, 76, 29) && line(76, 24, 76, 29));
    // no amplifier slot: straight to the antenna
    EXPECT_TRUE(line(81, 23, 133, 23));
    // Three boxes: the two transmitters and that one transverter.
    EXPECT_EQ(count(LineShape::Box), 3);
    EXPECT_TRUE(antenna());
}

TEST_F(Diagram, CompositeAmplifierSlotsChooseAOrBOfARecord) {
    fillAmplifiers(record(1), QStringLiteral("r1"));
    fillAmplifiers(record(3), QStringLiteral("r3"));
    // Amplifier slots encode record and stage: 1 to 4 pick stage A of records 1 to 4, 21 to 24
    // pick stage B. Here 24 is record(3)'s B in the upper row and 2 is record(1)'s A below it.
    st.record.KeitoFukuTx = {1, 0, 0, 0};
    st.record.KeitoFukuAmp = {24, 0, 2, 0};  // 第４送信機Ｂ, 第２送信機Ａ
    composite();
    EXPECT_EQ(input(97.5, 15.25), pad(11, "r3B1"));
    EXPECT_EQ(input(93.5, 12.25), pad(13, "r3RB"));
    EXPECT_EQ(input(97.5, 27.25), pad(11, "r1A1"));
    EXPECT_TRUE(line(72, 23, 81, 23));  // one transmitter: straight
}

// With no transmitter the title has no numbers, leaving " 送信機系統図", and the single amplifier stands
// on the signal row with no antenna to feed.
TEST_F(Diagram, CompositeWithoutTransmitterHasNoAntenna) {
    fillAmplifiers(record(0), QString());
    st.record.KeitoFukuAmp = {0, 0, 1, 0};
    composite();
    EXPECT_EQ(stringAt(0, 0), " 送信機系統図");
    EXPECT_TRUE(rect(97, 20, 119, 26));
    EXPECT_TRUE(line(81, 23, 90, 23) && line(126, 23, 133, 23));
    EXPECT_FALSE(line(140, 0, 140, 23));
    EXPECT_FALSE(line(133, 23, 140, 23));
    EXPECT_EQ(count(LineShape::Box), 1);
}

// The values 5 and 25 point past the four records: one transmitter box and one amplifier box are
// still drawn but left empty, the title is numbered "０", and the title is the only text.
TEST_F(Diagram, CompositeSlotsBeyondTheFourthRecordDrawEmptyEntries) {
    everything(record(0), 1);
    everything(record(3), 4);
    st.record.KeitoFukuTx = {5, 0, 0, 0};
    st.record.KeitoFukuAmp = {25, 0, 0, 0};
    composite();
    EXPECT_EQ(stringAt(0, 0), "第 ０ 送信機系統図");
    EXPECT_TRUE(rect(12, 20, 34, 26));
    EXPECT_TRUE(line(34, 23, 72, 23));
    EXPECT_TRUE(rect(97, 20, 119, 26));
    EXPECT_EQ(textCount(), 1);
    EXPECT_EQ(count(LineShape::Box), 2);
}

// Every end of every line lies on another line, a box or inside a contact,
// and every contact holds the end of a line, for each count of transmitters
// and amplifiers and for every single diagram.
TEST_F(Diagram, LinesMeetAndContactsSitOnTheirLines) {
    // Distance from a point to a segment: the projection is clamped to the segment, so a point
    // past an end measures to that end, and a zero-length segment measures to its start. Anything
    // within 0.5 raw units counts as on the segment.
    const auto onSegment = [](double px, double py, double ax, double ay, double bx, double by) {
        const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        return std::hypot(px - (ax + t * dx), py - (ay + t * dy)) < 0.5;
    };
    // Gathers the plain lines, with each box added as its four edges, then requires each end of
    // each plain line to lie inside a circle or on some other segment.
    const auto check = [&](const QString& what) {
        SCOPED_TRACE(what.toStdString());
        struct Seg {
            double ax, ay, bx, by;
        };
        std::vector<Seg> segs;
        std::vector<const DrawOp*> plain, rings;
        for (const DrawOp& op : s.ops()) {
            if (op.kind == DrawOp::Circle) rings.push_back(&op);
            if (op.kind != DrawOp::Line) continue;
            if (op.shape == LineShape::Plain) {
                segs.push_back({op.x1, op.y1, op.x2, op.y2});
                plain.push_back(&op);
            } else {
                segs.push_back({op.x1, op.y1, op.x2, op.y1});
                segs.push_back({op.x2, op.y1, op.x2, op.y2});
                segs.push_back({op.x2, op.y2, op.x1, op.y2});
                segs.push_back({op.x1, op.y2, op.x1, op.y1});
            }
        }
        // A circle's x2 is its radius, so a point inside any circle counts as met.
        const auto inRing = [&](double x, double y) {
            for (const DrawOp* c : rings)
                if (std::hypot(x - c->x1, y - c->y1) <= c->x2) return true;
            return false;
        };
        for (size_t i = 0; i < plain.size(); ++i) {
            const DrawOp& op = *plain[i];
            for (const auto& [x, y] : {std::pair{op.x1, op.y1}, std::pair{op.x2, op.y2}}) {
                bool met = inRing(x, y);
                for (size_t k = 0; k < segs.size() && !met; ++k) {
                    const Seg& sg = segs[k];
                    // The line's own segment is recognised by identical coordinates, so a second
                    // line drawn with exactly the same ends is skipped as well.
                    const bool self =
                        sg.ax == op.x1 && sg.ay == op.y1 && sg.bx == op.x2 && sg.by == op.y2;
                    met = !self && onSegment(x, y, sg.ax, sg.ay, sg.bx, sg.by);
                }
                EXPECT_TRUE(met) << "loose end at (" << x / g.col << "w, " << y / g.row << "h)";
            }
        }
        // Only contacts (radius 50) are checked: each needs the end of a plain line within its
        // radius.
        for (const DrawOp* c : rings) {
            if (c->x2 != 50) continue;
            bool held = false;
            for (const DrawOp* op : plain)
                held = held || std::hypot(op->x1 - c->x1, op->y1 - c->y1) <= 50 ||
                       std::hypot(op->x2 - c->x1, op->y2 - c->y1) <= 50;
            EXPECT_TRUE(held) << "contact off its line at (" << c->x1 / g.col << "w, "
                              << c->y1 / g.row << "h)";
        }
    };
    // Every record is fully equipped with transmitter numbers 1 to 4, but record 1 loses its
    // transverter, so singles 0 and 1 cover both cases.
    for (int d = 0; d < 4; ++d) everything(record(d), d + 1);
    record(1).KeitozuXV = 0;
    for (int d = 0; d < 2; ++d) {
        for (int amps = 0; amps < 4; ++amps) {
            // amps walks the four combinations: bit 0 turns on stage A, bit 1 stage B.
            record(d).KeitozuAmp1 = amps & 1;
            record(d).KeitozuAmp2 = amps >> 1;
            single(d);
            check(QStringLiteral("single %1 amplifiers %2").arg(d).arg(amps));
        }
    }
    // Without a transmitter the composite has nothing to feed and no antenna
    // to end at; its amplifier stage is left open on both sides.
    for (int txs = 1; txs <= 4; ++txs)
        for (int amps = 0; amps <= 4; ++amps) {
            // The first txs slots pick records 1 upward and the first amps slots pick stage B of
            // records 1 to 4 (21 + k); txs starts at 1 for the reason given above.
            for (int k = 0; k < 4; ++k) {
                st.record.KeitoFukuTx[k] = k < txs ? k + 1 : 0;
                st.record.KeitoFukuAmp[k] = k < amps ? 21 + k : 0;
            }
            composite();
            check(QStringLiteral("composite %1 transmitters %2 amplifiers").arg(txs).arg(amps));
        }
}

// Three amplifier slots put the middle row on the signal line, so it runs straight from 88 to 90.
// The outer rows take contacts at 21.25 and 24.75, with risers to rows 11 and 35.
TEST_F(Diagram, ThreeWayAmplifierLeversEndOnTheirContacts) {
    st.record.KeitoFukuAmp = {1, 2, 3, 0};
    composite();
    EXPECT_TRUE(contact(86, 21.25) && line(83, 23, 86, 21.25));
    EXPECT_TRUE(contact(130, 21.25) && line(133, 23, 130, 21.25));
    EXPECT_TRUE(line(86, 11, 86, 21.25) && line(86, 11, 90, 11) && line(88, 23, 90, 23));
    EXPECT_TRUE(line(130, 24.75, 130, 35) && line(126, 35, 130, 35));
}

// Four slots fill rows topped at 2, 14, 26 and 38. The selectors slant to 78.5, 85.5 and 130.5 for
// the outer rows 5 and 41 and step through columns 74 and 90 for the inner rows. The records are
// blank, so each title number is "０".
TEST_F(Diagram, FourWaySelectorsReachEveryRow) {
    st.record.KeitoFukuTx = {1, 2, 3, 4};
    st.record.KeitoFukuAmp = {1, 2, 3, 4};
    composite();
    EXPECT_EQ(stringAt(0, 0), "第 ０ / 第 ０ / 第 ０ / 第 ０ 送信機系統図");
    for (double top : {2.0, 14.0, 26.0, 38.0}) {
        EXPECT_TRUE(rect(12, top, 34, top + 6));
        EXPECT_TRUE(rect(97, top, 119, top + 6));
    }
    EXPECT_TRUE(line(81, 23, 78.5, 20.5) && line(72, 5, 78.5, 5) && line(72, 41, 78.5, 41));
    EXPECT_TRUE(line(72, 17, 74, 17) && line(74, 17, 74, 22) && line(74, 22, 76, 22));
    EXPECT_TRUE(line(83, 23, 85.5, 20.5) && line(85.5, 5, 90, 5) && line(88, 24, 90, 24) &&
                line(90, 24, 90, 29));
    EXPECT_TRUE(line(133, 23, 130.5, 20.5) && line(126, 41, 130.5, 41) && line(126, 17, 126, 22));
}

// With no transmitter selected, only the computer's double-framed box is drawn, with its two texts
// under the title, no plain lines, and everything in the form colour.
TEST_F(Diagram, AttachedDeviceDiagramWithoutTransmitters) {
    devices();
    EXPECT_EQ(stringAt(10, 1), "付属装置系統図");
    EXPECT_EQ(stringAt(20, 22.5), "パーソナルコンピューター");
    EXPECT_EQ(textAt(20, 22.5)->size, 10);
    EXPECT_EQ(stringAt(17.5, 28), "付属装置の諸元は別紙に記載");
    EXPECT_EQ(textCount(), 3);
    EXPECT_TRUE(rect(15, 19, 45, 27) && rect(17.5, 20, 42.5, 26));
    EXPECT_EQ(count(LineShape::Box), 2);
    EXPECT_EQ(count(LineShape::Plain), 0);
    for (const DrawOp& op : s.ops()) EXPECT_EQ(op.color, kForm);
}

TEST_F(Diagram, AttachedDeviceDiagramBoxesFollowTheSelectedSlots) {
    // Each case gives the four slot values, the labels expected in slot order with zeros skipped,
    // and the row midpoints of their boxes.
    struct Case {
        std::array<int, 4> selected;
        std::vector<QString> labels;
        std::vector<double> middles;
    };
    // Midpoints are spaced 10 rows apart about row 23, at 23 + 10·(i − (n − 1)/2), so three boxes
    // sit at 13, 23 and 33.
    const Case cases[] = {
        {{0, 0, 3, 0}, {"第３送信機"}, {23}},
        {{0, 5, 0, 2}, {"第５送信機", "第２送信機"}, {18, 28}},
        {{12, 0, 1, 20}, {"第１２送信機", "第１送信機", "第２０送信機"}, {13, 23, 33}},
        {{1, 2, 12, 4},
         {"第１送信機", "第２送信機", "第１２送信機", "第４送信機"},
         {8, 18, 28, 38}},
    };
    for (const Case& c : cases) {
        const int n = int(c.labels.size());
        SCOPED_TRACE(n);
        for (int k = 0; k < 4; ++k) st.record.FuzokuTx[k] = c.selected[k];
        devices();
        EXPECT_EQ(count(LineShape::Box), 2 + n);
        for (int i = 0; i < n; ++i) {
            const double mid = c.middles[i];
            EXPECT_TRUE(rect(75, mid - 4, 105, mid + 4));
            EXPECT_EQ(stringAt(85, mid - 0.5), c.labels[i]);
            EXPECT_EQ(textAt(85, mid - 0.5)->color, kForm);
            EXPECT_TRUE(line(105, mid, 115, mid));
            // Where the feed into a box starts depends on the selector drawn, so any of these four
            // starting columns is accepted.
            EXPECT_TRUE(line(70, mid, 75, mid) || line(67, mid, 75, mid) ||
                        line(63.3, mid, 75, mid) || line(45, mid, 75, mid));
        }
        // One box needs no selector; otherwise there is one contact per box plus the hub at (57,
        // 23), fed from the computer box's edge at column 45.
        if (n == 1) {
            EXPECT_EQ(circles(), 0);
            continue;
        }
        EXPECT_EQ(circles(), n + 1);
        EXPECT_TRUE(contact(57, 23) && line(45, 23, 56.7, 23));
    }
}

TEST_F(Diagram, AttachedDeviceLeverEndsInsideTheUppermostContact) {
    for (const std::array<int, 4> selected :
         {std::array{1, 2, 0, 0}, std::array{1, 2, 3, 0}, std::array{1, 2, 3, 4}}) {
        for (int k = 0; k < 4; ++k) st.record.FuzokuTx[k] = selected[k];
        devices();
        // The lever is the last slanted plain line drawn. It must start within 50 raw units (one
        // contact radius) of the hub and end inside a contact above the signal row.
        const DrawOp* lever = nullptr;
        for (const DrawOp& op : s.ops())
            if (op.kind == DrawOp::Line && op.shape == LineShape::Plain && op.x1 != op.x2 &&
                op.y1 != op.y2)
                lever = &op;
        ASSERT_TRUE(lever);
        EXPECT_LT(std::hypot(lever->x1 - g.x(57), lever->y1 - g.y(23)), 50);
        bool onContact = false;
        for (const DrawOp& op : s.ops())
            onContact = onContact ||
                        (op.kind == DrawOp::Circle &&
                         std::hypot(lever->x2 - op.x1, lever->y2 - op.y1) < 50 && op.y1 < g.y(23));
        EXPECT_TRUE(onContact);
    }
}

TEST_F(Diagram, AttachedDeviceSelectorOfTwo) {
    st.record.FuzokuTx = {0, 5, 0, 2};
    devices();
    // With two boxes the contacts sit on rows 22 and 24 at column 63; each leads along its row to
    // column 70 and then on to the box midpoints 18 and 28.
    EXPECT_TRUE(contact(63, 22) && contact(63, 24));
    EXPECT_TRUE(line(57.2, 23.1, 62.8, 22.1));  // the lever ends inside the upper contact
    EXPECT_TRUE(line(63.3, 22, 70, 22) && line(70, 18, 70, 22) && line(70, 18, 75, 18));
    EXPECT_TRUE(line(63.3, 24, 70, 24) && line(70, 24, 70, 28) && line(70, 28, 75, 28));
}

TEST_F(Diagram, ShippedSampleShowsItsDiagrams) {
    // Reads the sample shipped with the program. Single diagram 1 shows transmitter 2 with an
    // amplifier, and the composite shows transmitters 1 and 2.
    ASSERT_TRUE(DataRead(shippedDataDir() + "/sample.md4", st.record));
    single(1);
    EXPECT_EQ(stringAt(0, 0), "第 ２ 送信機系統図");
    EXPECT_TRUE(rect(97, 20, 119, 26));  // its amplifier
    composite();
    EXPECT_EQ(stringAt(0, 0), "第 １ / 第 ２ 送信機系統図");
    EXPECT_EQ(count(LineShape::Box),
              6);  // two transmitters and their keys, attached device, amplifier
    devices();
    EXPECT_EQ(stringAt(85, 22.5), "第１送信機");
}
