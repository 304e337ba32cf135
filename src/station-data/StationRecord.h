#pragma once
// The station record: everything entered about one amateur station. Every
// member bears the key it has in the document file; indexed groups are
// small structs held in std::array with the file's index ranges.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace harunire {

using Int = std::int16_t;   // codes and list indices
using Flag = std::int16_t;  // check box value; exactly 1 counts as set
using Long = std::int32_t;

inline bool isSet(Flag f) { return f == 1; }

constexpr int kBandRows = 28;
constexpr int kBandSlots = 5;
constexpr int kTransmitters = 12;
constexpr int kDesignPages = 4;
// Transmitters 3k to 3k + 2 share design page k.
constexpr int kTxPerDesignPage = kTransmitters / kDesignPages;
constexpr int kTssRows = 10;
constexpr int kSpuriousRows = 10;
constexpr int kAttachedDevices = 20;
constexpr int kDeviceLines = 8;
constexpr int kShogenPages = 4;
// The attached devices' particulars print five devices a sheet, with one
// remark (ShogenRmk) each.
constexpr int kDevicesPerSheet = kAttachedDevices / kShogenPages;
constexpr int kProtectionColumns = 21;
constexpr int kMaxProtectionRows = 13;  // what the calculator keeps
constexpr int kDiagrams = 4;
constexpr int kEmeRows = 7;
constexpr int kEmeCases = 3;
constexpr int kEmeBands = 6;  // EmeBand 1..6

// Which emission-class slots band row j has, as the band table says (slot 0
// everywhere, slot 1 in rows 0-19, slot 2 in rows 0-5 and 9-19, slots 3 and
// 4 in rows 11-19).
bool bandRowHasSlot(int row, int slot);
// Number of slots of a row; the last one is the "other classes" slot.
int bandRowSlotCount(int row);

struct BandRow {
    Flag JikoBand = 0;
    QString JikoPower;
    std::array<Flag, kBandSlots> JikoMode{};
    QString JikoExtBand;  // rows 25 and 26 only
    QString JikoExtMode;  // full-width text
    friend bool operator==(const BandRow&, const BandRow&) = default;
};

struct TxDesign {
    QString SekkeiTxNo;
    Int SekkeiShubetu = 0;
    QString SekkeiGiteki;
    std::array<QString, 6> SekkeiHani;
    QString SekkeiHencho;
    std::array<QString, 3> SekkeiPower;
    std::array<QString, 3> SekkeiKosu;
    std::array<QString, 3> SekkeiDenatsu;
    friend bool operator==(const TxDesign&, const TxDesign&) = default;
};

// A transmitter entry that holds anything (number, conformity number,
// modulation, emission lines or powers).
bool txInUse(const TxDesign& t);

// A transmitter number (送信機番号) without the words the forms print around
// it: 「第1」, 「1送信機」 or 「第１送信機」, typed so or stored so by an older
// file, is 「1」 or 「１」, trimmed of blanks; the digits stay as entered.
QString transmitterNumber(const QString& entered);

struct DesignPage {
    QString SekkeiAntType;
    Flag SekkeiChFreY = 0;
    Flag SekkeiChFreN = 0;
    Flag SekkeiKeitozu = 0;
    friend bool operator==(const DesignPage&, const DesignPage&) = default;
};

struct TssRow {
    QString TssTxNo;
    Int TssShubetu = 0;
    QString TssTrxName;
    QString TssNinteiNo;
    QString TssFukaSochi;
    Flag TssFuzokuSochi = 0;
    Flag TssHosho = 0;
    friend bool operator==(const TssRow&, const TssRow&) = default;
};

struct SpuriousRow {
    QString SprShubetu;
    QString SprTxName;
    QString SprGitekiNo;
    QString SprTxSerialNo;
    QString SprFukaName;
    Flag SprFuzoku = 0;
    Flag SprHoshoYes = 0;
    std::array<QString, 3> SprFreqMode;
    std::array<QString, 3> SprHencho;
    std::array<QString, 3> SprKosu;
    std::array<QString, 3> SprDenatsu;
    std::array<QString, 3> SprPower;
    std::array<QString, 3> SprRmks;
    friend bool operator==(const SpuriousRow&, const SpuriousRow&) = default;
};

struct AttachedDevice {
    QString TssFuzokuName;
    Flag TssFuzokuAddChg = 0;
    std::array<QString, kDeviceLines> TssFuzokuKikaku;
    std::array<QString, kDeviceLines> TssFuzokuData;
    std::array<QString, kDeviceLines> TssFuzokuTrx;
    friend bool operator==(const AttachedDevice&, const AttachedDevice&) = default;
};

