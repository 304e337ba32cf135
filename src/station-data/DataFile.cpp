/*
 * Serialises a StationRecord to and from a text document with one field per line. One static table
 * (layout) of Blocks, Items and Fields drives both directions, and each field's accessor returns a
 * typed pointer into the record. Writing walks the table in order and formats each field as a
 * padded key, optional row and column numbers, a colon and the value; findUnrepresentable walks
 * the same path to check text fields against the code page. Reading builds a key-to-KeyEntry hash
 * from the same table plus legacy keys, splits the bytes into lines, decodes only lines with known
 * keys and stores each value through the accessor. ".mnd" files get extra remapping of band rows
 * and design lines.
 */
#include "station-data/DataFile.h"

#include "station-data/AbridgedList.h"
#include "station-data/Cp932.h"
#include "station-data/FileInput.h"

#include <QHash>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace harunire {
namespace {

// ---------------------------------------------------------------------------
// The key table: every line of the document file in the order the writer
// emits it. The reader builds its key index from the same table.

using Ref = std::variant<Int*, Long*, double*, QString*>;
using Access = Ref (*)(StationRecord&, int j, int i);

// One key of the file: the name as written, and an accessor that takes the record, the row j and
// the column i and returns a typed pointer to the field. A null accessor marks a comment line,
// whose key text is written verbatim (see walk).
struct Field {
    const char* key;
    Access at;
    // Written only when it holds something other than 0 or an empty text:
    // a key added later, so that a file without it resaves byte for byte.
    bool onlyWhenSet = false;
};

// Used for both row (j) and column (i) bounds; first may be 1, as for the protection rows and
// EmeBand.
struct Range {
    int first, last;  // inclusive
};

// Protection rows run from 1 to the number the record holds; in the file the
// row number has two columns.
constexpr int kProtectionRowsInRecord = -1;
// Caps the rows written even when the record holds more, since the row column is two wide; when
// reading, protection rows 1 to this value are accepted.
constexpr int kMaxFileProtectionRows = 99;

// Lines written for one j: list elements, or table elements interleaved over i
// (for i: for field).
struct Item {
    // Without a range the item's fields become List lines, one set per j; with one they become
    // Table lines, with all fields repeated for each i before the next i.
    Item(std::vector<Field> f, std::optional<Range> range = std::nullopt,
         bool (*has)(int) = nullptr)
        : fields(std::move(f)), i(range), hasRow(has) {}
    std::vector<Field> fields;
    // When set, the item's fields become Table lines over this column range.
    std::optional<Range> i;
    bool (*hasRow)(int j);  // rows that carry the field; null: all
};

// A run of items sharing one row range; the comment line, when present, is written once before all
// rows of the block.
struct Block {
    const char* comment = nullptr;  // header or section line before the block
    std::optional<Range> j;         // none: single fields
    std::vector<Item> items;
};

// Builds a Field from a bare key token and an lvalue expression over r, j and i. #key gives the
// written key, which may differ from the member it reaches (JIkoShaDan reaches r.ShaDan). The
// capture-free lambda converts to the Access function pointer and returns the member's address as
// a Ref. The void casts silence unused parameters, since most expressions ignore j and i.
#define F(key, expr)                                            \
    Field {                                                     \
#key, [](StationRecord& r, int j, int i) -> Ref {             \
            (void)r, (void)j, (void)i;                                \
            return &(expr);                                           \
        } \
    }

// A field written only when set (see Field::onlyWhenSet).
Field whenSet(Field f) {
    f.onlyWhenSet = true;
    return f;
}

// Only band rows 25 and 26 carry a JikoExtBand line; other rows skip it when written and ignore it
// when read.
bool freeBandRow(int j) { return j == 25 || j == 26; }

