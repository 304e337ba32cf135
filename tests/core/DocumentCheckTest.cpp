// The check before printing: stations (the sample with one fault each) →
// the lines the check prints for the given documents.
#include "core/ProtectionRows.h"
#include "core/ShippedData.h"
#include "core/TestFiles.h"
#include "documents/Catalog.h"
#include "documents/DocumentCheck.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <numeric>

using namespace harunire;

namespace {

// Parses an ISO date such as "2023-09-24". A malformed string gives an invalid QDate.
QDate day(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

// The sample's third protection row (144 MHz) made a dangerous one: 2 kW into
// 30 dBi with 30 dB depression, 4 m high, the point right under it: about
// 245 V/m, above the limit out to 17.7 m.
void makeAbove(AppState& s) {
    // The whole third row is replaced, so any column not named here takes whatever
    // test::protectionRow gives it.
    s.record.BogoShishin[2] = test::protectionRow({.band = "144",
                                                   .watts = 2000,
                                                   .gainDbi = 30,
                                                   .depressionDb = 30,
                                                   .height = 4,
                                                   .distance = 0});
}

// A finding's document, field and the words its message must hold.
void expectFinding(const CheckFinding& found, int doc, const char* field, const char* phrase,
                   const std::string& context) {
    // The field must match exactly, but the message only has to contain the phrase, so expected
    // phrases may be any part of a longer message.
    EXPECT_EQ(found.document, doc) << context;
    EXPECT_EQ(found.field, QString::fromUtf8(field)) << context;
    EXPECT_TRUE(found.message.contains(QString::fromUtf8(phrase))) << context;
}

// The table-driven tests call SetUp again for each case. TEST_F runs it only once before the body,
// so without these calls each case would start from the previous case's edits.
struct DocumentCheck : ::testing::Test {
    AppState st;
    PrintValues print;
    void SetUp() override {
        // Fresh objects drop everything an earlier case assigned, including rules, destinations
        // and print settings.
        st = AppState();
        st.dataDir = shippedDataDir();
        // Clearing first empties the record and loads the destinations from dataDir. The sample is
        // then read over the cleared state.
        st.DataClear();
        ASSERT_TRUE(st.DataRead(QDir(shippedDataDir()).filePath("sample.md4")));
        print = PrintValues();
        // Before the dated changes: only what is missing or does not fit.
        st.ApplicationDate = day("2023-09-24");
    }
    // The sample is a change: checking the opening's forms, it is a new
    // station.
    void kindFor(const std::vector<int>& docs) {
        // ShinseiShurui 0 is the value the "a new station" case uses. It is switched only when one
        // of the three opening documents is among docs, so every other case keeps the sample's
        // change.
        for (int d : {doc::KaiKyoku, doc::KaikyokuNintei, doc::KaikyokuNintei2})
            if (std::find(docs.begin(), docs.end(), d) != docs.end()) st.record.ShinseiShurui = 0;
    }
    // The lines of the faults (notes left out).
    QStringList lines(const std::vector<int>& docs) {
        // Notes are dropped, so an expected list of cases holds only faults, each formatted by
        // checkLine as number, title, field and message separated by tabs.
        QStringList out;
        for (const CheckFinding& f : checkDocuments(st, docs, print))
            if (!f.note) out << checkLine(f);
        return out;
    }
};

// Each case edits the fresh sample and compares the full ordered list of fault lines. An empty
// list means the check must find nothing to fault in those documents.
TEST_F(DocumentCheck, StationsToFindings) {
    const struct {
        const char* what;
        std::function<void(AppState&)> change;
        std::vector<int> docs;
        QStringList expected;
    } cases[] = {
        {"the sample, a change", [](AppState&) {}, {1, 2, 3, 6, 8, 9, 17, 18, 22, 34}, {}},
        {"a change with the opening's forms ticked",
         [](AppState&) {},
         {0, 21},
         {"0\t免許（開局）申請書\t申請（届出）の区分\t申請の区分は「変更」です。「免許（開局）申請書」"
          "は開設の申請の書類なので使いません（区分を直すか、印刷する書類から外してください）。",
          "21\t保証認定書（開局）JARD\t申請（届出）の区分\t申請の区分は「変更」です。「保証認定書"
          "（開局）JARD」は開設の申請の書類なので使いません（区分を直すか、印刷する書類から外して"
          "ください）。"}},
        {"a new station with the change's forms ticked",
         [](AppState& s) { s.record.ShinseiShurui = 0; },
         {0, 1, 21, 22},
         {"1\t変更申請（届）書\t申請（届出）の区分\t申請の区分は「開設」です。「変更申請（届）書」は"
          "変更の申請の書類なので使いません（区分を直すか、印刷する書類から外してください）。",
          "22\t保証認定書（変更）JARD\t申請（届出）の区分\t申請の区分は「開設」です。「保証認定書"
          "（変更）JARD」は変更の申請の書類なので使いません（区分を直すか、印刷する書類から外して"
          "ください）。"}},
        {"no name, odd postal code",
         [](AppState& s) {
             // A seven-digit code without a hyphen fails the NNN-NNNN form shown in the message.
             s.record.ShinseiName.clear();
             s.record.ShinseiZip = "1840004";
         },
         {1},
         {"1\t変更申請（届）書\t氏名\t申請者の氏名がありません。",
          "1\t変更申請（届）書\t郵便番号\t郵便番号が「123-4567」の形ではありません。"}},
        {"no call sign on a re-licence",
         [](AppState& s) { s.record.ShinseiCallSign.clear(); },
         {2},
         {"2\t再免許申請書\t呼出符号\t呼出符号（コールサイン）がありません。"}},
        {"no bands",
         [](AppState& s) {
             // With no band selected, document 8 reports a single fault, not one per band.
             for (auto& b : s.record.bands) b.JikoBand = 0;
         },
         {8},
         {"8\t事項書\t周波数帯\t周波数帯がひとつも選ばれていません。"}},
        {"a band without power",
         [](AppState& s) {
             // Only bands[3] stays selected, with one mode and an empty power. The expected field
             // label shows that this entry is the 3.5 MHz band.
             for (auto& b : s.record.bands) b.JikoBand = 0;
             s.record.bands[3].JikoBand = 1;
             s.record.bands[3].JikoPower.clear();
             s.record.bands[3].JikoMode.fill(0);
             s.record.bands[3].JikoMode[0] = 1;
         },
         {8},
         {"8\t事項書\t3.5MHz 空中線電力\t空中線電力がありません。"}},
        {"a transmitter without number and antenna",
         [](AppState& s) {
             // Both faults land on document 9: the number is named for the first transmitter and
             // the antenna type for the first design page.
             s.record.tx[0].SekkeiTxNo.clear();
             s.record.designPages[0].SekkeiAntType.clear();
         },
         {9},
         {"9\t設計書（1～3）\t第1送信機 送信機番号\t送信機の番号がありません。",
          "9\t設計書（1～3）\t空中線の型式\t空中線の型式がありません。"}},
        {"no frequency measuring choice with 7 MHz at 50 W",
         [](AppState& s) {
             // Neither yes nor no is chosen while the sample's first transmitter runs 50 W on 7
             // MHz, so the question must be answered.
             s.record.designPages[0].SekkeiChFreY = s.record.designPages[0].SekkeiChFreN = 0;
         },
         {9},
         {"9\t設計書（1～3）\t周波数測定装置の有無\t26.175MHz以下で10Wを超える送信機があるので"
          "（第1送信機）、周波数測定装置の有無を選んでください。"}},
        {"the same at 10 W: no choice needed",
         [](AppState& s) {
             s.record.designPages[0].SekkeiChFreY = s.record.designPages[0].SekkeiChFreN = 0;
             // Exactly 10 W is not more than 10 W, so the same empty choice raises nothing.
             s.record.tx[0].SekkeiPower[0] = "10W";
         },
         {9},
         {}},
        // The sheet's own transmitters answer the question, not the station's
        // bands (7 MHz at 50 W).
        {"a sheet holding only a 2.4 GHz transverter",
         [](AppState& s) {
             // The fourth transmitter is on design page 2, which is document 10. Its only range is
             // 2400 MHz, above 26.175 MHz, so no question arises for that sheet despite the
             // station's 7 MHz band at 50 W.
             TxDesign& t = s.record.tx[3];
             t.SekkeiTxNo = "4";
             t.SekkeiHani[0] = "A1A J3E F3E 2400MHz帯";
             t.SekkeiHencho = "J3E:平衡変調 F3E:リアクタンス変調";
             t.SekkeiPower[0] = "2W";
             t.SekkeiKosu[0] = "HMC409LP4×1";
             s.record.designPages[1].SekkeiAntType = "パラボラ";
         },
         {10},
         {}},
        {"a sheet holding only a removed HF transmitter",
         [](AppState& s) {
             // A copy of the HF transmitter marked as removed does not make its sheet ask the
             // frequency-measuring question.
             s.record.tx[3] = s.record.tx[0];
             s.record.tx[3].SekkeiTxNo = "4";
             s.record.tx[3].SekkeiShubetu = 3;  // 撤去
             s.record.designPages[1].SekkeiAntType = "ダイポール";
         },
         {10},
         {}},
        // A conformity number, or the whole specification.
        {"a certified transmitter without its specification",
         [](AppState& s) {
             // tx[1] keeps its conformity number, so empty ranges, powers and final stage raise
             // nothing.
             TxDesign& t = s.record.tx[1];
             t.SekkeiHani = {};
             t.SekkeiPower = {};
             t.SekkeiKosu = {};
         },
         {9},
         {}},
        {"a home-made transmitter without its modulation and final stage",
         [](AppState& s) {
             // Without the conformity number the final stage is required. The expected lines show
             // the sample's second transmitter also lacks its modulation, so both are reported.
             s.record.tx[1].SekkeiGiteki.clear();
             s.record.tx[1].SekkeiKosu = {};
         },
         {9},
         {"9\t設計書（1～3）\t第2送信機 変調の方式\t適合表示無線設備の番号（技適番号）がないので、"
          "変調の方式を書きます。",
          "9\t設計書（1～3）\t第2送信機 終段管\t適合表示無線設備の番号（技適番号）がないので、"
          "終段管の名称個数を書きます。"}},
        // A change that alters transmitters ticks 16 in the change boxes.
        {"a changed transmitter without 16 ticked",
         [](AppState& s) { s.record.JikoHenkou16 = 0; },
         {1, 8},
         {"8\t事項書\t変更する欄 16\t工事設計書で 第2送信機 を取替・増設・撤去・変更にしていますが、"
          "変更する欄の「16」（工事設計）が選ばれていません。"}},
        {"the same with the change application only",
         [](AppState& s) { s.record.JikoHenkou16 = 0; },
         {1},
         {"1\t変更申請（届）書\t変更する欄 16\t工事設計書で 第2送信機 を取替・増設・撤去・変更にして"
          "いますが、変更する欄の「16」（工事設計）が選ばれていません。"}},
        {"a row for certification without a name",
         [](AppState& s) {
             // Row 2 with number "3" is labelled 第３送信機, with a full-width digit.
             s.record.tss[2].TssHosho = 1;
             s.record.tss[2].TssTxNo = "3";
             s.record.tss[2].TssTrxName.clear();
         },
         {22},
         {"22\t保証認定書（変更）JARD\t第３送信機 名称\t保証を受ける送信機の名称がありません。"}},
        // The change form prints the row's own number, not its place.
        {"the first row printed as the eleventh transmitter",
         [](AppState& s) {
             // The label comes from TssTxNo ("11" becomes 第１１送信機), not from the row's place, which
             // would be 第１.
             s.record.tss[0].TssHosho = 1;
             s.record.tss[0].TssTxNo = "11";
             s.record.tss[0].TssTrxName.clear();
         },
         {22},
         {"22\t保証認定書（変更）JARD\t第１１送信機 名称\t保証を受ける送信機の名称がありません。"}},
        {"the same number stored with the words around it",
         [](AppState& s) {
             // The digits are taken out of the surrounding words, so "第11送信機" yields the same
             // label as "11".
             s.record.tss[0].TssHosho = 1;
             s.record.tss[0].TssTxNo = "第11送信機";
             s.record.tss[0].TssTrxName.clear();
         },
         {22},
         {"22\t保証認定書（変更）JARD\t第１１送信機 名称\t保証を受ける送信機の名称がありません。"}},
        // More than 50 W from 144 MHz up: the reason and the link design.
        {"500 W on 144 MHz without the EME sheets",
         [](AppState& s) { s.record.bands[13].JikoPower = "500"; },
         {1, 8},
         {"8\t事項書\t50Wを超える理由\t144MHz（500W） で50Wを超える空中線電力を申請しています。"
          "その理由書と回線設計書を添えます。印刷する書類に「EME通信理由書」と「EME計算書 144メガ」"
          "が入っていません。"}},
        {"500 W on 144 MHz with the EME sheets",
         [](AppState& s) { s.record.bands[13].JikoPower = "500"; },
         {8, 35, 37},
         {}},
        {"500 W on 10.4 GHz, which no sheet covers",
         [](AppState& s) {
             // bands[19] is 10.4 GHz, as the expected message shows. Ticking document 35 does not
             // help, because the message says the program cannot make that link design.
             s.record.bands[19].JikoBand = 1;
             s.record.bands[19].JikoMode[0] = 1;
             s.record.bands[19].JikoPower = "100W";
         },
         {8, 35},
         {"8\t事項書\t50Wを超える理由\t10.4GHz（100W） で50Wを超える空中線電力を申請しています。"
          "その理由書と回線設計書を添えます。10.4GHz の回線設計書はハルニレでは作れません。別に作って"
          "添えてください。"}},
        {"no protection rows",
         [](AppState& s) { s.record.BogoShishin.clear(); },
         {33, 34, 49},
         {"34\t電波防護指針計算書\t計算結果\t計算した行がありません。",
          "49\t電波の強度の説明図\t計算結果\t計算した行がありません（電波の強度の説明図にグラフが"
          "描かれません）。"}},
        {"a row over its limit",
         makeAbove,
         {34},
         {"34\t電波防護指針計算書\t3行目（144MHz） 電界強度\t電界強度の計算値が基準値を超えて"
          "います（空中線の真下から水平に 17.7 m まで）。その範囲に人が立ち入らないようにする対策"
          "（柵の設置、立入禁止の表示など）を表紙の算出条件に書いてください。"}},
        // An older calculator rounded the 30 dB depression's true value to
        // 0.00 and stored 0 V/m, within the limit.
        {"an older file's row that hid its field strength",
         [](AppState& s) {
             // Three stored result cells of the row are overwritten to look like an older file.
             // The check recomputes the field strength from the row's inputs, reports the mismatch
             // (0 against 245.0 V/m, limit 27.50 V/m), and still reports the over-limit fault.
             makeAbove(s);
             s.record.BogoShishin[2][14] = "0";
             s.record.BogoShishin[2][18] = "0";
             s.record.BogoShishin[2][20] = "基準値以下";
         },
         {34},
         {"34\t電波防護指針計算書\t3行目（144MHz） 電界強度\t記録された電界強度 0 V/m は、"
          "この行の値から計算し直すと 245.0 V/m です（基準値 27.50 V/m に対する判定が変わり"
          "ます）。防護指針の窓を開いて O K を押すと、すべての行が計算し直されます。",
          "34\t電波防護指針計算書\t3行目（144MHz） 電界強度\t電界強度の計算値が基準値を超えて"
          "います（空中線の真下から水平に 17.7 m まで）。その範囲に人が立ち入らないようにする対策"
          "（柵の設置、立入禁止の表示など）を表紙の算出条件に書いてください。"}},
        {"an address that cannot fit",
         [](AppState& s) { s.record.ShinseiAdress = QString(60, QChar(u'町')); },
         {3},
         {"3\t免許状再交付申請書\t住所\t「町町町町町町町町町町町町町町町町町町町町」は38 %に縮小"
          "しても欄に収まりません。短くしてください。"}},
    };
    // In the failure message lines() runs again, so on a mismatch the actual list is printed next
    // to the case name.
    for (const auto& c : cases) {
        SetUp();
        c.change(st);
        EXPECT_EQ(lines(c.docs), c.expected) << c.what << "\n"
                                             << qPrintable(lines(c.docs).join("\n"));
    }
}

// Ticked documents the station has no data for, and values that do not
// fit: (station, ticked documents) → the findings, each with the editor
// and place where it is mended.
TEST_F(DocumentCheck, EmptyPagesAndValuesThatDoNotFitAreReportedWhereTheyAreMended) {
    // Besides document, field and phrase, each finding must name the editor, its tab index (place)
    // and the text whereEntered gives.
    struct Expected {
        int doc;
        const char* field;
        const char* phrase;
        Editor editor;
        int place;
        const char* where;
    };
    const struct {
        const char* what;
        std::function<void(AppState&)> change;
        std::vector<int> docs;
        std::vector<Expected> expected;
    } cases[] = {
        {"the design sheet of transmitters 7 to 9 for six transmitters",
         [](AppState& s) {
             // Emptying transmitters 6 and up leaves the sheet for transmitters 7 to 9 with no
             // data. Place 6 is the tab labelled 第７データ, so tabs count from 0.
             for (int t = 6; t < kTransmitters; ++t) s.record.tx[t] = TxDesign();
         },
         {doc::SekkeiSho3},
         {{doc::SekkeiSho3, "第7～第9送信機", "送信機のデータがありません", Editor::Design, 6,
           "工事設計書 ／ 第７データ"}}},
        {"an empty block diagram",
         [](AppState& s) { s.record.diagrams[1] = DiagramRecord(); },
         {doc::TxKeitozu2},
         {{doc::TxKeitozu2, "送信機の名称", "空の系統図", Editor::Diagram, 0,
           "送信機系統図 ／ 送信機"}}},
        {"the 50 MHz EME sheet without data",
         [](AppState& s) { s.record.eme[0] = EmeRow(); },
         {doc::EmeCalc},
         {{doc::EmeCalc, "回線設計", "ＥＭＥの計算がありません", Editor::Eme, 1,
           "月面反射通信 ／ 設計書"}}},
        {"attached-device sheet without devices",
         [](AppState& s) {
             // Devices 5 to 9 are the ones on the second attached-device sheet. Clearing them
             // leaves that sheet empty while the first keeps its devices.
             for (int j = 5; j < 10; ++j) s.record.devices[j] = AttachedDevice();
         },
         {doc::FuzokuSouchi2},
         {{doc::FuzokuSouchi2, "装置の名称", "付属装置がありません", Editor::Certification, 3,
           "保証認定書 ／ 付属装置の緒言"}}},
        {"guarantee requests without rows",
         [](AppState& s) {
             // With every row emptied, each of the two guarantee documents reports its own
             // finding.
             for (TssRow& t : s.record.tss) t = TssRow();
         },
         {doc::HenkoNintei, doc::HenkoNintei2},
         {{doc::HenkoNintei, "送信機の名称等", "ひとつもありません", Editor::Certification, 1,
           "保証認定書 ／ 保証認定無線設備"},
          {doc::HenkoNintei2, "送信機の名称等", "ひとつもありません", Editor::Certification, 1,
           "保証認定書 ／ 保証認定無線設備"}}},
        {"envelopes without their addresses",
         [](AppState& s) {
             // The two addresses are mended in different places. The JARD address comes from the
             // destinations, so it has Editor::None and no tab. The applicant's address opens the
             // application editor.
             s.record.ShinseiAdress.clear();
             s.dest.JARDAdd.clear();
         },
         {doc::FutoJard, doc::FutoHenshin},
         {{doc::FutoJard, "あて先（JARD）", "JARDの住所がありません", Editor::None, 0,
           "（プログラムでは直せません）"},
          {doc::FutoHenshin, "住所", "返信用封筒のあて先", Editor::Application, 0,
           "無線局申請書 ／ 申請者、免許"}}},
        {"the date not to be printed",
         [](AppState& s) { s.record.ShinseiDayPrint = 0; },
         {doc::HaiShi},
         {{doc::HaiShi, "申請日を印刷", "申請日が印刷されません", Editor::Application, 0,
           "無線局申請書 ／ 申請者、免許"}}},
        {"no valid application date",
         [](AppState& s) { s.ApplicationDate = QDate(); },
         {doc::HaiShi},
         {{doc::HaiShi, "申請年月日", "メイン画面の日付", Editor::MainWindow, 0,
           "メイン画面（申請年月日）"}}},
        // Condensed to exactly the narrowest stretch, and still too long.
        {"a name that does not fit at 60 %",
         [](AppState& s) { s.record.NinName = QString(50, QChar(u'楡')); },
         {doc::KaikyokuNintei},
         {{doc::KaikyokuNintei, "氏名", "は60 %に縮小しても欄に収まりません", Editor::Certification,
           0, "保証認定書 ／ 住所、名前、他"}}},
        // A name too long for one line of its column takes two in its row.
        {"a transmitter name on two lines",
         [](AppState& s) {
             // This name is too long for one line but fits when split over two, so no finding is
             // expected.
             s.record.tss[2].TssTrxName =
                 QStringLiteral("IC-7300M（HF/50MHz 100W）＋自作トランスバーター");
         },
         {doc::HenkoNintei},
         {}},
        {"a transmitter name too long even for two lines",
         [](AppState& s) {
             // The message quotes only the first 20 characters of the value; the 60-character
             // address case above quotes 20 町 in the same way.
             s.record.tss[2].TssTrxName = QStringLiteral(
                 "八重洲無線FT-DX101MP（HF/50MHz 200W）＋自作リニアアンプ（2SC2290×4 "
                 "プッシュプル 1kW）＋オートアンテナチューナー");
         },
         {doc::HenkoNintei},
         {{doc::HenkoNintei, "第３送信機 送信機の名称等",
           "「八重洲無線FT-DX101MP（HF/5」は2行に分けて60 %に縮小しても欄に収まりません",
           Editor::Certification, 1, "保証認定書 ／ 保証認定無線設備"}}},
    };
    for (const auto& c : cases) {
        SetUp();
        // kindFor runs before change, so a case's own change could still set ShinseiShurui.
        kindFor(c.docs);
        c.change(st);
        std::vector<CheckFinding> found;
        for (const CheckFinding& f : checkDocuments(st, c.docs, print))
            if (!f.note) found.push_back(f);
        QStringList shown;
        for (const CheckFinding& f : found) shown << checkLine(f) + " @ " + whereEntered(f);
        const std::string context = std::string(c.what) + "\n" + shown.join("\n").toStdString();
        // ASSERT_EQ leaves the whole test on a count mismatch, so the later cases are not run. It
        // also keeps c.expected[k] below in range.
        ASSERT_EQ(found.size(), c.expected.size()) << context;
        for (std::size_t k = 0; k < found.size(); ++k) {
            const Expected& e = c.expected[k];
            expectFinding(found[k], e.doc, e.field, e.phrase, context);
            EXPECT_EQ(found[k].editor, e.editor) << context;
            EXPECT_EQ(found[k].tab, e.place) << context;
            EXPECT_EQ(whereEntered(found[k]), QString::fromUtf8(e.where)) << context;
        }
    }
}

// The stations of realistic and of extreme long values fit every field of
// every document: the check finds nothing that does not fit.
TEST_F(DocumentCheck, LongStationsFitEveryDocument) {
    // Every document index from 0 to kDocumentCount - 1 is ticked.
    std::vector<int> all(kDocumentCount);
    std::iota(all.begin(), all.end(), 0);
    for (const char* file : {"realistic.md4", "stress.md4"}) {
        st.DataClear();
        // The two station files are read from the directory named by HARUNIRE_TESTDATA, not from
        // the shipped data.
        ASSERT_TRUE(st.DataRead(QDir(qEnvironmentVariable("HARUNIRE_TESTDATA")).filePath(file)));
        // Only messages about values that do not fit fail the test. Any other finding on these
        // stations is allowed.
        for (const CheckFinding& f : checkDocuments(st, all, print))
            EXPECT_FALSE(f.message.contains(QStringLiteral("欄に収まりません")) ||
                         f.message.contains(QStringLiteral("欄の終わり")))
                << file << ": " << qPrintable(checkLine(f));
    }
}

// Two faults are made, one per document, and checkDocuments is called without a PrintValues
// argument.
TEST_F(DocumentCheck, FindingsNameWhereTheFieldIsEntered) {
    st.record.ShinseiName.clear();
    st.record.tx[0].SekkeiTxNo.clear();
    const auto found = checkDocuments(st, {9, 1});
    ASSERT_EQ(found.size(), 2u);
    // The doc 1 finding comes first although 9 is listed first, so findings come in document
    // order, not in the order docs is given.
    EXPECT_EQ(found[0].editor, Editor::Application);
    EXPECT_EQ(whereEntered(found[0]), "無線局申請書 ／ 申請者、免許");
    EXPECT_EQ(found[1].editor, Editor::Design);
    EXPECT_EQ(whereEntered(found[1]), "工事設計書 ／ 第１データ");
}

// A station that does not move (移動しない).
void makeFixed(AppState& s) {
    // "Moves" is cleared and "does not move" is set, so the range of movement is chosen, unlike
    // the case below that only clears JikoIdouOk.
    s.record.JikoIdouOk = 0;
    s.record.JikoIdouNo = 1;
}

// The dated findings: (application date, station) → what the check says, on
// both sides of every date the rules change on. Each expected line is
// document, field and a phrase of the message; notes are marked.
TEST_F(DocumentCheck, DatedRulesJudgeByTheApplicationDate) {
    // note defaults to false, so only notes need to be marked in the table.
    struct Expected {
        int doc;
        const char* field;
        const char* phrase;
        bool note = false;
    };
    const struct {
        const char* date;
        const char* what;
        std::function<void(AppState&, PrintValues&)> change;
        std::vector<int> docs;
        std::vector<Expected> expected;
    } cases[] = {
        // The station matters sheet's edition.
        {"2023-09-24", "sheet before the new edition", {}, {8}, {}},
        {"2023-09-25",
         "sheet of the old edition, the operator's class not confirmed",
         {},
         {8, 9},
         {{8, "様式", "この事項書は2023年9月25日より前の様式です。"},
          {8, "無線従事者の資格", "一括表示記号（3AM など）が決まりません"},
          {9, "様式", "工事設計書は「16」ではなく「15」の欄です"}}},
        {"2023-09-24", "the class not confirmed before the symbols", {}, {8}, {}},
        {"2024-03-23",
         "old edition, not yet refused",
         [](AppState& s, PrintValues&) { s.record.JikoShikaku = 3; },
         {8},
         {{8, "様式", "紙で受け付けないことがあります"}}},
        {"2024-03-24",
         "old edition refused",
         [](AppState& s, PrintValues&) { s.record.JikoShikaku = 3; },
         {8},
         {{8, "様式", "2024年3月24日からは前の様式は受け付けられません"}}},
        // The protection calculation of a fixed station (50 W at most).
        {"2024-03-21",
         "fixed station at 50 W before the rule",
         [](AppState& s, PrintValues&) {
             // Before 2024-03-22 a fixed station at 50 W needs no protection calculation. On that
             // date the same station yields two findings on document 0.
             makeFixed(s);
             s.record.BogoShishin.clear();
         },
         {0},
         {}},
        {"2024-03-22",
         "fixed station at 50 W under the rule",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             s.record.BogoShishin.clear();
         },
         {0},
         {{0, "電波防護指針の計算書",
           "「電波防護指針表紙」と「電波防護指針計算書」が入っていません"},
          {0, "電波防護指針の計算書", "電波防護指針の計算がありません"}}},
        {"2024-03-22",
         "the same with its calculation printed",
         [](AppState& s, PrintValues&) { makeFixed(s); },
         {1, 33, 34},
         {}},
        {"2024-03-22",
         "a row above the limit without a measure",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             makeAbove(s);
         },
         {1, 33, 34},
         {{34, "3行目（144MHz） 電界強度", "人が立ち入らないようにする対策"},
          {34, "3行目（144MHz） 俯角減衰量", "垂直面の指向特性", true}}},
        {"2024-03-22",
         "the same with its measure",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             makeAbove(s);
             s.record.BogoHyoshiTexts[0] = "アンテナの下に柵を設け立ち入りを防ぎます";
         },
         {1, 33, 34},
         {{34, "3行目（144MHz） 電界強度", "対策（柵、立入禁止など）がこの範囲を覆っているか",
           true},
          {34, "3行目（144MHz） 俯角減衰量", "垂直面の指向特性", true}}},
        {"2024-03-22",
         "a band without its row",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             // Erasing the first row drops the 7 MHz row, so the fixed station's 7 MHz band is
             // left uncovered.
             s.record.BogoShishin.erase(s.record.BogoShishin.begin());
         },
         {34},
         {{34, "計算した周波数帯", "事項書で申請する 7MHz の計算の行がありません"}}},
        {"2024-03-22",
         "rows at the frequencies used cover their bands",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             // A row counts for a band when its frequency lies in that band: 7.1 covers 7 MHz and
             // 145 covers 144 MHz. The 10.1 in the next case does not.
             s.record.BogoShishin[0][ProtectionColumn::Band] = "7.1";
             s.record.BogoShishin[2][ProtectionColumn::Band] = "145";
         },
         {34},
         {}},
        {"2024-03-22",
         "a row at another band's frequency",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             s.record.BogoShishin[0][ProtectionColumn::Band] = "10.1";
         },
         {34},
         {{34, "計算した周波数帯", "事項書で申請する 7MHz の計算の行がありません。"}}},
        {"2024-03-22",
         "more bands than the sheet has rows",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             // Selecting bands 2 to 15 makes more bands than the 13 rows the sheet holds.
             for (int b = 2; b < 16; ++b) s.record.bands[b].JikoBand = 1;
         },
         {34},
         {{34, "計算した周波数帯", "計算書は13行までなので、書ききれない周波数帯"}}},
        {"2024-03-21",
         "a band without its row before the rule",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             s.record.BogoShishin.erase(s.record.BogoShishin.begin());
         },
         {34},
         {}},
        {"2024-03-22",
         "a moving station's band without its row",
         [](AppState& s, PrintValues&) {
             // Without makeFixed the station moves, so the same missing row raises nothing.
             s.record.BogoShishin.erase(s.record.BogoShishin.begin());
         },
         {34},
         {}},
        // Bureaus take an average-power ratio below 1 only for A1A and J3E.
        {"2024-03-22",
         "PSK at half power",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             // The PSK row is flagged and the otherwise identical CW row is not, since only A1A
             // and J3E may use a ratio below 1.
             s.record.BogoShishin[1] = test::protectionRow(
                 {.band = "14", .emission = "PSK", .ratio = 0.5, .distance = 8, .limit = 57.42});
         },
         {34},
         {{34, "2行目（14MHz） 平均電力率",
           "電波の型式 PSK（G1B） に平均電力率 0.50 を使っています"}}},
        {"2024-03-22",
         "CW at half power",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             s.record.BogoShishin[1] = test::protectionRow(
                 {.band = "14", .emission = "CW", .ratio = 0.5, .distance = 8, .limit = 57.42});
         },
         {34},
         {}},
        {"2024-03-22",
         "a change of bands and powers only",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             s.record.BogoShishin.clear();
             s.record.JikoHenkou16 = 0;
             // With no transmitter marked changed and 16 cleared, the change still alters bands,
             // so the calculation is required. Also clearing 13 in the next case removes the
             // requirement.
             for (TxDesign& t : s.record.tx) t.SekkeiShubetu = 0;
         },
         {1, 33, 34},
         {{1, "電波防護指針の計算書", "電波防護指針の計算がありません"},
          {34, "計算結果", "計算した行がありません。"}}},
        {"2024-03-22",
         "a change of neither place, bands nor equipment",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             s.record.BogoShishin.clear();
             s.record.JikoHenkou13 = s.record.JikoHenkou16 = 0;
             for (TxDesign& t : s.record.tx) t.SekkeiShubetu = 0;
         },
         {1},
         {}},
        {"2024-03-21",
         "fixed station at 1 kW before the rule",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             s.record.BogoShishin.clear();
             // bands[5] is 7 MHz. At 1000 W it passes the 200 W bound that applied before
             // 2024-03-22.
             s.record.bands[5].JikoPower = "1000";
         },
         {0, 33, 34},
         {{0, "電波防護指針の計算書", "2024年3月22日より前は、空中線電力が200Wを超える"},
          {34, "計算結果", "計算した行がありません。"}}},
        {"2026-12-13",
         "moving station",
         [](AppState& s, PrintValues&) { s.record.BogoShishin.clear(); },
         {0, 44},
         {{44, "切手", "110円", true}}},
        {"2026-12-13",
         "range of movement not chosen",
         [](AppState& s, PrintValues&) { s.record.JikoIdouOk = 0; },
         {0, 44},
         {{0, "電波防護指針の計算書", "移動範囲（移動する／移動しない）が選ばれていないため"},
          {44, "切手", "110円", true}}},
        {"2026-12-13",
         "a power that cannot be read",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             // A power with a full-width unit and extra words cannot be read as a number, so the
             // protection requirement cannot be decided.
             for (auto& b : s.record.bands) b.JikoPower = "5Ｗくらい";
         },
         {0, 33, 34, 44},
         {{0, "電波防護指針の計算書", "の空中線電力が読めないため"}, {44, "切手", "110円", true}}},
        // TSS.
        {"2024-01-31", "TSS still accepting", {}, {26}, {}},
        {"2024-02-01",
         "TSS accepting no more",
         {},
         {26},
         {{26, "保証認定（TSS）",
           "TSSは2024年1月31日で保証の受付を終えました（業務は2024年3月31日まで）"}}},
        {"2024-03-31",
         "TSS's last day",
         {},
         {47},
         {{47, "保証認定（TSS）", "保証の受付を終えました"}}},
        {"2024-04-01",
         "TSS ended",
         {},
         {25},
         {{25, "保証認定（TSS）",
           "TSSの保証業務は2024年3月31日に終了しました。JARDの書類を使ってください。"}}},
        // JARD: stickers and the fee.
        {"2024-01-31",
         "a sticker still issued",
         [](AppState& s, PrintValues&) { s.record.NinStiker = 1; },
         {21},
         {{21, "保証料", "Rules.dat にこの申請日の JardGuaranteeBase がありません", true}}},
        {"2024-02-01",
         "no more stickers",
         [](AppState& s, PrintValues&) { s.record.NinStiker = 1; },
         {21},
         {{21, "保証シール希望", "保証シールは2024年2月1日から発行されていません"},
          {21, "保証料", "保証対象の送信機2台で6,600円です。", true}}},
        // JARD's spurious fee scale: raised in April 2024 to an amount not known.
        {"2024-03-31", "spurious fee scale known", {}, {23}, {}},
        {"2024-04-01",
         "spurious fee scale not known",
         {},
         {23},
         {{23, "保証料の算定",
           "この申請日のスプリアス確認保証料の額は分かっていません（Rules.dat）。「保証料の算定」"
           "の額は空欄で印刷されます。JARDのホームページで今の料金を確かめ、手で書き入れて"
           "ください。"}}},
        // Paper licences.
        {"2025-09-30", "reissue while licences are on paper", {}, {3}, {}},
        {"2025-10-01",
         "reissue with nothing to reissue",
         {},
         {3},
         {{3, "免許状の再交付",
           "代わりに免許事項証明書の交付を申請してください（手数料 書面480円、電子申請440円）"}}},
        {"2025-09-30", "written application without reply envelope, before", {}, {0}, {}},
        {"2025-10-01",
         "written application without reply envelope",
         {},
         {0},
         {{0, "返信用封筒", "印刷する書類に返信用の封筒が入っていません"}}},
        {"2025-10-01",
         "written application with its reply envelope",
         [](AppState&, PrintValues& p) { p.replyCategory = "アマチュア局 免許事項証明書在中"; },
         {0, 48},
         {{48, "切手", "返信用封筒には110円の切手を貼ります", true}}},
        {"2025-09-30",
         "reply envelope for the licence, before",
         [](AppState&, PrintValues& p) { p.replyCategory = "アマチュア局 免許状在中"; },
         {44},
         {{44, "切手", "110円", true}}},
        {"2025-10-01",
         "reply envelope still for the licence",
         [](AppState&, PrintValues& p) { p.replyCategory = "アマチュア局 免許状在中"; },
         {44},
         {{44, "在中(返信)", "「アマチュア局 免許事項証明書在中」にしてください"},
          {44, "切手", "110円", true}}},
        {"2024-09-30",
         "postage before the rules know it",
         {},
         {48},
         {{48, "切手", "Rules.dat にこの申請日の PostageLetter50g がありません", true}}},
        // A fixed station names its transmitting antenna.
        {"2022-05-17",
         "fixed station without antenna type",
         [](AppState& s, PrintValues&) {
             makeFixed(s);
             s.record.designPages[0].SekkeiAntType.clear();
         },
         {9},
         {{9, "送信空中線の型式", "移動しない局は送信空中線の型式を書きます"}}},
        // Without rules nothing dated is judged, and the check says so.
        {"2026-12-13",
         "no rules",
         [](AppState& s, PrintValues&) { s.rules = ProcedureRules(); },
         {3, 8, 23},
         {{3, "免許状の再交付",
           "Rules.dat にこの申請日の PaperLicence がないため、判定できません。"},
          {8, "様式", "Rules.dat にこの申請日の MattersSheet2019 がないため、判定できません。"},
          {23, "保証料の算定", "Rules.dat にこの申請日の SpuriousFeeBase がありません。"}}},
    };
    // SetUp resets the date to 2023-09-24, which the case's date then replaces. change may be an
    // empty std::function, so it is called only when set.
    for (const auto& c : cases) {
        SetUp();
        st.ApplicationDate = day(c.date);
        kindFor(c.docs);
        // The change takes the print values too, because the reply-envelope cases set
        // replyCategory there.
        if (c.change) c.change(st, print);
        const std::vector<CheckFinding> found = checkDocuments(st, c.docs, print);
        QStringList shown;
        for (const CheckFinding& f : found) shown << checkLine(f);
        const std::string context =
            std::string(c.date) + " " + c.what + "\n" + shown.join("\n").toStdString();
        ASSERT_EQ(found.size(), c.expected.size()) << context;
        for (std::size_t k = 0; k < found.size(); ++k) {
            const Expected& e = c.expected[k];
            expectFinding(found[k], e.doc, e.field, e.phrase, context);
            EXPECT_EQ(found[k].note, e.note) << context;
        }
    }
}

