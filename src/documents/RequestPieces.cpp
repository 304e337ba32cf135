/*
 * Draws shared parts of ruled forms through a PageWriter: fixed texts and rules taken from tables,
 * captions written one character per row, and the postal code as printed cells with one character
 * in each. The cell drawing and the code filling take the same PostalCells, so both use the same
 * cell positions.
 */
#include "documents/RequestPieces.h"

#include "documents/PrintedFields.h"

namespace harunire {

void drawTexts(PageWriter& w, std::span<const FormText> texts) {
    for (const FormText& t : texts) {
        // The size is set again before every text, so it stays at the last entry's size once the
        // loop ends.
        w.size(t.size);
        w.label(t.col, t.row, QString::fromUtf8(t.text));
    }
}

void drawRules(PageWriter& w, std::span<const FormRule> rules) {
    for (const FormRule& r : rules) w.rule(r.c1, r.r1, r.c2, r.r2);
}

void drawVerticalCaption(PageWriter& w, double col, double firstRow, double step,
                         const QString& caption) {
    for (qsizetype i = 0; i < caption.size(); ++i)
        w.label(col, firstRow + step * i, caption.mid(i, 1));
}

void drawPostalCells(PageWriter& w, const PostalCells& c) {
    w.box(c.first, c.top, c.first + 3 * c.cell, c.bottom);
    w.box(c.second, c.top, c.second + 4 * c.cell, c.bottom);
    // The pen is restored afterwards, so the thin dividers leave the caller's pen unchanged.
    const int previous = w.penWidth();
    w.pen(1);
    for (int i = 1; i < 3; ++i) w.rule(c.first + i * c.cell, c.top, c.first + i * c.cell, c.bottom);
    for (int i = 1; i < 4; ++i)
        w.rule(c.second + i * c.cell, c.top, c.second + i * c.cell, c.bottom);
    // Example: first 10, cell 2 and second 18 give (16 + 18) / 2 = 17, so the hyphen runs from
    // 16.5 to 17.5.
    const double hyphen = (c.first + 3 * c.cell + c.second) / 2;
    w.rule(hyphen - 0.5, (c.top + c.bottom) / 2, hyphen + 0.5, (c.top + c.bottom) / 2);
    w.pen(previous);
}

void drawPostalCode(PageWriter& w, const PostalCells& c, const FieldBox& field,
                    const QString& zip) {
    // Index 3 of the code, its hyphen, is skipped: k 0 to 2 fall in the first box and k 3 to 6 in
    // the second.
    const int characters[] = {0, 1, 2, 4, 5, 6, 7};
    for (int k = 0; k < 7; ++k) {
        const double cellLeft = k < 3 ? c.first + k * c.cell : c.second + (k - 3) * c.cell;
        FieldBox cell = placed(field, cellLeft + c.inset);
        cell.end = cellLeft + c.cell;
        w.value(cell, c.valueRow, zip.mid(characters[k], 1));
    }
}

}  // namespace harunire