// One finished result row of the protection calculator: the 21 columns of
// its grid, as texts, indexed by ProtectionColumn.
using ProtectionRow = std::array<QString, kProtectionColumns>;

// The columns of a protection result row, in the order of the calculator's
// grid and of the file (BogoShishin j 0 to 20).
struct ProtectionColumn {
    enum : int {
        Band,               // frequency [MHz]
        Emission,           // emission class
        Cable,              // feeder cable
        CableLength,        // [m]
        FeederLossDb,       // [dB]
        FeederLossRatio,    // [真数]
        Power,              // transmitter output [W]
        AntennaInputPower,  // [W]
        PowerRatio,         // average power ratio
        AveragePower,       // [W]
        Antenna,            // antenna type
        GainDb,             // [dBi]
        GainRatio,          // [真数]
        DepressionDb,       // depression attenuation [dB]
        DepressionRatio,    // [真数]
        Height,             // antenna height [m]
        Distance,           // ground distance to the point [m]
        SlantDistance,      // antenna to the point [m]
        FieldStrength,      // computed [V/m]
        Limit,              // guideline value [V/m]
        Verdict,            // within or above the guideline
        Count
    };
};
static_assert(ProtectionColumn::Count == kProtectionColumns);

struct DiagramRecord {
    Int KeitozuTx = 0;
    Int KeitozuMic = 0;
    Int KeitozuKey = 0;
    Int KeitozuFuzoku = 0;
    Int KeitozuAmp1 = 0;
    Int KeitozuAmp2 = 0;
    Int KeitozuXV = 0;
    QString KeitozuTxName1, KeitozuTxName2, KeitozuTxName3;
    QString KeitozuAmp1Name1, KeitozuAmp1Name2, KeitozuAmp1Name3;
    QString KeitozuAmp2Name1, KeitozuAmp2Name2, KeitozuAmp2Name3;
    QString KeitozuXVName1, KeitozuXVName2, KeitozuXVName3;
    QString KeitoAmp1Rmk, KeitoAmp2Rmk, KeitoXvRmk;
    friend bool operator==(const DiagramRecord&, const DiagramRecord&) = default;
};

// One reception case of one EME band row.
struct EmeCase {
    double EmeFreq = 0;
    double EmeHacho = 0;
    double EmePropLoss = 0;
    QString EmeTxAnt;
    Long EmeTxPwr = 0;
    double EmeTxPwrDB = 0;
    QString EmeTxCoax;
    Int EmeTxCoaxLen = 0;
    double EmeTxCoaxLoss = 0;
    double EmeTxAntGain = 0;
    double EmeTxEirpPwr = 0;
    QString EmeRxAnt;
    double EmeRxNF = 0;
    double EmeRxNoiseTemp = 0;
    QString EmeRxCoax;
    Int EmeRxCoaxLen = 0;
    double EmeRxCoaxLoss = 0;
    double EmeRxAntGain = 0;
    double EmeRxAntTemp = 0;
    Flag EmeRxPreAmp = 0;
    Int EmeRxBandWidth = 0;
    double EmeRxSysTemp = 0;
    double EmeRxNoisePwr = 0;
    double EmeRxSigPwr = 0;
    double EmeRxSN = 0;
    friend bool operator==(const EmeCase&, const EmeCase&) = default;
};

using EmeRow = std::array<EmeCase, kEmeCases>;

struct StationRecord {
    // 1. Application
    Int ShinseiShurui = 0;
    Int ShinseiHenkouNo = 0;
    Int ShaDan = 0;
    QString ClubName, ClubKana;
    Int ShinseiArea = 0;
    Flag ShinseiDayPrint = 0;
    QString ShinseiZip, ShinseiAdress, ShinseiAdress2, ShinseiName, ShinseiNameKana, ShinseiTel,
        ShinseiRmks, ShinseiCallSign, ShinseiHarunireNo, ShinseiPreMenNo;
    QString ShinseiPreMenDate, ShinseiRakuseiDate, ShinseiTestTxDate;  // date texts
    QString ShinseiTestMode, ShinseiTestBand, ShinseiTestPower;
    QString ShinseiKyoYuCall, ShinseiKyoYuMenKyo, ShinseiKyoYuAdd1, ShinseiKyoYuAdd2,
        ShinseiKyoYuYaku, ShinseiKyoYuName;
    Int ShinseiSaiKofuRiyu = 0;
    QString ShinseiHaiShiDate;  // date text
    QString ShinseiDairiKana, ShinseiDairiName, ShinseiDairiZoku, ShinseiDairiTel, ShinseiDairiZip,
        ShinseiDairiCode, ShinseiDairiAdd, ShinseiDairiAdd2;
    Flag ShinseiDenpaShobun = 0;
    QString ShinseiLisence, ShinseiLisenceNo, ShinseiLisenceDate;
    QString ShinseiPassName, ShinseiPassKana, ShinseiPassEng, ShinseiPassBirth, ShinseiPassPortNo;
    QString ShinseiJjMokuteki, ShinseiJjKikan1, ShinseiJjKikan2, ShinseiJjTokoDate;
    QString ShinseiKkMokuteki, ShinseiKkSendCty, ShinseiKkTokoDate;
    Int ShinseiZenNoOk = 0;
    Int ShinseiZenNoKikan = 0;
    QString ShinseiZenNoNen;

