#pragma once
// Writes documents into one PDF, one page each on the paper of its catalog
// page kind, at 1200 dpi, with the text kept as text (selectable).

#include <QString>
#include <vector>

namespace harunire {

struct AppState;
struct PrintValues;

inline constexpr double kPdfDpi = 1200;

// Draws `documents` (catalog numbers, in the given order) with divisor 1.
// Returns false, with a message for the user in `error` (naming the file
// and the system's reason) and the system's reason alone in `reason`, when
// the file cannot be written; nothing is written for an empty list. Only a
// regular file or a new one is written (see writeWholeFile), and never a
// file the program reads (see filesTheProgramReads: the station file
// `st.MenkyoData`, the settings, the data files).
bool exportPdf(const QString& path, const std::vector<int>& documents, const AppState& st,
               const PrintValues& pv, QString* error = nullptr, QString* reason = nullptr);

// The file name proposed for a PDF of `documents`: the call sign and the
// document ("JR3ABC_免許（開局）申請書.pdf"), or one name for several
// ("JR3ABC_申請書類.pdf"); without a call sign the document alone.
QString proposedPdfName(const QString& callSign, const std::vector<int>& documents);

// A text as part of a file name: spaces dropped, and characters a file name
// cannot hold on one platform or another replaced by "_".
QString fileNamePart(const QString& text);

}  // namespace harunire