// Built once on first call as a function-local static and shared by writing, findUnrepresentable
// and the reader's key index, so adding a Field here both writes its line and makes its key
// readable. Block order is file order.
const std::vector<Block>& layout() {
    static const std::vector<Block> blocks{
        {"'[無線局免許状データファイル]", std::nullopt, {}},
        {"'[申請書]",
         std::nullopt,
         {{{F(ShinseiShurui, r.ShinseiShurui),
            F(ShinseiHenkouNo, r.ShinseiHenkouNo),
            F(ShaDan, r.ShaDan),
            F(ClubName, r.ClubName),
            F(ClubKana, r.ClubKana),
            F(ShinseiArea, r.ShinseiArea),
            F(ShinseiDayPrint, r.ShinseiDayPrint),
            F(ShinseiZip, r.ShinseiZip),
            F(ShinseiAdress, r.ShinseiAdress),
            F(ShinseiAdress2, r.ShinseiAdress2),
            F(ShinseiName, r.ShinseiName),
            F(ShinseiNameKana, r.ShinseiNameKana),
            F(ShinseiTel, r.ShinseiTel),
            F(ShinseiRmks, r.ShinseiRmks),
            F(ShinseiCallSign, r.ShinseiCallSign),
            F(ShinseiHarunireNo, r.ShinseiHarunireNo),
            F(ShinseiPreMenNo, r.ShinseiPreMenNo),
            F(ShinseiPreMenDate, r.ShinseiPreMenDate),
            F(ShinseiRakuseiDate, r.ShinseiRakuseiDate),
            F(ShinseiTestTxDate, r.ShinseiTestTxDate),
            F(ShinseiTestMode, r.ShinseiTestMode),
            F(ShinseiTestBand, r.ShinseiTestBand),
            F(ShinseiTestPower, r.ShinseiTestPower),
            F(ShinseiKyoYuCall, r.ShinseiKyoYuCall),
            F(ShinseiKyoYuMenKyo, r.ShinseiKyoYuMenKyo),
            F(ShinseiKyoYuAdd1, r.ShinseiKyoYuAdd1),
            F(ShinseiKyoYuAdd2, r.ShinseiKyoYuAdd2),
            F(ShinseiKyoYuYaku, r.ShinseiKyoYuYaku),
            F(ShinseiKyoYuName, r.ShinseiKyoYuName),
            F(ShinseiSaiKofuRiyu, r.ShinseiSaiKofuRiyu),
            F(ShinseiHaiShiDate, r.ShinseiHaiShiDate),
            F(ShinseiDairiKana, r.ShinseiDairiKana),
            F(ShinseiDairiName, r.ShinseiDairiName),
            F(ShinseiDairiZoku, r.ShinseiDairiZoku),
            F(ShinseiDairiTel, r.ShinseiDairiTel),
            F(ShinseiDairiZip, r.ShinseiDairiZip),
            F(ShinseiDairiCode, r.ShinseiDairiCode),
            F(ShinseiDairiAdd, r.ShinseiDairiAdd),
            F(ShinseiDairiAdd2, r.ShinseiDairiAdd2),
            F(ShinseiDenpaShobun, r.ShinseiDenpaShobun),
            F(ShinseiLisence, r.ShinseiLisence),
            F(ShinseiLisenceNo, r.ShinseiLisenceNo),
            F(ShinseiLisenceDate, r.ShinseiLisenceDate),
            F(ShinseiPassName, r.ShinseiPassName),
            F(ShinseiPassKana, r.ShinseiPassKana),
            F(ShinseiPassEng, r.ShinseiPassEng),
            F(ShinseiPassBirth, r.ShinseiPassBirth),
            F(ShinseiPassPortNo, r.ShinseiPassPortNo),
            F(ShinseiJjMokuteki, r.ShinseiJjMokuteki),
            F(ShinseiJjKikan1, r.ShinseiJjKikan1),
            F(ShinseiJjKikan2, r.ShinseiJjKikan2),
            F(ShinseiJjTokoDate, r.ShinseiJjTokoDate),
            F(ShinseiKkMokuteki, r.ShinseiKkMokuteki),
            F(ShinseiKkSendCty, r.ShinseiKkSendCty),
            F(ShinseiKkTokoDate, r.ShinseiKkTokoDate),
            F(ShinseiZenNoOk, r.ShinseiZenNoOk),
            F(ShinseiZenNoKikan, r.ShinseiZenNoKikan),
            F(ShinseiZenNoNen, r.ShinseiZenNoNen)}}}},
        {"'[無線事項書]",
         std::nullopt,
         {{{F(JikoCallChange, r.JikoCallChange),
            F(JIkoShaDan, r.ShaDan),
            F(JikoMenkyoDate, r.JikoMenkyoDate),
            F(JikoKiboMenKikan, r.JikoKiboMenKikan),
            F(JikoIdouOk, r.JikoIdouOk),
            F(JikoIdouNo, r.JikoIdouNo),
            F(JikoLicenseNo, r.JikoLicenseNo),
            F(JikoKokuSeki, r.JikoKokuSeki),
            F(JikoRadioAdr, r.JikoRadioAdr),
            F(JikoRadioAdr2, r.JikoRadioAdr2),
            F(JikoHenkou3, r.JikoHenkou3),
            F(JikoHenkou5, r.JikoHenkou5),
            F(JikoHenkou8, r.JikoHenkou8),
            F(JikoHenkou11, r.JikoHenkou11),
            F(JikoHenkou12, r.JikoHenkou12),
            F(JikoHenkou13, r.JikoHenkou13),
            F(JikoHenkou16, r.JikoHenkou16),
            F(JikoRakuYotei1, r.JikoRakuYotei1),
            F(JikoRakuYotei2, r.JikoRakuYotei2),
            F(JikoRakuYotei3, r.JikoRakuYotei3),
            F(JikoRakuYoteiBi1, r.JikoRakuYoteiBi1),
            F(JikoRakuYoteiBi2, r.JikoRakuYoteiBi2),
            F(JikoRakuYoteiBi3, r.JikoRakuYoteiBi3),
            F(JikoRmk1, r.JikoRmk1),
            F(JikoRmk2, r.JikoRmk2),
            F(JikoRmk1Red, r.JikoRmk1Red),
            F(JikoRmk2Red, r.JikoRmk2Red),
            whenSet(F(JikoShikaku, r.JikoShikaku))}}}},
        {nullptr,
         Range{0, kBandRows - 1},
         {{{F(JikoBand, r.bands[j].JikoBand), F(JikoPower, r.bands[j].JikoPower)}},
          {{F(JikoMode, r.bands[j].JikoMode[i])}, Range{0, kBandSlots - 1}},
          {{F(JikoExtMode, r.bands[j].JikoExtMode)}},
          {{F(JikoExtBand, r.bands[j].JikoExtBand)}, std::nullopt, freeBandRow}}},
        {"'[工事設計書]",
         Range{0, kTransmitters - 1},
         {{{F(SekkeiShubetu, r.tx[j].SekkeiShubetu), F(SekkeiGiteki, r.tx[j].SekkeiGiteki),
            F(SekkeiTxNo, r.tx[j].SekkeiTxNo), F(SekkeiHencho, r.tx[j].SekkeiHencho)}},
          {{F(SekkeiHani, r.tx[j].SekkeiHani[i])}, Range{0, 5}},
          {{F(SekkeiPower, r.tx[j].SekkeiPower[i]), F(SekkeiKosu, r.tx[j].SekkeiKosu[i]),
            F(SekkeiDenatsu, r.tx[j].SekkeiDenatsu[i])},
           Range{0, 2}}}},
        {nullptr,
         Range{0, kDesignPages - 1},
         {{{F(SekkeiAntType, r.designPages[j].SekkeiAntType),
            F(SekkeiChFreY, r.designPages[j].SekkeiChFreY),
            F(SekkeiChFreN, r.designPages[j].SekkeiChFreN),
            F(SekkeiKeitozu, r.designPages[j].SekkeiKeitozu)}}}},
        {"'[保証認定願書]",
         std::nullopt,
         {{{F(NinCallSign, r.NinCallSign), F(NinHaruNireNo, r.NinHaruNireNo),
            F(NinAdd1, r.NinAdd1),         F(NinAdd2, r.NinAdd2),
            F(NinTel, r.NinTel),           F(NinFax, r.NinFax),
            F(NinZip, r.NinZip),           F(NinName, r.NinName),
            F(NinKanaName, r.NinKanaName), F(NinClub, r.NinClub),
            F(NinMail, r.NinMail),         F(NinKyoyuName, r.NinKyoyuName),
            F(NinSanko, r.NinSanko),       F(NinBashoCh, r.NinBashoCh),
            F(NinIdoCh, r.NinIdoCh),       F(NinOldTX, r.NinOldTX),
            F(NinHoan, r.NinHoan),         F(NinStiker, r.NinStiker),
            F(SendJARD, r.SendJARD),       F(Hvolt, r.Hvolt)}}}},
        {nullptr,
         Range{0, kTssRows - 1},
         {{{F(TssShubetu, r.tss[j].TssShubetu), F(TssTxNo, r.tss[j].TssTxNo),
            F(TssTrxName, r.tss[j].TssTrxName), F(TssNinteiNo, r.tss[j].TssNinteiNo),
            F(TssFukaSochi, r.tss[j].TssFukaSochi), F(TssFuzokuSochi, r.tss[j].TssFuzokuSochi),
            F(TssHosho, r.tss[j].TssHosho)}}}},
        {nullptr,
         Range{0, kSpuriousRows - 1},
         {{{F(SprShubetu, r.spurious[j].SprShubetu), F(SprTxName, r.spurious[j].SprTxName),
            F(SprGitekiNo, r.spurious[j].SprGitekiNo),
            F(SprTxSerialNo, r.spurious[j].SprTxSerialNo),
            F(SprFukaName, r.spurious[j].SprFukaName), F(SprFuzoku, r.spurious[j].SprFuzoku),
            F(SprHoshoYes, r.spurious[j].SprHoshoYes)}},
          {{F(SprFreqMode, r.spurious[j].SprFreqMode[i]), F(SprHencho, r.spurious[j].SprHencho[i]),
            F(SprKosu, r.spurious[j].SprKosu[i]), F(SprDenatsu, r.spurious[j].SprDenatsu[i]),
            F(SprPower, r.spurious[j].SprPower[i]), F(SprRmks, r.spurious[j].SprRmks[i])},
           Range{0, 2}}}},
        {nullptr,
         std::nullopt,
         {{{F(SprTokurei, r.SprTokurei), F(SprTokureiYes, r.SprTokureiYes),
            F(SprHoshoGaku, r.SprHoshoGaku), F(SprHoshoRmks, r.SprHoshoRmks)}}}},
        {"'[付属装置の諸元等]",
         Range{0, kAttachedDevices - 1},
         {{{F(TssFuzokuName, r.devices[j].TssFuzokuName),
            F(TssFuzokuAddChg, r.devices[j].TssFuzokuAddChg)}},
          {{F(TssFuzokuKikaku, r.devices[j].TssFuzokuKikaku[i]),
            F(TssFuzokuData, r.devices[j].TssFuzokuData[i]),
            F(TssFuzokuTrx, r.devices[j].TssFuzokuTrx[i])},
           Range{0, kDeviceLines - 1}}}},
        // ShogenRmk3, the fourth sheet page's remark, was added after the
        // others; files without it still read.
        {nullptr,
         std::nullopt,
         {{{F(ShogenRmk0, r.ShogenRmk[0]), F(ShogenRmk1, r.ShogenRmk[1]),
            F(ShogenRmk2, r.ShogenRmk[2]), F(ShogenRmk3, r.ShogenRmk[3])}}}},
        {"'[電波防護指針計算書]",
         std::nullopt,
         {{{F(BogoHyoshi1, r.BogoHyoshiFlags[0]), F(BogoHyoshi2, r.BogoHyoshiFlags[1]),
            F(BogoHyoshi3, r.BogoHyoshiFlags[2]), F(BogoHyoshi4, r.BogoHyoshiFlags[3]),
            F(BogoHyoshi5, r.BogoHyoshiFlags[4]), F(BogoHyoshi6, r.BogoHyoshiFlags[5]),
            F(BogoHyoshi7, r.BogoHyoshiFlags[6]), F(BogoHyoshi8, r.BogoHyoshiFlags[7]),
            F(BogoHyoshi9, r.BogoHyoshiTexts[0]), F(BogoHyoshi10, r.BogoHyoshiTexts[1]),
            F(BogoHyoshi11, r.BogoHyoshiTexts[2]), F(BogoHyoshi12, r.BogoHyoshiTexts[3]),
            F(BogoHyoshi13, r.BogoHyoshiTexts[4]), F(BogoCoaxRoss, r.BogoCoaxRoss),
            F(BogoGnd2LebelH, r.BogoGnd2LebelH), whenSet(F(BogoHansha, r.BogoHansha))}}}},
        {nullptr,
         Range{1, kProtectionRowsInRecord},
         {{{F(BogoShishin, r.BogoShishin[j - 1][i])}, Range{0, kProtectionColumns - 1}}}},
        {"'[送信機系統図]",
         Range{0, kDiagrams - 1},
         {{{F(KeitozuTx, r.diagrams[j].KeitozuTx),
            F(KeitozuMic, r.diagrams[j].KeitozuMic),
            F(KeitozuKey, r.diagrams[j].KeitozuKey),
            F(KeitozuFuzoku, r.diagrams[j].KeitozuFuzoku),
            F(KeitozuAmp1, r.diagrams[j].KeitozuAmp1),
            F(KeitozuAmp2, r.diagrams[j].KeitozuAmp2),
            F(KeitozuXV, r.diagrams[j].KeitozuXV),
            F(KeitozuTxName1, r.diagrams[j].KeitozuTxName1),
            F(KeitozuTxName2, r.diagrams[j].KeitozuTxName2),
            F(KeitozuTxName3, r.diagrams[j].KeitozuTxName3),
            F(KeitozuAmp1Name1, r.diagrams[j].KeitozuAmp1Name1),
            F(KeitozuAmp1Name2, r.diagrams[j].KeitozuAmp1Name2),
            F(KeitozuAmp1Name3, r.diagrams[j].KeitozuAmp1Name3),
            F(KeitozuAmp2Name1, r.diagrams[j].KeitozuAmp2Name1),
            F(KeitozuAmp2Name2, r.diagrams[j].KeitozuAmp2Name2),
            F(KeitozuAmp2Name3, r.diagrams[j].KeitozuAmp2Name3),
            F(KeitozuXVName1, r.diagrams[j].KeitozuXVName1),
            F(KeitozuXVName2, r.diagrams[j].KeitozuXVName2),
            F(KeitozuXVName3, r.diagrams[j].KeitozuXVName3),
            F(KeitoAmp1Rmk, r.diagrams[j].KeitoAmp1Rmk),
            F(KeitoAmp2Rmk, r.diagrams[j].KeitoAmp2Rmk),
            F(KeitoXvRmk, r.diagrams[j].KeitoXvRmk)}}}},
        {nullptr,
         std::nullopt,
         {{{F(KeitoFukuTx0, r.KeitoFukuTx[0]), F(KeitoFukuTx1, r.KeitoFukuTx[1]),
            F(KeitoFukuTx2, r.KeitoFukuTx[2]), F(KeitoFukuTx3, r.KeitoFukuTx[3]),
            F(KeitoFukuAmp0, r.KeitoFukuAmp[0]), F(KeitoFukuAmp1, r.KeitoFukuAmp[1]),
            F(KeitoFukuAmp2, r.KeitoFukuAmp[2]), F(KeitoFukuAmp3, r.KeitoFukuAmp[3]),
            F(FuzokuTx0, r.FuzokuTx[0]), F(FuzokuTx1, r.FuzokuTx[1]), F(FuzokuTx2, r.FuzokuTx[2]),
            F(FuzokuTx3, r.FuzokuTx[3])}}}},
        {"'[月面反射通信計算書]",
         Range{0, kEmeRows - 1},
         {{{F(EmeFreq, r.eme[j][i].EmeFreq),
            F(EmeHacho, r.eme[j][i].EmeHacho),
            F(EmePropLoss, r.eme[j][i].EmePropLoss),
            F(EmeTxAnt, r.eme[j][i].EmeTxAnt),
            F(EmeTxPwr, r.eme[j][i].EmeTxPwr),
            F(EmeTxPwrDB, r.eme[j][i].EmeTxPwrDB),
            F(EmeTxCoax, r.eme[j][i].EmeTxCoax),
            F(EmeTxCoaxLen, r.eme[j][i].EmeTxCoaxLen),
            F(EmeTxCoaxLoss, r.eme[j][i].EmeTxCoaxLoss),
            F(EmeTxAntGain, r.eme[j][i].EmeTxAntGain),
            F(EmeTxEirpPwr, r.eme[j][i].EmeTxEirpPwr),
            F(EmeRxAnt, r.eme[j][i].EmeRxAnt),
            F(EmeRxNF, r.eme[j][i].EmeRxNF),
            F(EmeRxNoiseTemp, r.eme[j][i].EmeRxNoiseTemp),
            F(EmeRxCoax, r.eme[j][i].EmeRxCoax),
            F(EmeRxCoaxLen, r.eme[j][i].EmeRxCoaxLen),
            F(EmeRxCoaxLoss, r.eme[j][i].EmeRxCoaxLoss),
            F(EmeRxAntGain, r.eme[j][i].EmeRxAntGain),
            F(EmeRxAntTemp, r.eme[j][i].EmeRxAntTemp),
            F(EmeRxPreAmp, r.eme[j][i].EmeRxPreAmp),
            F(EmeRxBandWidth, r.eme[j][i].EmeRxBandWidth),
            F(EmeRxSysTemp, r.eme[j][i].EmeRxSysTemp),
            F(EmeRxNoisePwr, r.eme[j][i].EmeRxNoisePwr),
            F(EmeRxSigPwr, r.eme[j][i].EmeRxSigPwr),
            F(EmeRxSN, r.eme[j][i].EmeRxSN)},
           Range{0, kEmeCases - 1}}}},
        {nullptr, Range{1, kEmeBands}, {{{F(EmeBand, r.EmeBand[j])}}}},
    };
    return blocks;
}

