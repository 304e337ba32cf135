#pragma once
// The 49 printable documents: number, caption of the print dialog, page
// kind and the routine that draws it.

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <array>

namespace harunire {

enum class PageKind { A4Portrait, A4Landscape, LongEnvelope3 };  // 長型3号 landscape
// Which print-dialog text an envelope receives as its category argument.
enum class CategoryArg { None, Dispatch, Reply };

struct CatalogEntry {
    int number;
    const char* caption;
    PageKind kind;
    const char* routine;
    int band;              // EmeCalc only, else -1
    CategoryArg category;  // envelopes only
};

inline constexpr int kDocumentCount = 49;
const std::array<CatalogEntry, kDocumentCount>& catalog();

// Paper of a page kind (the long envelope is 120 × 235 mm).
QPageSize pageSizeOf(PageKind kind);
QPageLayout::Orientation orientationOf(PageKind kind);
// Paper size in twips, in its orientation.
QSizeF paperTwipsOf(PageKind kind);

}  // namespace harunire
