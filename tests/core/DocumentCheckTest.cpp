// The check before printing: stations (the sample with one fault each) →
// the lines the check prints for the given documents.
#include "documents/DocumentCheck.h"
#include "station-data/AppState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

using namespace harunire;

namespace {

struct DocumentCheck : ::testing::Test {
    AppState st;
    void SetUp() override {
        st.DataClear();
        ASSERT_TRUE(
            st.DataRead(QDir(qEnvironmentVariable("HARUNIRE_DATA")).filePath("sample.md4")));
    }
    QStringList lines(const std::vector<int>& docs) {
        QStringList out;
        for (const CheckFinding& f : checkDocuments(st, docs)) out << checkLine(f);
        return out;
    }
};

TEST_F(DocumentCheck, StationsToFindings) {
    const struct {
        const char* what;
        std::function<void(AppState&)> change;
        std::vector<int> docs;
        QStringList expected;
    } cases[] = {
        {"the sample", [](AppState&) {}, {0, 1, 2, 3, 6, 8, 9, 17, 18, 21, 34}, {}},
        {"no name, odd postal code",
         [](AppState& s) {
             s.record.ShinseiName.clear();
             s.record.ShinseiZip = "1840004";
         },
         {0},
         {"0\t免許（開局）申請書\t氏名\t申請者の氏名がありません。",
          "0\t免許（開局）申請書\t郵便番号\t郵便番号が「123-4567」の形ではありません。"}},
        {"no call sign on a re-licence",
         [](AppState& s) { s.record.ShinseiCallSign.clear(); },
         {0, 2},
         {"2\t再免許申請書\t呼出符号\t呼出符号（コールサイン）がありません。"}},
        {"no bands",
         [](AppState& s) {
             for (auto& b : s.record.bands) b.JikoBand = 0;
         },
         {8},
         {"8\t事項書\t周波数帯\t周波数帯がひとつも選ばれていません。"}},
        {"a band without power",
         [](AppState& s) {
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
             s.record.tx[0].SekkeiTxNo.clear();
             s.record.designPages[0].SekkeiAntType.clear();
         },
         {9},
         {"9\t設計書（1～3）\t第1送信機 送信機番号\t送信機の番号がありません。",
          "9\t設計書（1～3）\t空中線の型式\t空中線の型式がありません。"}},
        {"no frequency measuring choice with 7 MHz at 50 W",
         [](AppState& s) {
             s.record.designPages[0].SekkeiChFreY = s.record.designPages[0].SekkeiChFreN = 0;
         },
         {9},
         {"9\t設計書（1～3）\t周波数測定装置の有無\t26."
          "175MHz以下で10Wを超える送信機があるので、周波数測定装置の有無を選んでください。"}},
        {"the same at 10 W: no choice needed",
         [](AppState& s) {
             s.record.designPages[0].SekkeiChFreY = s.record.designPages[0].SekkeiChFreN = 0;
             for (auto& b : s.record.bands) b.JikoPower = "10";
         },
         {9},
         {}},
        {"a row for certification without a name",
         [](AppState& s) {
             s.record.tss[2].TssHosho = 1;
             s.record.tss[2].TssTrxName.clear();
         },
         {21},
         {"21\t保証認定書（開局）JARD\t第3送信機 名称\t保証を受ける送信機の名称がありません。"}},
        {"no protection rows",
         [](AppState& s) { s.record.BogoShishin.clear(); },
         {33, 34},
         {"34\t電波防護指針計算書\t計算結果\t計算した行がありません。"}},
        {"a row over its limit",
         [](AppState& s) { s.record.BogoShishin[1][18] = "99.9"; },
         {34},
         {"34\t電波防護指針計算書\t2行目 電界強度\t電界強度の計算値が基準値を超えています。"}},
        {"TSS",
         [](AppState&) {},
         {26},
         {"26\t保証認定書（変更）TSS\t保証認定（TSS）\tTSSの保証業務は2024年3月31日に終了しました。"
          "JARDの書類を使ってください。"}},
        {"an address that cannot fit",
         [](AppState& s) { s.record.ShinseiAdress = QString(60, QChar(u'町')); },
         {3},
         {"3\t免許状再交付申請書\t町町町町町町町町町町町町町町町町町町町町\t欄に収まりません（38 "
          "%に縮小して印刷）。"}},
    };
    for (const auto& c : cases) {
        SetUp();
        c.change(st);
        EXPECT_EQ(lines(c.docs), c.expected) << c.what << "\n"
                                             << qPrintable(lines(c.docs).join("\n"));
    }
}

TEST_F(DocumentCheck, FindingsNameWhereTheFieldIsEntered) {
    st.record.ShinseiName.clear();
    st.record.tx[0].SekkeiTxNo.clear();
    const auto found = checkDocuments(st, {9, 0});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].editor, Editor::Application);
    EXPECT_EQ(whereEntered(found[0]), "無線局申請書 ／ 申請者、免許");
    EXPECT_EQ(found[1].editor, Editor::Design);
    EXPECT_EQ(whereEntered(found[1]), "工事設計書 ／ 設計書1");
}

}  // namespace