// Keys of older files, recognised in every file (single fields).
struct LegacyKey {
    Field field;
    bool append;  // joined to the field with one space instead of replacing it
};
// Old keys mapped onto current fields, read as Single lines and never written. The second-name
// line replaces the text and the first-name line appends after a space, so the result depends on
// the second name coming first in the file.
const std::vector<LegacyKey>& legacyKeys() {
    static const std::vector<LegacyKey> keys{
        {F(ZenNoOk, r.ShinseiZenNoOk), false},
        {F(ZenNoKikan, r.ShinseiZenNoKikan), false},
        {F(ZenNoNen, r.ShinseiZenNoNen), false},
        {F(JikoHaruNireNo, r.ShinseiHarunireNo), false},
        {F(JikoCallSign, r.ShinseiCallSign), false},
        {F(JikoAdress, r.ShinseiAdress), false},
        {F(JikoAdress2, r.ShinseiAdress2), false},
        {F(JikoZip, r.ShinseiZip), false},
        {F(JikoTeleNo, r.ShinseiTel), false},
        {F(JikoSecondName, r.ShinseiName), false},
        {F(JikoFirstName, r.ShinseiName), true},
        {F(JikoSecondKana, r.ShinseiNameKana), false},
        {F(JikoFirstKana, r.ShinseiNameKana), true},
    };
    return keys;
}

