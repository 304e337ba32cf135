#include "documents/FormPieces.h"

#include "station-data/AppState.h"

namespace harunire {

QString fullWidthDatePart(int number, const QString& pad) {
    const QString digits = toFullWidth(QString::number(number));
    return digits.size() == 1 ? digits + pad : digits;
}

FormWriter::FormWriter(PageSurface& surface, const AppState& state, const char* routine)
    : s(surface),
      st(state),
      g(beginPage(surface, state, routine)),
      form(labelColor(state, routine)),
      input(inputColor(state)) {}

void FormWriter::at(double col, double row) {
    s.CurrentX = g.x(col);
    s.CurrentY = g.y(row);
}

void FormWriter::text(double col, double row, const QString& t, Rgb color) {
    s.ForeColor = color;
    printAt(s, g, col, row, t);
    s.ForeColor = form;
}

void FormWriter::value(double col, double row, const QString& t) {
    valueTo(col, row, t, s.printableRight());
}

void FormWriter::valueTo(double col, double row, const QString& t, double right) {
    if (t.isEmpty()) return;
    s.ForeColor = input;
    at(col, row);
    s.printWithin(t, right);
    s.ForeColor = form;
}

void FormWriter::number(double startCol, double endCol, double row, const QString& t) {
    if (t.isEmpty()) return;
    s.ForeColor = input;
    s.CurrentY = g.y(row);
    s.printRightAligned(t, g.x(startCol), g.x(endCol));
    s.ForeColor = form;
}

void FormWriter::tick(double col, double row, const QString& prefix) {
    text(col, row, prefix + QStringLiteral("■"), input);
}

void FormWriter::struck(double col, double row, const QString& t, Rgb color) {
    s.FontStrikethru = true;
    text(col, row, t, color);
    s.FontStrikethru = false;
}

void FormWriter::piece(const QString& t, Rgb color) {
    if (t.isEmpty()) return;
    s.ForeColor = color;
    s.Print(t, true);
    s.ForeColor = form;
}

void FormWriter::valuePiece(const QString& t, double endCol) {
    if (t.isEmpty()) return;
    s.ForeColor = input;
    s.printWithin(t, g.x(endCol), true);
    s.ForeColor = form;
}

void FormWriter::rule(double c1, double r1, double c2, double r2) {
    s.Line(g.x(c1), g.y(r1), g.x(c2), g.y(r2), form);
}

void FormWriter::box(double c1, double r1, double c2, double r2) {
    s.Line(g.x(c1), g.y(r1), g.x(c2), g.y(r2), form, LineShape::Box);
}

void FormWriter::dotted(double c1, double r1, double c2, double r2) {
    dottedShape(c1, r1, c2, r2, LineShape::Plain);
}

void FormWriter::dottedBox(double c1, double r1, double c2, double r2) {
    dottedShape(c1, r1, c2, r2, LineShape::Box);
}

void FormWriter::dottedShape(double c1, double r1, double c2, double r2, LineShape shape) {
    const int width = s.DrawWidth, style = s.DrawStyle;
    s.DrawWidth = 1;
    s.DrawStyle = 2;
    s.Line(g.x(c1), g.y(r1), g.x(c2), g.y(r2), form, shape);
    s.DrawWidth = width;
    s.DrawStyle = style;
}

void FormWriter::strike(double upperRow, double lowerRow, double c1, double c2) {
    const int width = s.DrawWidth;
    s.DrawWidth = 1;
    s.Line(g.x(c1), g.y(upperRow), g.x(c2), g.y(upperRow), kGrey);
    s.Line(g.x(c1), g.y(lowerRow), g.x(c2), g.y(lowerRow), kGrey);
    s.DrawWidth = width;
}

void FormWriter::dateStamp(double col, double row) {
    DateStamp(s, st, g, DateStampKind::Wide, g.x(col), g.y(row));
}

void FormWriter::dateStamp(double col, double row, double blankRow) {
    const double blankY = g.y(blankRow);
    DateStamp(s, st, g, DateStampKind::Wide, g.x(col), g.y(row), nullptr, &blankY);
}

void FormWriter::narrowDateStamp(double col, double row) {
    DateStamp(s, st, g, DateStampKind::Narrow, g.x(col), g.y(row));
}

void drawNameBlock(FormWriter& w, const NameBlockRows& rows) {
    const StationRecord& r = w.st.record;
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

void drawSplitPostalCode(FormWriter& w, double col, double row, const QString& zip) {
    w.at(col, row);
    if (zip.isEmpty()) {
        w.piece(QStringLiteral("(〒     －      )"), w.form);
        return;
    }
    w.piece(QStringLiteral("(〒 "), w.form);
    w.piece(zip.left(3), w.input);
    w.piece(QStringLiteral(" － "), w.form);
    w.piece(zip.mid(4), w.input);
    w.piece(QStringLiteral(" )"), w.form);
}

}  // namespace harunire
