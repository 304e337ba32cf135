#pragma once
// The printed fields of the forms: for a value on a document, the column it
// starts at, the column it must stay left of (its own column rule, frame,
// the bracket or unit of its blank, or the paper's edge) and the size it
// prints at; and for each field where its value is entered. The documents
// draw their values from this table, the editors measure an entry against
// the same row and the check names the field and its place from it.

#include "documents/Editors.h"
#include "print/PageWriter.h"

#include <span>

namespace harunire {

// The printed fields, named after the record member they print (one name
// covers every line or index of a member), or after what they print.
enum class Field {
    ApplicationDate,  // the date stamps' numbers: the main window's date
    // The applicant (application editor, tab 申請者、免許)
    ShinseiZip,
    ShinseiAdress,
    ShinseiAdress2,
    ClubName,
    NameReading,  // the club's reading and the representative's, on one line
    ShinseiName,
    ShinseiNameKana,
    ShinseiTel,
    ShinseiHarunireNo,
    ShinseiCallSign,
    JikoMenkyoDate,
    JikoKiboMenKikan,
    ShinseiRmks,
    // Tab 前納、予備免許等、設備共用
    ShinseiZenNoNen,
    ShinseiPreMenNo,
    ShinseiPreMenDate,
    ShinseiRakuseiDate,
    ShinseiTestTxDate,
    ShinseiTestMode,
    ShinseiTestBand,
    ShinseiTestPower,
    ShinseiKyoYuCall,
    ShinseiKyoYuMenKyo,
    ShinseiKyoYuAdd1,
    ShinseiKyoYuAdd2,
    ShinseiKyoYuYaku,
    ShinseiKyoYuName,
    // Tab 欠格事由、再交付、廃止届
    ShinseiHaiShiDate,
    ShinseiDairiName,
    ShinseiDairiKana,
    ShinseiDairiZoku,
    ShinseiDairiZip,
    ShinseiDairiAdd,
    ShinseiDairiAdd2,
    ShinseiDairiTel,
    ShinseiDairiCode,
    // Tab 英文証明書
    ShinseiLisence,
    ShinseiLisenceNo,
    ShinseiLisenceDate,
    ShinseiPassName,
    ShinseiPassKana,
    ShinseiPassEng,
    ShinseiPassBirth,
    ShinseiPassPortNo,
    ShinseiJjMokuteki,
    ShinseiJjKikan,  // ShinseiJjKikan1 and ShinseiJjKikan2 on one line
    ShinseiJjTokoDate,
    ShinseiKkMokuteki,
    ShinseiKkSendCty,
    ShinseiKkTokoDate,
    // Station matters (tab 免許データ、姓名、住所等; the bands on 電波、周波数、電力等)
    JikoKokuSeki,
    JikoRakuYoteiBi1,
    JikoRakuYoteiBi2,
    JikoRakuYoteiBi3,
    JikoLicenseNo,
    JikoRadioAdr,
    JikoRadioAdr2,
    JikoRmk1,
    JikoRmk2,
    JikoPower,
    JikoExtMode,
    JikoExtBand,
    // Construction design (documents 9 to 12)
    SekkeiTxNo,
    SekkeiGiteki,
    SekkeiHani,
    SekkeiHencho,
    SekkeiKosu,
    SekkeiDenatsu,
    SekkeiPower,
    SekkeiAntType,
    // Certification requests (21, 22, 25, 26): the applicant and the rows
    NinName,
    NinClub,
    NinKanaName,
    NinAdd1,
    NinAdd2,
    NinZip,  // one character a cell, or split around the printed hyphen
    NinTel,
    NinFax,
    NinMail,
    NinCallSign,
    NinHaruNireNo,
    NinKyoyuName,
    NinOldTX,
    NinSanko,
    TssTxNo,
    TssTrxName,
    TssNinteiNo,
    TssFukaSochi,
    // Spurious confirmation (23, 24)
    SprShubetu,
    SprShubetuTwoDigits,  // a kind of 10 or more, further left
    SprTxName,
    SprGitekiNo,
    SprTxSerialNo,
    SprFukaName,
    SprFreqMode,
    SprHencho,
    SprKosu,
    SprDenatsu,
    SprPower,
    SprRmks,
    SprTokurei,
    SprHoshoGaku,
    SprHoshoRmks,
    // Attached-device sheets (13 to 16)
    TssFuzokuName,
    TssFuzokuKikaku,
    TssFuzokuData,
    TssFuzokuTrx,
    ShogenRmk,
    // Transmitter block diagrams (28 to 32)
    KeitozuTxName,
    KeitozuXVName,
    KeitozuAmpName,  // KeitozuAmp1Name and KeitozuAmp2Name
    KeitoXvRmk,
    KeitoAmpRmk,  // KeitoAmp1Rmk and KeitoAmp2Rmk
    // Protection and EME cover sheets (33, 35) and their calculation sheets
    BogoHyoshiText,  // a condition of the calculation
    EmeReason,       // the reason and the bands' sentences
    BogoShishin,     // a cell of a calculated row (34), in its table's column
    EmeCalculation,  // a value or remark of a reception case (36 to 42)
    // What the program fills in itself, and what the print dialog and the
    // destinations file give
    FixedEntry,     // "アマチュア無線局　１局", "１　通"
    SafetyMeasure,  // "保護カバーを取付け済み", "接地装置を施設済み"
    Destination,    // a bureau's, TSS's or JARD's name and address
    Category,       // the envelope's "在中" text
    Count
};

struct PrintedField {
    Field member;
    int firstDocument, lastDocument;  // catalog numbers the row holds for
    FieldBox box;                     // start and end columns, size in points
    // The half-width letters the editor takes without a warning (the
    // forms' own figures; 0 where the editor has no meter): an entry of
    // that length prints inside the box, at most condensed to
    // PageSurface::kMinStretch.
    int editorLimit = 0;
};

// A field's end that the routine measures: the end of a blank in the
// form's wording, whose width depends on the font.
inline constexpr double kMeasuredEnd = -1;

std::span<const PrintedField> printedFields();
// The row of `member` on catalog document `document`; every pair the
// documents and editors ask for has one.
const PrintedField& printedField(Field member, int document);
// Its box, tagged with the member so that the recording names it. A box
// whose end is kMeasuredEnd is given its end by the routine (endingAt).
FieldBox fieldBox(Field member, int document);
inline FieldBox endingAt(FieldBox box, double endCol) {
    box.end = endCol;
    return box;
}
// A box whose start (and size) the routine's layout gives: one field
// printed at several places of one form (the envelopes' lines, the band
// rows' free class, the postal code's cells).
inline FieldBox placed(FieldBox box, double startCol, double size) {
    box.start = startCol;
    box.size = size;
    return box;
}
inline FieldBox placed(FieldBox box, double startCol) { return placed(box, startCol, box.size); }
// The box of the record's `item` (a transmitter, a row, a device).
inline FieldBox ofItem(FieldBox box, int item) {
    box.item = item;
    return box;
}

// Where the value of a field is entered: the field's caption as the
// window shows it, the window and its place (tab or record).
struct FieldSource {
    const char* caption;
    Editor editor;
    int place;
};
const FieldSource& fieldSource(Field member);

}  // namespace harunire