// ".mnd" files keep ShaDan under this key.
const Field kMndShaDan = F(ShinseiShaDan, r.ShaDan);

#undef F

// ---------------------------------------------------------------------------
// Walking the table over a record.

enum class Form { Single, List, Table };

// Calls visit for every line the writer emits, in file order: the block's comment line, then
// Single fields, or, for each row j, each item's List fields or Table fields. With 3 rows in
// BogoShishin the protection block runs j = 1..3; with 120 rows it stops at 99.
template <typename Visit>  // visit(const Field&, Form, int j, int i)
void walk(const StationRecord& rec, Visit&& visit) {
    for (const Block& b : layout()) {
        // Comment lines are passed as a Field with no accessor; documentLines writes them as they
        // are and findUnrepresentable skips them.
        if (b.comment) visit(Field{b.comment, nullptr}, Form::Single, 0, 0);
        if (!b.j) {
            for (const Item& item : b.items)
                for (const Field& f : item.fields) visit(f, Form::Single, 0, 0);
            continue;
        }
        int last = b.j->last;
        // The sentinel last row means the record decides the count; an empty list gives last = 0,
        // so rows 1..0 write no lines.
        if (last == kProtectionRowsInRecord)
            last = int(std::min<std::size_t>(rec.BogoShishin.size(), kMaxFileProtectionRows));
        for (int j = b.j->first; j <= last; ++j) {
            for (const Item& item : b.items) {
                // hasRow filters whole rows of an item, so JikoExtBand appears only for j 25 and
                // 26.
                if (item.hasRow && !item.hasRow(j)) continue;
                if (!item.i) {
                    for (const Field& f : item.fields) visit(f, Form::List, j, 0);
                    continue;
                }
                for (int i = item.i->first; i <= item.i->last; ++i)
                    for (const Field& f : item.fields) visit(f, Form::Table, j, i);
            }
        }
    }
}

