#pragma once
// The paper a document is printed on: its page kind, and the size and
// orientation of each kind.

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

namespace harunire {

enum class PageKind { A4Portrait, A4Landscape, LongEnvelope3 };  // 長型3号 landscape

// Paper of a page kind (the long envelope is 120 × 235 mm).
QPageSize pageSizeOf(PageKind kind);
QPageLayout::Orientation orientationOf(PageKind kind);
// Paper size in twips, in its orientation.
QSizeF paperTwipsOf(PageKind kind);

}  // namespace harunire
