/*
 * Builds the pieces the rule tables share. required and dataNeed wrap a plain predicate into a
 * rule body that adds one fixed finding. unjudged and missingAmount word the gaps in the dated
 * rules. The other helpers read the station record or the state's rules without changing them,
 * except paperLicenceEnded, which adds an unjudged finding itself when the rules have no answer
 * for the date.
 */
#include "documents/check/CheckRules.h"

#include "documents/Catalog.h"
#include "station-data/BandTable.h"
#include "station-data/Quantities.h"
#include "station-data/TextWidth.h"

#include <algorithm>

namespace harunire::check {

std::function<void(const CheckContext&, int, Found&)> required(const char* field,
                                                               const char* message,
                                                               bool (*missing)(const AppState&)) {
    // The field, message and predicate are captured by value, so the two C strings must live as
    // long as the rule. The document number is ignored, so one test serves every document the rule
    // lists.
    return [=](const CheckContext& c, int, Found& out) {
        if (missing(c.st)) out.push_back({QString::fromUtf8(field), QString::fromUtf8(message)});
    };
}

CheckRule dataNeed(Docs documents, Editor editor, int place, const char* field, const char* message,
                   bool (*missing)(const AppState&, int doc)) {
    // Unlike required, the predicate gets the document, so one rule can cover a run of pages, as
    // the EME calculation rule does with its seven sheets.
    return {std::move(documents), editor, place, [=](const CheckContext& c, int doc, Found& out) {
                if (missing(c.st, doc))
                    out.push_back({QString::fromUtf8(field), QString::fromUtf8(message)});
            }};
}

Finding unjudged(const QString& field, Rule rule) {
    return {field, QStringLiteral("%1 にこの申請日の %2 がないため、判定できません。")
                       .arg(QString::fromLatin1(kRulesFile), ruleName(rule))};
}

QString missingAmount(Rule rule) {
    return QStringLiteral("%1 にこの申請日の %2 がありません。額を確かめてください。")
        .arg(QString::fromLatin1(kRulesFile), ruleName(rule));
}

QString dayBefore(const QDate& d) { return ruleDateText(d.addDays(-1)); }

bool noText(const QString& t) { return t.trimmed().isEmpty(); }

QString certificationRowName(const StationRecord& r, int doc, int row) {
    const bool change = doc == doc::HenkoNintei || doc == doc::HenkoNintei2;
    // A row outside the table gets no number and falls back to its place, as every row does on an
    // opening form: row 2 prints as 第３送信機.
    const QString number =
        row >= 0 && row < kTssRows ? transmitterNumber(r.tss[row].TssTxNo) : QString();
    return QStringLiteral("第") +
           toFullWidth(change && !number.isEmpty() ? number : QString::number(row + 1)) +
           QStringLiteral("送信機");
}

TickedPowers tickedPowers(const StationRecord& r) {
    TickedPowers out;
    for (int row = 0; row < kBandRows; ++row) {
        if (!isSet(r.bands[row].JikoBand)) continue;
        if (const auto w = powerWatts(r.bands[row].JikoPower))
            out.largest = std::max(out.largest.value_or(0), *w);
        else
            out.unreadable << bandName(r, row);
    }
    return out;
}

Movement movementOf(const StationRecord& r) {
    const bool fixed = isSet(r.JikoIdouNo), moving = isSet(r.JikoIdouOk);
    if (fixed == moving) return Movement::Unknown;
    return fixed ? Movement::Fixed : Movement::Moving;
}

bool paperLicenceEnded(const CheckContext& c, Found& out, const QString& field) {
    // The flag for the date says whether paper licences are still issued. With no flag for the
    // date, an unjudged finding is added and the answer is no, so callers skip their own check.
    const auto paper = c.st.rules.flag(Rule::PaperLicence, c.date());
    if (!paper) {
        out.push_back(unjudged(field, Rule::PaperLicence));
        return false;
    }
    return !*paper;
}

QString paperEndText(const CheckContext& c) {
    const QDate since = c.st.rules.since(Rule::PaperLicence, QStringLiteral("0"));
    return since.isValid() ? ruleDateText(since) + QStringLiteral("から") : QString();
}

}  // namespace harunire::check