// A value never spans lines: a line break pasted into a text would start a
// line of its own and be read as a key.
QString oneLine(QString text) {
    // Each CR or LF becomes one space, so the text keeps its length.
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n') c = u' ';
    }
    return text;
}

// Texts are flattened to one line, doubles go through realText so that they read back, and integer
// kinds use QString::number's decimal form.
QString valueText(const Ref& ref) {
    return std::visit(
        [](auto* p) -> QString {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, QString>)
                return oneLine(*p);
            else if constexpr (std::is_same_v<T, double>)
                return realText(*p);
            else
                return QString::number(*p);
        },
        ref);
}

// Builds the part before the value. Single pads the key to 24, then adds the colon; List pads the
// key to 18, j right-aligned in 2, then four spaces and the colon; Table uses key 18, j 2, i 3,
// then a space and the colon. Every form puts the colon at index 24 and the value at 25, where
// readLine takes it. For example, JikoMode row 3 slot 1 gives the key, 10 spaces, " 3", "  1", "
// :". Keys longer than 18 characters are not truncated and would not be found by the reader.
QString keyText(const Field& f, Form form, int j, int i) {
    const QString key = QLatin1String(f.key);
    switch (form) {
    case Form::Single: return key.leftJustified(24) + u':';
    case Form::List:
        return key.leftJustified(18) + QString::number(j).rightJustified(2) +
               QLatin1String("    :");
    case Form::Table:
        return key.leftJustified(18) + QString::number(j).rightJustified(2) +
               QString::number(i).rightJustified(3) + QLatin1String(" :");
    }
    return key;
}

// ---------------------------------------------------------------------------
// Reading.

struct KeyEntry {
    Field field;
    Form form = Form::Single;
    // Rows a line's number must fall in; for protection rows the upper bound is
    // kMaxFileProtectionRows rather than the record's count.
    Range j{0, 0};
    // Stays {0,0} for List lines, where readLine fixes i at 0.
    Range i{0, 0};
    bool (*hasRow)(int) = nullptr;
    bool append = false;          // legacy first name / first reading
    bool protectionRows = false;  // the row number sets the list's length
};

