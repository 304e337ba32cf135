/*
 * Draws the construction design sheets and the attached-device sheets, each as one of four pages
 * cut from the station record's transmitter, design-page and device arrays. Each public entry
 * point passes a fixed page index, which picks the page's layout, its document number (the first
 * document of the series plus the index) and the slice of the record printed on it. A page is
 * drawn frame first, then check squares and labels, then values, after keepEmptyValues so that
 * empty fields are still recorded. Rows repeat in bands of kBlockRows or kDeviceRows, and every
 * value row is an offset from the start of its band.
 */
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "documents/PrintedFields.h"
#include "station-data/AppState.h"
#include "station-data/TextWidth.h"

#include <array>
#include <vector>

namespace harunire {

namespace {

// Construction design sheets: four pages of three transmitters each, and
// one design page per sheet.

constexpr double kBlockRows = 18;

// Per-page differences among the design sheets; kDesignSheets is indexed by the sheet number.
struct DesignSheetLayout {
    const char* label;
    bool narrowTxNo;  // transmitter number half-width and trimmed
};

// Indexed by sheetNo 0 to 3; only the fourth entry prints the transmitter number half-width and
// trimmed.
constexpr std::array<DesignSheetLayout, kDesignPages> kDesignSheets{{
    {"２枚目", false},
    {"３枚目", false},
    {"４枚目", false},
    {"５枚目", true},
}};

// The change-kind squares: kinds 1 to 4 ("取替", "増設", "撤去", "変更").
double kindSquareX(int kind) { return 32.5 + 10.0 * (kind - 1); }

// The per-block pieces step by kBlockRows, so block 1's voltage divider runs from row 30 to 34 and
// its dotted line lies at row 31.
void drawDesignFrame(PageWriter& w) {
    w.dividedPen(3);
    w.box(1, 1, 77, 63);
    w.rule(5, 1, 5, 63);
    w.rule(9, 1, 9, 55);
    w.rule(32, 1, 32, 55);
    w.rule(28, 55, 28, 63);
    for (int b = 0; b < kTxPerDesignPage; ++b)
        w.rule(58, 12 + kBlockRows * b, 58, 16 + kBlockRows * b);
    // These rows repeat at 18-row steps for the three blocks (3, 21 and 39; 5, 23 and 41; up to
    // 16, 34 and 52).
    for (double y : {3, 5, 10, 12, 16, 21, 23, 28, 30, 34, 39, 41, 46, 48, 52}) w.rule(9, y, 77, y);
    // Rows 19 and 37 separate the blocks; rows 55 to 61 split the four page-level rows below them.
    for (double y : {19, 37, 55, 57, 59, 61}) w.rule(5, y, 77, y);
    // Dotted in the preview only: the pen stays at 3/d (solid on paper).
    for (int b = 0; b < kTxPerDesignPage; ++b)
        w.dottedAtPen(32, 13 + kBlockRows * b, 77, 13 + kBlockRows * b);
}

// Returns the squares in block order, four per transmitter, then the four page-level squares. A
// kind square is ticked only when ShinseiShurui is 1 and the transmitter's SekkeiShubetu equals
// that kind: block 2 with kind 3 ticks the square at column 52.5, row 37.7. A kind outside 1 to 4
// ticks none.
std::vector<CheckSquare> designSquares(const StationRecord& r, int sheetNo) {
    std::vector<CheckSquare> q;
    const bool change = r.ShinseiShurui == 1;
    for (int b = 0; b < kTxPerDesignPage; ++b) {
        // The transmitter index is the page's offset kTxPerDesignPage × sheetNo plus the block.
        const int kind = r.tx[kTxPerDesignPage * sheetNo + b].SekkeiShubetu;
        for (int k = 1; k <= 4; ++k)
            q.push_back({kindSquareX(k), kBlockRows * b + 1.7, change && kind == k});
    }
    // The yes and no squares of the frequency meter each read their own flag.
    const DesignPage& page = r.designPages[sheetNo];
    q.push_back({28.5, 57.7, isSet(page.SekkeiChFreY)});
    q.push_back({52.5, 57.7, isSet(page.SekkeiChFreN)});
    q.push_back({28.5, 59.7, isSet(page.SekkeiKeitozu)});
    q.push_back({28.5, 61.7, true});  // the conditions of Chapter 3 are always met
    return q;
}

// Block labels move with the block offset Y; the page label comes from the layout and the rest are
// placed once per page.
void drawDesignLabels(PageWriter& w, const DesignSheetLayout& layout) {
    w.size(10);
    for (int b = 0; b < kTxPerDesignPage; ++b) {
        const double Y = kBlockRows * b;
        const char* kinds[] = {"取替", "増設", "撤去", "変更"};
        for (int k = 1; k <= 4; ++k)
            w.label(kindSquareX(k) + 2, Y + 1.6, QString::fromUtf8(kinds[k - 1]));
        w.label(9.5, Y + 1.6, QStringLiteral("変更の種別"));
        w.label(9.5, Y + 3.6, QStringLiteral("適合表示無線設備の番号"));
        w.label(9.5, Y + 6.6, QStringLiteral("発射可能な電波の形式及び周"));
        w.label(9.5, Y + 7.6, QStringLiteral("波数の範囲"));
        w.label(9.5, Y + 10.6, QStringLiteral("変調方式コード"));
        w.label(32.5, Y + 12.1, QStringLiteral("名称個数"));
        w.label(58.5, Y + 12.1, QStringLiteral("電圧"));
        // The middle block's label sits one row lower than in the others.
        w.label(9.5, b == 1 ? 32.6 : Y + 13.6, QStringLiteral("終段管"));
        w.label(9.5, Y + 17.1, QStringLiteral("定格出力(Ｗ)"));
        w.label(6.2, Y + 7.6, QStringLiteral("第"));
        w.label(6.2, Y + 10.6, QStringLiteral("送"));
        w.label(6.2, Y + 11.6, QStringLiteral("信"));
        w.label(6.2, Y + 12.6, QStringLiteral("機"));
    }
    w.label(0, 0, QString::fromUtf8(layout.label));
    w.label(2.2, 27.6, QStringLiteral("16"));
    // The sheet title runs down column 2.2, one character per row from 29.6 to 33.6.
    const char* title[] = {"工", "事", "設", "計", "書"};
    for (int i = 0; i < 5; ++i) w.label(2.2, 29.6 + i, QString::fromUtf8(title[i]));
    w.label(5.5, 55.6, QStringLiteral("送信空中線の形式"));
    w.label(5.5, 57.6, QStringLiteral("周波数測定装置の有無"));
    w.label(5.5, 59.6, QStringLiteral("添付図面"));
    w.label(5.5, 61.6, QStringLiteral("その他の工事設計"));
    w.label(30, 57.6, QStringLiteral("有（誤差0.025％以内）"));
    w.label(54, 57.6, QStringLiteral("無"));
    w.label(30, 59.6, QStringLiteral("送信機系統図"));
    w.label(30, 61.6, QStringLiteral("電波法第３章に規定する条件に合致する。"));
}

// n is the transmitter's index across all sheets, which ofItem uses to pick that transmitter's
// item of each field; Y only places it in its block.
void drawTransmitter(PageWriter& w, int document, const DesignSheetLayout& layout,
                     const TxDesign& tx, int n, double Y) {
    const auto field = [document, n](Field member) {
        return ofItem(fieldBox(member, document), n);
    };
    // The sheet prints "第" and "送信機" around the number.
    const QString number = transmitterNumber(tx.SekkeiTxNo);
    w.value(field(Field::SekkeiTxNo), Y + 9, layout.narrowTxNo ? toHalfWidth(number) : number);
    w.value(field(Field::SekkeiGiteki), Y + 3.6, tx.SekkeiGiteki);
    w.value(field(Field::SekkeiHencho), Y + 10.6, tx.SekkeiHencho);
    for (int i = 0; i < 6; ++i)
        w.value(field(Field::SekkeiHani), Y + 5.4 + 0.7 * i, tx.SekkeiHani[i]);
    // Each power line sits 3 rows below its count line, so the first is at Y + 16.2.
    const double lineY[] = {13.2, 14.1, 15};
    for (int i = 0; i < 3; ++i) {
        w.value(field(Field::SekkeiKosu), Y + lineY[i], tx.SekkeiKosu[i]);
        w.value(field(Field::SekkeiDenatsu), Y + lineY[i], tx.SekkeiDenatsu[i]);
        w.value(field(Field::SekkeiPower), Y + lineY[i] + 3, tx.SekkeiPower[i]);
    }
}

void designSheet(PageWriter& w, const StationRecord& r, int sheetNo) {
    const DesignSheetLayout& layout = kDesignSheets[sheetNo];
    // Every field of the sheet is recorded, empty ones too.
    w.keepEmptyValues();

    drawDesignFrame(w);
    drawCheckSquares(w, designSquares(r, sheetNo));
    drawDesignLabels(w, layout);
    // Relies on the four sheets' document numbers following on from SekkeiSho1.
    const int document = doc::SekkeiSho1 + sheetNo;
    for (int b = 0; b < kTxPerDesignPage; ++b)
        drawTransmitter(w, document, layout, r.tx[kTxPerDesignPage * sheetNo + b],
                        kTxPerDesignPage * sheetNo + b, kBlockRows * b);
    // The antenna type, one per page, is filed under the item of the page's first transmitter:
    // with three transmitters a page, sheet 1 uses item 3.
    w.value(ofItem(fieldBox(Field::SekkeiAntType, document), kTxPerDesignPage * sheetNo), 55.6,
            r.designPages[sheetNo].SekkeiAntType);
}

// Attached-device sheets: four pages of five devices, eight lines each.

constexpr double kDeviceRows = 8;

// The page labels.
constexpr std::array<const char*, kShogenPages> kDeviceSheets{"１ページ", "２ページ", "３ページ",
                                                              "４ページ"};

// Printed beside kDeviceNotesRight line by line; both hold eleven lines, the count the label loop
// uses.
const char* const kDeviceNotesLeft[] = {
    "１　方式",
    "２　通信速度(電信、データ通信装置に限る。)",
    "３　周波数偏移幅",
    "４　最高画像周波数又は最高映像周波数(画像又は映像を",
    "　　伝送する装置に限る。)",
    "５　副搬送波の最大周波数偏移(副搬送波を用いる装置に",
    "　　限る。)",
    "６　副搬送波の最大周波数偏移(副搬送波周波数変調方式",
    "　　又は副搬送波周波数偏位方式の装置に限る。)",
    "７　副搬送波の移送偏位量(副搬送波位相偏位方式の装置",
    "　　に限る。)",
};

const char* const kDeviceNotesRight[] = {
    "８　音声信号を副搬送波により画像信号と同時に送出す",
    "　　る方式のテレビジョンの場合は",
    "　　(1)　音声信号副搬送波周波数",
    "　　(2)　音声信号の最高周波数",
    "　　(3)　副搬送波の最大周波数偏移",
    "９　符号の構成",
    "10　装置出力の最高周波数(可聴周波数の副搬送波を変調",
    "　　した信号で主搬送波を変調する方式の装置に限る。)",
    "11　その他、付属装置出力の占有周波数帯幅を算定するた",
    "　　めに必要な事項(主搬送波の変調の特性を含む。)、電",
    "　　波型式等",
};

// Device bands of eight rows start at row 3; solid rules close each band and dotted lines split
// it.
void drawDeviceFrame(PageWriter& w) {
    w.dividedPen(6);
    w.box(0, 1, 84, 53);
    w.rule(14, 1, 14, 43);
    w.rule(75, 1, 75, 43);
    w.rule(47, 3, 47, 43);
    for (double y : {3, 11, 19, 27, 35, 43, 45}) w.rule(0, y, 84, y);
    // The eight lines of each device band, dotted.
    w.pen(1);
    // Row 11 gives (11 − 3) % 8 = 0 and is skipped, leaving rows 4 to 10 dotted in the first band:
    // seven dotted lines make its eight lines.
    for (int y = 4; y <= 42; ++y)
        if ((y - 3) % int(kDeviceRows) != 0) w.dottedAtPen(14, y, 75, y);
}

void drawDeviceLabels(PageWriter& w, int pageNo) {
    w.size(10);
    w.bold(true);
    w.label(0, 0, QStringLiteral("附属装置の諸元内容等"));
    w.bold(false);
    w.label(76, 0, QString::fromUtf8(kDeviceSheets[pageNo]));

    w.dividedPen(3);
    w.label(2, 1.3, QStringLiteral("装置の名称"));
    w.label(2, 2.1, QStringLiteral(" 又は種類"));
    w.label(35, 1.6, QStringLiteral("方　式　・　規　格　等"));
    w.size(8);
    w.label(75.5, 1.2, QStringLiteral("組合わせて"));
    w.label(75.5, 1.7, QStringLiteral("使用する"));
    w.label(75.5, 2.2, QStringLiteral("送信機番号"));

    // Line i of both columns sits at 45.2 + 0.7i, the last at 52.2, inside the frame ending at row
    // 53.
    for (int i = 0; i < 11; ++i) {
        const double y = 45.2 + 0.7 * i;
        w.label(1, y, QString::fromUtf8(kDeviceNotesLeft[i]));
        w.label(43, y, QString::fromUtf8(kDeviceNotesRight[i]));
    }
    w.size(12);
    w.bold(true);
    w.label(2, 43.5, QStringLiteral("備　考"));
    w.bold(false);
}

// The page holds kDevicesPerSheet devices from index kDevicesPerSheet × pageNo, each in its own
// band D rows down.
void deviceSheet(PageWriter& w, const StationRecord& r, int pageNo) {
    // Every field of the sheet is recorded, empty ones too.
    w.keepEmptyValues();
    drawDeviceFrame(w);
    drawDeviceLabels(w, pageNo);

    const int document = doc::FuzokuSouchi + pageNo;
    const auto field = [document](Field member) { return fieldBox(member, document); };
    for (int d = 0; d < kDevicesPerSheet; ++d) {
        const AttachedDevice& dev = r.devices[kDevicesPerSheet * pageNo + d];
        const double D = kDeviceRows * d;
        // The name prints in red when TssFuzokuAddChg is set, otherwise in input ink.
        w.value(field(Field::TssFuzokuName), 4.25 + D, dev.TssFuzokuName,
                isSet(dev.TssFuzokuAddChg) ? Ink::Red : Ink::Input);
        for (int j = 0; j < kDeviceLines; ++j) {
            // Line j of device d sits at row 3.2 + j + 8d; device 1's first line is at 11.2, just
            // under its band's rule at 11.
            const double y = 3.2 + j + D;
            w.value(field(Field::TssFuzokuKikaku), y, dev.TssFuzokuKikaku[j]);
            w.value(field(Field::TssFuzokuData), y, dev.TssFuzokuData[j]);
            w.value(field(Field::TssFuzokuTrx), y, dev.TssFuzokuTrx[j]);
        }
    }
    // One remarks entry per page, beside the 備考 label at row 43.5.
    w.value(field(Field::ShogenRmk), 43.5, r.ShogenRmk[pageNo]);
}

}  // namespace

// Each entry point fixes the page index, 0 to 3, for its sheet.
void SekkeiSho1(PageWriter& w, const DocumentInput& in) { designSheet(w, in.st.record, 0); }
void SekkeiSho2(PageWriter& w, const DocumentInput& in) { designSheet(w, in.st.record, 1); }
void SekkeiSho3(PageWriter& w, const DocumentInput& in) { designSheet(w, in.st.record, 2); }
void SekkeiSho4(PageWriter& w, const DocumentInput& in) { designSheet(w, in.st.record, 3); }
void FuzokuSouchi(PageWriter& w, const DocumentInput& in) { deviceSheet(w, in.st.record, 0); }
void FuzokuSouchi2(PageWriter& w, const DocumentInput& in) { deviceSheet(w, in.st.record, 1); }
void FuzokuSouchi3(PageWriter& w, const DocumentInput& in) { deviceSheet(w, in.st.record, 2); }
void FuzokuSouchi4(PageWriter& w, const DocumentInput& in) { deviceSheet(w, in.st.record, 3); }

}  // namespace harunire
