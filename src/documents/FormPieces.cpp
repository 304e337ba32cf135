#include "documents/FormPieces.h"

#include "station-data/AppState.h"

namespace harunire {

namespace {

// Full-width katakana of the half-width block U+FF61..U+FF9F, in order.
constexpr char16_t kHalfKana[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7,
    0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8,
    0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB,
    0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD,
    0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1,
    0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF,
    0x30F3, 0x309B, 0x309C};
constexpr char16_t kHalfKanaFirst = 0xFF61;
constexpr char16_t kHalfKanaLast = 0xFF9F;
constexpr char16_t kHalfVoiced = 0xFF9E;
constexpr char16_t kHalfSemiVoiced = 0xFF9F;

// Joins a katakana with a following voicing mark where a composed letter
// exists ("ｶﾞ" becomes "ガ"); otherwise null.
QChar composeVoiced(QChar kana, char16_t mark) {
    const QChar combining(mark == kHalfVoiced ? char16_t(0x3099) : char16_t(0x309A));
    const QString joined = (QString(kana) + combining).normalized(QString::NormalizationForm_C);
    return joined.size() == 1 ? joined.at(0) : QChar();
}

}  // namespace

QString toFullWidth(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u' ') {
            out += QChar(0x3000);
        } else if (c >= 0x21 && c <= 0x7E) {
            out += QChar(char16_t(c + 0xFEE0));
        } else if (c >= kHalfKanaFirst && c <= kHalfKanaLast) {
            const QChar kana(kHalfKana[c - kHalfKanaFirst]);
            if (i + 1 < text.size()) {
                const char16_t next = text.at(i + 1).unicode();
                if (next == kHalfVoiced || next == kHalfSemiVoiced) {
                    const QChar joined = composeVoiced(kana, next);
                    if (!joined.isNull()) {
                        out += joined;
                        ++i;
                        continue;
                    }
                }
            }
            out += kana;
        } else {
            out += QChar(c);
        }
    }
    return out;
}

QString toUpperFullWidth(const QString& text) { return toFullWidth(text.toUpper()); }

QString fullWidthDatePart(int number, const QString& pad) {
    const QString digits = toFullWidth(QString::number(number));
    return digits.size() == 1 ? digits + pad : digits;
}

FormWriter::FormWriter(PageSurface& surface, const AppState& state, const char* routine)
    : s(surface),
      st(state),
      g(BeginPage(surface, state, routine)),
      form(labelColor(state, routine)),
      input(inputColor(state)) {}

void FormWriter::at(double col, double row) {
    s.CurrentX = g.x(col);
    s.CurrentY = g.y(row);
}

void FormWriter::text(double col, double row, const QString& t, Rgb color) {
    at(col, row);
    s.ForeColor = color;
    s.Print(t);
    s.ForeColor = form;
}

void FormWriter::value(double col, double row, const QString& t) {
    if (t.isEmpty()) return;
    text(col, row, t, input);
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

void FormWriter::rule(double c1, double r1, double c2, double r2) {
    s.Line(g.x(c1), g.y(r1), g.x(c2), g.y(r2), form);
}

void FormWriter::box(double c1, double r1, double c2, double r2) {
    s.Line(g.x(c1), g.y(r1), g.x(c2), g.y(r2), form, LineShape::Box);
}

void FormWriter::dotted(double c1, double r1, double c2, double r2) {
    const int width = s.DrawWidth, style = s.DrawStyle;
    s.DrawWidth = 1;
    s.DrawStyle = 2;
    rule(c1, r1, c2, r2);
    s.DrawWidth = width;
    s.DrawStyle = style;
}

void FormWriter::dottedBox(double c1, double r1, double c2, double r2) {
    const int width = s.DrawWidth, style = s.DrawStyle;
    s.DrawWidth = 1;
    s.DrawStyle = 2;
    box(c1, r1, c2, r2);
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

void drawNameBlock(FormWriter& w, const NameBlockRows& rows) {
    const StationRecord& r = w.st.record;
    const bool club = r.ShaDan == 1;
    w.size(8);
    w.value(36, rows.reading,
            club ? r.ClubKana + QStringLiteral("  ") + r.ShinseiNameKana : r.ShinseiNameKana);
    w.size(14);
    if (club) {
        w.value(28, rows.club, r.ClubName);
        w.value(28, rows.name, r.ShinseiName);
    } else {
        w.value(28, rows.single, r.ShinseiName);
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