// Built once from layout() and legacyKeys(). Each KeyEntry copies the item's form, ranges and
// hasRow, so readLine can check a line's indices without walking the table. Only the key name is
// hashed, so all rows and columns of a field share one entry.
const QHash<QString, KeyEntry>& keyIndex() {
    static const QHash<QString, KeyEntry> index = [] {
        QHash<QString, KeyEntry> h;
        for (const Block& b : layout()) {
            for (const Item& item : b.items) {
                for (const Field& f : item.fields) {
                    KeyEntry e{f};
                    if (b.j) {
                        e.form = item.i ? Form::Table : Form::List;
                        // The protection block is recognised by its sentinel last row.
                        e.protectionRows = b.j->last == kProtectionRowsInRecord;
                        e.j = e.protectionRows ? Range{b.j->first, kMaxFileProtectionRows} : *b.j;
                        if (item.i) e.i = *item.i;
                        e.hasRow = item.hasRow;
                    }
                    // insert replaces an earlier entry with the same key, so each key may appear
                    // only once across the table and the legacy keys.
                    h.insert(QLatin1String(f.key), e);
                }
            }
        }
        for (const LegacyKey& k : legacyKeys()) {
            KeyEntry e{k.field};
            e.append = k.append;
            h.insert(QLatin1String(k.field.key), e);
        }
        return h;
    }();
    return index;
}

// Strips only ASCII spaces from both ends, not tabs or other whitespace.
QStringView trimSpaces(QStringView s) {
    while (!s.isEmpty() && s.front() == u' ') s = s.mid(1);
    while (!s.isEmpty() && s.back() == u' ') s.chop(1);
    return s;
}

// An index column: digits with spaces removed; -1 when it is no number.
int indexAt(QStringView line, qsizetype from, qsizetype count) {
    if (line.size() <= from) return -1;
    int value = 0;
    int digits = 0;
    // Reads at most count characters, fewer at the end of the line: " 7" gives 7, while "  " and
    // "1a" give -1.
    for (QChar c : line.mid(from, std::min(count, line.size() - from))) {
        if (c == u' ') continue;
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c.unicode() - u'0');
        ++digits;
    }
    return digits ? value : -1;
}

bool inRange(int v, Range r) { return v >= r.first && v <= r.last; }

// Stores a value into the field; false when it does not convert.
bool store(const Ref& ref, QStringView value) {
    return std::visit(
        [value](auto* p) -> bool {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, QString>) {
                *p = value.toString();
                return true;
            } else if constexpr (std::is_same_v<T, double>) {
                bool ok = false;
                const double v = trimSpaces(value).toDouble(&ok);
                if (!ok || !std::isfinite(v)) return false;
                *p = v;
                return true;
            } else {
                bool ok = false;
                const qlonglong v = trimSpaces(value).toLongLong(&ok);
                // Integer kinds parse as 64-bit, then are checked against the target type, so a
                // value outside it is refused rather than truncated.
                if (!ok || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                    return false;
                *p = T(v);
                return true;
            }
        },
        ref);
}

QString withoutSpaces(QStringView s) {
    QString out = s.toString();
    out.remove(u' ');
    return out;
}

// The five keys of the band rows, whose .mnd row numbers are shifted on read.
bool isBandKey(QStringView key) {
    return key == u"JikoBand" || key == u"JikoPower" || key == u"JikoMode" ||
           key == u"JikoExtMode" || key == u"JikoExtBand";
}

// What became of a line.
enum class LineRead { Taken, Ignored, NotANumber };

// A value that does not convert is ignored; one that holds something (not
// only blanks) is reported, since what it held is lost.
LineRead stored(const Ref& ref, QStringView value) {
    if (store(ref, value)) return LineRead::Taken;
    // "  " for a number field gives Ignored, while "abc" gives NotANumber.
    return trimSpaces(value).isEmpty() ? LineRead::Ignored : LineRead::NotANumber;
}

// Appends to a text in place: a key repeated many times costs no more than
// the text it builds.
void appendTo(QString& text, QChar separator, QStringView value) {
    text.reserve(text.size() + 1 + value.size());
    text.append(separator).append(value);
}