// The class each emission name stands for comes from DENPA.dat ("PSK" is
// G1B, "CW" A1A). A DENPA.dat the check cannot read (another encoding, a
// bad row, none) is named with its path and the check counts as
// incomplete: no ratio is judged by a class it cannot know.
TEST_F(DocumentCheck, AnEmissionTableItCannotReadIsNamed) {
    // All shipped .dat files are copied to a temporary directory, so DENPA.dat can be replaced per
    // case without touching the shipped data.
    QTemporaryDir data;
    for (const QString& f : QDir(shippedDataDir()).entryList({"*.dat"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(shippedDataDir()).filePath(f), data.filePath(f)));
    st.dataDir = data.path();
    st.ApplicationDate = day("2024-03-22");
    makeFixed(st);
    st.record.BogoShishin[1] = test::protectionRow(
        {.band = "14", .emission = "PSK", .ratio = 0.5, .distance = 8, .limit = 57.42});
    const QString table = data.filePath("DENPA.dat");
    const QByteArray good = fileBytes(table);
    // A little-endian byte order mark followed by each byte of the good table, widened with a zero
    // high byte.
    QByteArray utf16("\xFF\xFE");
    for (const char c : good) utf16 += c, utf16 += '\0';
    const struct {
        const char* what;
        QByteArray bytes;  // empty: no file
        QString said;      // empty: read
    } cases[] = {
        {"read", good, {}},
        {"UTF-16", utf16, "DENPA.dat を読めません: " + table + ": UTF-16 で書かれたファイルです"},
        {"a bad row", good + "QPSK G1B  half\r\n",
         "DENPA.dat の 13 行目の値が正しくありません: " + table},
        {"none", {}, "DENPA.dat がありません: " + table},
    };
    for (const auto& c : cases) {
        QFile::remove(table);
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(writeBytes(table, c.bytes)) << c.what;
        }
        QStringList unread, ratio;
        for (const CheckFinding& f : checkDocuments(st, {34})) {
            if (f.field == "DENPA.dat") unread << f.message;
            if (f.field.endsWith(" 平均電力率")) ratio << f.message;
            // Only the finding about DENPA.dat may be marked incomplete, in every case including
            // the readable one.
            EXPECT_EQ(f.incomplete, f.field == "DENPA.dat") << c.what;
        }
        // When the table reads, the PSK row's ratio is judged by its class G1B.
        if (c.said.isEmpty()) {
            EXPECT_EQ(unread, QStringList()) << c.what;
            ASSERT_EQ(ratio.size(), 1) << c.what;
            EXPECT_TRUE(ratio[0].contains("電波の型式 PSK（G1B） に")) << c.what;
            continue;
        }
        ASSERT_EQ(unread.size(), 1) << c.what;
        EXPECT_TRUE(unread[0].startsWith(c.said)) << c.what << ": " << unread[0].toStdString();
        // When the table cannot be read, no ratio is judged: the message says so and no ratio
        // finding appears.
        EXPECT_TRUE(unread[0].endsWith("電波の型式ごとの平均電力率は判定していません。")) << c.what;
        EXPECT_EQ(ratio, QStringList()) << c.what;
    }
}

