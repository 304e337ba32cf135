#pragma once
// Pieces shared by the certification requests (documents 21, 22, 25, 26)
// and the spurious confirmation papers (23, 24): forms ruled in black from
// tables of texts and rules, captions written down the margin and the
// postal code in printed cells (their check marks, small boxes and date
// stamp are the writer's).

#include "print/PageWriter.h"

#include <QString>
#include <span>

namespace harunire {

// A fixed text of a form at (col, row), at `size` points, in the label
// colour.
struct FormText {
    double col, row, size;
    const char* text;
};
void drawTexts(PageWriter& w, std::span<const FormText> texts);

// A straight rule from (c1, r1) to (c2, r2) with the current pen.
struct FormRule {
    double c1, r1, c2, r2;
};
void drawRules(PageWriter& w, std::span<const FormRule> rules);

// A caption down the margin: one character per line at column `col`, the
// first on `firstRow`, each next one `step` rows lower.
void drawVerticalCaption(PageWriter& w, double col, double firstRow, double step,
                         const QString& caption);

// The postal code in printed cells: a box of three cells from column
// `first` and one of four from `second`, each cell `cell` columns wide,
// from row `top` to `bottom`; the cell dividers thin (pen 1) and a hyphen
// of one column centred between the boxes.
struct PostalCells {
    double first, second, cell, top, bottom, inset, valueRow;
};
void drawPostalCells(PageWriter& w, const PostalCells& cells);
// The characters 1 to 3 and 5 to 8 of `zip`, one per cell of `field`'s
// row, `inset` columns inside the cell's left side, on `valueRow` (the
// fourth, the hyphen, is not printed).
void drawPostalCode(PageWriter& w, const PostalCells& cells, const FieldBox& field,
                    const QString& zip);

}  // namespace harunire
