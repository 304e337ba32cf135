#include "documents/FormPieces.h"

#include "station-data/StationRecord.h"

namespace harunire {

QString fullWidthDatePart(int number, const QString& pad) {
    const QString digits = toFullWidth(QString::number(number));
    return digits.size() == 1 ? digits + pad : digits;
}

void drawNameBlock(PageWriter& w, const StationRecord& r, const NameBlockRows& rows) {
    const bool club = r.ShaDan == 1;
    w.size(8);
    w.value(36, rows.reading,
            club ? r.ClubKana + QStringLiteral("  ") + r.ShinseiNameKana : r.ShinseiNameKana,
            rows.endCol);
    w.size(14);
    if (club) {
        w.value(28, rows.club, r.ClubName, rows.endCol);
        w.value(28, rows.name, r.ShinseiName, rows.endCol);
    } else {
        w.value(28, rows.single, r.ShinseiName, rows.endCol);
    }
    w.size(11.5);
}

void drawSplitPostalCode(PageWriter& w, double col, double row, const QString& zip) {
    w.at(col, row);
    if (zip.isEmpty()) {
        w.piece(QStringLiteral("(〒     －      )"));
        return;
    }
    w.piece(QStringLiteral("(〒 "));
    w.piece(zip.left(3), Ink::Input);
    w.piece(QStringLiteral(" － "));
    w.piece(zip.mid(4), Ink::Input);
    w.piece(QStringLiteral(" )"));
}

}  // namespace harunire
