#pragma once
// What the check's rule families share: the context a rule reads, the
// findings it reports and the helpers several families use. Each family
// (application, station matters and design, certification, protection,
// EME, envelopes, fit) is a table of rules in its own file; DocumentCheck
// registers them in one list.

#include "documents/DocumentCheck.h"
#include "station-data/AppState.h"
#include "station-data/ProcedureRules.h"

#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace harunire {

struct PrintValues;

namespace check {

using Docs = std::vector<int>;

// What the rules see: the state, every document about to be printed and the
// envelope texts.
struct CheckContext {
    const AppState& st;
    const std::set<int>& docs;
    const PrintValues& print;
    const StationRecord& rec() const { return st.record; }
    const QDate& date() const { return st.ApplicationDate; }
    bool printed(int doc) const { return docs.count(doc) > 0; }
};

struct Finding {
    using Where = std::optional<std::pair<Editor, int>>;
    Finding(QString f, QString m, bool n = false, Where w = std::nullopt)
        : field(std::move(f)), message(std::move(m)), note(n), where(w) {}
    QString field, message;
    bool note;
    Where where;              // when not the rule's editor and place
    bool incomplete = false;  // see CheckFinding
};
using Found = std::vector<Finding>;

// One rule: the documents it concerns, where its fields are entered and
// what it finds for one of those documents.
struct CheckRule {
    Docs documents;
    Editor editor;
    int place;
    std::function<void(const CheckContext&, int doc, Found&)> find;
};
using Rules = std::vector<CheckRule>;

// The families, each registered once in DocumentCheck.cpp.
const Rules& applicationRules();
const Rules& mattersAndDesignRules();
const Rules& certificationRules();
const Rules& protectionRules();
const Rules& emeRules();
const Rules& envelopeRules();
// Values that will not fit their fields: every document.
void checkFit(const AppState& st, int doc, const PrintValues& print,
              std::vector<CheckFinding>& out);

Docs docs(auto list) { return Docs(list.begin(), list.end()); }

// Where the fields of the editors' tabs are entered.
inline constexpr int kApplicantTab = 0, kChangeTab = 1, kFeesTab = 2, kReissueTab = 3,
                     kEnglishTab = 4;
inline constexpr int kMattersTab = 0, kBandsTab = 1;
inline constexpr int kCertAddressTab = 0, kCertRowsTab = 1, kSpuriousTab = 2, kDevicesTab = 3;
inline constexpr int kCoverTab = 0, kCalculationTab = 1;
inline constexpr int kDiagramTab = 0, kCompositeTab = 1, kDeviceDiagramTab = 2;

// A rule that reports `field` when `missing` holds.
std::function<void(const CheckContext&, int, Found&)> required(const char* field,
                                                               const char* message,
                                                               bool (*missing)(const AppState&));
// A rule for a document whose data the station does not have: it would
// print an empty (or all-zero) page.
CheckRule dataNeed(Docs documents, Editor editor, int place, const char* field, const char* message,
                   bool (*missing)(const AppState&, int doc));

// The line said when Rules.dat has no value of `rule` for the date.
Finding unjudged(const QString& field, Rule rule);
// A note whose amount Rules.dat does not name for the date.
QString missingAmount(Rule rule);
QString dayBefore(const QDate& d);

bool noText(const QString& t);
bool allEmpty(const auto& texts) {
    for (const QString& t : texts)
        if (!noText(t)) return false;
    return true;
}

// "第３送信機": row `row` of the certification table as document `doc` prints
// it: the opening forms number their rows, the change forms print the
// transmitter number of the row (its place when it has none).
QString certificationRowName(const StationRecord& r, int doc, int row);

// The ticked bands' powers: the largest readable one and the bands whose
// power cannot be read.
struct TickedPowers {
    std::optional<double> largest;
    QStringList unreadable;
};
TickedPowers tickedPowers(const StationRecord& r);

// Movement as the station matters say it: fixed (移動しない) only, moving
// only, or neither / both.
enum class Movement { Fixed, Moving, Unknown };
Movement movementOf(const StationRecord& r);

// Whether paper licences have ended on the application date; when the rules
// cannot say, that is reported under `field` and the answer is no.
bool paperLicenceEnded(const CheckContext& c, Found& out, const QString& field);
QString paperEndText(const CheckContext& c);

}  // namespace check
}  // namespace harunire
