#include "documents/DocumentCheck.h"

#include "documents/Catalog.h"
#include "documents/check/CheckRules.h"
#include "print/PrintValues.h"

#include <algorithm>
#include <set>

namespace harunire {

namespace {

// The rule families, in the order their findings are listed for a document.
const std::vector<const check::Rules*>& families() {
    static const std::vector<const check::Rules*> list{
        &check::applicationRules(),   &check::mattersAndDesignRules(),
        &check::certificationRules(), &check::protectionRules(),
        &check::emeRules(),           &check::envelopeRules(),
    };
    return list;
}

}  // namespace

std::vector<CheckFinding> checkDocuments(const AppState& st, const std::vector<int>& documents) {
    return checkDocuments(st, documents, PrintValues());
}

std::vector<CheckFinding> checkDocuments(const AppState& st, const std::vector<int>& documents,
                                         const PrintValues& print) {
    std::vector<CheckFinding> out;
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
                    const auto [editor, place] =
                        f.where.value_or(std::pair{rule.editor, rule.place});
                    out.push_back({doc, f.field, f.message, editor, place, f.note});
                }
            }
        check::checkFit(st, doc, print, out);
    }
    return out;
}

bool anyFault(const std::vector<CheckFinding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const CheckFinding& f) { return !f.note; });
}

QString whereEntered(const CheckFinding& f) {
    QString where = QString::fromUtf8(editorWindow(f.editor).name);
    const QStringList places = editorPlaces(f.editor);
    if (f.tab >= 0 && f.tab < places.size()) where += QStringLiteral(" ／ ") + places[f.tab];
    return where;
}

QString checkLine(const CheckFinding& f) {
    return QStringLiteral("%1\t%2\t%3\t%4")
        .arg(f.document)
        .arg(QString::fromUtf8(catalog()[f.document].caption), f.field,
             (f.note ? QStringLiteral("（参考）") : QString()) + f.message);
}

}  // namespace harunire
