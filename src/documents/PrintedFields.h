#pragma once
// The printed fields of the forms: for a record member on a document, the
// column its value starts at, the column it must stay left of and the size
// it prints at. The documents draw those values from this table and the
// editors measure an entry against the same row, so a field's box and the
// editor's warning are read from one place.

#include "print/PageWriter.h"

#include <span>

namespace harunire {

// The record members that have a printed field, named as in the station
// file (one row covers every line or index of a member).
enum class Field {
    // Construction design (documents 9 to 12)
    SekkeiTxNo,
    SekkeiGiteki,
    SekkeiHani,
    SekkeiHencho,
    SekkeiKosu,
    SekkeiDenatsu,
    SekkeiPower,
    SekkeiAntType,
    // Certification requests (21, 22, 25, 26)
    TssTrxName,
    TssNinteiNo,
    TssFukaSochi,
    // Attached-device sheets (13 to 16)
    TssFuzokuName,
    TssFuzokuKikaku,
    TssFuzokuData,
    TssFuzokuTrx,
    // Transmitter block diagrams (28 to 32)
    KeitozuTxName,
    KeitozuXVName,
    KeitozuAmpName,  // KeitozuAmp1Name and KeitozuAmp2Name
    KeitoXvRmk,
    KeitoAmpRmk,  // KeitoAmp1Rmk and KeitoAmp2Rmk
};

struct PrintedField {
    Field member;
    int firstDocument, lastDocument;  // catalog numbers the row holds for
    FieldBox box;                     // start and end columns, size in points
    // The half-width letters the editor takes without a warning; the forms'
    // own figures, and an entry of that length prints inside the box (at
    // most condensed to PageSurface::kMinStretch).
    int editorLimit;
};

std::span<const PrintedField> printedFields();
// The row of `member` on catalog document `document`; every pair the
// documents and editors ask for has one.
const PrintedField& printedField(Field member, int document);

}  // namespace harunire