// Parses one decoded line. An empty line, or one starting with an apostrophe (a comment or section
// line), is skipped. The key is the first 18 characters trimmed, and the value starts at index 25,
// after the colon, with trailing spaces dropped. Unknown keys are ignored except the .mnd ShaDan
// key. Single keys store or append directly; List and Table keys first have their row and column
// checked against the entry.
LineRead readLine(QStringView line, FileKind kind, StationRecord& rec) {
    if (line.isEmpty() || line.front() == u'\'') return LineRead::Ignored;
    const QStringView key = trimSpaces(line.left(18));
    // A line of 25 characters or fewer has an empty value, which clears a text field and is
    // Ignored for a number.
    QStringView value = line.size() > 25 ? line.mid(25) : QStringView();
    while (!value.isEmpty() && value.back() == u' ') value.chop(1);

    const auto& index = keyIndex();
    const auto found = index.constFind(key.toString());
    if (found == index.constEnd()) {
        // The .mnd ShaDan key is kept outside the index, so it is matched here and in isKnownKey.
        if (kind == FileKind::Mnd && key == QLatin1String(kMndShaDan.key))
            return stored(kMndShaDan.at(rec, 0, 0), value);
        return LineRead::Ignored;
    }
    const KeyEntry& e = *found;

    if (e.form == Form::Single) {
        // Both keys reach r.ShaDan; in .mnd files only ShinseiShaDan sets it.
        if (kind == FileKind::Mnd && key == u"JIkoShaDan") return LineRead::Ignored;
        const Ref ref = e.field.at(rec, 0, 0);
        if (!e.append) return stored(ref, value);
        // An empty part adds no space: a trailing space would not survive the
        // next save.
        if (!value.isEmpty()) appendTo(*std::get<QString*>(ref), u' ', value);
        return LineRead::Taken;
    }

    // j comes from the two row columns; i comes from the last two of the three column places
    // keyText writes.
    int j = indexAt(line, 18, 2);
    const int i = e.form == Form::Table ? indexAt(line, 21, 2) : 0;
    // A blank or non-numeric index from indexAt drops the line.
    if (j < 0 || i < 0) return LineRead::Ignored;

    if (kind == FileKind::Mnd) {
        if (isBandKey(key)) {
            // .mnd row 0 lands on row 2; rows pushed past the band range fail the range check
            // below.
            j += 2;  // the old rows began at 1.9MHz
        } else if (key == u"SekkeiHencho") {
            // Several lines a transmitter, joined.
            if (!inRange(j, e.j) || indexAt(line, 21, 2) < 0) return LineRead::Ignored;
            if (trimSpaces(value).isEmpty()) return LineRead::Ignored;
            QString& text = rec.tx[j].SekkeiHencho;
            text += withoutSpaces(value);
            text += QLatin1String("  ");
            return LineRead::Taken;
        } else if (key == u"SekkeiPower" || key == u"SekkeiKosu" || key == u"SekkeiDenatsu") {
            // Six half lines, two to a current line.
            if (!inRange(j, e.j) || !inRange(i, Range{0, 5})) return LineRead::Ignored;
            // Half line i maps to column i / 2: an even i replaces the column with its value
            // stripped of spaces, and the odd one appends after a space. For example, i = 4 "10 W"
            // then i = 5 "50" give column 2 "10W 50".
            QString& text = *std::get<QString*>(e.field.at(rec, j, i / 2));
            if (i % 2 == 0)
                text = withoutSpaces(value);
            else if (text.isEmpty())
                text = value.toString();
            else
                appendTo(text, u' ', value);
            return LineRead::Taken;
        }
    }

    // The accessor is only called with row and column numbers inside the table's ranges.
    if (!inRange(j, e.j) || !inRange(i, e.i)) return LineRead::Ignored;
    if (e.hasRow && !e.hasRow(j)) return LineRead::Ignored;
    if (key == u"JikoMode" && !bandRowHasSlot(j, i))
        return LineRead::Ignored;  // a slot the band does not have stays 0
    // Storing into a scratch row first means a value that does not convert leaves the list's
    // length alone. Otherwise the list is resized to exactly j rows and the cell set, so a later
    // line with a lower row number shortens the list again; rows are written in ascending order.
    if (e.protectionRows) {
        // The protection list takes the row count of the row just read.
        ProtectionRow cell;
        if (!store(&cell[i], value)) return LineRead::Ignored;
        rec.BogoShishin.resize(std::size_t(j));
        rec.BogoShishin[std::size_t(j - 1)][std::size_t(i)] = cell[i];
        return LineRead::Taken;
    }
    return stored(e.field.at(rec, j, i), value);
}

// Lets readBytes skip decoding lines whose keys readLine would never act on.
bool isKnownKey(QStringView key) {
    return keyIndex().contains(key.toString()) || key == QLatin1String(kMndShaDan.key);
}

// Splits the bytes into lines (CR and LF never occur inside a double-byte
// character) and decodes only the lines whose key is known, so that a huge
// file of anything else costs little. Lines read whose bytes the code page
// does not map, and lines whose number does not convert, are listed
// (1-based).
void readBytes(const char* data, qsizetype n, FileKind kind, StationRecord& rec,
               ReadReport& report) {
    constexpr qsizetype kKeyBytes = 36;  // 18 characters of at most two bytes
    qsizetype start = 0;
    int lineNumber = 1;
    // k runs one past the end, so the last line is handled without a trailing break. CR, LF and CR
    // LF each end a line, and empty lines still count toward lineNumber.
    for (qsizetype k = 0; k <= n; ++k) {
        if (k < n && data[k] != '\r' && data[k] != '\n') continue;
        const qsizetype length = k - start;
        // Lines starting with an apostrophe are comment or section lines and are not decoded.
        if (length > 0 && data[start] != '\'') {
            // Only the first 36 bytes are decoded to find the key; the whole line is decoded only
            // when the key is known and the line is longer.
            const QString head = cp932::decode(data + start, std::min(length, kKeyBytes));
            if (isKnownKey(trimSpaces(QStringView(head).left(18)))) {
                QString line = length <= kKeyBytes ? head : cp932::decode(data + start, length);
                // A NUL in a value is no character either (one in the key
                // columns refuses the file, see encodingRefusal).
                line.replace(QChar(0), QChar(cp932::kUndecodable));
                if (line.contains(QChar(cp932::kUndecodable)))
                    report.undecodableLines.push_back(lineNumber);
                // A line can be listed both as undecodable and as unconverted.
                if (readLine(line, kind, rec) == LineRead::NotANumber)
                    report.unconvertedLines.push_back(lineNumber);
            }
        }
        if (k < n && data[k] == '\r' && k + 1 < n && data[k + 1] == '\n') ++k;
        start = k + 1;
        ++lineNumber;
    }
}

}  // namespace

QString realText(double value) {
    // Zero, including -0, and non-finite values are written as 0.
    if (value == 0 || !std::isfinite(value)) return QStringLiteral("0");
    // %.15G drops trailing zeros and switches to exponent form for small or large magnitudes:
    // 144.1 stays 144.1, and 0.000015 becomes 1.5E-05.
    const QString text = QString::asprintf("%.15G", value);
    // Next to the largest double, 15 digits round up past it and would not
    // read back: the exact form then.
    bool ok = false;
    text.toDouble(&ok);
    return ok ? text : QString::asprintf("%.17G", value);
}

