#pragma once
// The check before printing: for the documents about to be printed, what a
// bureau or JARD clerk would return as incomplete and what will not print
// well. It advises; printing goes on whatever it finds.

#include <QString>
#include <vector>

namespace harunire {

struct AppState;

// The editor windows, in the order of the main window's buttons.
enum class Editor {
    None = -1,
    Application,
    Matters,
    Design,
    Certification,
    Protection,
    Diagram,
    Eme
};

struct CheckFinding {
    int document;   // catalog number
    QString field;  // the field's caption as the editor shows it
    QString message;
    Editor editor = Editor::None;  // where the field is entered
    int tab = 0;                   // the editor's tab
};

// Findings for `documents` (catalog numbers), in document order. The
// documents are also drawn on a recording surface: a value condensed below
// the narrowest stretch is reported too.
std::vector<CheckFinding> checkDocuments(const AppState& st, const std::vector<int>& documents);

// "無線局申請書 ／ 申請者、免許": the window and tab of a finding.
QString whereEntered(const CheckFinding& f);
// One line: number, caption, field, message, tab-separated.
QString checkLine(const CheckFinding& f);

}  // namespace harunire
