// Protection guideline papers: the cover with the conditions of the
// calculation (document 33) and the calculation sheet (document 34). Both
// print what the calculator stored; numbers are only reformatted.
#include "calc/Numbers.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "print/PageSetup.h"
#include "station-data/AppState.h"

#include <array>

namespace harunire {

namespace {

// Prints at (col, row) in grid units.
struct Put {
    PageSurface& s;
    const Grid& g;
    void operator()(double col, double row, const QString& t, bool continueLine = false) const {
        s.CurrentX = g.x(col);
        s.CurrentY = g.y(row);
        s.Print(t, continueLine);
    }
};

// The counter of a printed condition: full-width for 1 to 9, half-width on.
QString conditionNumber(int n) {
    return n <= 9 ? QString(QChar(0xFF10 + n)) : QString::number(n);
}

const std::array<const char*, 8> kConditions{
    "．周辺に複数の無線局が無いものとします。",
    "．一無線局が同時に複数の電波を発射しないものとします。",
    "．算出地点の周辺にビル、鉄塔等強い反射の恐れがないものとします。",
    "．給電線の損失を考慮しないものとします。",
    "．給電線の損失はメーカー発表データから近似値を算出し使用します。",
    "．ビームアンテナの計算は俯角減衰量を考慮しないものとします。",
    "．ビームアンテナの計算は俯角減衰量をメーカー資料により近似値を使用します。",
    "．ビームアンテナの計算は俯角減衰量をアンテナ解析ソフトのシミュレーションによる近似値を使用します。",
};

// The text preceded by blanks and cut to its last k characters.
QString rightIn(const QString& t, int k) { return (QString(k, QLatin1Char(' ')) + t).right(k); }

// A stored cell in a numeric pattern; a cell that is no number counts as 0.
QString cellFormat(const QString& cell, const char* pattern) {
    return num::format(num::shownValue(cell).value_or(0), QString::fromLatin1(pattern));
}

}  // namespace

HARUNIRE_DOC(BogoHyoshi) {
    (void)divisor;
    const Grid g = BeginPage(s, st, "BogoHyoshi");
    const Put put{s, g};
    const StationRecord& rec = st.record;

    s.FontSize = 18;
    put(38, 1, QStringLiteral("電波防護指針に係る適合確認の計算書"));

    s.FontSize = 11;
    const DateStampColumns fields{4, 10, 18};
    DateStamp(s, st, g, DateStampKind::Wide, g.x(90), g.y(4), &fields);

    s.FontSize = 12;
    put(10, 9, QStringLiteral("算出条件"));
    put(90, 7, QStringLiteral("アマチュア無線局"));
    put(90, 9, QStringLiteral("氏　　名"));

    s.ForeColor = inputColor(st);
    put(108, 7, toUpperFullWidth(rec.ShinseiCallSign));
    put(108, 9, rec.ShinseiName);

    int printed = 0;
    const auto line = [&](const QString& text) {
        put(10, 12 + 3 * printed, conditionNumber(printed + 1) + text);
        ++printed;
    };
    for (int k = 0; k < 8; ++k)
        if (isSet(rec.BogoHyoshiFlags[k])) line(QString::fromUtf8(kConditions[k]));
    for (const QString& free : rec.BogoHyoshiTexts)
        if (!free.isEmpty()) line(QStringLiteral("．") + free);
}

HARUNIRE_DOC(BogoShiShin) {
    const Grid g = BeginPage(s, st, "BogoShiShin");
    const Put put{s, g};
    const StationRecord& rec = st.record;
    const Rgb form = s.ForeColor;

    // Frame: a header band 17R-20R over 13 data bands of 2R.
    s.DrawWidth = pen(3, divisor);
    s.Line(0, g.y(17), g.x(126), g.y(46), form, LineShape::Box);
    s.DrawWidth = 1;
    for (int row = 20; row <= 44; row += 2) s.Line(0, g.y(row), g.x(126), g.y(row), form);
    for (double col : {5.0, 9.0, 31.0, 51.0, 80.0, 91.0, 104.0, 116.0})
        s.Line(g.x(col), g.y(17), g.x(col), g.y(46), form);
    for (double col : {16.0, 20.0, 26.0, 36.0, 41.0, 46.0, 68.0, 73.5, 85.5, 95.0, 99.0, 110.0})
        s.Line(g.x(col), g.y(20), g.x(col), g.y(46), form);

    s.FontSize = 18;
    put(40, 1, QStringLiteral("電波防護指針に係る適合確認の計算書"));

    s.FontSize = 11;
    put(5, 3.5,
        QStringLiteral("  電波防護のための基準値を満たしているかどうかを総務省の [ "
                       "電波防護のための基準への適合確認の手引き ] より下記の計算式で"));
    put(5, 4.75, QStringLiteral("求めて判定をしています。"));
    put(5, 6.25, QStringLiteral("Ｅ　:　電界強度 [V/m]"));
    put(5, 7.5, QStringLiteral("Ｓ　:　電力束密度 [mW/c㎡]"));
    put(5, 8.75, QStringLiteral("Ｇ　:　アンテナ利得 [真数] x 俯角減衰量 [真数]"));
    put(5, 10, QStringLiteral("Ｐ　:　平均電力 [W]　出力電力 x 給電線損失[真数] x 電力率"));
    put(5, 11.25, QStringLiteral("Ｋ　:　大地反射係数  ＝　４"));
    put(5, 12.5, QStringLiteral("Ｒ　:　空中線から対象地点までの距離 [m]"));
    put(5, 13.75, QStringLiteral("ｈ　:　空中線の地上高 - "), true);
    s.Print(toFullWidth(QString::number(rec.BogoGnd2LebelH)), true);
    s.Print(QStringLiteral("ｍ [m]"));
    put(5, 15, QStringLiteral("Ｌ　:　空中線の真下から対象地点までの距離 [m]"));

    // Formulas on the right.
    put(80, 9.5, QStringLiteral("Ｒ ＝"));
    put(87.5, 9.5, QStringLiteral("ｈ + Ｌ"));
    put(80, 13, QStringLiteral("Ｓ ＝"));
    put(88, 12.3, QStringLiteral("ＰＧ"));
    put(87, 13.7, QStringLiteral("40πＲ"));
    put(96, 13, QStringLiteral("Ｋ"));
    put(104, 13, QStringLiteral("Ｅ ＝   3770 x Ｓ"));
    s.FontSize = 7;
    put(89, 9.4, QStringLiteral("2"));
    put(94, 9.4, QStringLiteral("2"));
    put(92.7, 13.6, QStringLiteral("2"));
    s.DrawWidth = pen(3, divisor);
    const auto stroke = [&](double c1, double r1, double c2, double r2) {
        s.Line(g.x(c1), g.y(r1), g.x(c2), g.y(r2), form);
    };
    stroke(86, 9.8, 86.5, 10.5);
    stroke(86.5, 10.5, 87, 9.3);
    stroke(87, 9.3, 95, 9.3);
    stroke(110, 13.3, 110.5, 14);
    stroke(110.5, 14, 111, 12.8);
    stroke(111, 12.8, 120.5, 12.8);
    stroke(86, 13.5, 94, 13.5);
    s.DrawWidth = pen(7, divisor);
    s.ForeColor = kBlack;
    s.PSet(g.x(95), g.y(13.5));
    s.ForeColor = form;
    s.DrawWidth = 1;

    // Header of the table.
    s.FontSize = 10;
    const auto headers = [&](double row, std::initializer_list<std::pair<double, const char*>> items) {
        for (const auto& [col, text] : items) put(col, row, QString::fromUtf8(text));
    };
    headers(17.3, {{17.5, "給電線"}, {39, "電力"}, {62.5, "空中線"}, {81.3, "俯角減衰量"},
                   {93, "空中線設備"}, {107, "電界強度"}});
    headers(18.8, {{11, "名称"}, {58, "型式"}, {119, "判定"}});
    s.FontSize = 8;
    headers(18.4, {{0.6, "周波数"}, {5.8, "電波"}, {16.8, "長さ"}, {22, "損失"}, {27.5, "損失"},
                   {32.5, "出力"}, {36, "ANT入力"}, {47, "平均"}, {69.75, "利得"}, {75.75, "利得"},
                   {81, "減衰量"}, {86.5, "減衰量"}, {92, "高さ"}, {96.5, "幅"}, {100.5, "距離"},
                   {105, "計算値"}, {111, "基準値"}});
    headers(19.1, {{0.68, "[MHz]"}, {5.8, "型式"}, {17, "[m]"}, {22, "[dB]"}, {26.5, "[真数]"},
                   {32.5, "[W]"}, {38, "[W]"}, {42.8, "率"}, {47.5, "[W]"}, {69.75, "[dB]"},
                   {75, "[真数]"}, {81.75, "[dB]"}, {86.5, "[真数]"}, {92.2, "[m]"}, {96, "[m]"},
                   {101, "[m]"}, {105.5, "[V/m]"}, {111.5, "[V/m]"}});

    // Rows, as stored.
    s.ForeColor = inputColor(st);
    const bool withCable = isSet(rec.BogoCoaxRoss);
    for (std::size_t i = 0; i < rec.BogoShishin.size(); ++i) {
        const ProtectionRow& c = rec.BogoShishin[i];
        const double row = 18.5 + 2 * double(i + 1);
        s.FontSize = 11;
        put(0.8, row, rightIn(c[0], 4));
        put(5.8, row, c[1]);
        if (withCable) {
            put(9.8, row, c[2]);
            put(16.8, row, rightIn(c[3], 3));
        }
        put(20.8, row, rightIn(cellFormat(c[4], "#0.00"), 5));
        put(26.8, row, cellFormat(c[5], "#0.00"));
        put(31.8, row, rightIn(c[6], 4));
        put(36.8, row, rightIn(c[7], 4));
        put(41.6, row, cellFormat(c[8], "#0.00"));
        put(46.8, row, rightIn(c[9], 4));

        // The antenna type shrinks in half points until it fits its column.
        double size = 10;
        for (; size >= 3; size -= 0.5) {
            s.FontSize = size;
            if (s.TextWidth(c[10]) < g.x(16.5)) break;
        }
        if (size < 3) size = 3;
        s.FontSize = size;
        put(51.8, size != 10 ? row + (10 - size) / 18 : row, c[10]);
        s.FontSize = 11;

        put(68.3, row, rightIn(cellFormat(c[11], "#0.00"), 5));
        put(73.8, row, rightIn(cellFormat(c[12], "#0.00"), 6));
        put(80.3, row, rightIn(cellFormat(c[13], "#0.00").left(5), 5));
        put(85.8, row, rightIn(cellFormat(c[14], "#0.00"), 5));
        put(91.8, row, rightIn(c[15], 3));
        put(95.8, row, rightIn(c[16], 3));
        put(99.8, row, rightIn(cellFormat(c[17], "#0.0"), 4));
        put(104.8, row, rightIn(cellFormat(c[18], "#0.0"), 5));
        put(110.8, row, rightIn(cellFormat(c[19], "#0.0"), 5));
        s.FontSize = 10;
        put(116.8, row, c[20]);
    }
    s.FontSize = 11;
}

}  // namespace harunire