// Produces the file's lines through walk. Comment lines are their UTF-8 text, and every other
// field is keyText plus valueText. onlyWhenSet fields are left out when their text is empty or
// "0", so a file read without them saves to the same lines.
QStringList documentLines(const StationRecord& rec) {
    QStringList lines;
    lines.reserve(5200);
    // The accessors hand out pointers into the record; writing only reads them.
    auto& r = const_cast<StationRecord&>(rec);
    walk(rec, [&](const Field& f, Form form, int j, int i) {
        if (!f.at) {
            lines << QString::fromUtf8(f.key);
            return;
        }
        const QString value = valueText(f.at(r, j, i));
        if (f.onlyWhenSet && (value.isEmpty() || value == QLatin1String("0"))) return;
        lines << keyText(f, form, j, i) + value;
    });
    return lines;
}

namespace {}  // namespace

// Walks the same lines as documentLines but checks only text fields. Each hit is named by its key,
// then j for List and Table lines, then i for Table lines, as in "SekkeiHani 3 1".
std::vector<UnrepresentableField> findUnrepresentable(const StationRecord& rec) {
    std::vector<UnrepresentableField> found;
    auto& r = const_cast<StationRecord&>(rec);
    walk(rec, [&](const Field& f, Form form, int j, int i) {
        if (!f.at) return;
        const Ref ref = f.at(r, j, i);
        const auto* text = std::get_if<QString*>(&ref);
        if (!text) return;
        const QStringList chars = cp932::unrepresentable(**text);
        if (chars.isEmpty()) return;
        QString key = QLatin1String(f.key);
        if (form != Form::Single) key += u' ' + QString::number(j);
        if (form == Form::Table) key += u' ' + QString::number(i);
        found.push_back({key, chars});
    });
    return found;
}

// The whole document is built in memory before cp932::writeLines is called.
bool DataSave(const QString& path, const StationRecord& rec, QString* error) {
    return cp932::writeLines(path, documentLines(rec), error);
}

// Only a trailing ".mnd", in any letter case and after trimming whitespace around the path,
// selects the old numbering; every other name reads as Current.
FileKind fileKindOf(const QString& path) {
    return path.trimmed().endsWith(QLatin1String(".mnd"), Qt::CaseInsensitive) ? FileKind::Mnd
                                                                               : FileKind::Current;
}

// Checks for another encoding first, then scans each line's key columns for NUL bytes and names
// the first such line in the message. Only a line's first 25 bytes are checked, so a NUL in a
// value is left for readBytes, which turns it into the undecodable mark.
QString encodingRefusal(const QByteArray& bytes) {
    if (QString other = cp932::otherEncoding(bytes); !other.isEmpty()) return other;
    const QString why = cp932::onlyCp932Note();
    // Text in UTF-16 or UTF-32 without a mark has NULs between the letters
    // of every key.
    const char* d = bytes.constData();
    const qsizetype n = bytes.size();
    int lineNumber = 1;
    bool atKey = true;
    qsizetype column = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const char c = d[k];
        if (c == '\n' || c == '\r') {
            // CR LF counts as one break, as in readBytes, so the line numbers agree.
            if (c == '\r' && k + 1 < n && d[k + 1] == '\n') ++k;
            ++lineNumber;
            atKey = true;
            column = 0;
            continue;
        }
        if (!atKey) continue;
        if (c == '\0')
            return QStringLiteral(
                       "%1 行目のキーに NUL 文字があります（UTF-16 など、シフトJIS"
                       "（CP932）でない文字コードのファイルです）。%2")
                .arg(lineNumber)
                .arg(why);
        // column counts bytes, so bytes 0 to 24 of a line are checked, the last being where the
        // colon sits.
        if (++column >= 25) atKey = false;  // the key columns end at the colon
    }
    return {};
}

ReadReport DataRead(const QString& path, StationRecord& rec) {
    // Plain reads into memory: a file that shrinks while it is read ends the
    // read early instead of faulting as a mapped file would.
    ReadReport report;
    QByteArray bytes;
    // readWholeFile sets the refusal when the file cannot be read; the record is then untouched.
    if (!readWholeFile(path, bytes, &report.refusal)) return report;
    return readDocumentBytes(bytes, fileKindOf(path), rec);
}

ReadReport readDocumentBytes(const QByteArray& bytes, FileKind kind, StationRecord& rec) {
    ReadReport report;
    report.refusal = encodingRefusal(bytes);
    // The record is only written when no refusal was found.
    if (report.refusal.isEmpty()) readBytes(bytes.constData(), bytes.size(), kind, rec, report);
    return report;
}

void readDocumentLines(const QStringList& lines, FileKind kind, StationRecord& rec) {
    // The lines are already decoded, so there is no encoding check and the results of readLine,
    // including NotANumber, are dropped.
    for (const QString& line : lines) readLine(line, kind, rec);
}

QString lineNumbersText(const std::vector<int>& lines) {
    QStringList numbers;
    for (int line : lines) numbers << QString::number(line);
    // abridged splits the numbers into those shown and a summary of the rest.
    const AbridgedList list = abridged(numbers, QStringLiteral("行"));
    QString text = list.shown.join(QStringLiteral(", ")) + QStringLiteral(" 行目");
    // The summary, when there is one, follows the shown numbers after one space.
    if (!list.rest.isEmpty()) text += QLatin1Char(' ') + list.rest;
    return text;
}

}  // namespace harunire
