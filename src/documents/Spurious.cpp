// The two papers of the spurious confirmation guarantee: the request to
// JARD (SpuriousNintei) and the notification to the regional bureau that
// the guarantee was obtained (SpuriousTodoke). Frames and labels are black,
// values and ticks in the input colour. Positions are in the column unit C
// (0.952 × width of "M") and the row unit R of the routine's set-up row.

#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "documents/PrintedFields.h"
#include "documents/RequestPieces.h"
#include "station-data/AppState.h"
#include "station-data/TextWidth.h"

namespace harunire {

namespace {

constexpr int kUnits = kTssRows;  // ten spurious rows
constexpr double kTickSide = 1;   // C on both axes

// A unit kind of two digits prints further left (and smaller on the
// request); a kind that is no number counts as one digit.
bool twoDigitKind(const QString& kind) {
    bool ok = false;
    const int n = kind.trimmed().toInt(&ok);
    return ok && n >= 10;
}

const FormRule kRequestRules[] = {
    {72, 5.25, 125, 5.25},
    {72, 10.75, 125, 10.75},
    {72, 13.5, 125, 13.5},
    {3, 16.25, 125, 16.25},
    {3, 21.5, 125, 21.5},
    {0, 24.5, 125, 24.5},
    {0, 64.5, 125, 64.5},
    {0, 68.5, 125, 68.5},
    {0, 58.5, 95, 58.5},
    {3, 8, 3, 58.5},
    {11.5, 8, 11.5, 72.5},
    {31.5, 8, 31.5, 10.5},
    {11.5, 10.5, 31.5, 10.5},
    {31.5, 16.25, 31.5, 21.5},
    {31.5, 24.5, 31.5, 58.5},
    {53.5, 21.5, 53.5, 58.5},
    {58, 16.25, 58, 21.5},
    {72, 5.25, 72, 58.5},
    {95, 5.5, 95, 16.25},
    {95, 24.5, 95, 68.75},
    {105.5, 64.5, 105.5, 68.75},
    {125, 5.5, 125, 8},
    // The square brackets round the special provision.
    {16.5, 65.5, 16.5, 67.75},
    {16.5, 65.5, 17.5, 65.5},
    {16.5, 67.75, 17.5, 67.75},
    {93.5, 65.5, 93.5, 67.75},
    {92.5, 65.5, 93.5, 65.5},
    {92.5, 67.75, 93.5, 67.75},
};

const FormText kRequestTexts[] = {
    {50, 0, 12, "スプリアス確認保証願書"},
    {2, 6, 8,
     "私は、以下の無線設備について、ｽﾌﾟリアス確認保証を受けたいので、別紙の書類を添えて出願します。"},
    {78, 5.9, 9, "出　願　の　日"},
    {78, 8.68, 9, "電　話　番　号"},
    {78, 11.43, 9, "Ｆ    Ａ    Ｘ"},
    {78, 14.18, 9, "メールアドレス"},
    {12, 8.5, 9, "〒"},
    {20.5, 8.5, 9, "－"},
    {5.25, 8.75, 8, "住  所"},
    {4.25, 11.75, 6, "社団の場合は"},
    {3.75, 13.25, 6, "事務所の所在地"},
    {5.25, 16.5, 8, "氏  名"},
    {12, 16.5, 6, "（ふりがな）"},
    {4.25, 18, 6, "社団の場合は"},
    {4.25, 19.75, 6, "代表者の氏名"},
    {59, 17.25, 8, "社団の名称"},
    {59, 19.25, 8, "社団の場合に限る"},
    {4.3, 22.5, 8, "免許番号"},
    {55.5, 22.5, 8, "識別信号（呼出符号）"},
    {3.75, 26, 8, "装置の区別"},
    {16, 26, 8, "送信機の名称等"},
    {38, 25.25, 8, "技適番号又は"},
    {34, 26.75, 8, "JARL登録機種の登録番号"},
    {59.5, 26, 8, "製造番号"},
    {74, 25.25, 8, "付加装置・付属装置の有無"},
    {74, 26.75, 8, "及び名称等(有る場合のみ)"},
    {3.25, 60.75, 8, "遵守事項"},
    {3.25, 66, 8, "特例適用"},
    {14.5, 66, 8, "有"},
    {96.5, 66, 8, "保証料の額"},
    {123, 66, 8, "円"},
    {3.25, 69.75, 7, "参考事項"},
    {12, 59, 7, "(1)  無線設備を電波法第３章に定める技術基準に適合するよう維持します。"},
    {12, 60.25, 7,
     "(2)  保証を受けた無線設備により他の無線局の運用又は放送の受信に支障を与えていることを認知したときは、速やかに適宜の方法に"},
    {12, 61.5, 7, "より、協会に報告します。"},
    {12, 62.75, 7,
     "(3)  協会が行う保証業務に係る調査（実地調査を含む。）及び指導の通知等があった場合には、全面的に協力します。"},
    {4.5, 73, 7, "注１　本願書は無線局１局ごとに作成してください。"},
    {4.5, 74.5, 7,
     "注２　「スプリアス確認保証を申し込む無線設備」の欄は、今回ｽﾌﾟリアス確認保証を受ける送信機のみを記載してください。"},
    {4.5, 76, 7, "注３　免許を受けていない無線設備はスプリアス確認保証を受けられません。"},
    {100, 27, 7, "(保証料の払込証明書の貼付欄)"},
    {96, 59.5, 7, "※保証料の算定"},
};

const char* const kRequestPayment[] = {"・専用の払込用紙で払い込まれたときは、",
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

const FormText kNoticeTexts[] = {
    {30, 0, 11, "スプリアス発射及び不要輻射の強度確認届出書（アマチュア局の保証用）"},
    {33, 7.5, 11, "殿"},
    {94, 12, 8, "免許人名"},
    {0.5, 15, 7.5,
     "  無線設備規則の一部を改正する省令（平成17年総務省令第119号）附則第3条第１項の規定の適用を受けている無線設備について、同令附則第２条に規定する新規則の条件に適合することの確認に係る保"},
    {0.5, 16.5, 7.5,
     "証を受けたので､下記のとおり現在の無線設備規則の基準に合致することを届け出ます｡"},
    {62, 19, 7.5, "記"},
    {5, 22.5, 10, "免許番号"},
    {68, 22.5, 10, "識別信号（呼出符号）"},
    {1, 26, 7, "①"},
    {22, 26, 7, "②"},
    {72, 26, 7, "③"},
    {4.5, 29, 8, "装置の種別"},
    {15, 29.25, 8, "技術基準適合証明番号"},
    {15, 30.75, 8, "又は工事設計認証番号"},
    {38, 29.25, 8, "発射可能な電波の型式"},
    {38, 30.75, 8, "及び周波数の範囲"},
    {65.5, 30, 8, "変調方式"},
    {88, 28, 8, "終段管"},
    {82.5, 30.75, 8, "名称個数"},
    {96.5, 30.75, 8, "電圧"},
    {106.5, 28.5, 8, "定格"},
    {106.5, 30, 8, "出力"},
    {106.75, 31.5, 8, "(W)"},
    {117.5, 29, 8, "備考"},
    {4, 74.5, 7.5, "注１　本届出書は無線局１局ごとに作成する事。"},
    {4, 76, 7.5,
     "注２　①の欄において、新スプリアス規格に適合することの確認に係る保証の対象送信機に　印を記入する事。"},
    {4, 77.5, 7.5,
     "注３　②の欄において、技術基準適合証明番号等を記載した場合は、３の欄は記載を要しない。"},
    {4, 79, 7.5,
     "注４　本様式全部を記載することができない場合は、上表と同様の別紙を作成し記載すること。"},
};

const FormRule kNoticeRules[] = {
    {0, 25.5, 125, 25.5},      {0, 27.5, 3.5, 27.5},     {12.5, 27.5, 112.5, 27.5},
    {78.5, 29.5, 102.5, 29.5}, {16, 21.5, 16, 25.5},     {59, 21.5, 59, 25.5},
    {93, 21.5, 93, 25.5},      {3.5, 25.5, 3.5, 74},     {12.5, 25.5, 12.5, 74},
    {32.5, 25.5, 32.5, 74},    {112.5, 25.5, 112.5, 74}, {59, 27.5, 59, 74},
    {78.5, 27.5, 78.5, 74},    {102.5, 27.5, 102.5, 74}, {93, 29.5, 93, 74},
};

}  // namespace

void SpuriousNintei(PageWriter& w, const DocumentInput& in) {
    const AppState& st = in.st;
    const StationRecord& r = st.record;

    w.dividedPen(2);
    w.box(0, 8, 125, 72.5);
    drawRules(w, kRequestRules);
    for (int k = 0; k < kUnits; ++k) w.rule(3, 28.5 + 3 * k, 95, 28.5 + 3 * k);
    for (int k = 0; k < kUnits; ++k) w.smallBox(73, 29.25 + 3 * k);
    w.smallBox(12.5, 66);

    drawTexts(w, kRequestTexts);
    // The fee scale of the application date; an amount the rules do not
    // know prints blank in the form's wording, to be written in by hand.
    const auto fee = [&st](Rule rule) { return feeOnForm(st.rules, rule, st.ApplicationDate); };
    w.size(7);
    w.label(96, 61,
            QStringLiteral("・基本料(１台分の料金を含む）　%1円").arg(fee(Rule::SpuriousFeeBase)));
    w.label(
        96, 62.5,
        QStringLiteral("・２台目以降　１台ごとに%1円を加算").arg(fee(Rule::SpuriousFeePerUnit)));
    w.size(10);
    w.underline(true);
    w.label(0, 3, QStringLiteral("一般財団法人日本アマチュア無線振興協会　御中"));
    w.underline(false);
    w.size(11.5);
    w.dateStamp({97, 5.9, "", "", "      年     月     日", {101, 108.5, 116.5}, 96.5, 5.9});
    w.size(8);
    drawVerticalCaption(w, 1, 13.5, 1.5, QStringLiteral("出願者"));
    drawVerticalCaption(w, 1, 27, 1.5, QStringLiteral("スプリアス確認保証を申し込む無線設備"));
    for (int k = 0; k < kUnits; ++k) {
        w.label(3.75, 29.25 + 3 * k, QStringLiteral("第  送信機"));
        w.label(75, 29.35 + 3 * k, QStringLiteral("有"));
    }
    w.size(7);
    for (int i = 0; i < 12; ++i) w.label(96, 31 + 1.5 * i, QString::fromUtf8(kRequestPayment[i]));

    const auto box = [](Field f) { return fieldBox(f, doc::SpuriousNintei); };
    // The club's name has a column of its own, on the name's row.
    const Licensee licensee = certificationLicensee(r);
    w.value(box(Field::NinName), 18.5, licensee.name);
    w.value(box(Field::NinAdd1), 11.5, r.NinAdd1);
    w.value(box(Field::NinAdd2), 13.5, r.NinAdd2);
    // The postal code on either side of the printed "－" (20.5), the second
    // part before the rule at 31.5.
    const FieldBox zip = box(Field::NinZip);
    w.value(endingAt(placed(zip, 15.5), 20.5), 8.3, r.NinZip.left(3));
    w.value(endingAt(placed(zip, 24), 31.5), 8.3, r.NinZip.mid(4));
    w.value(box(Field::NinTel), 8.68, r.NinTel);
    w.value(box(Field::NinFax), 11.43, r.NinFax);
    w.value(box(Field::NinMail), 14, r.NinMail);
    w.value(box(Field::NinClub), 18, licensee.club);
    w.value(box(Field::NinHaruNireNo), 22, r.NinHaruNireNo);
    w.value(box(Field::NinCallSign), 22, r.NinCallSign);
    // A reading too long for one line takes two, between the rule above and
    // the name below.
    w.value(box(Field::NinKanaName), 16.5, RowBand{16.25, 18.5}, r.NinKanaName);

    // A unit not to be guaranteed leaves its band empty: the bands keep
    // the numbering of the rows.
    for (int k = 0; k < kUnits; ++k) {
        const SpuriousRow& u = r.spurious[k];
        if (!isSet(u.SprHoshoYes)) continue;
        const double y = 29.25 + 3 * k;
        const auto unit = [&box, k](Field f) { return ofItem(box(f), k); };
        w.value(unit(twoDigitKind(u.SprShubetu) ? Field::SprShubetuTwoDigits : Field::SprShubetu),
                y, u.SprShubetu);
        w.value(unit(Field::SprTxName), y, u.SprTxName);
        w.value(unit(Field::SprGitekiNo), y, u.SprGitekiNo);
        w.value(unit(Field::SprTxSerialNo), y, u.SprTxSerialNo);
        w.value(unit(Field::SprFukaName), y, u.SprFukaName);
        if (isSet(u.SprFuzoku)) w.checkMark(73.25, 29.5 + 3 * k, kTickSide);
    }

    if (isSet(r.SprTokureiYes)) {
        w.checkMark(12.65, 66.25, kTickSide);
        w.value(box(Field::SprTokurei), 65.5, r.SprTokurei);
    }
    w.value(box(Field::SprHoshoGaku), 65.5, r.SprHoshoGaku);
    w.value(box(Field::SprHoshoRmks), 69.5, r.SprHoshoRmks);
}

void SpuriousTodoke(PageWriter& w, const DocumentInput& in) {
    const AppState& st = in.st;
    const StationRecord& r = st.record;
    const auto band = [](int k) { return 12.0 + 4 * k; };

    w.dividedPen(2);
    w.box(0, 21.5, 125, 74);
    drawRules(w, kNoticeRules);
    for (int k = 0; k < kUnits; ++k) {
        w.rule(0, 33.5 + 4 * k, 125, 33.5 + 4 * k);
        w.smallBox(1, band(k) + 23);
    }

    drawTexts(w, kNoticeTexts);
    w.size(8);
    drawVerticalCaption(w, 1, 28, 1.25, QStringLiteral("保証対象"));
    w.dateStamp({100, 5, "", "", "      年     月     日", {103, 108.5, 114}, 100, 5.9});

    const auto box = [](Field f) { return fieldBox(f, doc::SpuriousTodoke); };
    w.value(box(Field::Destination), 7.5, st.dest.AreaName + QStringLiteral("長"));
    // The form has one line for the licensee: a club's name goes above it,
    // its representative on it.
    drawLicensee(w, doc::SpuriousTodoke, certificationLicensee(r), {9.6, 11.5, 11.5, true});
    w.value(box(Field::NinHaruNireNo), 22.5, toUpperFullWidth(r.NinHaruNireNo).trimmed());
    w.value(box(Field::NinCallSign), 22.5, toUpperFullWidth(r.NinCallSign).trimmed());

    // Every unit prints, whether or not it is to be guaranteed; the box
    // in front says which are.
    for (int k = 0; k < kUnits; ++k) {
        const SpuriousRow& u = r.spurious[k];
        const double off = band(k);
        const auto unit = [&box, k](Field f) { return ofItem(box(f), k); };
        w.size(8);
        w.label(4.25, off + 22.9, QStringLiteral("第  送信機"));
        w.label(101, off + 23, QStringLiteral("V"));
        w.label(111, off + 23, QStringLiteral("W"));
        if (isSet(u.SprHoshoYes)) w.checkMark(1.15, off + 23.25, kTickSide);
        w.value(unit(twoDigitKind(u.SprShubetu) ? Field::SprShubetuTwoDigits : Field::SprShubetu),
                off + 22.8, u.SprShubetu);
        w.value(unit(Field::SprGitekiNo), off + 22.5, toUpperFullWidth(u.SprGitekiNo).trimmed());
        for (int i = 0; i < 3; ++i) {
            const double y = off + 21.6 + 1.25 * i;
            w.value(unit(Field::SprFreqMode), y, u.SprFreqMode[i]);
            w.value(unit(Field::SprHencho), y, u.SprHencho[i]);
            w.value(unit(Field::SprKosu), y, u.SprKosu[i]);
            w.value(unit(Field::SprDenatsu), y, u.SprDenatsu[i]);
            w.value(unit(Field::SprPower), y, u.SprPower[i]);
            w.value(unit(Field::SprRmks), y, u.SprRmks[i]);
        }
    }
}

}  // namespace harunire
