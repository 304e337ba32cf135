// The radio-wave protection calculation (documents 33 and 34): whether the
// application needs it on its date, whether it covers the station's bands,
// and what bureaus query in it.
#include "calc/Numbers.h"
#include "calc/Protection.h"
#include "calc/ReferenceTables.h"
#include "documents/Catalog.h"
#include "documents/check/CheckRules.h"
#include "station-data/BandTable.h"
#include "station-data/Quantities.h"

#include <array>
#include <cmath>

namespace harunire::check {

namespace {

const QString kField = QStringLiteral("電波防護指針の計算書");

// Whether the application dated c.date() attaches the protection
// calculation: a fixed station whose power is above the rule's limit.
// `doubts` holds what keeps the question from being answered.
struct ProtectionDuty {
    bool needed = false;
    QString rule;  // the rule, said to the user when it applies
    Found doubts;
};
ProtectionDuty protectionDuty(const CheckContext& c) {
    ProtectionDuty duty;
    const StationRecord& r = c.rec();
    const Movement movement = movementOf(r);
    if (movement == Movement::Moving) return duty;
    const ProcedureRules::Line* limitLine =
        c.st.rules.lineAt(Rule::ProtectionDocumentOverW, c.date());
    const auto limit = c.st.rules.number(Rule::ProtectionDocumentOverW, c.date());
    if (!limitLine || !limit) {
        duty.doubts.push_back(unjudged(kField, Rule::ProtectionDocumentOverW));
        return duty;
    }
    const TickedPowers powers = tickedPowers(r);
    const bool over = powers.largest && *powers.largest > *limit;
    if (!over && powers.unreadable.isEmpty()) return duty;
    if (movement == Movement::Unknown) {
        duty.doubts.push_back(
            {kField,
             QStringLiteral("移動範囲（移動する／移動しない）が選ばれていないため、"
                            "電波防護指針の計算書が要るか判定できません。"),
             false, std::pair{Editor::Matters, kMattersTab}});
        return duty;
    }
    if (!over) {
        duty.doubts.push_back(
            {kField,
             QStringLiteral("%1 の空中線電力が読めないため、電波防護指針の計算書が要るか"
                            "判定できません。")
                 .arg(powers.unreadable.join(QStringLiteral("、"))),
             false, std::pair{Editor::Matters, kBandsTab}});
        return duty;
    }
    duty.needed = true;
    duty.rule = QStringLiteral(
                    "%1空中線電力が%2を超える移動しない局の開設・変更（設置場所・設備）"
                    "の申請に、電波防護指針の計算書を添付します。")
                    .arg(startClause(c.st.rules, Rule::ProtectionDocumentOverW, *limitLine),
                         wattsText(*limit));
    return duty;
}

// A fixed station's new licence, or its change of place or equipment,
// attaches the calculation.
void checkApplication(const CheckContext& c, int doc, Found& out) {
    const StationRecord& r = c.rec();
    if (doc == doc::HenKou && !isSet(r.JikoHenkou11) && !isSet(r.JikoHenkou13) &&
        !isSet(r.JikoHenkou16))
        return;  // no change of place, bands or equipment
    ProtectionDuty duty = protectionDuty(c);
    out.insert(out.end(), duty.doubts.begin(), duty.doubts.end());
    if (!duty.needed) return;
    if (!c.printed(doc::BogoHyoshi) || !c.printed(doc::BogoShiShin))
        out.push_back({kField,
                       duty.rule + QStringLiteral("印刷する書類に「電波防護指針表紙」と"
                                                  "「電波防護指針計算書」が入っていません。"),
                       false, std::pair{Editor::PrintDialog, 0}});
    if (r.BogoShishin.empty())
        out.push_back({kField, duty.rule + QStringLiteral("電波防護指針の計算がありません。"),
                       false, std::pair{Editor::Protection, kCalculationTab}});
}

// "3行目（21MHz）": how findings name a row.
QString rowName(int k, const ProtectionRow& row) {
    const QString band = row[ProtectionColumn::Band].trimmed();
    return band.isEmpty() ? QStringLiteral("%1行目").arg(k + 1)
                          : QStringLiteral("%1行目（%2MHz）").arg(k + 1).arg(band);
}

QString metres(double m) { return num::format(m, QStringLiteral("#0.0")); }
QString voltsPerMetre(double e) { return num::formatKeepingSmall(e, QStringLiteral("#0.0")); }

// A row's stored field strength against its inputs computed afresh: rows of
// older files carried rounded intermediate values (a depression of 25 dB
// became 0.00, so 0 V/m).
void checkStoredResults(const CheckContext& c, Found& out) {
    const StationRecord& r = c.rec();
    const calc::Reflection reflection = calc::reflectionOf(r);
    for (int k = 0; k < int(r.BogoShishin.size()); ++k) {
        const ProtectionRow& row = r.BogoShishin[k];
        const auto g = calc::geometryOf(row, r.BogoGnd2LebelH, reflection);
        const auto stored = num::shownValue(row[ProtectionColumn::FieldStrength]);
        const QString field = rowName(k, row) + QStringLiteral(" 電界強度");
        if (!stored || !g || (g->height == g->refHeight && g->distance == 0)) {
            out.push_back({field, QStringLiteral("電界強度が計算されていません（計算できない値の行"
                                                 "です）。防護指針の窓で計算し直してください。")});
            continue;
        }
        const double exact = g->fieldAt(g->distance);
        const bool verdictDiffers =
            calc::withinLimit(*stored, g->limit) != calc::withinLimit(exact, g->limit);
        if (!verdictDiffers && std::fabs(*stored - exact) <= 0.05 * exact + 0.01) continue;
        out.push_back(
            {field, QStringLiteral("記録された電界強度 %1 V/m は、この行の値から計算し直すと "
                                   "%2 V/m です%3。防護指針の窓を開いて O K を押すと、すべての行"
                                   "が計算し直されます。")
                        .arg(row[ProtectionColumn::FieldStrength].trimmed(), voltsPerMetre(exact),
                             verdictDiffers ? QStringLiteral("（基準値 %1 V/m に対する判定が"
                                                             "変わります）")
                                                  .arg(row[ProtectionColumn::Limit].trimmed())
                                            : QString())});
    }
}

// Rows above the guideline: the applicant states how people are kept out
// of the area where it is exceeded.
void checkRowsAbove(const CheckContext& c, Found& out) {
    const StationRecord& r = c.rec();
    const calc::Reflection reflection = calc::reflectionOf(r);
    const bool measuresWritten = !allEmpty(r.BogoHyoshiTexts);
    for (int k = 0; k < int(r.BogoShishin.size()); ++k) {
        const ProtectionRow& row = r.BogoShishin[k];
        if (!calc::rowAboveGuideline(row, r.BogoGnd2LebelH, reflection)) continue;
        const auto g = calc::geometryOf(row, r.BogoGnd2LebelH, reflection);
        QString where;
        if (g && g->limitDistance() > 0)
            where = QStringLiteral("（空中線の真下から水平に %1 m まで）")
                        .arg(metres(g->limitDistance()));
        const QString field = rowName(k, row) + QStringLiteral(" 電界強度");
        if (measuresWritten)
            out.push_back({field,
                           QStringLiteral("基準値を超える範囲があります%1。表紙の算出条件に書いた"
                                          "対策（柵、立入禁止など）がこの範囲を覆っているか"
                                          "確かめてください。")
                               .arg(where),
                           true, std::pair{Editor::Protection, kCoverTab}});
        else
            out.push_back({field,
                           QStringLiteral("電界強度の計算値が基準値を超えています%1。その範囲に"
                                          "人が立ち入らないようにする対策（柵の設置、立入禁止の"
                                          "表示など）を表紙の算出条件に書いてください。")
                               .arg(where),
                           false, std::pair{Editor::Protection, kCoverTab}});
    }
}

// The band a row was calculated for: the band of the station matters
// nearest to the row's frequency (a row at 7.1 MHz is the 7 MHz band's,
// one at 1295 MHz the 1200 MHz band's), on a logarithmic scale as the
// bands lie. Rows name their band as BAND.dat does (7, 0.475) or by the
// frequency used (7.1, 145).
int bandOfRow(const StationRecord& r, double rowMHz) {
    int nearest = -1;
    double best = 0;
    for (int b = 0; b < kBandRows; ++b) {
        const auto mhz = frequencyMHz(bandName(r, b));
        if (!mhz || *mhz <= 0) continue;
        const double gap = std::fabs(std::log(rowMHz / *mhz));
        if (nearest < 0 || gap < best) nearest = b, best = gap;
    }
    return nearest;
}

// The station's bands for which no row was calculated.
QStringList bandsWithoutRows(const StationRecord& r) {
    std::array<bool, kBandRows> covered{};
    for (const ProtectionRow& row : r.BogoShishin) {
        const auto f = num::leadingNumberOf(row[ProtectionColumn::Band]);
        if (!f || *f <= 0) continue;
        if (const int b = bandOfRow(r, *f); b >= 0) covered[b] = true;
    }
    QStringList missing;
    for (int b = 0; b < kBandRows; ++b) {
        if (!isSet(r.bands[b].JikoBand) || covered[b]) continue;
        if (!frequencyMHz(bandName(r, b))) continue;  // reported by the station matters' own rules
        missing << bandName(r, b);
    }
    return missing;
}

// How many of the station's bands carry a frequency: one row each at least.
int bandsToCalculate(const StationRecord& r) {
    int n = 0;
    for (int b = 0; b < kBandRows; ++b)
        if (isSet(r.bands[b].JikoBand) && frequencyMHz(bandName(r, b))) ++n;
    return n;
}

// Emission classes whose average power a bureau lets the calculation
// reduce: telegraphy and single sideband.
bool reducibleEmission(const QString& code) {
    return code == QLatin1String("A1A") || code == QLatin1String("J3E");
}

// What bureaus query in the calculation of a station that must attach it.
void checkAgainstTheBureausRules(const CheckContext& c, Found& out) {
    const StationRecord& r = c.rec();
    if (r.BogoShishin.empty() || !protectionDuty(c).needed) return;
    if (const QStringList missing = bandsWithoutRows(r); !missing.isEmpty())
        out.push_back(
            {QStringLiteral("計算した周波数帯"),
             QStringLiteral("事項書で申請する %1 の計算の行がありません。移動しない局は"
                            "申請するすべての周波数帯について計算します。%2")
                 .arg(missing.join(QStringLiteral("、")),
                      bandsToCalculate(r) > kMaxProtectionRows
                          ? QStringLiteral("計算書は%1行までなので、書ききれない周波数帯の"
                                           "計算は別紙にして添えてください。")
                                .arg(kMaxProtectionRows)
                          : QString())});

    // The class each emission of DENPA.dat stands for; a name it does not
    // hold is taken as a class itself ("F3E"). Without the file no name's
    // class is known ("CW" is A1A): the ratios are not judged, which is said.
    const QString table = c.st.dataPath(QString::fromLatin1(calc::kEmissionFile));
    int badLine = 0;
    QString reason;
    const auto emissions = calc::readEmissions(table, &badLine, &reason);
    if (!emissions) {
        Finding unread(
            QString::fromLatin1(calc::kEmissionFile),
            QStringLiteral("%1。電波の型式ごとの平均電力率は判定していません。")
                .arg(calc::tableProblemText(
                    {QString::fromLatin1(calc::kEmissionFile), badLine, reason}, table)));
        unread.incomplete = true;
        out.push_back(unread);
    }
    const auto classOf = [&](const QString& name) {
        for (const calc::EmissionEntry& e : *emissions)
            if (e.name == name && !e.classCode.isEmpty()) return e.classCode;
        return name.trimmed().toUpper();
    };
    for (int k = 0; k < int(r.BogoShishin.size()); ++k) {
        const ProtectionRow& row = r.BogoShishin[k];
        const QString emission = row[ProtectionColumn::Emission].trimmed();
        const auto ratio = num::shownValue(row[ProtectionColumn::PowerRatio]);
        const QString code = emissions ? classOf(emission) : QString();
        if (emissions && ratio && *ratio < 1 && !reducibleEmission(code))
            out.push_back(
                {rowName(k, row) + QStringLiteral(" 平均電力率"),
                 QStringLiteral("電波の型式 %1%2 に平均電力率 %3 を使っています。A1A と J3E の"
                                "ほかの電波を出すときは、平均電力率を 1 として計算するよう求め"
                                "られます。")
                     .arg(emission,
                          code != emission ? QStringLiteral("（%1）").arg(code) : QString(),
                          row[ProtectionColumn::PowerRatio].trimmed())});
        const auto depression = num::shownValue(row[ProtectionColumn::DepressionDb]);
        if (depression && std::fabs(*depression) > 10)
            out.push_back(
                {rowName(k, row) + QStringLiteral(" 俯角減衰量"),
                 QStringLiteral("俯角減衰量 %1 dB を使っています。10 dB を超える俯角減衰量には、"
                                "空中線の垂直面の指向特性（メーカーの資料やシミュレーションの"
                                "図）を添付するよう求められます。")
                     .arg(row[ProtectionColumn::DepressionDb].trimmed()),
                 true});
    }
}

}  // namespace

const Rules& protectionRules() {
    static const Rules table = {
        {{doc::KaiKyoku, doc::HenKou}, Editor::Matters, kMattersTab, checkApplication},
        {{doc::BogoShiShin},
         Editor::Protection,
         kCalculationTab,
         [](const CheckContext& c, int, Found& out) {
             if (c.rec().BogoShishin.empty()) {
                 out.push_back(
                     {QStringLiteral("計算結果"), QStringLiteral("計算した行がありません。")});
                 return;
             }
             checkStoredResults(c, out);
             checkRowsAbove(c, out);
             checkAgainstTheBureausRules(c, out);
         }},
        dataNeed({doc::BogoZu}, Editor::Protection, kCalculationTab, "計算結果",
                 "計算した行がありません（電波の強度の説明図にグラフが描かれません）。",
                 [](const AppState& st, int) { return st.record.BogoShishin.empty(); }),
    };
    return table;
}

}  // namespace harunire::check
