#pragma once
// Draws one form onto a recording surface and finds what it drew by its
// position in the sheet's grid units.

#include "documents/Catalog.h"
#include "print/PrintValues.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"

#include <cmath>
#include <vector>

namespace harunire::test {

inline constexpr Rgb kInput = 0x00AA00;  // distinct input and form colours
inline constexpr Rgb kForm = 0x8000FF;

struct SheetRecording {
    AppState st;
    PrintValues pv;  // the print dialog's envelope values
    QSizeF paper;
    RecordingSurface s;
    Grid g;
    int document = -1;

    // Paper in twips; A4 portrait unless given.
    explicit SheetRecording(QSizeF paperTwips = QSizeF(11906, 16838))
        : paper(paperTwips), s(paperTwips) {
        st.settings.MojiColor = kInput;
        st.settings.frmColor = kForm;
    }

    // Draws catalog document `number` as printing or the preview does.
    void draw(int number, int divisor = 1) {
        document = number;
        g = gridOf(number, st);
        s.clearOps();
        drawDocument(number, s, divisor, st, pv);
    }

    // The width of `text` at `size` points on the page of the document
    // drawn last, in logical units.
    double textWidth(const QString& text, double size) const {
        RecordingSurface probe(paper);
        PageWriter w(probe, st, catalog()[document].setup, 1);
        w.size(size);
        return w.textWidth(text);
    }

    // The height of a line at `size` points, likewise.
    double textHeight(double size) const {
        RecordingSurface probe(paper);
        PageWriter w(probe, st, catalog()[document].setup, 1);
        w.size(size);
        return w.textHeight();
    }

    bool at(double logical, double units, double unit) const {
        return std::abs(logical - units * unit) < 0.01;
    }

    // Text ops whose top-left corner is at (x, y) grid units.
    std::vector<const DrawOp*> textsAt(double x, double y) const {
        std::vector<const DrawOp*> out;
        for (const DrawOp& op : s.ops())
            if (op.kind == DrawOp::Text && at(op.x1, x, g.col) && at(op.y1, y, g.row))
                out.push_back(&op);
        return out;
    }
    // The last non-empty text at (x, y), or null.
    const DrawOp* textAt(double x, double y) const {
        const DrawOp* found = nullptr;
        for (const DrawOp* op : textsAt(x, y))
            if (!op->text.isEmpty()) found = op;
        return found;
    }
    QString stringAt(double x, double y) const {
        const DrawOp* op = textAt(x, y);
        return op ? op->text : QString();
    }
    int textCount() const {
        int n = 0;
        for (const DrawOp& op : s.ops()) n += op.kind == DrawOp::Text;
        return n;
    }

    // Rectangles (box or filled) with their top-left corner at (x, y).
    const DrawOp* rectAt(double x, double y, LineShape shape) const {
        for (const DrawOp& op : s.ops())
            if (op.kind == DrawOp::Line && op.shape == shape && at(op.x1, x, g.col) &&
                at(op.y1, y, g.row))
                return &op;
        return nullptr;
    }
    bool filled(double x, double y) const { return rectAt(x, y, LineShape::Filled) != nullptr; }
    bool outlined(double x, double y) const { return rectAt(x, y, LineShape::Box) != nullptr; }

    // Plain horizontal rule at y from x1 to x2.
    const DrawOp* hruleAt(double x1, double x2, double y) const {
        for (const DrawOp& op : s.ops())
            if (op.kind == DrawOp::Line && op.shape == LineShape::Plain && at(op.x1, x1, g.col) &&
                at(op.x2, x2, g.col) && at(op.y1, y, g.row) && at(op.y2, y, g.row))
                return &op;
        return nullptr;
    }

    int count(LineShape shape) const {
        int n = 0;
        for (const DrawOp& op : s.ops())
            if (op.kind == DrawOp::Line && op.shape == shape) ++n;
        return n;
    }
};

}  // namespace harunire::test
