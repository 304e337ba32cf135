// The electronic application: the values of an individual's station with a
// transmitter without technical-conformity number, judged by the date; and
// which attachments a station has.
#include "core/SheetRecording.h"
#include "core/ShippedData.h"
#include "documents/OnlineApplication.h"
#include "output/AttachmentExport.h"
#include "station-data/AppState.h"
#include "station-data/TextWidth.h"

#include <QRegularExpression>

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

// A change: what it applies for and the boxes it changes; a removed
// transmitter has no antenna or meter any more; no prepayment is asked.
TEST_F(OnlineApplication, ChangeSaysWhatChangesAndAsksNoPrepayment) {
    StationRecord& r = st.record;
    r.ShinseiShurui = 1;
    r.ShinseiHenkouNo = 1;
    r.JikoHenkou13 = r.JikoHenkou16 = 1;
    r.ShinseiZenNoOk = 1;
    r.tx[0].SekkeiTxNo = "1";
    r.tx[0].SekkeiShubetu = 3;
    r.tx[0].SekkeiGiteki = "002KN507";
    r.tx[1].SekkeiTxNo = "第２送信機";  // with the words around it, from an older file
    r.tx[1].SekkeiShubetu = 2;
    r.tx[1].SekkeiGiteki = "003KN321";
    r.designPages[0].SekkeiAntType = "ダイポール";
    st.ApplicationDate = QDate(2026, 12, 13);
    const QStringList application = group("申請");
    EXPECT_TRUE(application.contains("申請・届出の別=変更の届出（電波法第17条第２項又は第３項）"));
    EXPECT_TRUE(application.contains("変更する欄=１３、１６"));
    EXPECT_EQ(group("工事設計書 第1送信機"),
              QStringList({"変更の種別=撤去", "適合表示無線設備の番号=002KN507"}));
    EXPECT_TRUE(group("工事設計書 第2送信機").contains("送信空中線の型式=ダイポール"));
    EXPECT_EQ(group("電波利用料"), QStringList());
    r.ShinseiShurui = 0;
    EXPECT_EQ(group("電波利用料"),
              QStringList({"前納の申出=有", "前納の期間=無線局の免許の有効期間まで"}));
    EXPECT_FALSE(group("申請").contains("変更する欄=１３、１６"));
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
              QStringList({"JA1ZZZ_送信機系統図_第3送信機.pdf", "JA1ZZZ_付属装置諸元.pdf",
                           "JA1ZZZ_電波防護指針計算書.pdf", "JA1ZZZ_月面反射通信計算書.pdf"}));
    const std::vector<Attachment> all = attachmentsFor(st);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].documents, std::vector<int>({14}));  // the device sheet of devices 6 to 10
    EXPECT_EQ(all[2].documents, std::vector<int>({33, 34, 49}));  // cover, sheet, drawing
    EXPECT_EQ(all[3].documents, std::vector<int>({35}));
    // 20 mW, not "20mWW", from 2024-03-22.
    st.ApplicationDate = QDate(2026, 12, 13);
    EXPECT_TRUE(
        attachmentsFor(st)[2].purpose.contains("2024年3月22日から、空中線電力20mWを超える"));
}

// Each transmitter diagram's file is named by the transmitter its page's
// title prints, related files stay together: the design's drawings, the
// attached devices' diagram and particulars, the protection calculation.
TEST_F(OnlineApplication, AttachmentNamesSayWhatTheirPagesPrint) {
    StationRecord& r = st.record;
    r.ShinseiCallSign = "JA1ZZZ";
    for (auto [slot, tx] : {std::pair{0, 1}, {1, 11}, {3, 11}}) {
        r.diagrams[slot].KeitozuTx = tx;
        r.diagrams[slot].KeitozuTxName1 = "IC-7300";
    }
    r.KeitoFukuTx = {1, 2, 0, 0};
    r.FuzokuTx[0] = 1;
    r.devices[0].TssFuzokuName = "パソコン";
    r.BogoShishin.resize(1);
    QStringList names;
    for (const Attachment& a : attachmentsFor(st)) names << a.name;
    EXPECT_EQ(names, QStringList({"送信機系統図_第1送信機", "送信機系統図_第11送信機_2枚目",
                                  "送信機系統図_第11送信機_4枚目", "送信機系統図_第1・第11送信機",
                                  "付属装置系統図", "付属装置諸元", "電波防護指針計算書"}));
    // The number in each diagram's name is the one its title prints.
    for (const Attachment& a : attachmentsFor(st)) {
        if (!a.name.startsWith("送信機系統図")) continue;
        test::SheetRecording page(QSizeF(16838, 11906));
        page.st.record = r;
        page.draw(a.documents.front());
        const DrawOp* title = page.s.findText(QString());
        for (const DrawOp* op : page.s.texts())
            if (op->text.endsWith("送信機系統図")) title = op;
        ASSERT_TRUE(title) << a.name.toStdString();
        static const QRegularExpression number(QStringLiteral("第(\\d+)"));
        auto it = number.globalMatch(a.name);
        QStringList inName, inTitle;
        while (it.hasNext()) inName << toFullWidth(it.next().captured(1));
        static const QRegularExpression printed(QStringLiteral("第 (\\S+)"));
        auto jt = printed.globalMatch(title->text);
        while (jt.hasNext()) inTitle << jt.next().captured(1);
        EXPECT_EQ(inName, inTitle) << a.name.toStdString() << " / " << title->text.toStdString();
    }
}

}  // namespace
