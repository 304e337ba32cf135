/*
 * Maps each page kind to its Qt paper size and orientation, and derives the paper's size in twips
 * from the portrait millimetre size, turned for the landscape kinds.
 */
#include "print/Paper.h"

namespace harunire {

namespace {
constexpr double kTwipsPerMm = 1440.0 / 25.4;
}

QPageSize pageSizeOf(PageKind kind) {
    // 長形3号 is Qt's EnvelopeChou3, 120 × 235 mm.
    return kind == PageKind::LongEnvelope3 ? QPageSize(QPageSize::EnvelopeChou3)
                                           : QPageSize(QPageSize::A4);
}

QPageLayout::Orientation orientationOf(PageKind kind) {
    return kind == PageKind::A4Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

QSizeF paperTwipsOf(PageKind kind) {
    const QSizeF mm = pageSizeOf(kind).size(QPageSize::Millimeter);  // portrait
    const QSizeF twips = mm * kTwipsPerMm;
    // Example: A4 landscape is 210 × 297 mm, about 11906 × 16838 twips, and is returned as 16838 ×
    // 11906.
    return orientationOf(kind) == QPageLayout::Landscape ? twips.transposed() : twips;
}

}  // namespace harunire
