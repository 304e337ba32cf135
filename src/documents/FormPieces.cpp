#include "documents/FormPieces.h"

#include "station-data/StationRecord.h"

namespace harunire {

QString fullWidthDatePart(int number, const QString& pad) {
    const QString digits = toFullWidth(QString::number(number));
    return digits.size() == 1 ? digits + pad : digits;
}

void drawNameBlock(PageWriter& w, int document, const StationRecord& r, const NameBlockRows& rows) {
    const auto box = [document](Field f) { return fieldBox(f, document); };
    if (r.ShaDan == 1) {
        w.value(box(Field::NameReading), rows.reading,
                r.ClubKana + QStringLiteral("  ") + r.ShinseiNameKana);
        w.value(box(Field::ClubName), rows.club, r.ClubName);
        w.value(box(Field::ShinseiName), rows.name, r.ShinseiName);
    } else {
        w.value(box(Field::ShinseiNameKana), rows.reading, r.ShinseiNameKana);
        w.value(box(Field::ShinseiName), rows.single, r.ShinseiName);
    }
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
    w.valuePiece(zip.left(3), PageWriter::kPageEdge, tag);
    w.piece(QStringLiteral(" － "));
    w.valuePiece(zip.mid(4), PageWriter::kPageEdge, tag);
    w.piece(QStringLiteral(" )"));
}

double blankEnd(const PageWriter& w, double col, const QString& wording) {
    return col + w.textWidth(wording) / w.grid().col;
}

}  // namespace harunire
