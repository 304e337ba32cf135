/*
 * Runs the check rules over a set of documents and turns their findings into CheckFindings tagged
 * with the document and the editor place where the value is entered, with helpers to describe
 * them. checkDocuments walks each valid document in ascending number, each rule family in a fixed
 * order and each rule that lists that document, then adds the layout fit findings for it.
 * outdatedEditionWarning builds a Japanese warning when the matters or design sheets are chosen
 * and the rules for the application date name an edition other than the current one.
 */
#include "documents/DocumentCheck.h"

#include "documents/Catalog.h"
#include "documents/check/CheckRules.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"

#include <algorithm>
#include <set>

namespace harunire {

namespace {

// The rule families, in the order their findings are listed for a document.
const std::vector<const check::Rules*>& families() {
    // Built once on first use; this order is the order of findings within one document.
    static const std::vector<const check::Rules*> list{
        &check::applicationRules(),   &check::mattersAndDesignRules(),
        &check::certificationRules(), &check::protectionRules(),
        &check::emeRules(),           &check::envelopeRules(),
    };
    return list;
}

}  // namespace

std::vector<CheckFinding> checkDocuments(const AppState& st, const std::vector<int>& documents) {
    // Checks with default-constructed print values.
    return checkDocuments(st, documents, PrintValues());
}

std::vector<CheckFinding> checkDocuments(const AppState& st, const std::vector<int>& documents,
                                         const PrintValues& print) {
    std::vector<CheckFinding> out;
    // The set drops numbers outside the catalog and duplicates and sorts the rest, so findings
    // follow document order whatever order the caller gave; the same set goes into the context,
    // where rules can see which other documents are checked.
    std::set<int> docs;
    for (int d : documents)
        if (d >= 0 && d < kDocumentCount) docs.insert(d);
    const check::CheckContext context{st, docs, print};
    for (int doc : docs) {
        for (const check::Rules* family : families())
            for (const check::CheckRule& rule : *family) {
                if (std::find(rule.documents.begin(), rule.documents.end(), doc) ==
                    rule.documents.end())
                    continue;
                check::Found found;
                rule.find(context, doc, found);
                for (check::Finding& f : found) {
                    // A finding may name its own editor and place; otherwise the rule's defaults
                    // are used.
                    const auto [editor, place] =
                        f.where.value_or(std::pair{rule.editor, rule.place});
                    out.push_back({doc, f.field, f.message, editor, place, f.note, f.incomplete});
                }
            }
        // Fit findings for the document come after all of its rule findings.
        check::checkFit(st, doc, print, out);
    }
    return out;
}

QString outdatedEditionWarning(const AppState& st, const std::vector<int>& documents) {
    // A range test on document numbers, which relies on the design sheets being numbered
    // consecutively.
    const auto has = [&](int first, int last) {
        return std::any_of(documents.begin(), documents.end(),
                           [&](int d) { return d >= first && d <= last; });
    };
    const bool matters = has(doc::JikouSho, doc::JikouSho);
    const bool design = has(doc::SekkeiSho1, doc::SekkeiSho4);
    if (!matters && !design) return {};
    const auto edition = st.rules.text(Rule::MattersSheet2019, st.ApplicationDate);
    // No warning when the rules name no edition for the date or name the current one.
    if (!edition || *edition == QLatin1String("current")) return {};
    const QDate newEdition = st.rules.since(Rule::MattersSheet2019, QStringLiteral("superseded"));
    const QDate refused = st.rules.since(Rule::MattersSheet2019, QStringLiteral("refused"));
    const QString sheets = matters && design ? QStringLiteral("事項書と工事設計書")
                           : design          ? QStringLiteral("工事設計書")
                                             : QStringLiteral("事項書");
    QString text =
        QStringLiteral("この%1は%2の様式です。")
            .arg(sheets, newEdition.isValid() ? ruleDateText(newEdition) + QStringLiteral("より前")
                                              : QStringLiteral("前"));
    text += newEdition.isValid() ? ruleDateText(newEdition) + QStringLiteral("からは")
                                 : QStringLiteral("今の様式では");
    if (matters)
        text += QStringLiteral(
            "13欄が「指定可能な全ての電波の型式、周波数及び空中線電力」の一つの欄になり、"
            "周波数帯ごとの一括記載コードは廃止されました。");
    if (design) text += QStringLiteral("工事設計書は「16」ではなく「15」の欄です。");
    // The refusal sentence needs both the refused edition and a valid refusal date; otherwise the
    // sentence about paper is used.
    if (*edition == QLatin1String("refused") && refused.isValid())
        text += QStringLiteral("%1からは前の様式は受け付けられません。").arg(ruleDateText(refused));
    else
        text += QStringLiteral("総合通信局によっては紙で受け付けないことがあります。");
    return text + QStringLiteral(
                      "総合通信局の今の様式を使うか、電子申請（「電子申請の準備」の値）で申請して"
                      "ください。");
}

QString outdatedEditionWarning(const AppState& st, int doc) {
    return outdatedEditionWarning(st, std::vector<int>{doc});
}

// True when any finding is not a note; false for an empty list.
bool anyFault(const std::vector<CheckFinding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const CheckFinding& f) { return !f.note; });
}

QString whereEntered(const CheckFinding& f) {
    QString where = QString::fromUtf8(editorWindow(f.editor).name);
    const QStringList places = editorPlaces(f.editor);
    // The place name is added only when the tab index lies within that editor's places.
    if (f.tab >= 0 && f.tab < places.size()) where += QStringLiteral(" ／ ") + places[f.tab];
    return where;
}

// One tab-separated line: document number, catalog caption, field and message, with notes marked
// （参考）.
QString checkLine(const CheckFinding& f) {
    return QStringLiteral("%1\t%2\t%3\t%4")
        .arg(f.document)
        .arg(QString::fromUtf8(catalog()[f.document].caption), f.field,
             (f.note ? QStringLiteral("（参考）") : QString()) + f.message);
}

}  // namespace harunire
