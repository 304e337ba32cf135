// The electronic application: the values of an individual's station with a
// transmitter without technical-conformity number, judged by the date; and
// which attachments a station has.
#include "core/ShippedData.h"
#include "documents/OnlineApplication.h"
#include "output/AttachmentExport.h"
#include "station-data/AppState.h"

#include <gtest/gtest.h>

using namespace harunire;

namespace {

struct OnlineApplication : ::testing::Test {
    AppState st;
    void SetUp() override {
        st.dataDir = shippedDataDir();
        st.DataClear();
    }
    // "label=value" of the items of one group.
    QStringList group(const QString& name) {
        QStringList out;
        for (const OnlineItem& it : onlineApplicationItems(st))
            if (it.group == name) out << it.label + u'=' + it.value;
        return out;
    }
    QString note(const QString& label) {
        for (const OnlineItem& it : onlineApplicationItems(st))
            if (it.label == label) return it.note;
        return QStringLiteral("(none)");
    }
};

TEST_F(OnlineApplication, ValuesOfAnIndividualAsTheyArePasted) {
    StationRecord& r = st.record;
    r.ShinseiName = "佐藤　花子";
    r.ShinseiNameKana = "ｻﾄｳ ﾊﾅｺ";
    r.ShinseiAdress = "北海道札幌市中央区北1条西2丁目";
    r.ShinseiAdress2 = "ハルニレ館 305";
    r.ShinseiZip = "０６０－０００１";
    r.ShinseiCallSign = "jh8abc";
    r.ShinseiShurui = 0;
    r.JikoIdouNo = 1;
    r.bands[13].JikoBand = 1;
    r.bands[13].JikoPower = "50";
    r.JikoShikaku = 3;
    TxDesign& t = r.tx[0];
    t.SekkeiTxNo = "1";
    t.SekkeiHani[0] = "Ｆ３Ｅ　144MHz帯";
    t.SekkeiHani[2] = "A1A 144MHz帯";
    t.SekkeiHencho = "リアクタンス変調";
    t.SekkeiKosu[0] = "RA60H1317M×1";
    t.SekkeiDenatsu[0] = "13.8V";
    t.SekkeiPower[0] = "50W";
    r.designPages[0].SekkeiAntType = "5エレ八木";

    st.ApplicationDate = QDate(2026, 12, 13);
    EXPECT_EQ(group("申請者"),
              QStringList({"氏名=佐藤　花子", "フリガナ=サトウ　ハナコ",
                           "住所=北海道札幌市中央区北１条西２丁目　ハルニレ館　３０５",
                           "都道府県－市区町村コード=", "郵便番号=060-0001",
                           "電話番号=", "電子メールアドレス="}));
    EXPECT_TRUE(group("申請").contains("呼出符号=JH8ABC"));
    EXPECT_EQ(
        group("工事設計書 第1送信機"),
        QStringList({"発射可能な電波の型式、周波数の範囲（1）=F3E 144MHz帯",
                     "発射可能な電波の型式、周波数の範囲（2）=A1A 144MHz帯",
                     "変調の方式=リアクタンス変調", "終段管（名称個数、電圧）=RA60H1317M×1 13.8V",
                     "定格出力=50W", "送信空中線の型式=５エレ八木", "周波数測定装置の有無=",
                     "その他の工事設計=電波法第３章に規定する条件に合致する"}));
    EXPECT_EQ(
        note("電波の型式、周波数及び空中線電力"),
        "チェックを入れます。免許の一括表示記号は 3AF（第三級アマチュア無線技士、移動しない局）");
    EXPECT_EQ(group("手数料"), QStringList({"電子申請の手数料（開設）=2,750円"}));

    // Before the new edition the one box did not exist; nor did the electronic fee in the rules.
    st.ApplicationDate = QDate(2023, 9, 24);
    EXPECT_TRUE(
        note("電波の型式、周波数及び空中線電力").startsWith("この申請日にはこの欄はありません。"));
    EXPECT_EQ(group("手数料"), QStringList({"電子申請の手数料（開設）="}));
    st.ApplicationDate = QDate(2023, 9, 25);
    EXPECT_TRUE(note("電波の型式、周波数及び空中線電力").startsWith("チェックを入れます。"));
}

TEST_F(OnlineApplication, AttachmentsOnlyWhereThereIsData) {
    const auto names = [this] {
        QStringList out;
        for (const Attachment& a : attachmentsFor(st))
            out << attachmentFileName(st.record.ShinseiCallSign, a);
        return out;
    };
    EXPECT_EQ(names(), QStringList());
    st.record.ShinseiCallSign = "ja1zzz";
    st.record.diagrams[2].KeitozuTx = 3;  // a transmitter chosen, no texts yet
    st.record.BogoShishin.resize(1);
    st.record.EmeBand[1] = 1;
    st.record.devices[7].TssFuzokuName = "FT8装置";
    EXPECT_EQ(names(),
              QStringList({"JA1ZZZ_付属装置諸元.pdf", "JA1ZZZ_送信機系統図_第3.pdf",
                           "JA1ZZZ_電波防護指針計算書.pdf", "JA1ZZZ_月面反射通信計算書.pdf"}));
    const std::vector<Attachment> all = attachmentsFor(st);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].documents, std::vector<int>({14}));  // the device sheet of devices 6 to 10
    EXPECT_EQ(all[2].documents, std::vector<int>({33, 34, 49}));  // cover, sheet, drawing
    // The limit of the date, its unit written once.
    st.ApplicationDate = QDate(2024, 5, 1);
    EXPECT_TRUE(attachmentsFor(st)[2].purpose.contains(
        QStringLiteral("2024年3月22日から、空中線電力20mWを超える移動しない局")))
        << attachmentsFor(st)[2].purpose.toStdString();
    EXPECT_EQ(all[3].documents, std::vector<int>({35}));
}

}  // namespace
