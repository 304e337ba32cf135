// Moon-bounce papers: the reason sheet (document 35) and the link design
// sheet of one band (documents 36 to 42). They print what the EME
// calculator stored; nothing is computed here.
#include "calc/EmeLink.h"
#include "calc/Numbers.h"
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "print/PageSetup.h"
#include "station-data/AppState.h"

#include <array>

namespace harunire {

namespace {

// Indexed by the band 0 to 6 for the sheet's title; one phrase per EME row.
const std::array<const char*, kEmeRows> kBandPhrases{
    "５０ＭＨｚ帯で",     "１４４ＭＨｚ帯で",   "４３０ＭＨｚ帯で",  "１２００ＭＨｚ帯で",
    "２４００ＭＨｚ帯で", "５６００ＭＨｚ帯で", "１０．１ＧＨｚ帯で"};

// Prints a value through num::plainText, without a fixed pattern.
QString plain(double v) { return num::plainText(v); }

// Positions that the printer and the preview place differently, tuned to
// each device's text widths (divisor 1 and 3).
struct DevicePlaces {
    // Where the closing "K]" stands after the Ts and Tr legend lines and after the Tf and Ta
    // constants.
    double tempClose, tfClose, taClose;  // columns of "K]"
    // The column of the k, d and D exponents and the row of the first; the next two follow 1.25
    // rows apart.
    double expCol, expRow0;              // exponents of k, d, D
    // The pieces of formula ④: the numerator, the denominator, the fraction bar's ends, the
    // closing bracket and the two squares.
    double lambdaD, fracText, barFrom, barTo, bracket, dExp, bracketExp;
};
// Divisor 1 takes the printer's set; any other divisor takes the second set, tuned for the
// preview.
DevicePlaces placesFor(int divisor) {
    if (divisor == 1) return {22.3, 58, 56, 61.5, 4.9, 87.5, 86, 86, 93, 93.5, 92.8, 93.8};
    return {24, 60, 58, 64, 4.8, 88.5, 87, 87, 94, 94.5, 94, 95};
}

}  // namespace

// Draws the title by application kind, the date stamp, the reason heading and text, the call sign
// and licensee, then one reason line per band that is set.
void EmeHyoshi(PageWriter& w, const DocumentInput& in) {
    const StationRecord& rec = in.st.record;

    w.size(18);
    w.label(22, 1, calc::emeReasonTitle(rec.ShinseiShurui));

    w.size(11);
    w.dateStamp(DateStampKind::Wide, 90, 4);

    w.size(12);
    const auto box = [](Field f) { return fieldBox(f, doc::EmeHyoshi); };
    w.label(10, 12, QString::fromUtf16(calc::kEmeReasonHeading));
    w.value(box(Field::EmeReason), 15, QString::fromUtf16(calc::kEmeReason));
    w.label(10, 20, QString::fromUtf16(calc::kEmePowerHeading));
    w.label(90, 7, QStringLiteral("アマチュア無線局"));
    w.label(90, 9, QStringLiteral("氏　　名"));

    w.value(box(Field::ShinseiCallSign), 7, toUpperFullWidth(rec.ShinseiCallSign));
    drawLicensee(w, doc::EmeHyoshi, applicantLicensee(rec), {9, 10.5, 9, true});

    // Counts only the lines drawn, so unset bands leave no gap: with bands 2 and 5 set, their
    // lines stand on rows 23 and 26.
    int printed = 0;
    // EmeBand is read from index 1 to kEmeBands.
    for (int k = 1; k <= kEmeBands; ++k) {
        if (!isSet(rec.EmeBand[k])) continue;
        w.value(box(Field::EmeReason), 23 + 3 * printed, calc::emeBandReason(k));
        ++printed;
    }
}

void EmeCalc(PageWriter& w, const DocumentInput& in) {
    const int band = in.band;
    const DevicePlaces dp = placesFor(w.divisor());
    // An out-of-range band draws from a default EmeRow and prints no band phrase in the title.
    const bool validBand = band >= 0 && band < kEmeRows;
    const EmeRow row = validBand ? in.st.record.eme[band] : EmeRow{};
    // The constants block shows only the first case's inputs, even though all three cases are
    // printed below.
    const EmeCase& first = row[0];

    // Frame: title band, heading band and eleven value bands.
    w.dividedPen(3);
    // Columns 0 to 124, rows 24 to 50; columns 22, 56 and 90 split off the caption column and
    // three 34-wide cases.
    w.box(0, 24, 124, 50);
    for (double col : {22.0, 56.0, 90.0}) w.rule(col, 24, col, 50);
    // From row 26 down, each case is split into value, unit and remark columns.
    for (double col : {16.0, 31.0, 36.0, 65.0, 70.0, 99.0, 104.0}) w.rule(col, 26, col, 50);
    // A diagonal in the corner cell above the captions.
    w.rule(0, 24, 22, 26);
    w.pen(1);
    // Twelve rules at rows 26 to 48 give the heading band 26 to 28 and eleven value bands from 28
    // to 50.
    for (int r = 26; r <= 48; r += 2) w.rule(0, r, 124, r);

    w.size(18);
    w.at(10, 1);
    if (validBand) w.piece(QString::fromUtf8(kBandPhrases[band]));
    w.piece(QStringLiteral("空中線電力５０Ｗを越えるアマチュア無線局の通信回線設計書"));

    // Symbol legend.
    w.size(11);
    const char* legend[] = {"λ　: 波長            [m]",     "Po　: 送信電力        [dBW]",
                            "Lt　: 送信給電線損失  [dB]",   "Gt　: 送信空中線利得  [dBi]",
                            "EIRP: 実効輻射電力    [dBW]",  "Γ　: 伝播損失        [dB]",
                            "Gr　: 受信空中線利得  [dBi]",  "Lr　: 受信給電線損失  [dB]",
                            "L 　: 受信給電線損失  [真数]", "Pn　: 受信系雑音電力  [dBW]",
                            "Pr　: 受信信号電力    [dBW]",  "Ts  : システム雑音温度[°",
                            "Tr  : 受信機雑音温度  [°",     "S/N : Ｓ／Ｎ比        [dB]"};
    // Fourteen lines from row 5, 1.25 apart; the Ts and Tr lines end in "[°", completed at rows
    // 18.75 and 20 by the "K]" that follows.
    for (int n = 0; n < 14; ++n) w.label(0, 5 + 1.25 * n, QString::fromUtf8(legend[n]));
    w.label(dp.tempClose, 18.75, QStringLiteral("K]"));
    w.label(dp.tempClose, 20, QStringLiteral("K]"));

    // Constants and the inputs of the first case.
    const double ta = first.EmeRxAntTemp;
    // The Ta line grows with Ta's integer digits, so its "K]" moves right one column per extra
    // digit: Ta = 150 gives 2.
    const int extraDigits = ta > 999 ? 3 : ta > 99 ? 2 : ta > 9 ? 1 : 0;
    const QString constants[] = {
        QStringLiteral("ｋ  : ボルツマン定数   = [1.380x10  ]"),
        QStringLiteral("ｄ  : 月と地球との距離 = [3.844x10 m]"),
        QStringLiteral("Ｄ  : 月の直径         = [3.476x10 m]"),
        QStringLiteral("π  : 円周率           = [3.14159265]"),
        QStringLiteral("η  : 月の反射効率     = [0.07]"),
        QStringLiteral("Tf  : 給電線雑音温度   = [313°"),
        QStringLiteral("Ta  : アンテナ雑音温度 = [") + plain(ta) + QStringLiteral("°"),
        QStringLiteral("NF  : 受信機雑音指数   = [") +
            num::format(first.EmeRxNF, QStringLiteral("##0.00")) + QStringLiteral("dB]"),
        QStringLiteral("Ｂ  : 受信機バンド幅   = [") + QString::number(first.EmeRxBandWidth) +
            QStringLiteral("Hz]"),
        QStringLiteral("ｆ　: 周波数           = [") + plain(first.EmeFreq) +
            QStringLiteral("MHz]"),
        QStringLiteral("Pwr : 終段管出力電力   = [") + QString::number(first.EmeTxPwr) +
            QStringLiteral("W]"),
    };
    // Same row spacing as the legend: the Tf line lands on row 11.25 and the Ta line on 12.5,
    // where their "K]" is drawn.
    for (int n = 0; n < 11; ++n) w.label(30, 5 + 1.25 * n, constants[n]);
    w.label(dp.tfClose, 11.25, QStringLiteral("K]"));
    w.label(dp.taClose + extraDigits, 12.5, QStringLiteral("K]"));
    w.size(7);
    const char* exponents[] = {"-23", "8", "6"};
    // The powers of ten of k, d and D in the small size, one per constants line.
    for (int n = 0; n < 3; ++n)
        w.label(dp.expCol, dp.expRow0 + 1.25 * n, QString::fromLatin1(exponents[n]));

    // Notes.
    w.size(11);
    w.label(69, 5, QStringLiteral("アンテナ雑音温度は宇宙雑音温度や過去の例から暫定値です。"));
    w.label(69, 6.25, QStringLiteral("給電線の損失はメーカーのデータから近似値を算出しています。"));
    w.label(69, 7.5, QStringLiteral("受信空中線端にプリアンプ設置の場合は受信空中線損失なしで"));
    w.label(69, 8.75, QStringLiteral("計算しています。"));

    // Formulas ① to ⑩, ④ with its fraction.
    w.label(69, 12, QStringLiteral("① λ = 300 /ｆ"));
    w.label(69, 14, QStringLiteral("② Po = 10Log(Pwr)"));
    w.label(69, 16, QStringLiteral("③ EIRP = Po+Lt+Gt"));
    // The fraction inside ④ is built from separate labels and a rule whose places depend on the
    // device.
    w.label(69, 18, QStringLiteral("④ Γ = 10Log{η*("));
    w.label(dp.lambdaD, 17.4, QStringLiteral("λ*D"));
    w.label(dp.fracText, 18.5, QStringLiteral("16*π*d"));
    w.dividedPen(3);
    w.rule(dp.barFrom, 18.5, dp.barTo, 18.5);
    w.label(dp.bracket, 18, QStringLiteral(")}"));
    w.size(7);
    w.label(dp.dExp, 18.45, QStringLiteral("2"));
    w.label(dp.bracketExp, 17.45, QStringLiteral("2"));
    w.size(11);
    w.label(69, 20, QStringLiteral("⑤ Tr = (NF-1)*290"));
    w.label(98, 12, QStringLiteral("⑥ L  = 10^(-Lr/10)"));
    w.label(98, 14, QStringLiteral("⑦ Ts = Tr+Ta/L+Tf*(1-1/L)"));
    w.label(98, 16, QStringLiteral("⑧ Pn = 10Log(k*Ts*B)"));
    w.label(98, 18, QStringLiteral("⑨ Pr = EIRP+Γ+Gr+Lr"));
    w.label(98, 20, QStringLiteral("⑩ S/N = Pr-Pn"));
    w.pen(1);

    // Row captions and symbols.
    w.label(5, 26.5, QStringLiteral("諸  元"));
    w.label(17, 26.5, QStringLiteral("記号"));
    const std::array<std::pair<const char*, const char*>, 11> captions{{
        {"波長", " λ"},
        {"送信電力", " Po"},
        {"送信給電線損失", " Lt"},
        {"送信空中線利得", " Gt"},
        {"実効輻射電力", "EIRP"},
        {"伝播損失", " Γ"},
        {"受信空中線利得", " Gr"},
        {"受信給電線損失", " Lr"},
        {"受信系雑音電力", " Pn"},
        {"受信信号電力", " Pr"},
        {"Ｓ／Ｎ比", "S/N"},
    }};
    for (int n = 0; n < 11; ++n) {
        w.label(1, 28.5 + 2 * n, QString::fromUtf8(captions[n].first));
        // The S/N symbol has no leading space, so it sits half a column further right to line up.
        w.label(n == 10 ? 17.5 : 17, 28.5 + 2 * n, QString::fromUtf8(captions[n].second));
    }

    // The three reception cases; a case without data (no frequency) keeps
    // its captions and units but prints no values or remarks.
    for (int i = 0; i < kEmeCases; ++i) {
        const EmeCase& c = row[i];
        const double o = 34.0 * i;
        w.label(i == 0 ? 26 : 25 + o, 24.5, calc::emeCaseTitle(i));
        w.label(24.25 + o, 26.5, QStringLiteral("数 値"));
        w.label(31.5 + o, 26.5, QStringLiteral("単位"));
        w.label(42 + o, 26.5, QStringLiteral("備    考"));
        const auto cable = [](const QString& name, int len) {
            return name + QStringLiteral(" (") + QString::number(len) + QStringLiteral("m)");
        };
        const struct {
            double value;
            const char* unit;
            QString remark;
        } bands[] = {
            {c.EmeHacho, " m",
             QStringLiteral("①参照 (") + plain(c.EmeFreq) + QStringLiteral("MHz)")},
            {c.EmeTxPwrDB, "dBW",
             QStringLiteral("②参照 (") + QString::number(c.EmeTxPwr) + QStringLiteral("W)")},
            {c.EmeTxCoaxLoss, "dB", cable(c.EmeTxCoax, c.EmeTxCoaxLen)},
            {c.EmeTxAntGain, "dBi", c.EmeTxAnt},
            {c.EmeTxEirpPwr, "dBW", QStringLiteral("③参照")},
            {c.EmePropLoss, "dB", QStringLiteral("④参照")},
            {c.EmeRxAntGain, "dBi", c.EmeRxAnt},
            {c.EmeRxCoaxLoss, "dB",
             isSet(c.EmeRxPreAmp) ? QStringLiteral("プリアンプ設置")
                                  : cable(c.EmeRxCoax, c.EmeRxCoaxLen)},
            {c.EmeRxNoisePwr, "dBW", QStringLiteral("⑤⑥⑦⑧参照")},
            {c.EmeRxSigPwr, "dBW", QStringLiteral("⑨参照")},
            {c.EmeRxSN, "dB", QStringLiteral("⑩参照")},
        };
        for (int n = 0; n < 11; ++n) {
            const double y = 28.5 + 2 * n;
            const QString unit = QString::fromLatin1(bands[n].unit);
            // Units are drawn before the frequency test, so an empty case keeps them; "dB" is
            // shifted half a column right of the longer units.
            w.label((unit == QLatin1String("dB") ? 32.5 : 32) + o, y, unit);
            // Written as a negated comparison, so that a NaN frequency counts as no data too.
            if (!(c.EmeFreq > 0)) continue;
            // The wavelength as stored, up to the calculator's three significant
            // digits (0.125 m), so that the printed path loss follows from it.
            const QString value = n == 0 && bands[n].value < 1
                                      ? plain(bands[n].value)
                                      : num::format(bands[n].value, QStringLiteral("##0.00"));
            // Seven places right-aligned; a longer number grows left to the rule.
            const double end = blankEnd(w, 23 + o, QStringLiteral("       "));
            // This case's item of the document's calculation field.
            const FieldBox cell = ofItem(fieldBox(Field::EmeCalculation, in.document), i);
            // Up to seven characters are padded on the left and cut to seven: "12.35" prints as "
            // 12.35", ending where the seven blanks end.
            if (value.size() <= 7)
                w.value(endingAt(placed(cell, 23 + o, 11), end), y,
                        (QStringLiteral("       ") + value).right(7));
            else
                w.number(22.2 + o, end, y, value, cell.tag, i);
            // The remark ends at the next case's rule.
            w.value(endingAt(placed(cell, 37 + o, 11), 56 + o), y, bands[n].remark);
        }
    }
}

}  // namespace harunire
