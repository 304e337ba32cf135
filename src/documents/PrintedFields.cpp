#include "documents/PrintedFields.h"

#include "documents/Catalog.h"

#include <array>
#include <stdexcept>
#include <string>

namespace harunire {

namespace {

using F = Field;
constexpr double kEdge = PageWriter::kPageEdge;  // no rule ends the field: the paper's edge
constexpr double kBlank = kMeasuredEnd;          // the end of a blank in the wording
constexpr double kLaid = 0;  // start (and size) given by the routine's layout table

// A field on documents `first` to `last`, and on one document.
constexpr PrintedField rows(F member, int first, int last, double start, double end, double size,
                            int editorLimit = 0) {
    return {member, first, last, {start, end, size, int(member)}, editorLimit};
}
constexpr PrintedField row(F member, int doc, double start, double end, double size,
                           int editorLimit = 0) {
    return rows(member, doc, doc, start, end, size, editorLimit);
}

// Member, documents, start, end, size (points), editor limit. Each value
// ends at its own column rule or frame, before the bracket, unit or label
// that closes its blank, or at the paper's edge where the form has no rule.
constexpr auto kFields = std::to_array<PrintedField>({
    // New-licence (0) and re-licence (2) applications: the frames end at 84.
    row(F::ShinseiZip, doc::KaiKyoku, 30.5, kBlank, 11.5),
    row(F::ShinseiZip, doc::SaiMen, 30.5, kBlank, 11.5),
    row(F::ShinseiAdress, doc::KaiKyoku, 28, 84, 11.5),
    row(F::ShinseiAdress, doc::SaiMen, 28, 84, 11.5),
    row(F::ShinseiAdress2, doc::KaiKyoku, 28, 84, 11.5),
    row(F::ShinseiAdress2, doc::SaiMen, 28, 84, 11.5),
    rows(F::NameReading, doc::KaiKyoku, doc::SaiMen, 36, 84, 8),
    rows(F::ShinseiNameKana, doc::KaiKyoku, doc::SaiMen, 36, 84, 8),
    rows(F::ClubName, doc::KaiKyoku, doc::SaiMen, 28, 84, 14),
    rows(F::ShinseiName, doc::KaiKyoku, doc::SaiMen, 28, 84, 14),
    row(F::FixedEntry, doc::KaiKyoku, 40, 84, 11.5),
    row(F::FixedEntry, doc::SaiMen, 40, 84, 11.5),
    row(F::ShinseiCallSign, doc::SaiMen, 40, 84, 11.5),
    row(F::ShinseiHarunireNo, doc::SaiMen, 40, 84, 11.5),
    row(F::JikoMenkyoDate, doc::SaiMen, 40, 84, 11.5),
    row(F::JikoKiboMenKikan, doc::KaiKyoku, 40, 84, 11.5),
    row(F::JikoKiboMenKikan, doc::SaiMen, 40, 84, 11.5),
    row(F::ShinseiRmks, doc::KaiKyoku, 40, 84, 11.5),
    row(F::ShinseiRmks, doc::SaiMen, 40, 84, 11.5),
    row(F::ShinseiZenNoNen, doc::KaiKyoku, 52.2, 55.2, 11.5),  // before "年）"
    row(F::ShinseiZenNoNen, doc::SaiMen, 52.2, 55.2, 11.5),
    // Change application (1).
    row(F::ShinseiZip, doc::HenKou, 26.5, kBlank, 11.5),
    row(F::ShinseiAdress, doc::HenKou, 24, 84, 11.5),
    row(F::ShinseiAdress2, doc::HenKou, 24, 84, 11.5),
    row(F::FixedEntry, doc::HenKou, 31.5, 84, 11.5),
    row(F::ShinseiCallSign, doc::HenKou, 31.5, 84, 11.5),
    row(F::ShinseiHarunireNo, doc::HenKou, 31.5, 84, 11.5),
    row(F::ShinseiRmks, doc::HenKou, 31.5, 84, 11.5),
    // Reissue application (3): the applicant's dotted rules end at 85, the
    // call sign's and number's writing lines at 34 and 75.
    row(F::ShinseiZip, doc::SaiKoufu, 62, kBlank, 11.5),
    row(F::ShinseiAdress, doc::SaiKoufu, 50, 85, 11.5),
    row(F::ShinseiAdress2, doc::SaiKoufu, 50, 85, 11.5),
    row(F::ClubName, doc::SaiKoufu, 50, 85, 11.5),
    row(F::ShinseiName, doc::SaiKoufu, 50, 85, 14),
    row(F::ShinseiTel, doc::SaiKoufu, 56, 85, 11.5),
    row(F::ShinseiCallSign, doc::SaiKoufu, 10, 34, 14),
    row(F::ShinseiHarunireNo, doc::SaiKoufu, 46, 75, 14),
    // Abolition notices (6, 7): the frames end at 84; the code, postal code
    // and relationship before their brackets, the notifier's name before
    // "印", the deceased's name in the underlined blank.
    row(F::ShinseiZip, doc::HaiShi, 26.5, kBlank, 11),
    row(F::ShinseiDairiZip, doc::HaiShiShibo, 26.5, kBlank, 11),
    row(F::ShinseiDairiCode, doc::HaiShiShibo, 52, kBlank, 11),
    row(F::ShinseiAdress, doc::HaiShi, 24, 84, 11),
    row(F::ShinseiDairiAdd, doc::HaiShiShibo, 24, 84, 11),
    row(F::ShinseiAdress2, doc::HaiShi, 24, 84, 11),
    row(F::ShinseiDairiAdd2, doc::HaiShiShibo, 24, 84, 11),
    row(F::ShinseiNameKana, doc::HaiShi, 30.5, 84, 9),
    row(F::NameReading, doc::HaiShi, 30.5, 84, 9),
    row(F::ShinseiDairiKana, doc::HaiShiShibo, 30.5, 84, 9),
    row(F::ClubName, doc::HaiShi, 30.5, 84, 11.5),
    row(F::ShinseiName, doc::HaiShi, 30.5, 84, 11.5),
    row(F::ShinseiDairiName, doc::HaiShiShibo, 30.5, 61, 11.5),
    row(F::ShinseiDairiZoku, doc::HaiShiShibo, 70, kBlank, 11.5),
    rows(F::FixedEntry, doc::HaiShi, doc::HaiShiShibo, 35.5, 84, 11.5),
    rows(F::ShinseiCallSign, doc::HaiShi, doc::HaiShiShibo, 35.5, 84, 11.5),
    rows(F::ShinseiHarunireNo, doc::HaiShi, doc::HaiShiShibo, 35.5, 84, 11.5),
    rows(F::ShinseiHaiShiDate, doc::HaiShi, doc::HaiShiShibo, 35.5, 84, 11.5),
    row(F::ShinseiTel, doc::HaiShi, 35.5, 84, 11.5),
    row(F::ShinseiName, doc::HaiShiShibo, 50, kBlank, 11.5),
    row(F::ShinseiDairiTel, doc::HaiShiShibo, 25, 84, 11.5),
    // English certificate requests (4, 5): no rules right of the
    // applicant's block, the licence table's middle rule (50) and its
    // frame (76).
    row(F::ShinseiZip, doc::EngJumen, 40, kEdge, 11),
    row(F::ShinseiAdress, doc::EngJumen, 40, kEdge, 11),
    row(F::ShinseiNameKana, doc::EngJumen, 40, kEdge, 11),
    row(F::ShinseiName, doc::EngJumen, 40, kEdge, 11),
    row(F::ShinseiTel, doc::EngJumen, 40, kEdge, 11),
    row(F::FixedEntry, doc::EngJumen, 37, kEdge, 11.5),  // "１　通"
    row(F::ShinseiJjMokuteki, doc::EngJumen, 37, kEdge, 11.5),
    row(F::ShinseiJjKikan, doc::EngJumen, 37, kEdge, 11.5),
    row(F::ShinseiJjTokoDate, doc::EngJumen, 55, kBlank, 11.5),
    row(F::ShinseiPassPortNo, doc::EngJumen, 37, kEdge, 11.5),
    row(F::ShinseiLisence, doc::EngJumen, 22, 50, 11.5),
    row(F::ShinseiLisenceNo, doc::EngJumen, 22, 50, 11.5),
    row(F::ShinseiLisenceDate, doc::EngJumen, 22, 50, 11.5),
    row(F::ShinseiPassKana, doc::EngJumen, 22, 50, 11.5),
    row(F::ShinseiPassName, doc::EngJumen, 22, 50, 11.5),
    row(F::ShinseiPassBirth, doc::EngJumen, 22, 50, 11.5),
    row(F::ShinseiPassEng, doc::EngJumen, 52, 76, 11.5),
    row(F::ShinseiCallSign, doc::EngLisence, kLaid, kEdge, 11),  // in the sentence
    row(F::ShinseiZip, doc::EngLisence, 50, kEdge, 11),
    row(F::ShinseiAdress, doc::EngLisence, 44, kEdge, 11),
    row(F::ShinseiAdress2, doc::EngLisence, 44, kEdge, 11),
    row(F::ClubName, doc::EngLisence, 44, kEdge, 12),
    row(F::ShinseiName, doc::EngLisence, 44, kEdge, 14),
    row(F::ShinseiKkMokuteki, doc::EngLisence, 4, kEdge, 11.5),
    row(F::ShinseiKkSendCty, doc::EngLisence, 4, kEdge, 11.5),
    row(F::ShinseiKkTokoDate, doc::EngLisence, 4, kEdge, 11.5),
    // Station matters sheet (8): the frame ends at 77; the band name at the
    // band column's rule (28), the free class before the power column (70),
    // the power before its unit "Ｗ" (75).
    row(F::ShinseiHarunireNo, doc::JikouSho, 30.5, 77, 10),
    row(F::ShinseiZip, doc::JikouSho, 32.5, kBlank, 10),
    row(F::ShinseiAdress, doc::JikouSho, 30.5, 77, 10),
    row(F::ShinseiAdress2, doc::JikouSho, 32.5, 77, 10),
    row(F::ShinseiTel, doc::JikouSho, 36.5, 77, 10),
    row(F::JikoKokuSeki, doc::JikouSho, 35, 77, 10),
    row(F::NameReading, doc::JikouSho, 36, 77, 7),
    row(F::ShinseiNameKana, doc::JikouSho, 36, 77, 7),
    row(F::ClubName, doc::JikouSho, 30.5, 77, 10),  // with the representative's name
    row(F::ShinseiName, doc::JikouSho, 30.5, 77, 12),
    row(F::JikoRakuYoteiBi1, doc::JikouSho, 40, 77, 10),
    row(F::JikoRakuYoteiBi2, doc::JikouSho, 46, kBlank, 10),
    row(F::JikoRakuYoteiBi3, doc::JikouSho, 46, kBlank, 10),
    row(F::JikoLicenseNo, doc::JikouSho, 30.5, 77, 10),
    row(F::ShinseiCallSign, doc::JikouSho, 30.5, 77, 10),
    row(F::JikoRadioAdr, doc::JikouSho, 30.5, 77, 10),
    row(F::JikoRadioAdr2, doc::JikouSho, 32.5, 77, 10),
    row(F::JikoRmk1, doc::JikouSho, 16, 77, 9),
    row(F::JikoRmk2, doc::JikouSho, 16, 77, 9),
    row(F::JikoExtBand, doc::JikouSho, 17, 28, 10),
    row(F::JikoExtMode, doc::JikouSho, kLaid, 70, 10),
    row(F::JikoPower, doc::JikouSho, 70, 75, 10),

    // Construction design sheets (9 to 12): the values end at the frame
    // (77), the tubes before the voltage column (58), the transmitter
    // number at its column's rule (9).
    rows(F::SekkeiTxNo, doc::SekkeiSho1, doc::SekkeiSho3, 6.2, 9, 11.5, 4),
    row(F::SekkeiTxNo, doc::SekkeiSho4, 6, 9, 11.5, 4),
    row(F::SekkeiGiteki, doc::SekkeiSho1, 33, 77, 11.5, 22),
    rows(F::SekkeiGiteki, doc::SekkeiSho2, doc::SekkeiSho4, 32.5, 77, 11.5, 22),
    rows(F::SekkeiHani, doc::SekkeiSho1, doc::SekkeiSho4, 33, 77, 7, 69),
    row(F::SekkeiHencho, doc::SekkeiSho1, 33, 77, 9, 58),
    rows(F::SekkeiHencho, doc::SekkeiSho2, doc::SekkeiSho4, 32.5, 77, 9, 58),
    rows(F::SekkeiKosu, doc::SekkeiSho1, doc::SekkeiSho4, 33, 58, 9, 32),
    rows(F::SekkeiDenatsu, doc::SekkeiSho1, doc::SekkeiSho4, 59, 77, 9, 22),
    rows(F::SekkeiPower, doc::SekkeiSho1, doc::SekkeiSho4, 33, 77, 9, 49),
    row(F::SekkeiAntType, doc::SekkeiSho1, 29, 77, 10, 54),
    rows(F::SekkeiAntType, doc::SekkeiSho2, doc::SekkeiSho4, 29, 77, 9, 54),

    // Attached-device sheets (13 to 16): each value at its column's rule,
    // the remark at the frame.
    rows(F::TssFuzokuName, doc::FuzokuSouchi, doc::FuzokuSouchi4, 1, 14, 10, 14),
    rows(F::TssFuzokuKikaku, doc::FuzokuSouchi, doc::FuzokuSouchi4, 16, 47, 10, 45),
    rows(F::TssFuzokuData, doc::FuzokuSouchi, doc::FuzokuSouchi4, 49, 75, 10, 28),
    rows(F::TssFuzokuTrx, doc::FuzokuSouchi, doc::FuzokuSouchi4, 78.5, 84, 10, 5),
    rows(F::ShogenRmk, doc::FuzokuSouchi, doc::FuzokuSouchi4, 11, 84, 11),

    // Completion (17) and test-transmission (18) notices: the licensee's
    // writing lines end at 84, the test's lines at 76; the values in the
    // sentence at their blanks; the test date before "年", "月", "日".
    row(F::ShinseiPreMenDate, doc::Rakusei, 2, kBlank, 11.5),
    row(F::ShinseiPreMenNo, doc::Rakusei, 25, kBlank, 11.5),
    row(F::ShinseiCallSign, doc::Rakusei, 0, kBlank, 11.5),
    row(F::ShinseiRakuseiDate, doc::Rakusei, 40, kBlank, 11.5),
    rows(F::ShinseiZip, doc::Rakusei, doc::ShikenDenpa, kLaid, kEdge, 11),
    row(F::ShinseiAdress, doc::Rakusei, 42, 84, 12),
    row(F::ShinseiAdress2, doc::Rakusei, 44, 84, 12),
    row(F::ClubName, doc::Rakusei, 42, 84, 12),
    row(F::ShinseiName, doc::Rakusei, 42, 84, 12),
    row(F::ShinseiPreMenDate, doc::ShikenDenpa, kLaid, kEdge, 12),
    row(F::ShinseiPreMenNo, doc::ShikenDenpa, kLaid, kEdge, 12),
    row(F::ShinseiCallSign, doc::ShikenDenpa, kLaid, kEdge, 12),
    row(F::ShinseiAdress, doc::ShikenDenpa, 42, 84, 12),
    row(F::ShinseiAdress2, doc::ShikenDenpa, 46, 84, 12),
    row(F::ClubName, doc::ShikenDenpa, 42, 84, 12),
    row(F::ShinseiName, doc::ShikenDenpa, 42, 84, 12),
    row(F::ShinseiTestMode, doc::ShikenDenpa, 32, 76, 12),
    row(F::ShinseiTestBand, doc::ShikenDenpa, 32, 76, 12),
    row(F::ShinseiTestPower, doc::ShikenDenpa, 32, 76, 12),
    row(F::ShinseiTestTxDate, doc::ShikenDenpa, kLaid, kBlank, 12),

    // Consent forms (19, 20): the dotted rules end at 66; the co-user's
    // call sign and number in the sentence.
    rows(F::JikoRadioAdr, doc::DouiSho, doc::KyoYoSho, 22, 66, 12),
    rows(F::JikoRadioAdr2, doc::DouiSho, doc::KyoYoSho, 24, 66, 12),
    rows(F::ShinseiAdress, doc::DouiSho, doc::KyoYoSho, 22, 66, 12),
    rows(F::ShinseiAdress2, doc::DouiSho, doc::KyoYoSho, 24, 66, 12),
    row(F::ClubName, doc::DouiSho, 22, 66, 12),
    row(F::ShinseiName, doc::DouiSho, 22, 66, 14),
    row(F::ShinseiCallSign, doc::KyoYoSho, 22, 66, 14),
    row(F::ClubName, doc::KyoYoSho, 29, 66, 12),  // beside the label "氏　　名"
    row(F::ShinseiName, doc::KyoYoSho, 22, 66, 16),
    row(F::ShinseiKyoYuCall, doc::KyoYoSho, kLaid, kEdge, 12),
    row(F::ShinseiKyoYuMenKyo, doc::KyoYoSho, kLaid, kEdge, 12),
    row(F::ShinseiKyoYuAdd1, doc::KyoYoSho, 27, 66, 12),
    row(F::ShinseiKyoYuAdd2, doc::KyoYoSho, 29, 66, 12),
    row(F::ShinseiKyoYuYaku, doc::KyoYoSho, 27, 66, 14),
    row(F::ShinseiKyoYuName, doc::KyoYoSho, 27, 66, 16),

    // JARD opening request (21): the name at the club column's rule (67),
    // the address at the telephone block's rule (80), the block's values,
    // the club's name and the reference lines at the frame (125); the
    // table's values at the rules of their columns (37, 55.5, 80).
    row(F::NinName, doc::KaikyokuNintei, 18, 67, 12),
    row(F::NinClub, doc::KaikyokuNintei, 82, 125, 12),
    row(F::NinAdd1, doc::KaikyokuNintei, 18, 80, 11),
    row(F::NinAdd2, doc::KaikyokuNintei, 18, 80, 11),
    row(F::NinTel, doc::KaikyokuNintei, 93, 125, 11),
    row(F::NinFax, doc::KaikyokuNintei, 93, 125, 11),
    row(F::NinMail, doc::KaikyokuNintei, 93.5, 125, 11),
    row(F::NinKyoyuName, doc::KaikyokuNintei, 45, 125, 9),
    row(F::NinOldTX, doc::KaikyokuNintei, 91, 125, 9),
    row(F::NinSanko, doc::KaikyokuNintei, 23, 125, 9),
    row(F::TssTrxName, doc::KaikyokuNintei, 18, 37, 10, 20),
    row(F::TssNinteiNo, doc::KaikyokuNintei, 39, 55.5, 10, 26),
    row(F::TssFukaSochi, doc::KaikyokuNintei, 57.5, 80, 10, 26),
    row(F::SafetyMeasure, doc::KaikyokuNintei, 72, kBlank, 8),
    // JARD change request (22): the club column's rule at 67.75, the
    // telephone block's at 81, the frame at 126; the shared equipment
    // before the right-hand column (96.5); the columns' rules at 40, 58.5
    // and 81, the transmitter number in its parentheses.
    row(F::NinName, doc::HenkoNintei, 18, 67.75, 12),
    row(F::NinClub, doc::HenkoNintei, 83, 126, 12),
    row(F::NinAdd1, doc::HenkoNintei, 18, 81, 11),
    row(F::NinAdd2, doc::HenkoNintei, 18, 81, 11),
    row(F::NinTel, doc::HenkoNintei, 99, 126, 11),
    row(F::NinFax, doc::HenkoNintei, 99, 126, 11),
    row(F::NinMail, doc::HenkoNintei, 99.5, 126, 11),
    row(F::NinKyoyuName, doc::HenkoNintei, 45, 96.5, 9),
    row(F::NinSanko, doc::HenkoNintei, 23, 126, 9),
    row(F::TssTxNo, doc::HenkoNintei, 7.5, kBlank, 9),
    row(F::TssTrxName, doc::HenkoNintei, 26, 40, 10, 15),
    row(F::TssNinteiNo, doc::HenkoNintei, 42, 58.5, 10, 26),
    row(F::TssFukaSochi, doc::HenkoNintei, 60.5, 81, 10, 26),
    row(F::SafetyMeasure, doc::HenkoNintei, 73.5, kBlank, 8),
    // TSS requests (25, 26): the club column's rule at 63, the telephone
    // block's at 77.5, the frame at 127; the columns' rules at 48.5 and
    // 77.5 (opening), 56 and 77.5 (change); the call sign before the name's
    // label (35).
    row(F::NinName, doc::KaikyokuNintei2, 18, 63, 12),
    row(F::NinName, doc::HenkoNintei2, 36, 63, 12),
    row(F::NinCallSign, doc::HenkoNintei2, 18, 35, 12),
    rows(F::NinClub, doc::KaikyokuNintei2, doc::HenkoNintei2, 80, 127, 12),
    rows(F::NinAdd1, doc::KaikyokuNintei2, doc::HenkoNintei2, 18, 77.5, 12),
    rows(F::NinAdd2, doc::KaikyokuNintei2, doc::HenkoNintei2, 18, 77.5, 12),
    rows(F::NinTel, doc::KaikyokuNintei2, doc::HenkoNintei2, 96, 127, 11),
    rows(F::NinFax, doc::KaikyokuNintei2, doc::HenkoNintei2, 96, 127, 11),
    rows(F::NinMail, doc::KaikyokuNintei2, doc::HenkoNintei2, 96, 127, 11),
    rows(F::NinKyoyuName, doc::KaikyokuNintei2, doc::HenkoNintei2, 7.5, 127, 11),
    rows(F::NinSanko, doc::KaikyokuNintei2, doc::HenkoNintei2, 7.5, 127, 11),
    row(F::TssTrxName, doc::KaikyokuNintei2, 18, 48.5, 11, 32),
    row(F::TssTrxName, doc::HenkoNintei2, 30, 56, 11, 27),
    row(F::TssFukaSochi, doc::KaikyokuNintei2, 50.5, 77.5, 11, 28),
    row(F::TssFukaSochi, doc::HenkoNintei2, 58, 77.5, 11, 20),
    // The postal-code cells of the four requests: each character in its cell.
    rows(F::NinZip, doc::KaikyokuNintei, doc::HenkoNintei, kLaid, kLaid, 11),
    rows(F::NinZip, doc::KaikyokuNintei2, doc::HenkoNintei2, kLaid, kLaid, 11),

    // Spurious confirmation request (23), in its own column unit: the name
    // and reading at the name box's rule (31.5), the address at the
    // telephone block's rule (72), the block's values at the frame (125);
    // the units at their columns' rules (11.5, 31.5, 53.5, 72, 95).
    row(F::NinName, doc::SpuriousNintei, 16, 31.5, 12),
    row(F::NinKanaName, doc::SpuriousNintei, 18, 31.5, 8),
    row(F::NinAdd1, doc::SpuriousNintei, 16, 72, 11),
    row(F::NinAdd2, doc::SpuriousNintei, 16, 72, 11),
    row(F::NinZip, doc::SpuriousNintei, kLaid, kLaid, 11),
    row(F::NinTel, doc::SpuriousNintei, 96, 125, 11),
    row(F::NinFax, doc::SpuriousNintei, 96, 125, 11),
    row(F::NinMail, doc::SpuriousNintei, 96.5, 125, 11),
    row(F::NinClub, doc::SpuriousNintei, 76, 125, 11),
    row(F::NinHaruNireNo, doc::SpuriousNintei, 16, 53.5, 11),
    row(F::NinCallSign, doc::SpuriousNintei, 76, 125, 11),
    row(F::SprShubetu, doc::SpuriousNintei, 5.25, 11.5, 10),
    row(F::SprShubetuTwoDigits, doc::SpuriousNintei, 5, 11.5, 9),
    row(F::SprTxName, doc::SpuriousNintei, 13, 31.5, 10),
    row(F::SprGitekiNo, doc::SpuriousNintei, 33, 53.5, 10),
    row(F::SprTxSerialNo, doc::SpuriousNintei, 55, 72, 10),
    row(F::SprFukaName, doc::SpuriousNintei, 77, 95, 10),
    row(F::SprTokurei, doc::SpuriousNintei, 18, 92.5, 11),    // the closing bracket
    row(F::SprHoshoGaku, doc::SpuriousNintei, 115, 123, 11),  // before "円"
    row(F::SprHoshoRmks, doc::SpuriousNintei, 13, 125, 11),
    // Spurious confirmation notice (24): the bureau before "殿", the units
    // at their columns' rules, the voltage and power before their units.
    row(F::Destination, doc::SpuriousTodoke, 1, 33, 11),
    row(F::NinClub, doc::SpuriousTodoke, 94, 125, 11),  // above the label "免許人名"
    row(F::NinName, doc::SpuriousTodoke, 102, 125, 11),
    row(F::NinHaruNireNo, doc::SpuriousTodoke, 18, 59, 11),
    row(F::NinCallSign, doc::SpuriousTodoke, 95, 125, 11),
    row(F::SprShubetu, doc::SpuriousTodoke, 5.75, 12.5, 9),
    row(F::SprShubetuTwoDigits, doc::SpuriousTodoke, 5.5, 12.5, 9),
    row(F::SprGitekiNo, doc::SpuriousTodoke, 14, 32.5, 11),
    row(F::SprFreqMode, doc::SpuriousTodoke, 33, 59, 7.5),
    row(F::SprHencho, doc::SpuriousTodoke, 59.5, 78.5, 7.5),
    row(F::SprKosu, doc::SpuriousTodoke, 79, 93, 7.5),
    row(F::SprDenatsu, doc::SpuriousTodoke, 93.5, 101, 7.5),  // "V"
    row(F::SprPower, doc::SpuriousTodoke, 103, 111, 7.5),     // "W"
    row(F::SprRmks, doc::SpuriousTodoke, 113, 125, 7.5),

    // Transmitter block diagrams (28 to 32): the box lines at the box's
    // right side, the remarks at the paper's edge.
    rows(F::KeitozuTxName, doc::TxKeitozu, doc::TxKeitozu5, 12.5, 34, 8, 28),
    rows(F::KeitozuXVName, doc::TxKeitozu, doc::TxKeitozu5, 43.5, 65, 8, 28),
    rows(F::KeitozuAmpName, doc::TxKeitozu, doc::TxKeitozu5, 97.5, 119, 8, 28),
    rows(F::KeitoXvRmk, doc::TxKeitozu, doc::TxKeitozu4, 40.5, kEdge, 8, 40),
    rows(F::KeitoAmpRmk, doc::TxKeitozu, doc::TxKeitozu5, 93.5, kEdge, 8, 40),

    // Protection (33) and EME (35) cover sheets: no rules right of them.
    row(F::ShinseiCallSign, doc::BogoHyoshi, 108, kEdge, 12),
    row(F::ClubName, doc::BogoHyoshi, 108, kEdge, 12),
    row(F::ShinseiName, doc::BogoHyoshi, 108, kEdge, 12),
    row(F::BogoHyoshiText, doc::BogoHyoshi, 10, kEdge, 12),
    row(F::ShinseiCallSign, doc::EmeHyoshi, 108, kEdge, 12),
    row(F::ClubName, doc::EmeHyoshi, 108, kEdge, 12),
    row(F::ShinseiName, doc::EmeHyoshi, 108, kEdge, 12),
    row(F::EmeReason, doc::EmeHyoshi, 15, kEdge, 12),
    // The calculation tables (34, 36 to 42): each cell between its
    // column's rules, as the routine's column layout gives them.
    row(F::BogoShishin, doc::BogoShiShin, kLaid, kLaid, kLaid),
    // The protection drawing (49): the station at the top right, the names
    // before the drawing's right side (128), a club's from just after the
    // label "氏　　名"; the rows' texts inside their charts' frames.
    row(F::ShinseiCallSign, doc::BogoZu, 110, kEdge, 11),
    row(F::ClubName, doc::BogoZu, 100, 128, 11),  // with its representative where they fit
    row(F::ShinseiName, doc::BogoZu, 110, 128, 11),
    row(F::BogoShishin, doc::BogoZu, kLaid, kLaid, kLaid),
    rows(F::EmeCalculation, doc::EmeCalc, doc::EmeCalc + doc::EmeBands - 1, kLaid, kLaid, kLaid),

    // Envelopes (43 to 48): the addressee's lines at the paper's edge, the
    // sender's at the right side of its box; where each line starts and its
    // size are the envelope's layout.
    row(F::Destination, doc::FutoSotu_A4, kLaid, kEdge, kLaid),
    rows(F::Destination, doc::FutoSotu, doc::FutoTss, kLaid, kEdge, kLaid),
    rows(F::ShinseiZip, doc::FutoSotu_A4, doc::FutoHenshin, kLaid, kLaid, kLaid),
    rows(F::ShinseiAdress, doc::FutoSotu_A4, doc::FutoHenshin, kLaid, kLaid, kLaid),
    rows(F::ShinseiAdress2, doc::FutoSotu_A4, doc::FutoHenshin, kLaid, kLaid, kLaid),
    rows(F::ClubName, doc::FutoSotu_A4, doc::FutoHenshin, kLaid, kLaid, kLaid),
    rows(F::ShinseiName, doc::FutoSotu_A4, doc::FutoHenshin, kLaid, kLaid, kLaid),
    rows(F::Category, doc::FutoSotu_A4, doc::FutoHenshin, kLaid, kEdge, 16),
});

// Where each field's value is entered, in the order of Field.
struct Source {
    Field member;
    FieldSource source;
};
constexpr Editor kApp = Editor::Application, kMatters = Editor::Matters, kDesign = Editor::Design,
                 kCert = Editor::Certification;
constexpr int kApplicant = 0, kFees = 2, kAbolition = 3, kEnglish = 4;  // application tabs
constexpr int kMattersPage = 0, kBandsPage = 1;
constexpr int kCertApplicant = 0, kCertRows = 1, kSpurious = 2, kDevices = 3;
constexpr auto kSources = std::to_array<Source>({
    {F::ApplicationDate, {"申請年月日", Editor::MainWindow, 0}},
    {F::ShinseiZip, {"郵便番号", kApp, kApplicant}},
    {F::ShinseiAdress, {"住所", kApp, kApplicant}},
    {F::ShinseiAdress2, {"住所（２行目）", kApp, kApplicant}},
    {F::ClubName, {"社団名", kApp, kApplicant}},
    {F::NameReading, {"社団名フリカナ、フリガナ", kApp, kApplicant}},
    {F::ShinseiName, {"氏名又は代表者氏名", kApp, kApplicant}},
    {F::ShinseiNameKana, {"フリガナ", kApp, kApplicant}},
    {F::ShinseiTel, {"電話番号", kApp, kApplicant}},
    {F::ShinseiHarunireNo, {"免許の番号", kApp, kApplicant}},
    {F::ShinseiCallSign, {"識別信号", kApp, kApplicant}},
    {F::JikoMenkyoDate, {"免許の年月日", kApp, kApplicant}},
    {F::JikoKiboMenKikan, {"希望する免許の有効期間", kApp, kApplicant}},
    {F::ShinseiRmks, {"申請書　備考", kApp, kApplicant}},
    {F::ShinseiZenNoNen, {"電波利用料の前納に係る期間（年）", kApp, kFees}},
    {F::ShinseiPreMenNo, {"予備免許/変更許可の番号", kApp, kFees}},
    {F::ShinseiPreMenDate, {"予備免許変更許可日", kApp, kFees}},
    {F::ShinseiRakuseiDate, {"無線局設備の落成日", kApp, kFees}},
    {F::ShinseiTestTxDate, {"試験電波発射届日", kApp, kFees}},
    {F::ShinseiTestMode, {"試験電波発射電波型式", kApp, kFees}},
    {F::ShinseiTestBand, {"試験電波発射周波数帯", kApp, kFees}},
    {F::ShinseiTestPower, {"試験電波発射電力", kApp, kFees}},
    {F::ShinseiKyoYuCall, {"設備共用　コールサイン", kApp, kFees}},
    {F::ShinseiKyoYuMenKyo, {"設備共用　無線局免許番号", kApp, kFees}},
    {F::ShinseiKyoYuAdd1, {"設備共用　住所", kApp, kFees}},
    {F::ShinseiKyoYuAdd2, {"設備共用　住所（２行目）", kApp, kFees}},
    {F::ShinseiKyoYuYaku, {"設備共用　役職", kApp, kFees}},
    {F::ShinseiKyoYuName, {"設備共用　氏名", kApp, kFees}},
    {F::ShinseiHaiShiDate, {"廃止年月日", kApp, kAbolition}},
    {F::ShinseiDairiName, {"届出者　氏名", kApp, kAbolition}},
    {F::ShinseiDairiKana, {"届出者　フリガナ", kApp, kAbolition}},
    {F::ShinseiDairiZoku, {"届出者　続柄", kApp, kAbolition}},
    {F::ShinseiDairiZip, {"届出者　郵便番号", kApp, kAbolition}},
    {F::ShinseiDairiAdd, {"届出者　住所1", kApp, kAbolition}},
    {F::ShinseiDairiAdd2, {"届出者　住所2", kApp, kAbolition}},
    {F::ShinseiDairiTel, {"届出者　電話番号", kApp, kAbolition}},
    {F::ShinseiDairiCode, {"都道府県-市区町村コード", kApp, kAbolition}},
    {F::ShinseiLisence, {"資格", kApp, kEnglish}},
    {F::ShinseiLisenceNo, {"免許証の番号", kApp, kEnglish}},
    {F::ShinseiLisenceDate, {"免許証取得日", kApp, kEnglish}},
    {F::ShinseiPassName, {"旅券　氏名", kApp, kEnglish}},
    {F::ShinseiPassKana, {"旅券　フリガナ", kApp, kEnglish}},
    {F::ShinseiPassEng, {"旅券　ローマ字", kApp, kEnglish}},
    {F::ShinseiPassBirth, {"生年月日", kApp, kEnglish}},
    {F::ShinseiPassPortNo, {"旅券番号", kApp, kEnglish}},
    {F::ShinseiJjMokuteki, {"無線従事者英文証明　使用目的", kApp, kEnglish}},
    {F::ShinseiJjKikan, {"予定使用期間", kApp, kEnglish}},
    {F::ShinseiJjTokoDate, {"渡航予定日", kApp, kEnglish}},
    {F::ShinseiKkMokuteki, {"無線局英文証明　使用する目的", kApp, kEnglish}},
    {F::ShinseiKkSendCty, {"証明書の提出先", kApp, kEnglish}},
    {F::ShinseiKkTokoDate, {"運用予定地及び運用予定期間", kApp, kEnglish}},
    {F::JikoKokuSeki, {"国籍", kMatters, kMattersPage}},
    {F::JikoRakuYoteiBi1, {"工事落成の予定期日　日付指定", kMatters, kMattersPage}},
    {F::JikoRakuYoteiBi2, {"工事落成の予定期日　月目", kMatters, kMattersPage}},
    {F::JikoRakuYoteiBi3, {"工事落成の予定期日　日目", kMatters, kMattersPage}},
    {F::JikoLicenseNo, {"無線従事者免許証の番号", kMatters, kMattersPage}},
    {F::JikoRadioAdr, {"無線設備の設置場所", kMatters, kMattersPage}},
    {F::JikoRadioAdr2, {"無線設備の設置場所（２行目）", kMatters, kMattersPage}},
    {F::JikoRmk1, {"備考（１行目）", kMatters, kMattersPage}},
    {F::JikoRmk2, {"備考（２行目）", kMatters, kMattersPage}},
    {F::JikoPower, {"空中線電力", kMatters, kBandsPage}},
    {F::JikoExtMode, {"電波の型式（その他）", kMatters, kBandsPage}},
    {F::JikoExtBand, {"周波数帯（その他）", kMatters, kBandsPage}},
    {F::SekkeiTxNo, {"送信機番号", kDesign, 0}},
    {F::SekkeiGiteki, {"技適証明番号", kDesign, 0}},
    {F::SekkeiHani, {"発射可能な電波の型式、周波数の範囲", kDesign, 0}},
    {F::SekkeiHencho, {"変調方式コード", kDesign, 0}},
    {F::SekkeiKosu, {"名称個数", kDesign, 0}},
    {F::SekkeiDenatsu, {"電圧", kDesign, 0}},
    {F::SekkeiPower, {"定格出力", kDesign, 0}},
    {F::SekkeiAntType, {"送信空中線の型式", kDesign, 0}},
    {F::NinName, {"氏名", kCert, kCertApplicant}},
    {F::NinClub, {"社団名", kCert, kCertApplicant}},
    {F::NinKanaName, {"ふりがな", kCert, kCertApplicant}},
    {F::NinAdd1, {"住所", kCert, kCertApplicant}},
    {F::NinAdd2, {"住所（２行目）", kCert, kCertApplicant}},
    {F::NinZip, {"郵便番号", kCert, kCertApplicant}},
    {F::NinTel, {"TEL", kCert, kCertApplicant}},
    {F::NinFax, {"FAX", kCert, kCertApplicant}},
    {F::NinMail, {"メールアドレス", kCert, kCertApplicant}},
    {F::NinCallSign, {"呼出符号", kCert, kCertApplicant}},
    {F::NinHaruNireNo, {"免許番号", kCert, kCertApplicant}},
    {F::NinKyoyuName, {"設備供用", kCert, kCertApplicant}},
    {F::NinOldTX, {"2年以内に保証を受けた送信機", kCert, kCertApplicant}},
    {F::NinSanko, {"その他参考となる事項", kCert, kCertApplicant}},
    {F::TssTxNo, {"送信機番号", kCert, kCertRows}},
    {F::TssTrxName, {"送信機の名称等", kCert, kCertRows}},
    {F::TssNinteiNo, {"技適番号又は　JARL登録番号", kCert, kCertRows}},
    {F::TssFukaSochi, {"接続するブースタ　の名称等", kCert, kCertRows}},
    {F::SprShubetu, {"装置の種別", kCert, kSpurious}},
    {F::SprShubetuTwoDigits, {"装置の種別", kCert, kSpurious}},
    {F::SprTxName, {"送信機の名称等", kCert, kSpurious}},
    {F::SprGitekiNo, {"技適証明番号", kCert, kSpurious}},
    {F::SprTxSerialNo, {"製造番号", kCert, kSpurious}},
    {F::SprFukaName, {"付加装置などの名称、有無", kCert, kSpurious}},
    {F::SprFreqMode, {"発射可能な電波の型式、周波数の範囲", kCert, kSpurious}},
    {F::SprHencho, {"変調方式", kCert, kSpurious}},
    {F::SprKosu, {"名称個数", kCert, kSpurious}},
    {F::SprDenatsu, {"電圧", kCert, kSpurious}},
    {F::SprPower, {"定格出力", kCert, kSpurious}},
    {F::SprRmks, {"備考", kCert, kSpurious}},
    {F::SprTokurei, {"特例適用", kCert, kSpurious}},
    {F::SprHoshoGaku, {"保証料の額", kCert, kSpurious}},
    {F::SprHoshoRmks, {"参考事項", kCert, kSpurious}},
    {F::TssFuzokuName, {"装置の名称", kCert, kDevices}},
    {F::TssFuzokuKikaku, {"諸元の項目", kCert, kDevices}},
    {F::TssFuzokuData, {"諸元の内容", kCert, kDevices}},
    {F::TssFuzokuTrx, {"組合わせて使用する送信機番号", kCert, kDevices}},
    {F::ShogenRmk, {"備考", kCert, kDevices}},
    {F::KeitozuTxName, {"送信機の名称", Editor::Diagram, 0}},
    {F::KeitozuXVName, {"トランスバーターの名称", Editor::Diagram, 0}},
    {F::KeitozuAmpName, {"リニアアンプの名称", Editor::Diagram, 0}},
    {F::KeitoXvRmk, {"トランスバーターの備考", Editor::Diagram, 0}},
    {F::KeitoAmpRmk, {"リニアアンプの備考", Editor::Diagram, 0}},
    {F::BogoHyoshiText, {"算出条件", Editor::Protection, 0}},
    {F::EmeReason, {"通信理由", Editor::Eme, 0}},
    {F::BogoShishin, {"計算書", Editor::Protection, 1}},
    {F::EmeCalculation, {"設計書", Editor::Eme, 1}},
    {F::FixedEntry, {"定型の記入", Editor::None, 0}},
    {F::SafetyMeasure, {"安全及び保安施設の内容", Editor::None, 0}},
    {F::Destination, {"宛先（申請先データファイル）", Editor::None, 0}},
    {F::Category, {"在中", Editor::PrintDialog, 0}},
});
static_assert(kSources.size() == std::size_t(Field::Count));

constexpr bool sourcesInOrder() {
    for (std::size_t i = 0; i < kSources.size(); ++i)
        if (kSources[i].member != Field(i)) return false;
    return true;
}
static_assert(sourcesInOrder(), "one source per field, in the order of Field");

}  // namespace

static_assert(int(Field::ApplicationDate) == kApplicationDateTag);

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

FieldBox fieldBox(Field member, int document) { return printedField(member, document).box; }

const FieldSource& fieldSource(Field member) { return kSources[std::size_t(member)].source; }

}  // namespace harunire
