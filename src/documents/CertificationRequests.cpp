// The requests for the guarantee of an amateur station's equipment: to JARD
// for an opening (KaikyokuNintei) and a change (HenkoNintei), to TSS for
// the same two (KaikyokuNintei2, HenkoNintei2). Each pair is one routine
// walking a table of what the change form does differently from the
// opening form. Frames and labels are black; values and ticks in the input
// colour. Positions are in the column unit c and the row unit r of the
// routine's set-up row.

#include "calc/Protection.h"
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "documents/PrintedFields.h"
#include "documents/RequestPieces.h"
#include "station-data/AppState.h"
#include "station-data/TextWidth.h"

#include <array>

namespace harunire {

namespace {

// Change kinds of a transmitter row: 1 取替, 2 増設, 3 変更 (0 no change).
bool isChangeKind(int kind) { return kind >= 1 && kind <= 3; }

// Row labels with one entry per index below kTssRows. The opening JARD form prints the first
// f.rows of them (10), and both TSS forms print all of them.
const char* const kRowNumbers[kTssRows] = {"第１送信機", "第２送信機", "第３送信機", "第４送信機",
                                           "第５送信機", "第６送信機", "第７送信機", "第８送信機",
                                           "第９送信機", "第10送信機"};

// ---- JARD -----------------------------------------------------------

const char* const kJardTopLabels[] = {"出　願　の　日", "電　話　番　号", "Ｆ    Ａ    Ｘ",
                                      "メールアドレス"};

// The three undertakings, drawn at x 3.5 on the rows listed in undertakingRows, at the 9 pt size
// set just before.
const char* const kJardUndertakings[] = {
    "(1)  無線設備を電波法第３章に定める技術基準に適合するよう維持します。",
    "(2)  協会から送付される調査報告書を免許後速やかに提出します。",
    "(3)  協会が行う保証業務に係る調査（実地調査を含む。）及び指導の通知等があった場合には、全面的に協力します。"};

// One set of three choices that is repeated under each of the three safety items. The draw loop
// takes entry i % 3, so option rows 0, 3 and 6 read as the first choice, rows 1, 4 and 7 as the
// second, and rows 2, 5 and 8 as the third. The second entry, with its last character dropped,
// also fixes where the written measure ends.
const char* const kJardSafetyOptions[] = {"該当しない",
                                          "施設済み（内容　　　　　　　　　　　　　）",
                                          "免許までに施設（内容　　　　　　　　　　）"};

// The four sticker note lines, drawn at stickerNoteX on the four stickerNoteRows of the layout.
const char* const kJardStickerNote[] = {"（保証シールを希望される場合はチェック",
                                        "してください。料金は台数に関係なく300",
                                        "円となります。保証料と合算してお支払い", "ください。"};

// The twelve payment lines. The draw loop runs a fixed count of 12, so this array and
// kJardPaymentRows must both keep exactly twelve entries.
const char* const kJardPayment[] = {"・専用の払込用紙で払い込まれたときは、",
                                    "　受付証明書（払込用紙右端）を貼付し",
                                    "　て下さい。",
                                    "・郵便局等に備え付けの払込用紙で払い",
                                    "　込まれたときは、受領証の原本を貼付",
                                    "　して下さい。",
                                    "　※必ず控え（コピー）を取り、免許状",
                                    "　　が到着するまで、お手元に残すこと",
                                    "　　をお勧めします。",
                                    "・インターネットを使用して払い込まれ",
                                    "　たときは、確認画面のハードコピーを",
                                    "　添付してください。"};
// The steps between rows are 2r, except 45.5→49.5 and 59.5→63.5. Those two larger steps leave one
// empty line between the three paragraphs of kJardPayment (3, 6 and 3 lines).
const double kJardPaymentRows[] = {41.5, 43.5, 45.5, 49.5, 51.5, 53.5,
                                   55.5, 57.5, 59.5, 63.5, 65.5, 67.5};

// Texts both JARD forms print at the same place.
const FormText kJardCommonTexts[] = {
    {46, 0, 12, "アマチュア局の無線設備の保証願書"},
    {4.25, 8.75, 9, "住  所"},
    {5.25, 11.3, 8, "社団の場合は"},
    {5.25, 13.25, 8, "事務所の所在地"},
    {4.25, 16, 9, "氏  名"},
};

// Heavy rules of the opening JARD form. They are drawn with dividedPen(2) after the outer box from
// 0,8 to right,97.75.
const FormRule kJardOpeningFrame[] = {
    {80, 5.5, 125, 5.5},   {80, 10.5, 125, 10.5},   {80, 13, 125, 13},       {80, 5.5, 80, 56},
    {91, 5.5, 91, 15.5},   {125, 5.5, 125, 8},      {3, 15.5, 125, 15.5},    {0, 21.25, 125, 21.25},
    {3, 25.75, 95, 25.75}, {95, 34.75, 125, 34.75}, {3, 8, 3, 76},           {3, 80, 3, 97.5},
    {15.5, 8, 15.5, 56},   {37, 21.25, 37, 56},     {55.5, 21.25, 55.5, 56}, {91, 21.5, 91, 56},
    {95, 21.25, 95, 88.5}, {67, 15.5, 67, 21.25},   {0, 59.5, 95, 59.5},     {0, 76, 95, 76},
    {0, 80, 95, 80},       {3, 65, 95, 65},         {3, 70.5, 95, 70.5},     {26, 56, 26, 59.5},
    {0, 88.5, 125, 88.5},
};
// Drawn after the frame with pen(1). The pen is then set back to dividedPen(2) for the rest of the
// page.
const FormRule kJardOpeningThin[] = {
    {55.5, 59.5, 55.5, 76}, {3, 91.6, 125, 91.6}, {3, 94.7, 125, 94.7}};

const FormText kJardOpeningTexts[] = {
    {67.75, 16.5, 9, "社団の名称"},
    {67.75, 18.75, 9, "社団の場合に限る"},
    {5.25, 17.8, 8, "社団の場合は"},
    {5.25, 19.5, 8, "代表者の氏名"},
    {5.25, 22.75, 8, "送信機番号"},
    {21.5, 22.75, 8, "送信機の名称等"},
    {41.5, 21.75, 8, "技適番号又は"},
    {38, 23.75, 8, "JARL登録機種の登録番号"},
    {60, 21.75, 7.5, "接続するブースタの名称等"},
    {57, 23.75, 7.5, "(ブースタ等を使用している場合のみ)"},
    {81, 21.75, 7.5, "付属装置の有無"},
    {81, 23.75, 7.5, "(有る場合のみ)"},
    {91.85, 21.75, 7.5, "保証"},
    {91.85, 23.75, 7.5, "対象"},
    {3.5, 60, 8, "(1)  電波の強度（容易に出入りすることができないように施設する）"},
    {4.75, 61.5, 8, "※電波法施行規則別表第二号の三の二に定める電界の強度を超える場合該当"},
    {3.5, 65.5, 8, "(2)  高圧電気（外部より容易に触れることができないように施設する）"},
    {4.75, 67, 8, "※交流電圧300ボルト若しくは直流電圧750ボルトを超える電気を扱う場合"},
    {4.75, 68.5, 8, "　に該当"},
    {3.5, 71, 8, "(3)  保安施設（空中線系に避雷器又は接地装置を設ける）"},
    {4.75, 72.5, 8, "※24MHz帯以下の無線設備が該当"},
    {3.5, 89.1, 9, "・設備共用をする場合は、同時に保証を申し込む者の氏名"},
    {3.5, 92.2, 9,
     "・同一の出願者であって、過去２年以内に保証を受けた同一の送信機により出願する場合には同一である送信機番号及び名称等"},
    {3.5, 95.3, 9, "・その他参考となる事項"},
    {10, 56.75, 9, "その他の事項"},
    {32.5, 56.5, 8, "電波法第３章に規定された条件に合致しています。"},
    {27, 58, 7.5,
     "※保証の対象となる設備は平成１７年１２月１日以降に施行された新スプリアス規格に適合しているものであること"},
    {100, 37.5, 8, "(保証料の払込証明書の貼付欄)"},
};

// Heavy rules of the change JARD form. Its transmitter block ends at 54r, matching the nine rows
// of 3r that start under the header rule at 27r.
const FormRule kJardChangeFrame[] = {
    {81, 5.5, 126, 5.5},
    {81, 10.5, 126, 10.5},
    {81, 13, 126, 13},
    {3, 15.5, 126, 15.5},
    {0, 22.5, 126, 22.5},
    {3, 27, 96.5, 27},
    {0, 54, 3, 54},
    {0, 56.5, 96.5, 56.5},
    {0, 60, 96.5, 60},
    {3, 66, 96.5, 66},
    {3, 72, 96.5, 72},
    {0, 78, 96.5, 78},
    {0, 82, 96.5, 82},
    {0, 90, 96.5, 90},
    {3, 94.5, 126, 94.5},
    {96.5, 36, 126, 36},
    {3, 8, 3, 54},
    {3, 60, 3, 78},
    {3, 82, 3, 97.5},
    {15.5, 8, 15.5, 54},
    {15.5, 77.5, 15.5, 80.5},
    {24.5, 22.5, 24.5, 54},
    {24.5, 56.5, 24.5, 60},
    {40, 22.5, 40, 54},
    {58.5, 22.5, 58.5, 54},
    {92.5, 22.5, 92.5, 54},
    {67.75, 15.5, 67.75, 22.5},
    {67.75, 54, 67.75, 56.5},
    {81, 5.5, 81, 54},
    {96.5, 22.5, 96.5, 94.5},
    {98, 5.5, 98, 15.5},
    {126, 5.5, 126, 8},
    // The change-kind column: 取替, 増設, 変更 under one heading.
    {15.5, 24.75, 24.5, 24.75},
    {18.5, 24.75, 18.5, 54},
    {21.5, 24.75, 21.5, 54},
};
// The thin rule before the safety options starts at the row rule (60r):
// from 58.75r it would cross the note of the other-matters row.
const FormRule kJardChangeThin[] = {{57, 60, 57, 77.5}};

// Labels that only the change JARD form prints. These include the change-kind headings over the
// three boxes at x 16.5, 19.5 and 22.5 and the place and range labels beside the boxes at 46 and
// 74.
const FormText kJardChangeTexts[] = {
    {68.5, 17, 9, "社団の名称"},
    {68.5, 19.25, 9, "社団の場合に限る"},
    {5.25, 18.3, 8, "社団の場合は"},
    {5.25, 20, 8, "代表者の氏名"},
    {17.25, 22.8, 8, "変更区分"},
    {15.8, 25, 7, "取替"},
    {18.8, 25, 7, "増設"},
    {21.8, 25, 7, "変更"},
    {5.25, 23.75, 9, "送信機番号"},
    {27, 23.75, 9, "送信機の名称等"},
    {45.5, 23, 7.5, "技適番号又は"},
    {42, 24.75, 7.5, "JARL登録機種の登録番号"},
    {63, 23, 7.5, "接続するブースタの名称等"},
    {60, 24.75, 7.5, "(ブースタ等を使用している場合のみ)"},
    {82.5, 23, 7.5, "付属装置の有無"},
    {82.5, 24.75, 7.5, "(有る場合のみ)"},
    {93.5, 23, 7.5, "保証"},
    {93.5, 24.75, 7.5, "対象"},
    {6.5, 54.5, 8, "無線設備の設置場所移動範囲の変更の区分"},
    {49, 54.5, 8, "設置場所を変更する"},
    {77, 54.5, 8, "移動範囲を変更する"},
    {8, 57.5, 9, "その他の事項"},
    {31, 57, 8, "電波法第３章に規定された条件に合致しています"},
    {26, 58.5, 6,
     "※保証の対象（設置場所変更等を除く）となる設備は、平成１７年１２月１日に施行された新スプリアス規格に適合しているものであること"},
    {3.5, 60.75, 8, "(1)  電波の強度（容易に出入りすることができないように施設する）"},
    {4.75, 62.5, 8, "※電波法施行規則別表第二号の三の二に定める電界の強度を超える場合に該当"},
    {3.5, 66.75, 8, "(2)  高圧電気（外部より容易に触れることができないように施設する）"},
    {4.75, 68.5, 8, "※交流電圧300ボルト若しくは直流電圧750ボルトを超える電気を扱う場合"},
    {4.75, 70.25, 8, "　に該当"},
    {3.5, 72.75, 8, "(3)  保安施設（空中線系に避雷器又は接地装置を設ける）"},
    {4.75, 74.5, 8, "※24MHz帯以下の無線設備が該当"},
    {3.5, 91.25, 9, "・設備共用をする場合は、同時に保証を申し込む者の氏名"},
    {3.5, 95.2, 9, "・その他参考となる事項"},
    {101, 37.5, 8, "(保証料の払込証明書の貼付欄)"},
};

// Start row and spacing handed to drawVerticalCaption for one of the vertical captions.
struct CaptionRows {
    double first, step;
};

// Where the change form (HenkoNintei) differs from the opening form
// (KaikyokuNintei).
struct JardLayout {
    // Catalog number passed to fieldBox, so that each value lands in this document's field boxes.
    int document;
    bool change;  // change-kind column, row numbers from TssTxNo, place and range row
    // Right edge of the outer box.
    double right;
    // Heavy rules (frame) and thin rules. The two are drawn with different pens.
    std::span<const FormRule> frame, thin;
    std::span<const FormText> texts;
    // Text size that is set just before the date stamp is drawn.
    double dateSize;
    PageWriter::DateStampLayout date;
    // The opening sentence, drawn with drawTexts as a span of one element.
    FormText sentence;
    // X of the four contact labels, placed at 6, 8.5, 11 and 13.5r.
    double topLabelCol;
    // Y of both the representative's name and the club name.
    double nameRow;
    // Transmitter rows that are ruled, labelled and filled in: 10 on the opening form, 9 on the
    // change form. It also bounds the index into r.tss.
    int rows;
    double rowTextY, rowLabelY, rowBoxY, rowTickY;  // of the first row; rows are 3r apart
    double rowRuleY, rowRuleRight;                  // the rule under the first row
    // X of the row label, the attached-device box, its "有" label, and the guarantee box.
    double rowLabelX, deviceBoxX, deviceTextX, hoshoBoxX;
    // The other-matters box, which is always ticked. The maintenance row holds both its label and
    // the box at x 17, which is also always ticked.
    double otherBoxX, otherBoxY, maintenanceRow;
    double optionBoxX, optionTextX;
    // A tick on index 0 means item (1) does not apply. Index 3 is the "does not apply" row of item
    // (2), and index 6 that of item (3).
    double optionRows[9];  // (1), (2), (3): 該当しない, 施設済み, 免許までに施設
    // Tick and text positions for the installed choice of items (2) and (3). On the change layout
    // the ticks equal optionRows[4] and optionRows[7].
    double hvoltTickY, hvoltTextX, hvoltTextY, hoanTickY, hoanTextX, hoanTextY;
    CaptionRows safetyCaption, rulesCaption, referenceCaption;
    double undertakingRows[3];
    // Y of the shared-equipment value and of the reference value.
    double kyoyuY, sankoY;
    // True only on the opening form, whose texts carry the line for a previously guaranteed
    // transmitter at 92.2r.
    bool printsOldTx;
    double stickerX, stickerY, stickerNoteX;
    double stickerNoteRows[4];
    // X of the twelve payment lines.
    double paymentX;
};

// Worked check of this layout: ten rows with the first rule at 28.75r put the last rule at 28.75 +
// 27 = 55.75r. That is just above the 56r where the column rules of kJardOpeningFrame end.
const JardLayout kJardOpening{
    .document = doc::KaikyokuNintei,
    .change = false,
    .right = 125,
    .frame = kJardOpeningFrame,
    .thin = kJardOpeningThin,
    .texts = kJardOpeningTexts,
    .dateSize = 11.5,
    .date = {93.5, 6, "(", ")", "     年     月     日", {97.5, 105.5, 113.5}, 93.5, 6},
    .sentence =
        {2, 6, 8,
         "私は、アマチュア局の免許申請 (開設) に係る無線設備の保証を受けたいので、別紙の書類を添えて出願します。"},
    .topLabelCol = 80.25,
    .nameRow = 17.5,
    .rows = 10,
    .rowTextY = 26.25,
    .rowLabelY = 26.5,
    .rowBoxY = 26.5,
    .rowTickY = 26.65,
    .rowRuleY = 28.75,
    .rowRuleRight = 95,
    .rowLabelX = 4.5,
    .deviceBoxX = 83.5,
    .deviceTextX = 86,
    .hoshoBoxX = 92.5,
    .otherBoxX = 29,
    .otherBoxY = 56.5,
    .maintenanceRow = 77,
    .optionBoxX = 57.5,
    .optionTextX = 60.5,
    .optionRows = {59.8, 61.4, 63, 65.3, 66.9, 68.5, 70.8, 72.4, 74},
    .hvoltTickY = 66.9,
    .hvoltTextX = 72,
    .hvoltTextY = 66.9,
    .hoanTickY = 72.6,
    .hoanTextX = 72,
    .hoanTextY = 72.6,
    .safetyCaption = {60, 2},
    .rulesCaption = {80.5, 2},
    .referenceCaption = {89.5, 2},
    .undertakingRows = {81, 83.5, 86},
    .kyoyuY = 88.8,
    .sankoY = 95.2,
    .printsOldTx = true,
    .stickerX = 97,
    .stickerY = 22.5,
    .stickerNoteX = 96,
    .stickerNoteRows = {25, 27, 29, 30.5},
    .paymentX = 96,
};

// Nine rows with the first rule at 30r put the last at 30 + 24 = 54r. That is the bottom of the
// transmitter block in kJardChangeFrame.
const JardLayout kJardChange{
    .document = doc::HenkoNintei,
    .change = true,
    .right = 126,
    .frame = kJardChangeFrame,
    .thin = kJardChangeThin,
    .texts = kJardChangeTexts,
    .dateSize = 11,
    .date = {99.5, 6, "(", ")", "     年     月     日", {105, 112, 119}, 99.5, 6},
    .sentence =
        {2, 6, 10.5,
         "私は、アマチュア局の変更申請(届)に係る保証を受けたいので、別紙の書類を添えて出願します。"},
    .topLabelCol = 86.25,
    .nameRow = 18,
    .rows = 9,
    .rowTextY = 27.5,
    .rowLabelY = 27.5,
    .rowBoxY = 28,
    .rowTickY = 28,
    .rowRuleY = 30,
    .rowRuleRight = 96.5,
    .rowLabelX = 3.8,
    .deviceBoxX = 85,
    .deviceTextX = 87.5,
    .hoshoBoxX = 94,
    .otherBoxX = 28,
    .otherBoxY = 57,
    .maintenanceRow = 79,
    .optionBoxX = 59,
    .optionTextX = 62,
    .optionRows = {60.75, 62.5, 64.25, 66.75, 68.5, 70.25, 72.75, 74.5, 76.25},
    .hvoltTickY = 68.5,
    .hvoltTextX = 73.5,
    .hvoltTextY = 68.55,
    .hoanTickY = 74.5,
    .hoanTextX = 73.5,
    .hoanTextY = 74.5,
    // 遵守事項 starts on 82r, below the rule of its block (from 81.5r its
    // first character would sit on the rule).
    .safetyCaption = {61.5, 2},
    .rulesCaption = {82, 2},
    .referenceCaption = {90.3, 1.8},
    .undertakingRows = {82.75, 85, 87.25},
    .kyoyuY = 91,
    .sankoY = 95.2,
    .printsOldTx = false,
    .stickerX = 98,
    .stickerY = 25,
    .stickerNoteX = 97,
    .stickerNoteRows = {27.5, 29.5, 31.5, 33.5},
    .paymentX = 97,
};

// Draws the page in four passes: rules and boxes, labels, values, then ticks. Every position comes
// either from the layout f or from constants shared by both JARD forms.
void drawJardRequest(PageWriter& w, const AppState& st, const JardLayout& f) {
    const StationRecord& r = st.record;
    // Tick size for the JARD forms. The TSS forms use 1.5.
    const double tickSide = 1;
    // drawPostalCells draws these cells and drawPostalCode fills them, so both must get the same
    // PostalCells for the digits to land in the drawn cells.
    const PostalCells postal{15.5, 26, 3, 8, 10.25, 1, 8};

    w.dividedPen(2);
    w.box(0, 8, f.right, 97.75);
    drawRules(w, f.frame);
    drawPostalCells(w, postal);
    // One rule under each row, at rowRuleY + 3k for k from 0 to rows − 1.
    for (int k = 0; k < f.rows; ++k)
        w.rule(3, f.rowRuleY + 3 * k, f.rowRuleRight, f.rowRuleY + 3 * k);
    // Each row gets three change-kind boxes at 16.5, 19.5 and 22.5, each 1 unit right of its
    // column rule, on the change form only. The tick loop uses the same formula, so a kind's tick
    // lands on its own box.
    for (int k = 0; k < f.rows; ++k) {
        const double y = f.rowBoxY + 3 * k;
        if (f.change)
            for (int kind = 1; kind <= 3; ++kind) w.smallBox(16.5 + (kind - 1) * 3, y);
        w.smallBox(f.deviceBoxX, y);
        w.smallBox(f.hoshoBoxX, y);
    }
    // The other-matters, maintenance and sticker boxes. Their ticks below reuse these coordinates.
    w.smallBox(f.otherBoxX, f.otherBoxY);
    w.smallBox(17, f.maintenanceRow);
    w.smallBox(f.stickerX, f.stickerY);
    // Nine option boxes, three for each safety item.
    for (double y : f.optionRows) w.smallBox(f.optionBoxX, y);
    if (f.change) {
        w.smallBox(46, 54.5);
        w.smallBox(74, 54.5);
    }
    // Thin pen only for the thin rules. dividedPen(2) is set again before any label, value or tick
    // is drawn.
    w.pen(1);
    drawRules(w, f.thin);
    w.dividedPen(2);

    // Labels.
    drawTexts(w, kJardCommonTexts);
    // The per-form labels are drawn after the common ones, because they use positions only that
    // form has.
    drawTexts(w, f.texts);
    // Underline is on only for the addressee line and is switched off before the date.
    w.size(10);
    w.underline(true);
    w.label(0, 3, QStringLiteral("一般財団法人日本アマチュア無線振興協会　御中"));
    w.underline(false);
    w.size(f.dateSize);
    w.dateStamp(f.date);
    // The sentence carries its own size in FormText, so the date's size has no effect on it.
    drawTexts(w, std::span(&f.sentence, 1));
    w.size(9);
    // Labels at 6, 8.5, 11 and 13.5r. These line up with the TEL, FAX and mail values written at
    // 8, 10.5 and 13.
    for (int i = 0; i < 4; ++i)
        w.label(f.topLabelCol, 6 + 2.5 * i, QString::fromUtf8(kJardTopLabels[i]));
    // The first two captions are at fixed rows on both forms. The other three come from the
    // layout.
    drawVerticalCaption(w, 0.8, 12, 2.5, QStringLiteral("出願者"));
    drawVerticalCaption(w, 0.8, 28.5, 2, QStringLiteral("免許を申請する無線設備"));
    drawVerticalCaption(w, 0.8, f.safetyCaption.first, f.safetyCaption.step,
                        QStringLiteral("安全及び保安施設"));
    drawVerticalCaption(w, 0.8, f.rulesCaption.first, f.rulesCaption.step,
                        QStringLiteral("遵守事項"));
    drawVerticalCaption(w, 0.8, f.referenceCaption.first, f.referenceCaption.step,
                        QStringLiteral("参考事項"));
    // Each row's label and "有" share rowLabelY + 3k with that row's boxes and ticks.
    for (int k = 0; k < f.rows; ++k) {
        const double y = f.rowLabelY + 3 * k;
        // The opening form numbers its rows; on the change form the number
        // is filled in from the row.
        w.label(f.rowLabelX, y,
                f.change ? QStringLiteral("第（   ）送信機") : QString::fromUtf8(kRowNumbers[k]));
        w.label(f.deviceTextX, y, QStringLiteral("有"));
    }
    for (int i = 0; i < 3; ++i)
        w.label(3.5, f.undertakingRows[i], QString::fromUtf8(kJardUndertakings[i]));
    w.size(8);
    // Size 8 for the options. Example: i = 4 prints the second choice (index 1) at optionRows[4].
    for (int i = 0; i < 9; ++i)
        w.label(f.optionTextX, f.optionRows[i], QString::fromUtf8(kJardSafetyOptions[i % 3]));
    w.size(9);
    w.label(1, f.maintenanceRow, QStringLiteral("無線設備の保守点検"));
    w.label(20, f.maintenanceRow, QStringLiteral("実施します。"));
    w.size(8);
    w.label(f.stickerX + 3, f.stickerY, QStringLiteral("保証シール希望"));
    // Sticker notes are still drawn at 8 pt.
    for (int i = 0; i < 4; ++i)
        w.label(f.stickerNoteX, f.stickerNoteRows[i], QString::fromUtf8(kJardStickerNote[i]));
    // The twelve payment lines share paymentX but use the rows fixed in kJardPaymentRows.
    for (int i = 0; i < 12; ++i)
        w.label(f.paymentX, kJardPaymentRows[i], QString::fromUtf8(kJardPayment[i]));

    // Values.
    const auto box = [&f](Field member) { return fieldBox(member, f.document); };
    // The club's name has a column of its own, on the name's row.
    const Licensee licensee = certificationLicensee(r);
    // Name and club go on the same row, each into its own field box.
    w.value(box(Field::NinName), f.nameRow, licensee.name);
    w.value(box(Field::NinClub), f.nameRow, licensee.club);
    // Address, contact and postal values sit at the same rows on both JARD forms.
    w.value(box(Field::NinAdd1), 11.1, r.NinAdd1);
    w.value(box(Field::NinAdd2), 13.1, r.NinAdd2);
    drawPostalCode(w, postal, box(Field::NinZip), r.NinZip);
    w.value(box(Field::NinTel), 8, r.NinTel);
    w.value(box(Field::NinFax), 10.5, r.NinFax);
    w.value(box(Field::NinMail), 13, r.NinMail);
    w.value(box(Field::NinKyoyuName), f.kyoyuY, r.NinKyoyuName);
    if (f.printsOldTx) w.value(box(Field::NinOldTX), 92, r.NinOldTX);
    w.value(box(Field::NinSanko), f.sankoY, r.NinSanko);
    // Row i of the table is filled from r.tss[i] for i from 0 to rows − 1.
    for (int i = 0; i < f.rows; ++i) {
        const TssRow& row = r.tss[i];
        const double y = f.rowTextY + 3 * i;
        // A name too long for one line takes two, between the row's rules.
        const RowBand band{f.rowRuleY - 3 + 3 * i, f.rowRuleY + 3 * i};
        // Name and booster values get the two-line band. The certificate number gets a single line
        // only.
        w.value(ofItem(box(Field::TssTrxName), i), y, band, row.TssTrxName);
        w.value(ofItem(box(Field::TssNinteiNo), i), y, row.TssNinteiNo);
        w.value(ofItem(box(Field::TssFukaSochi), i), y, band, row.TssFukaSochi);
        // On the change form the transmitter number is written into the blank of the printed row
        // label.
        if (f.change) {
            // The size is set back to 9, the size the row labels were drawn in. blankEnd measures
            // the label text at this size to find where the blank in the label ends.
            w.size(9);
            const double end = blankEnd(w, f.rowLabelX, QStringLiteral("第（   "));
            // The number field box is cut to end at that point, and then offset for row i.
            w.value(ofItem(endingAt(box(Field::TssTxNo), end), i), y,
                    transmitterNumber(row.TssTxNo));
        }
    }

    // Ticks.
    for (int i = 0; i < f.rows; ++i) {
        const TssRow& row = r.tss[i];
        // Ticks use rowTickY, which can differ slightly from the box row. On the opening form it
        // is 26.65 against 26.5.
        const double y = f.rowTickY + 3 * i;
        // Only kinds 1–3 are ticked, so kind 0 or any other value leaves all three boxes empty.
        // Example: kind 3 ticks at 16.5 + 2 × 3 = 22.5, the third box.
        if (f.change && isChangeKind(row.TssShubetu))
            w.checkMark(16.5 + (row.TssShubetu - 1) * 3, y, tickSide);
        if (isSet(row.TssFuzokuSochi)) w.checkMark(f.deviceBoxX, y, tickSide);
        if (isSet(row.TssHosho)) w.checkMark(f.hoshoBoxX, y, tickSide);
    }
    // The sticker box is ticked only when the user asked for stickers.
    if (isSet(r.NinStiker)) w.checkMark(f.stickerX, f.stickerY, tickSide);
    // The conditions of chapter 3 and the maintenance are undertaken by
    // every applicant. The field strength (1) does not apply unless the
    // station's own calculation has a row above the guideline: then the
    // facility (fenced already or before the licence) is the applicant's
    // to tick, and the check says so.
    w.checkMark(f.otherBoxX + 0.1, f.otherBoxY, tickSide);
    // Ticked on every page, slightly right of the box at 17, like the other-matters tick at
    // otherBoxX + 0.1.
    w.checkMark(17.1, f.maintenanceRow, tickSide);
    if (!calc::anyRowAboveGuideline(r)) w.checkMark(f.optionBoxX, f.optionRows[0], tickSide);
    // The measure taken, inside the brackets of "施設済み（内容　…　）".
    w.size(8);
    // Size 8 is set again because values have changed the size since the options were drawn. The
    // option label without its closing bracket marks where the bracketed blank ends.
    const double measureEnd =
        blankEnd(w, f.optionTextX, QString::fromUtf8(kJardSafetyOptions[1]).chopped(1));
    // Both measure texts share this box and differ only in start column and row.
    const FieldBox measure = endingAt(box(Field::SafetyMeasure), measureEnd);
    // A non-zero Hvolt ticks the installed choice of item (2) and writes the measure into it.
    // Otherwise the "does not apply" choice of (2), optionRows[3], is ticked.
    if (r.Hvolt != 0) {
        w.checkMark(f.optionBoxX, f.hvoltTickY, tickSide);
        w.value(placed(measure, f.hvoltTextX), f.hvoltTextY,
                QStringLiteral("保護カバーを取付け済み"));
    } else {
        // Exactly one choice of item (2) is ticked either way.
        w.checkMark(f.optionBoxX, f.optionRows[3], tickSide);
    }
    // The same rule for item (3), driven by NinHoan: either the installed choice with its text, or
    // optionRows[6].
    if (r.NinHoan != 0) {
        w.checkMark(f.optionBoxX, f.hoanTickY, tickSide);
        w.value(placed(measure, f.hoanTextX), f.hoanTextY, QStringLiteral("接地装置を施設済み"));
    } else {
        // "Does not apply" row of item (3).
        w.checkMark(f.optionBoxX, f.optionRows[6], tickSide);
    }
    if (f.change) {
        // The place and range boxes exist only on the change form, so they are ticked only there.
        if (isSet(r.NinBashoCh)) w.checkMark(46, 54.5, tickSide);
        if (isSet(r.NinIdoCh)) w.checkMark(74, 54.5, tickSide);
    }
}

// ---- TSS ------------------------------------------------------------

const char* const kTssPayment[] = {"・専用の払込用紙で払い込まれたとき",
                                   "は、受付証明書（払込用紙右端部）",
                                   "をお貼り下さい。",
                                   "・汎用の払込用紙で払い込まれたとき",
                                   "は、受領証の原本をお貼り下さい。",
                                   "・銀行口座に払い込まれた際は、取扱",
                                   "票の原本をお貼り下さい。",
                                   "・ＡＴＭで払い込まれたときは、取扱",
                                   "票の原本をお貼り下さい。",
                                   "・インターネット利用で払い込まれた",
                                   "ときは、確認画面のハードコピーを",
                                   "添付してください。"};

// Labels printed by both TSS forms, including the addressee, contact labels, undertakings,
// reference headings and the payment-slip heading.
const FormText kTssCommonTexts[] = {
    {0, 1, 16, "ＴＳＳ株式会社 殿"},
    {78.5, 7.2, 10.5, "電　話　番　号"},
    {78.5, 9.2, 10.5, "Ｆ Ａ Ｘ 番 号"},
    {78.5, 11.2, 10.5, "Ｅ ﾒ ｰ ﾙ ｱﾄﾞﾚｽ"},
    {5.25, 7.2, 10.5, "住所"},
    {5.25, 9.2, 8, "社団の場合は"},
    {5.25, 10.6, 8, "事務所の所在地"},
    {5.25, 14.9, 8, "社団の場合は"},
    {6.7, 16.2, 8, "代表者の氏名"},
    {64, 13.6, 11, "社団の名称"},
    {65.25, 15.6, 8, "社団の場合に限る"},
    {5.25, 18.5, 11, "送信機番号"},
    {5, 55, 9.25, "１．私は、無線設備が電波法第３章の技術基準に適合するよう、維持します。"},
    {5, 57.4, 9.25,
     "２．私は、貴社から送付される放送受信障害、安全施設及び業務書類等の調査報告書を、免許後すみやかに提出します。"},
    {5, 59.8, 9.25,
     "３．私は、会社が行う管理の適正化及び正常な運用の確保のための調査に協力します。"},
    {5, 63.5, 9.25, "１．設備共用（設備を共用して同時に保証を申し込む者の氏名）"},
    {5, 68, 9.25, "２．その他参考となる事項"},
    {96.5, 19.5, 9, "保証料の払込にかかる証明書の貼付欄"},
};

// Rules only the opening TSS form has, drawn after the common rules built in drawTssRequest.
const FormRule kTssOpeningFrame[] = {
    {4, 7, 4, 72},          {16, 7, 16, 53.5},     {48.5, 17.5, 48.5, 51},
    {91.5, 17.5, 91.5, 63}, {0, 53.5, 91.5, 53.5}, {6, 67.5, 72, 67.5},
};
// Labels only the opening TSS form has: title, sentence and column headings.
const FormText kTssOpeningTexts[] = {
    {46, 0, 12, "アマチュア局の無線設備の保証願書"},
    {78.5, 5.2, 10.5, "申　込　の　日"},
    {0, 5, 10.5,
     "私は、アマチュア局の免許申請に係る保証を受けたいので、別紙の書類を添えて提出します。"},
    {5.25, 13.2, 11, "氏名"},
    {26, 18.5, 11, "送信機の名称等"},
    {52, 17.8, 10.5, "接続するブースタの名称等"},
    {78.25, 17.8, 10.5, "付属装置の有無"},
    {50.5, 19.5, 8, "(ブースタ等を使用している場合のみ)"},
    {78, 19.5, 8, "(有る場合のみ　印)"},
    {5.25, 51.5, 9.25, "その他の事項"},
    {18, 51.5, 9.25, "電波法第３章に規定された条件に合致しています。"},
};

// The change TSS form divides the block at 51r. Rules at 20, 40.5 and 53.5 below that line
// separate the place box, the range box and the other-matters row.
const FormRule kTssChangeFrame[] = {
    {4, 7, 4, 51},      {4, 53.5, 4, 72},       {16, 7, 16, 51},        {28, 17.5, 28, 51},
    {56, 17.5, 56, 51}, {91.5, 17.5, 91.5, 63}, {0, 53.5, 91.5, 53.5},  {6, 67.5, 73, 67.5},
    {0, 51, 4, 51},     {20, 51, 20, 53.5},     {40.5, 51, 40.5, 53.5}, {53.5, 51, 53.5, 53.5},
};
// Labels only the change TSS form has, including the call sign heading and the change-kind
// headings over the boxes at kindX.
const FormText kTssChangeTexts[] = {
    {42, 0, 12, "アマチュア局の無線設備等の変更の保証願書"},
    {78.5, 5.1, 10.5, "申　込　の　日"},
    {0, 5, 10.25,
     "私は、アマチュア局の変更申請（届）に係る保証を受けたいので、別紙の書類を添えて提出します。"},
    {5.25, 13.1, 11, "氏名"},
    {17.5, 13.2, 11, "呼出符号"},
    {35, 13.2, 11, "氏　名"},
    {36, 18.5, 11, "送信機の名称等"},
    // The booster column is narrower than on the opening form: its
    // heading (10 pt) and note (7.5 pt) are set smaller and start nearer
    // the rule so that neither runs into the attached-device column.
    {56.25, 17.85, 10, "接続するブースタの名称等"},
    {78.25, 17.85, 10.5, "付属装置の有無"},
    {56.25, 19.5, 7.5, "(ブースタ等を使用している場合のみ)"},
    {79, 19.5, 8, "(有る場合のみ　印)"},
    {19, 17.85, 7, "変更区分"},
    {16.85, 19.75, 7, "取替"},
    {20.85, 19.75, 7, "増設"},
    {24.85, 19.75, 7, "変更"},
    {3.5, 51.5, 9.25, "設置場所を変更する。"},
    {23.5, 51.5, 9.25, "移動範囲を変更する。"},
    {42.5, 51.5, 9.25, "その他の事項"},
    {55, 51.5, 9.25, "電波法第３章に規定された条件に合致しています。"},
};

// Where the change form (HenkoNintei2) differs from the opening form
// (KaikyokuNintei2).
struct TssLayout {
    // Catalog number passed to fieldBox.
    int document;
    // Also selects the dotted change-kind columns, the struck-out cell and the pen used for
    // values.
    bool change;  // change-kind column, call sign, place and range boxes
    std::span<const FormRule> frame;
    std::span<const FormText> texts;
    double dateSize;
    PageWriter::DateStampLayout date;
    // Vertical caption of the transmitter table, drawn at tableCaptionRow.
    const char* tableCaption;
    double tableCaptionRow;
    // X of the "有" label next to the attached-device box at 82.5.
    double deviceTextX;
};

// Initialised by position, so the values must follow the field order of TssLayout.
const TssLayout kTssOpening{
    doc::KaikyokuNintei2,
    false,
    kTssOpeningFrame,
    kTssOpeningTexts,
    11,
    {96, 5.2, "", "", "      年      月      日", {100, 108, 116}, 96, 5.2},
    "免許を申請する無線設備",
    25.5,
    85.75,
};

// The change form differs in title, date spacing, caption text and row, and the x of "有".
const TssLayout kTssChange{
    doc::HenkoNintei2,
    true,
    kTssChangeFrame,
    kTssChangeTexts,
    10.5,
    {96, 5.2, "", "", "      年      月      日", {100, 106, 114}, 96, 5.2},
    "使用する送信装置",
    26.5,
    85,
};

// Both TSS forms have kTssRows rows and share most geometry, which this function builds locally.
// The layout supplies the differing rules, texts, date, caption and change-only parts.
void drawTssRequest(PageWriter& w, const AppState& st, const TssLayout& f) {
    const StationRecord& r = st.record;
    // Tick size for the TSS forms. The JARD forms use 1.
    const double tickSide = 1.5;
    // The same PostalCells feeds both drawPostalCells and drawPostalCode, so the digits fall into
    // the drawn cells.
    const PostalCells postal{16, 24, 2, 7, 9, 0.5, 7.1};
    // Row k's labels and values sit at 21.5 + 3k. Boxes and ticks sit 0.25 lower, at boxY.
    const auto rowY = [](int k) { return 21.5 + 3 * k; };
    const auto boxY = [](int k) { return 21.75 + 3 * k; };
    // Kinds 1, 2 and 3 map to x 17.25, 21.25 and 25.25. That is 1.25 right of the column lines at
    // 16, 20 and 24.
    const auto kindX = [](int kind) { return 17.25 + (kind - 1) * 4; };

    // Rules common to both TSS forms, drawn before the per-form frame.
    const FormRule common[] = {
        {77.5, 5, 127, 5},   {77.5, 9, 127, 9}, {77.5, 11, 127, 11}, {77.5, 5, 77.5, 51},
        {91.5, 5, 91.5, 13}, {127, 5, 127, 7},  {4, 13, 127, 13},    {0, 17.5, 127, 17.5},
        {4, 21, 91.5, 21},   {0, 63, 127, 63},  {63, 13, 63, 17.53},
    };
    w.dividedPen(2);
    w.box(0, 7, 127, 72);
    drawRules(w, common);
    drawRules(w, f.frame);
    // Row k lies between the header rule at 21 + 3k and this rule at 24 + 3k.
    for (int k = 0; k < kTssRows; ++k) w.rule(4, 24 + 3 * k, 91.5, 24 + 3 * k);
    drawPostalCells(w, postal);
    for (int k = 0; k < kTssRows; ++k) {
        // Change-kind boxes in every row, on the change form only. The device box at 82.5 is in
        // every row of both forms.
        if (f.change)
            for (int kind = 1; kind <= 3; ++kind) w.smallBox(kindX(kind), boxY(k));
        w.smallBox(82.5, boxY(k));
    }
    // Place and range boxes, plus dotted lines that split the change-kind heading into its three
    // columns.
    if (f.change) {
        w.smallBox(1.25, 51.5);
        w.smallBox(21.25, 51.5);
        w.dotted(16, 19.5, 28, 19.5);
        w.dotted(20, 19.5, 20, 51);
        w.dotted(24, 19.5, 24, 51);
        // The first row cannot be an addition: its "増設" cell is struck out.
        w.dividedPen(6);
        w.rule(20, 24, 24, 21);
        w.dividedPen(2);
    }

    // Labels.
    drawTexts(w, kTssCommonTexts);
    // Per-form labels after the common ones. The date follows, at the layout's size.
    drawTexts(w, f.texts);
    w.size(f.dateSize);
    w.dateStamp(f.date);
    w.size(11);
    // All four vertical captions are at 11 pt, at x 1.1 with a 2r step.
    drawVerticalCaption(w, 1.1, 9, 2, QStringLiteral("申込者"));
    drawVerticalCaption(w, 1.1, f.tableCaptionRow, 2, QString::fromUtf8(f.tableCaption));
    drawVerticalCaption(w, 1.1, 54.25, 2, QStringLiteral("遵守事項"));
    drawVerticalCaption(w, 1.1, 63.75, 2, QStringLiteral("参考事項"));
    // Row labels from kRowNumbers, with "有" beside the device box on each row.
    for (int k = 0; k < kTssRows; ++k) {
        w.label(5.25, rowY(k), QString::fromUtf8(kRowNumbers[k]));
        w.label(f.deviceTextX, rowY(k), QStringLiteral("有"));
    }
    w.size(9);
    // Twelve payment lines at 23.5 + 2i, so the last one is at 45.5r.
    for (int i = 0; i < 12; ++i) {
        const QString line = QString::fromUtf8(kTssPayment[i]);
        // Lines that begin with the bullet start at 96.5. Continuation lines start at 98, so they
        // are indented under the bullet text.
        w.label(line.startsWith(QChar(u'・')) ? 96.5 : 98, 23.5 + 2 * i, line);
    }

    // Values.
    if (f.change) w.dividedPen(5);
    // From here on, the change form draws with dividedPen(5) and the opening form keeps
    // dividedPen(2).
    const auto box = [&f](Field member) { return fieldBox(member, f.document); };
    // The club's name has a column of its own, on the name's row.
    const Licensee licensee = certificationLicensee(r);
    // Club, call sign and name share row 14.5, each in its own box. The call sign appears on the
    // change form only, converted by toUpperFullWidth.
    w.value(box(Field::NinClub), 14.5, licensee.club);
    if (f.change) w.value(box(Field::NinCallSign), 14.5, toUpperFullWidth(r.NinCallSign));
    w.value(box(Field::NinName), 14.5, licensee.name);
    // Address and contact values at fixed rows that match the common labels.
    w.value(box(Field::NinAdd1), 9.3, r.NinAdd1);
    w.value(box(Field::NinAdd2), 11.1, r.NinAdd2);
    drawPostalCode(w, postal, box(Field::NinZip), r.NinZip);
    w.value(box(Field::NinTel), 7.1, r.NinTel);
    w.value(box(Field::NinFax), 9.1, r.NinFax);
    w.value(box(Field::NinMail), 11.1, r.NinMail);
    // The shared-equipment and reference values sit under their headings at 63.5 and 68r.
    w.value(box(Field::NinKyoyuName), 65, r.NinKyoyuName);
    w.value(box(Field::NinSanko), 69.5, r.NinSanko);
    // Unlike the JARD forms, no RowBand is passed here. Each value gets the plain single-row form
    // of value.
    for (int i = 0; i < kTssRows; ++i) {
        w.value(ofItem(box(Field::TssTrxName), i), rowY(i), r.tss[i].TssTrxName);
        w.value(ofItem(box(Field::TssFukaSochi), i), rowY(i), r.tss[i].TssFukaSochi);
    }

    // Ticks.
    for (int i = 0; i < kTssRows; ++i) {
        // The tick loop uses boxY, the same rows as the boxes.
        const TssRow& row = r.tss[i];
        // Only kinds 1–3 are ticked, at the same kindX as the boxes. Example: kind 1 ticks at
        // 17.25.
        if (f.change && isChangeKind(row.TssShubetu))
            w.checkMark(kindX(row.TssShubetu), boxY(i), tickSide);
        if (isSet(row.TssFuzokuSochi)) w.checkMark(82.5, boxY(i), tickSide);
    }
    if (f.change) {
        // The mark the user entered, as the JARD change request prints it.
        if (isSet(r.NinBashoCh)) w.checkMark(1.25, 51.5, tickSide);
        // The range tick uses the box at 21.25, the same coordinates as when it was drawn.
        if (isSet(r.NinIdoCh)) w.checkMark(21.25, 51.5, tickSide);
    }
}

}  // namespace

// Each routine takes only the station state from DocumentInput and passes the fixed layout for its
// document.
void KaikyokuNintei(PageWriter& w, const DocumentInput& in) {
    drawJardRequest(w, in.st, kJardOpening);
}
void HenkoNintei(PageWriter& w, const DocumentInput& in) { drawJardRequest(w, in.st, kJardChange); }
void KaikyokuNintei2(PageWriter& w, const DocumentInput& in) {
    drawTssRequest(w, in.st, kTssOpening);
}
void HenkoNintei2(PageWriter& w, const DocumentInput& in) { drawTssRequest(w, in.st, kTssChange); }

}  // namespace harunire
