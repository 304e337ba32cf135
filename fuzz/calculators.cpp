// Both calculators fed from a station file on the shipped tables: the
// protection rows loaded back into the window one by one, every EME band
// and case shown and written back. No fault, no verdict without a field
// strength, and no result from a feeder loss the cable tables do not give.
#include "FuzzSupport.h"
#include "calc/EmeLink.h"
#include "calc/Protection.h"
#include "calc/ReferenceTables.h"
#include "station-data/DataFile.h"

#include <cstdlib>

using namespace harunire;
using namespace harunire::calc;

namespace {
constexpr std::size_t kMaxRows = 16;  // protection rows loaded per input

const ProtectionCalculator& protectionTables() {
    static const ProtectionCalculator calc = [] {
        ProtectionCalculator c;
        std::vector<TableProblem> problems;
        loadProtectionTables(fuzz::dataDir(), c, problems);
        if (!problems.empty()) std::abort();
        return c;
    }();
    return calc;
}

const EmeCalculator& emeTables() {
    static const EmeCalculator calc = [] {
        EmeCalculator c;
        std::vector<TableProblem> problems;
        loadEmeTables(fuzz::dataDir(), c, problems);
        if (!problems.empty()) std::abort();
        return c;
    }();
    return calc;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StationRecord rec;
    readDocumentBytes(fuzz::bytesOf(data, size), FileKind::Current, rec);

    ProtectionCalculator protection = protectionTables();
    protection.open(rec);
    for (std::size_t k = 0; k < rec.BogoShishin.size() && k < kMaxRows; ++k) {
        protection.loadRow(rec.BogoShishin[k]);
        const bool verdict = protection.verdict == ProtectionCalculator::Verdict::Within ||
                             protection.verdict == ProtectionCalculator::Verdict::Above;
        if (verdict && protection.fieldStrength.isEmpty()) std::abort();
        // No verdict from a feeder loss the cable table does not give.
        if (verdict && !protection.rangeProblem().isEmpty()) std::abort();
        (void)protection.row();
    }

    EmeCalculator eme = emeTables();
    eme.open(rec);
    for (int band = 0; band < kEmeRows; ++band) {
        eme.chooseBand(band);
        for (int kase = 0; kase < kEmeCases; ++kase) {
            eme.chooseCase(kase);
            // A case written holds a feeder loss within the bound.
            if (eme.WriteEmeCase() && (eme.work[band][kase].EmeTxCoaxLoss < -kMaxFeederLossDb ||
                                       eme.work[band][kase].EmeRxCoaxLoss < -kMaxFeederLossDb))
                std::abort();
        }
    }
    return 0;
}
