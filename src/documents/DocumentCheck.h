#pragma once
// The check before printing: for the documents about to be printed, what a
// bureau or JARD clerk would return as incomplete and what will not print
// well, judged by the rules in force on the application date. It advises;
// printing goes on whatever it finds.

#include "documents/Editors.h"

#include <QString>
#include <vector>

namespace harunire {

struct AppState;
struct PrintValues;

struct CheckFinding {
    int document;   // catalog number
    QString field;  // the field's caption as the editor shows it
    QString message;
    Editor editor = Editor::None;  // where the field is entered
    int tab = 0;                   // the editor's tab
    // For reference only (an amount to pay), not a fault: listed, but the
    // check still counts as passed.
    bool note = false;
    // A data file the check needs could not be read (the message names it):
    // what depends on it was judged without it.
    bool incomplete = false;
};

// Findings for `documents` (catalog numbers, the documents to be printed),
// in document order. The documents are also drawn on a recording surface: a
// value condensed below the narrowest stretch is reported too. `print`
// holds the envelope texts the envelopes would print.
std::vector<CheckFinding> checkDocuments(const AppState& st, const std::vector<int>& documents);
std::vector<CheckFinding> checkDocuments(const AppState& st, const std::vector<int>& documents,
                                         const PrintValues& print);
// Whether any finding is a fault (not a note).
bool anyFault(const std::vector<CheckFinding>& findings);

// Why the printed edition of the station matters sheet (8) or of a design
// sheet (9 to 12) is outdated on the application date; empty when it is
// current, the rules cannot say or `doc` is neither. The check, the editors
// and the print dialog say it; the printed page never does.
QString outdatedEditionWarning(const AppState& st, int doc);
// The same for the sheets among `documents`, both kinds in one text when
// both are there (the print dialog's ticked documents).
QString outdatedEditionWarning(const AppState& st, const std::vector<int>& documents);

// "無線局申請書 ／ 申請者、免許": the window and tab of a finding.
QString whereEntered(const CheckFinding& f);
// One line: number, caption, field, message, tab-separated; a note's
// message starts with "（参考）".
QString checkLine(const CheckFinding& f);

}  // namespace harunire
