// Protection guideline papers: the cover with the conditions of the
// calculation (document 33) and the calculation sheet (document 34). Both
// print what the calculator stored; numbers are only reformatted.
#include "calc/Protection.h"
#include "calc/Numbers.h"
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "print/PageSetup.h"
#include "station-data/AppState.h"

#include <array>

namespace harunire {

namespace {

// The counter of a printed condition: full-width for 1 to 9, half-width on.
QString conditionNumber(int n) { return n <= 9 ? QString(QChar(0xFF10 + n)) : QString::number(n); }

// The eight fixed conditions, in the order of rec.BogoHyoshiFlags: flag k prints text k. Each
// starts with "．" so that the counter from conditionNumber goes in front of it.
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
    // A blank or non-numeric cell is formatted as zero rather than printed as stored, so every
    // numeric column of the sheet keeps its pattern.
    return num::format(num::shownValue(cell).value_or(0), QString::fromLatin1(pattern));
}
// A true value or a result: small values keep two significant digits, so
// that the printed factors multiply out to the printed field strength.
QString trueValueCell(const QString& cell) {
    // The same zero fallback as cellFormat, for the true-value (ratio) columns.
    return num::formatTrueValue(num::shownValue(cell).value_or(0));
}
QString resultCell(const QString& cell, const char* pattern) {
    // Used only for the field strength, so that a small result keeps enough digits to match the
    // factors printed beside it.
    return num::formatKeepingSmall(num::shownValue(cell).value_or(0), QString::fromLatin1(pattern));
}

// The legend's reflection factor: the K of the notice the rows were
// computed with, per frequency range where the rows' factors differ.
QString reflectionLegend(const StationRecord& rec) {
    const QString head = QStringLiteral("Ｋ　:　大地反射係数  ＝　");
    // The same reflection choice the diagram and the calculator use for this record, so the legend
    // matches the rows' K.
    const calc::Reflection reflection = calc::reflectionOf(rec);
    // With full reflection every row uses 4, so there is no need to look at the bands.
    if (reflection == calc::Reflection::Full) return head + QStringLiteral("４");
    // low records a row whose factor is exactly 4; high records any row with another factor. With
    // no rows both stay false and the last wording is used.
    bool low = false, high = false;
    for (const ProtectionRow& row : rec.BogoShishin) {
        const double k =
            calc::reflectionFactor(reflection, num::leadingNumber(row[ProtectionColumn::Band]));
        (k == 4 ? low : high) = true;
    }
    // Rows on both sides of the boundary: both factors are named, each with its range.
    if (high && low) return head + QStringLiteral("２．５６（76MHz以上の行）、４（76MHz未満の行）");
    if (high) return head + QStringLiteral("２．５６（大地面の反射）");
    return head + QStringLiteral("４（大地面の反射、76MHz未満）");
}

}  // namespace

// The cover page: title, date stamp, call sign and licensee, then the chosen conditions as one
// numbered list.
void BogoHyoshi(PageWriter& w, const DocumentInput& in) {
    const AppState& st = in.st;
    const StationRecord& rec = st.record;

    w.size(18);
    w.label(38, 1, QStringLiteral("電波防護指針に係る適合確認の計算書"));

    w.size(11);
    w.dateStamp(DateStampKind::Wide, 90, 4, DateStampColumns{4, 10, 18});

    w.size(12);
    w.label(10, 9, QStringLiteral("算出条件"));
    w.label(90, 7, QStringLiteral("アマチュア無線局"));
    w.label(90, 9, QStringLiteral("氏　　名"));

    // Every box is looked up on this document's catalog number, so the size and ends come from
    // that document's row in the printed-field table.
    const auto box = [](Field f) { return fieldBox(f, doc::BogoHyoshi); };
    w.value(box(Field::ShinseiCallSign), 7, toUpperFullWidth(rec.ShinseiCallSign));
    drawLicensee(w, doc::BogoHyoshi, applicantLicensee(rec), {9, 10.5, 9, true});

    // The count runs across the fixed texts and then the free texts. For example, flags 0 and 3
    // set plus one free text print ３ lines at rows 12, 15 and 18, numbered １, ２, ３.
    int printed = 0;
    const auto line = [&](const QString& text) {
        w.value(box(Field::BogoHyoshiText), 12 + 3 * printed, conditionNumber(printed + 1) + text);
        ++printed;
    };
    for (int k = 0; k < 8; ++k)
        if (isSet(rec.BogoHyoshiFlags[k])) line(QString::fromUtf8(kConditions[k]));
    // Empty free texts are skipped without using a number, so the list has no gaps.
    for (const QString& free : rec.BogoHyoshiTexts)
        if (!free.isEmpty()) line(QStringLiteral("．") + free);
}