// Whether a design sheet must answer the frequency-measuring question: a
// transmitter of the sheet that works at or below 26.175 MHz with more than
// 10 W, read from its own lines with their units; a power line that names
// bands applies to those. A transmitter whose lines name neither (a
// certified set may leave them out) counts as able to use every band of the
// station matters.
TEST_F(DocumentCheck, FrequencyMeasuringIsAskedFromTheSheetsTransmitters) {
    // Nothing: no finding. Asks: the frequency-measuring question must be answered. CannotJudge:
    // the station's power cannot be read.
    enum Says { Nothing, Asks, CannotJudge };
    const struct {
        QStringList frequencies;   // 発射可能な電波の型式、周波数の範囲
        QStringList powers;        // 定格出力
        const char* stationPower;  // the 7 MHz band of the station matters
        Says says;
    } cases[] = {
        {{"A1A 7MHz帯"}, {"50W"}, "50", Asks},
        {{"A1A 7MHz帯"}, {"10W"}, "50", Nothing},  // not more than 10 W
        {{"J3E 1.9M、3.5M、7M、14MHz帯"}, {"200W（1.9MHz帯～28MHz帯）"}, "10", Asks},
        {{"F3E 28M、50MHz帯"}, {"50W"}, "50", Nothing},
        {{"A1A 135kHz帯"}, {"50W"}, "10", Asks},
        {{"A1A 4630kHz帯"}, {"10W"}, "50", Nothing},
        {{"A1A 26.175MHz"}, {"11W"}, "10", Asks},  // the edge itself
        {{"A1A 26.2MHz"}, {"50W"}, "50", Nothing},
        // HF at 10 W, 50 MHz at 200 W.
        {{"A1A 1.9M～50MHz帯"}, {"200W（50MHz帯）", "10W（1.9MHz帯～28MHz帯）"}, "50", Nothing},
        {{"A1A 1.9M～50MHz帯"}, {"200W（50MHz帯）", "100W（1.9MHz帯～28MHz帯）"}, "10", Asks},
        {{"Ａ１Ａ　１４４ＭＨｚ帯"}, {"５０Ｗ"}, "50", Nothing},  // full-width
        {{"Ａ１Ａ　３．５ＭＨｚ帯"}, {"１ｋＷ"}, "10", Asks},
        {{"6K00A3E 144MHz帯"}, {"50W"}, "50", Nothing},  // a bandwidth, not 6 kHz
        {{"F3E28MHz帯"}, {"50W"}, "10", Nothing},        // written without a space
        {{"J3E7MHz帯"}, {"50W"}, "10", Asks},
        // Lines that name no frequency or power: the station's bands.
        {{}, {}, "50", Asks},
        {{}, {}, "10", Nothing},
        {{}, {}, "ＡＢＣ", CannotJudge},
        {{"A1A J3E"}, {"50W"}, "10", Nothing},
    };
    for (const auto& c : cases) {
        SetUp();
        // Transmitters 2 and 3 are cleared, so only the first transmitter decides.
        for (int n = 1; n < 3; ++n) st.record.tx[n] = TxDesign();
        TxDesign& t = st.record.tx[0];
        t.SekkeiHani = {};
        t.SekkeiPower = {};
        // Only the listed lines are filled. The rest stay empty from the assignments of {} above.
        for (int k = 0; k < c.frequencies.size(); ++k) t.SekkeiHani[k] = c.frequencies[k];
        for (int k = 0; k < c.powers.size(); ++k) t.SekkeiPower[k] = c.powers[k];
        // The station's only band is 7 MHz at stationPower. It is used only when the transmitter's
        // lines name neither frequency nor power.
        for (auto& b : st.record.bands) b.JikoBand = 0;
        st.record.bands[5].JikoBand = 1;  // 7 MHz
        st.record.bands[5].JikoPower = QString::fromUtf8(c.stationPower);
        st.record.designPages[0].SekkeiChFreY = st.record.designPages[0].SekkeiChFreN = 0;
        QStringList said;
        for (const CheckFinding& f : checkDocuments(st, {9}))
            if (f.field == "周波数測定装置の有無") said << f.message;
        const std::string what = (c.frequencies.join('/') + " " + c.powers.join('/') + " " +
                                  QString::fromUtf8(c.stationPower))
                                     .toStdString();
        switch (c.says) {
        case Nothing: EXPECT_EQ(said, QStringList()) << what; break;
        case Asks:
            ASSERT_EQ(said.size(), 1) << what;
            EXPECT_TRUE(said[0].startsWith("26.175MHz以下で10Wを超える送信機があるので")) << what;
            break;
        case CannotJudge:
            ASSERT_EQ(said.size(), 1) << what;
            EXPECT_TRUE(said[0].contains("判定できません")) << what;
            break;
        }
    }
}

// The check yields two faults and one note. anyFault is true for the whole list but false for the
// note alone, so notes never count as faults.
TEST_F(DocumentCheck, FindingsSayWhereTheyAreMendedAndNotesDoNotCount) {
    st.ApplicationDate = day("2026-12-13");
    st.record.JikoShikaku = 3;
    print.replyCategory = "アマチュア局 免許状在中";
    const auto found = checkDocuments(st, {8, 48}, print);
    ASSERT_EQ(found.size(), 3u);
    // The second finding points to the print settings, because replyCategory lives in PrintValues
    // rather than in the record.
    EXPECT_EQ(whereEntered(found[0]), "電子申請の準備");
    EXPECT_EQ(whereEntered(found[1]), "印刷の設定");
    EXPECT_TRUE(found[2].note);
    EXPECT_TRUE(checkLine(found[2]).contains("\t（参考）返信用封筒には110円"));
    EXPECT_TRUE(anyFault(found));
    EXPECT_FALSE(anyFault({found[2]}));
}

}  // namespace