    // 2. Station matters
    Int JikoCallChange = 0;
    QString JikoMenkyoDate;  // date text
    QString JikoKiboMenKikan;
    Flag JikoIdouOk = 0, JikoIdouNo = 0;
    QString JikoLicenseNo, JikoKokuSeki, JikoRadioAdr, JikoRadioAdr2;
    Flag JikoHenkou3 = 0, JikoHenkou5 = 0, JikoHenkou8 = 0, JikoHenkou11 = 0, JikoHenkou12 = 0,
         JikoHenkou13 = 0, JikoHenkou16 = 0;
    Flag JikoRakuYotei1 = 0, JikoRakuYotei2 = 0, JikoRakuYotei3 = 0;
    QString JikoRakuYoteiBi1, JikoRakuYoteiBi2, JikoRakuYoteiBi3;
    QString JikoRmk1, JikoRmk2;
    Flag JikoRmk1Red = 0;
    Flag JikoRmk2Red = 1;
    // The operator class the user confirmed (1 to 4); 0: not confirmed.
    // Written only when set, so that older files resave unchanged.
    Int JikoShikaku = 0;

    // 3. Band rows
    std::array<BandRow, kBandRows> bands;

    // 4. Construction design
    std::array<TxDesign, kTransmitters> tx;
    std::array<DesignPage, kDesignPages> designPages;

    // 5. Certification request
    QString NinCallSign, NinHaruNireNo, NinAdd1, NinAdd2, NinTel, NinFax, NinZip, NinName,
        NinKanaName, NinClub, NinMail, NinKyoyuName, NinSanko;
    Flag NinBashoCh = 0, NinIdoCh = 0;
    QString NinOldTX;
    Flag NinHoan = 0, NinStiker = 0, SendJARD = 0, Hvolt = 0;
    std::array<TssRow, kTssRows> tss;
    std::array<SpuriousRow, kSpuriousRows> spurious;
    QString SprTokurei;
    Flag SprTokureiYes = 0;
    QString SprHoshoGaku, SprHoshoRmks;

    // 6. Attached devices; ShogenRmk[k] is the remark of sheet page k (5 devices a page)
    std::array<AttachedDevice, kAttachedDevices> devices;
    std::array<QString, kShogenPages> ShogenRmk;

    // 7. Radio-wave protection
    std::array<Flag, 8> BogoHyoshiFlags{};   // BogoHyoshi1 .. BogoHyoshi8
    std::array<QString, 5> BogoHyoshiTexts;  // BogoHyoshi9 .. BogoHyoshi13
    Flag BogoCoaxRoss = 0;
    Int BogoGnd2LebelH = 2;
    // The reflection factor of the calculation: 0 full reflection (K = 4),
    // 1 the ground's reflection (K = 2.56 from 76 MHz). Written only when
    // set, so that older files resave unchanged.
    Int BogoHansha = 0;
    std::vector<ProtectionRow> BogoShishin;  // row j (1..N) is BogoShishin[j - 1]

    // 8. Transmitter block diagrams
    std::array<DiagramRecord, kDiagrams> diagrams;
    std::array<Int, 4> KeitoFukuTx{};
    std::array<Int, 4> KeitoFukuAmp{};
    std::array<Int, 4> FuzokuTx{};

    // 9. Moon bounce
    std::array<EmeRow, kEmeRows> eme;
    std::array<Flag, kEmeBands + 1> EmeBand{};  // elements 1..6; 0 unused

    // Record fields only: DataClear of the program state also resets the
    // application date and reloads the destinations.
    void clear() { *this = StationRecord(); }

    friend bool operator==(const StationRecord&, const StationRecord&) = default;
};

}  // namespace harunire