// The calculation sheet: frame, explanatory legend and formulas, column headers, then one table
// band for each stored row.
void BogoShiShin(PageWriter& w, const DocumentInput& in) {
    const AppState& st = in.st;
    const StationRecord& rec = st.record;

    // Frame: a header band 17R-20R over 13 data bands of 2R.
    w.dividedPen(3);
    w.box(0, 17, 126, 46);
    w.pen(1);
    for (int row = 20; row <= 44; row += 2) w.rule(0, row, 126, row);
    // These rules run through the header as well, so they separate the column groups.
    for (double col : {5.0, 9.0, 31.0, 51.0, 80.0, 91.0, 104.0, 116.0}) w.rule(col, 17, col, 46);
    // These rules start below the header, so they split a group into its sub-columns.
    for (double col : {16.0, 20.0, 26.0, 36.0, 41.0, 46.0, 68.0, 73.5, 85.5, 95.0, 99.0, 110.0})
        w.rule(col, 20, col, 46);

    w.size(18);
    w.label(40, 1, QStringLiteral("電波防護指針に係る適合確認の計算書"));

    w.size(11);
    w.label(5, 3.5,
            QStringLiteral("  電波防護のための基準値を満たしているかどうかを総務省の [ "
                           "電波防護のための基準への適合確認の手引き ] より下記の計算式で"));
    w.label(5, 4.75, QStringLiteral("求めて判定をしています。"));
    w.label(5, 6.25, QStringLiteral("Ｅ　:　電界強度 [V/m]"));
    w.label(5, 7.5, QStringLiteral("Ｓ　:　電力束密度 [mW/c㎡]"));
    w.label(5, 8.75, QStringLiteral("Ｇ　:　アンテナ利得 [真数] x 俯角減衰量 [真数]"));
    w.label(5, 10, QStringLiteral("Ｐ　:　平均電力 [W]　出力電力 x 給電線損失[真数] x 電力率"));
    w.label(5, 11.25, reflectionLegend(rec));
    w.label(5, 12.5, QStringLiteral("Ｒ　:　空中線から対象地点までの距離 [m]"));
    w.at(5, 13.75);
    w.piece(QStringLiteral("ｈ　:　空中線の地上高 - "));
    // The reference height is printed as a full-width number inside the ｈ legend.
    w.piece(toFullWidth(QString::number(rec.BogoGnd2LebelH)));
    w.piece(QStringLiteral("ｍ [m]"));
    w.label(5, 15, QStringLiteral("Ｌ　:　空中線の真下から対象地点までの距離 [m]"));

    // Formulas on the right.
    w.label(80, 9.5, QStringLiteral("Ｒ ＝"));
    w.label(87.5, 9.5, QStringLiteral("ｈ + Ｌ"));
    w.label(80, 13, QStringLiteral("Ｓ ＝"));
    w.label(88, 12.3, QStringLiteral("ＰＧ"));
    w.label(87, 13.7, QStringLiteral("40πＲ"));
    w.label(96, 13, QStringLiteral("Ｋ"));
    w.label(104, 13, QStringLiteral("Ｅ ＝   3770 x Ｓ"));
    w.size(7);
    w.label(89, 9.4, QStringLiteral("2"));
    w.label(94, 9.4, QStringLiteral("2"));
    w.label(92.7, 13.6, QStringLiteral("2"));
    w.dividedPen(3);
    // A square-root sign drawn from three strokes over "ｈ + Ｌ".
    w.rule(86, 9.8, 86.5, 10.5);
    w.rule(86.5, 10.5, 87, 9.3);
    w.rule(87, 9.3, 95, 9.3);
    // A second root sign, over "3770 x Ｓ".
    w.rule(110, 13.3, 110.5, 14);
    w.rule(110.5, 14, 111, 12.8);
    w.rule(111, 12.8, 120.5, 12.8);
    // The fraction bar between ＰＧ and 40πＲ; the point after it stands between the fraction and Ｋ.
    w.rule(86, 13.5, 94, 13.5);
    w.dividedPen(7);
    w.point(95, 13.5, Ink::Black);
    w.pen(1);

    // Header of the table.
    w.size(10);
    // Labels at their columns on one row, at the size currently set.
    const auto headers = [&](double row,
                             std::initializer_list<std::pair<double, const char*>> items) {
        for (const auto& [col, text] : items) w.label(col, row, QString::fromUtf8(text));
    };
    headers(17.3, {{17.5, "給電線"},
                   {39, "電力"},
                   {62.5, "空中線"},
                   {81.3, "俯角減衰量"},
                   {93, "空中線設備"},
                   {107, "電界強度"}});
    headers(18.8, {{11, "名称"}, {58, "型式"}, {119, "判定"}});
    // The sub-headers are smaller so that two lines fit inside the 17–20 header band.
    w.size(8);
    headers(18.4, {{0.6, "周波数"},
                   {5.8, "電波"},
                   {16.8, "長さ"},
                   {22, "損失"},
                   {27.5, "損失"},
                   {32.5, "出力"},
                   {36, "ANT入力"},
                   {47, "平均"},
                   {69.75, "利得"},
                   {75.75, "利得"},
                   {81, "減衰量"},
                   {86.5, "減衰量"},
                   {92, "高さ"},
                   {96.5, "幅"},
                   {100.5, "距離"},
                   {105, "計算値"},
                   {111, "基準値"}});
    headers(19.1, {{0.68, "[MHz]"},
                   {5.8, "型式"},
                   {17, "[m]"},
                   {22, "[dB]"},
                   {26.5, "[真数]"},
                   {32.5, "[W]"},
                   {38, "[W]"},
                   {42.8, "率"},
                   {47.5, "[W]"},
                   {69.75, "[dB]"},
                   {75, "[真数]"},
                   {81.75, "[dB]"},
                   {86.5, "[真数]"},
                   {92.2, "[m]"},
                   {96, "[m]"},
                   {101, "[m]"},
                   {105.5, "[V/m]"},
                   {111.5, "[V/m]"}});

    // Rows, as stored.
    using C = ProtectionColumn;
    // When the flag is unset, the cable name and length columns are left empty.
    const bool withCable = isSet(rec.BogoCoaxRoss);
    for (std::size_t i = 0; i < rec.BogoShishin.size(); ++i) {
        const ProtectionRow& c = rec.BogoShishin[i];
        // Row i goes into data band i. For example, i = 0 prints at 20.5, in the 20–22 band, and i
        // = 12 prints at 44.5, in the last band.
        const double row = 18.5 + 2 * double(i + 1);
        w.size(11);
        // The tag and the row index go into every box, so anything recorded about a cell names
        // this field and this row.
        const int tag = int(Field::BogoShishin), item = int(i);
        // A cell from `col` to its column's rule `end`, at `size` points.
        const auto field = [&](double col, double end, double size) {
            return FieldBox{col, end, size, tag, item};
        };
        // A right-aligned cell: `k` places ending at col + k half-width
        // blanks; a longer number grows left to the column's rule.
        const auto cell = [&](double col, const QString& t, int k, double leftRule) {
            // The end of k half-width blanks from col, measured at the size just set (11).
            const double end = blankEnd(w, col, QString(k, QLatin1Char(' ')));
            // A text that fits is padded on the left by rightIn, so it ends at that end. For
            // example, "50" with k = 4 becomes "  50".
            if (t.size() <= k)
                w.value(field(col, end, 11), row, rightIn(t, k));
            else
                w.number(leftRule + 0.2, end, row, t, tag, item);
        };
        // A left rule of 0 is the frame's own left edge.
        cell(0.8, c[C::Band], 4, 0);
        w.value(field(5.8, 9, 11), row, c[C::Emission]);
        if (withCable) {
            w.value(field(9.8, 16, 11), row, c[C::Cable]);
            cell(16.8, c[C::CableLength], 3, 16);
        }
        cell(20.8, cellFormat(c[C::FeederLossDb], "#0.00"), 5, 20);
        w.value(field(26.8, 31, 11), row, trueValueCell(c[C::FeederLossRatio]));
        cell(31.8, c[C::Power], 4, 31);
        cell(36.8, c[C::AntennaInputPower], 4, 36);
        w.value(field(41.6, 46, 11), row, cellFormat(c[C::PowerRatio], "#0.00"));
        cell(46.8, c[C::AveragePower], 4, 46);

        // The antenna type shrinks in half points until it fits its column.
        double size = 10;
        // Tries 10, 9.5, … down to 3 points and stops at the first size whose width is under 16.5
        // columns.
        for (; size >= 3; size -= 0.5) {
            w.size(size);
            if (w.textWidth(c[C::Antenna]) < w.grid().x(16.5)) break;
        }
        // When nothing fits, the loop ends at 2.5, so the size is raised back to 3.
        if (size < 3) size = 3;
        // A smaller text is moved down by (10 − size)/18 of a row. For example, size 7 drops by
        // 1/6 row, bringing it closer to the other cells' line.
        w.value(field(51.8, 68, size), size != 10 ? row + (10 - size) / 18 : row, c[C::Antenna]);
        // The loop left the writer at the fitted size, so the size is restored before the numeric
        // cells.
        w.size(11);

        cell(68.3, cellFormat(c[C::GainDb], "#0.00"), 5, 68);
        // The ratio needs six places, and its longer form can grow back to the 73.5 sub-rule.
        cell(73.8, trueValueCell(c[C::GainRatio]), 6, 73.5);
        cell(80.3, cellFormat(c[C::DepressionDb], "#0.00"), 5, 80);
        cell(85.8, trueValueCell(c[C::DepressionRatio]), 5, 85.5);
        cell(91.8, c[C::Height], 3, 91);
        cell(95.8, c[C::Distance], 3, 95);
        cell(99.8, cellFormat(c[C::SlantDistance], "#0.0"), 4, 99);
        cell(104.8, resultCell(c[C::FieldStrength], "#0.0"), 5, 104);
        cell(110.8, cellFormat(c[C::Limit], "#0.0"), 5, 110);
        // The verdict prints at 10 points, as plain text without padding.
        w.value(field(116.8, 126, 10), row, c[C::Verdict]);
    }
    // The writer is left at 11 points, whether or not any rows were printed.
    w.size(11);
}

}  // namespace harunire
