#include "documents/RequestPieces.h"

#include "station-data/AppState.h"
#include "station-data/EraDate.h"

namespace harunire {

void drawTexts(PageWriter& w, std::span<const FormText> texts) {
    for (const FormText& t : texts) {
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

void drawDateBlock(PageWriter& w, const AppState& st, const DateBlock& b) {
    const QString open = QString::fromUtf8(b.open), close = QString::fromUtf8(b.close),
                  pattern = QString::fromUtf8(b.pattern);
    const QString date = era::format(st.ApplicationDate);
    if (!isSet(st.record.ShinseiDayPrint) || date.size() < 2) {
        w.label(b.blankCol, b.blankRow, open + QStringLiteral("令和") + close + pattern);
        return;
    }
    w.label(b.col, b.row, open + date.left(2) + close + pattern);
    const qsizetype nen = date.indexOf(QChar(u'年')), tsuki = date.indexOf(QChar(u'月')),
                    hi = date.indexOf(QChar(u'日'));
    const QString numbers[3] = {date.mid(2, nen - 2), date.mid(nen + 1, tsuki - nen - 1),
                                date.mid(tsuki + 1, hi - tsuki - 1)};
    for (int i = 0; i < 3; ++i)
        w.value(b.numberCols[i], b.row,
                (QStringLiteral("   ") + numbers[i] + QStringLiteral("  ")).right(6));
}

void drawPostalCells(PageWriter& w, const PostalCells& c, const QString& zip) {
    w.box(c.first, c.top, c.first + 3 * c.cell, c.bottom);
    w.box(c.second, c.top, c.second + 4 * c.cell, c.bottom);
    const int previous = w.penWidth();
    w.pen(1);
    for (int i = 1; i < 3; ++i) w.rule(c.first + i * c.cell, c.top, c.first + i * c.cell, c.bottom);
    for (int i = 1; i < 4; ++i)
        w.rule(c.second + i * c.cell, c.top, c.second + i * c.cell, c.bottom);
    const double hyphen = (c.first + 3 * c.cell + c.second) / 2;
    w.rule(hyphen - 0.5, (c.top + c.bottom) / 2, hyphen + 0.5, (c.top + c.bottom) / 2);
    w.pen(previous);

    const int characters[] = {0, 1, 2, 4, 5, 6, 7};
    for (int k = 0; k < 7; ++k) {
        const double cellLeft = k < 3 ? c.first + k * c.cell : c.second + (k - 3) * c.cell;
        w.value(cellLeft + c.inset, c.valueRow, zip.mid(characters[k], 1));
    }
}

}  // namespace harunire
