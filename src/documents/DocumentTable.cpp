// Which routine draws which catalog number, and how it is called.
#include "documents/Documents.h"
#include "print/Catalog.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"

#include <cstdio>
#include <exception>

namespace harunire {

namespace {
using Plain = void (*)(PageSurface&, int, const AppState&);
using Envelope = void (*)(PageSurface&, int, const AppState&, const PrintValues&, const QString&);

// A plain routine, EmeCalc with the catalog entry's band, or an envelope
// with its category text.
struct Call {
    // Exactly one pointer is set for a plain routine or an envelope; both left null marks an
    // EmeCalc row, which gets its band from the catalog entry instead of a routine here.
    Plain plain = nullptr;
    Envelope envelope = nullptr;
};

// The three helpers build the only shapes kCalls holds, so the null pair always means EmeCalc.
constexpr Call doc(Plain f) { return {f, nullptr}; }
constexpr Call env(Envelope f) { return {nullptr, f}; }
constexpr Call eme() { return {nullptr, nullptr}; }

// In catalog order.
const std::array<Call, kDocumentCount> kCalls{{
    doc(KaiKyoku),
    doc(HenKou),
    doc(SaiMen),
    doc(SaiKoufu),
    doc(EngJumen),
    doc(EngLisence),
    doc(HaiShi),
    doc(HaiShiShibo),
    doc(JikouSho),
    doc(SekkeiSho1),
    doc(SekkeiSho2),
    doc(SekkeiSho3),
    doc(SekkeiSho4),
    doc(FuzokuSouchi),
    doc(FuzokuSouchi2),
    doc(FuzokuSouchi3),
    doc(FuzokuSouchi4),
    doc(Rakusei),
    doc(ShikenDenpa),
    doc(DouiSho),
    doc(KyoYoSho),
    doc(KaikyokuNintei),
    doc(HenkoNintei),
    doc(SpuriousNintei),
    doc(SpuriousTodoke),
    doc(KaikyokuNintei2),
    doc(HenkoNintei2),
    doc(FuzokuKeitozu),
    doc(TxKeitozu),
    doc(TxKeitozu2),
    doc(TxKeitozu3),
    doc(TxKeitozu4),
    doc(TxKeitozu5),
    doc(BogoHyoshi),
    doc(BogoShiShin),
    doc(EmeHyoshi),
    eme(),
    eme(),
    eme(),
    eme(),
    eme(),
    eme(),
    eme(),
    env(FutoSotu_A4),
    env(FutoHenshinA4),
    env(FutoSotu),
    env(FutoJard),
    env(FutoTss),
    env(FutoHenshin),
}};

// Names the catalog row's routine beside the number; callers pass only numbers already checked
// against kDocumentCount.
void report(int number, const char* what) {
    std::fprintf(stderr, "harunire: document %d (%s) stopped drawing: %s\n", number,
                 catalog()[number].routine, what);
}
}  // namespace

void drawDocument(int number, PageSurface& s, int divisor, const AppState& st,
                  const PrintValues& pv) {
    // The range check guards both catalog()[number] and kCalls[number], which share the same
    // indices.
    if (number < 0 || number >= kDocumentCount) return;
    const CatalogEntry& entry = catalog()[number];
    const Call& call = kCalls[number];
    try {
        if (call.plain) {
            call.plain(s, divisor, st);
        } else if (call.envelope) {
            // Rows whose category is Reply take the reply text; every other row takes the dispatch
            // text.
            const QString& category =
                entry.category == CategoryArg::Reply ? pv.replyCategory : pv.dispatchCategory;
            call.envelope(s, divisor, st, pv, category);
        } else {
            // Reached only by the eme() rows, where both pointers are null.
            EmeCalc(s, divisor, st, entry.band);
        }
    } catch (const std::exception& e) {
        // Any exception ends only this document's drawing; what was drawn before it stays on the
        // surface.
        report(number, e.what());
    } catch (...) {
        report(number, "unknown fault");
    }
}

void drawDocument(int number, PageSurface& s, int divisor, const AppState& st) {
    // Callers without print dialog values get a default-constructed PrintValues for the envelope
    // rows.
    drawDocument(number, s, divisor, st, PrintValues{});
}

}  // namespace harunire
