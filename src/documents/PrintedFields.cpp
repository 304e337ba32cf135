#include "documents/PrintedFields.h"

#include "documents/Catalog.h"

#include <array>
#include <stdexcept>
#include <string>

namespace harunire {

namespace {

using F = Field;
constexpr double kEdge = PageWriter::kPageEdge;  // no rule ends the field

// Member, documents, box {start, end, size}, editor limit. The design
// sheets' values end at the frame (77), the tubes before the voltage column
// (58), the transmitter number at its column's rule (9); the request
// forms' values half a column before the next column (JARD) or before the
// next column's box (TSS); the attached-device values at their column's
// rule; the block diagrams' box lines at the box's right side.
constexpr std::array kFields{
    PrintedField{F::SekkeiTxNo, doc::SekkeiSho1, doc::SekkeiSho3, {6.2, 9, 11.5}, 4},
    PrintedField{F::SekkeiTxNo, doc::SekkeiSho4, doc::SekkeiSho4, {6, 9, 11.5}, 4},
    PrintedField{F::SekkeiGiteki, doc::SekkeiSho1, doc::SekkeiSho1, {33, 77, 11.5}, 22},
    PrintedField{F::SekkeiGiteki, doc::SekkeiSho2, doc::SekkeiSho4, {32.5, 77, 11.5}, 22},
    PrintedField{F::SekkeiHani, doc::SekkeiSho1, doc::SekkeiSho4, {33, 77, 7}, 69},
    PrintedField{F::SekkeiHencho, doc::SekkeiSho1, doc::SekkeiSho1, {33, 77, 9}, 58},
    PrintedField{F::SekkeiHencho, doc::SekkeiSho2, doc::SekkeiSho4, {32.5, 77, 9}, 58},
    PrintedField{F::SekkeiKosu, doc::SekkeiSho1, doc::SekkeiSho4, {33, 58, 9}, 32},
    PrintedField{F::SekkeiDenatsu, doc::SekkeiSho1, doc::SekkeiSho4, {59, 77, 9}, 22},
    PrintedField{F::SekkeiPower, doc::SekkeiSho1, doc::SekkeiSho4, {33, 77, 9}, 49},
    PrintedField{F::SekkeiAntType, doc::SekkeiSho1, doc::SekkeiSho1, {29, 77, 10}, 54},
    PrintedField{F::SekkeiAntType, doc::SekkeiSho2, doc::SekkeiSho4, {29, 77, 9}, 54},

    PrintedField{F::TssTrxName, doc::KaikyokuNintei, doc::KaikyokuNintei, {18, 38.5, 10}, 20},
    PrintedField{F::TssTrxName, doc::HenkoNintei, doc::HenkoNintei, {26, 41.5, 10}, 15},
    PrintedField{F::TssTrxName, doc::KaikyokuNintei2, doc::KaikyokuNintei2, {18, 50, 11}, 32},
    PrintedField{F::TssTrxName, doc::HenkoNintei2, doc::HenkoNintei2, {30, 57.5, 11}, 27},
    PrintedField{F::TssNinteiNo, doc::KaikyokuNintei, doc::KaikyokuNintei, {39, 57, 10}, 26},
    PrintedField{F::TssNinteiNo, doc::HenkoNintei, doc::HenkoNintei, {42, 60, 10}, 26},
    PrintedField{F::TssFukaSochi, doc::KaikyokuNintei, doc::KaikyokuNintei, {57.5, 83, 10}, 26},
    PrintedField{F::TssFukaSochi, doc::HenkoNintei, doc::HenkoNintei, {60.5, 84.5, 10}, 26},
    PrintedField{
        F::TssFukaSochi, doc::KaikyokuNintei2, doc::KaikyokuNintei2, {50.5, 84.25, 11}, 28},
    PrintedField{F::TssFukaSochi, doc::HenkoNintei2, doc::HenkoNintei2, {58, 83.5, 11}, 20},

    PrintedField{F::TssFuzokuName, doc::FuzokuSouchi, doc::FuzokuSouchi4, {1, 14, 10}, 14},
    PrintedField{F::TssFuzokuKikaku, doc::FuzokuSouchi, doc::FuzokuSouchi4, {16, 47, 10}, 45},
    PrintedField{F::TssFuzokuData, doc::FuzokuSouchi, doc::FuzokuSouchi4, {49, 75, 10}, 28},
    PrintedField{F::TssFuzokuTrx, doc::FuzokuSouchi, doc::FuzokuSouchi4, {78.5, 84, 10}, 5},

    PrintedField{F::KeitozuTxName, doc::TxKeitozu, doc::TxKeitozu5, {12.5, 34, 8}, 28},
    PrintedField{F::KeitozuXVName, doc::TxKeitozu, doc::TxKeitozu5, {43.5, 65, 8}, 28},
    PrintedField{F::KeitozuAmpName, doc::TxKeitozu, doc::TxKeitozu5, {97.5, 119, 8}, 28},
    PrintedField{F::KeitoXvRmk, doc::TxKeitozu, doc::TxKeitozu4, {40.5, kEdge, 8}, 40},
    PrintedField{F::KeitoAmpRmk, doc::TxKeitozu, doc::TxKeitozu5, {93.5, kEdge, 8}, 40},
};

}  // namespace

std::span<const PrintedField> printedFields() { return kFields; }

const PrintedField& printedField(Field member, int document) {
    for (const PrintedField& f : kFields)
        if (f.member == member && document >= f.firstDocument && document <= f.lastDocument)
            return f;
    // A pair nobody entered is a programming error: the document stops
    // drawing (drawDocument reports it) and the tests fail.
    throw std::out_of_range("no printed field " + std::to_string(int(member)) + " on document " +
                            std::to_string(document));
}

}  // namespace harunire
