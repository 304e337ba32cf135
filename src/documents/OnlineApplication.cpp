/*
 * Builds, from a station record, the entries typed into the online licence application and the
 * list of files to attach. onlineApplicationItems walks the record group by group through an
 * ItemList, which stamps each item with the current group and gives an empty value with no note
 * the not-recorded note; some groups appear only for a new station or only for a change.
 * onlineItemLine flattens one item to a tab-separated line. attachmentsFor gathers the document
 * numbers of each drawing or sheet that has data, each group with a file name and purpose, and
 * looks up rule values for the application date.
 */
#include "documents/OnlineApplication.h"

#include "documents/Catalog.h"
#include "station-data/AppState.h"
#include "station-data/OperatorClass.h"
#include "station-data/Quantities.h"
#include "station-data/TextWidth.h"

#include <algorithm>

namespace harunire {

namespace {

// Names, addresses and remarks go in full-width characters; numbers, call
// signs and addresses of the net in half-width ones.
QString full(const QString& text) { return toFullWidth(text.trimmed()); }
// Only letters, digits, signs and spaces become half-width: katakana in a
// mixed value (変調の方式) stay as they are.
QString half(const QString& text) {
    // Trims the text, then shifts full-width forms U+FF01 to U+FF5E down by 0xFEE0 to ASCII, so
    // full-width "Ａ" (U+FF21) becomes "A" (U+0041), and turns the ideographic space into a plain
    // space. Every other character, katakana included, is kept.
    QString out = text.trimmed();
    for (QChar& c : out) {
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
            c = QChar(char16_t(c.unicode() - 0xFEE0));
        else if (c.unicode() == 0x3000)
            c = u' ';
    }
    return out;
}

// Two lines of a field as one value.
QString joined(const QString& first, const QString& second) {
    const QString a = first.trimmed(), b = second.trimmed();
    // When either part is empty, the other is returned alone with no separator; when both are
    // empty, the result is empty.
    if (a.isEmpty() || b.isEmpty()) return a + b;
    // The ideographic space is kept by full and becomes a plain space in half.
    return a + u'\x3000' + b;
}

const QString kFullNote = QStringLiteral("全角");
const QString kHalfNote = QStringLiteral("半角");
// This is the note for an item whose value and note are both empty.
const QString kNotRecorded = QStringLiteral("ハルニレには記録がありません");

class ItemList {
public:
    explicit ItemList(std::vector<OnlineItem>& out) : out_(out) {}
    void group(const QString& g) { group_ = g; }
    // An empty value that has its own note keeps that note; only an item empty in both gets
    // kNotRecorded.
    void add(const QString& label, const QString& value, const QString& note) {
        out_.push_back(
            {group_, label, value, value.isEmpty() && note.isEmpty() ? kNotRecorded : note});
    }
    void fullText(const QString& label, const QString& value) {
        // The test uses the trimmed raw value, so text of spaces alone counts as not recorded.
        add(label, full(value), value.trimmed().isEmpty() ? kNotRecorded : kFullNote);
    }
    void halfText(const QString& label, const QString& value) {
        add(label, half(value), value.trimmed().isEmpty() ? kNotRecorded : kHalfNote);
    }

private:
    // This is a reference, so the vector must outlive the list; items are appended in call order.
    std::vector<OnlineItem>& out_;
    // The group set here applies to every item added until the next call to group().
    QString group_;
};

QString completionDate(const StationRecord& r) {
    // The first set flag wins, in the order 1, 2, 3. With none set, the empty result makes the
    // caller note that nothing was chosen.
    if (isSet(r.JikoRakuYotei1)) return full(r.JikoRakuYoteiBi1);
    if (isSet(r.JikoRakuYotei2))
        return QStringLiteral("予備免許の日から%1月目の日").arg(full(r.JikoRakuYoteiBi2));
    if (isSet(r.JikoRakuYotei3))
        return QStringLiteral("予備免許の日から%1日目の日").arg(full(r.JikoRakuYoteiBi3));
    return QString();
}

void addTransmitter(ItemList& list, const StationRecord& r, int n) {
    // kKinds is indexed by SekkeiShubetu; the range check before indexing keeps any value outside
    // 0 to 4 from being used.
    static const char* const kKinds[] = {"無変更", "取替", "増設", "撤去", "変更"};
    const TxDesign& t = r.tx[n];
    // Named by the number the design sheet prints for it.
    const QString number = half(transmitterNumber(t.SekkeiTxNo));
    list.group(QStringLiteral("工事設計書 第%1送信機")
                   .arg(number.isEmpty() ? QString::number(n + 1) : number));
    // Only a change (ShinseiShurui 1) asks for the kind of change.
    if (r.ShinseiShurui == 1 && t.SekkeiShubetu >= 0 && t.SekkeiShubetu <= 4)
        list.add(QStringLiteral("変更の種別"), QString::fromUtf8(kKinds[t.SekkeiShubetu]),
                 QStringLiteral("選びます"));
    // A transmitter being removed (kind 3) gets only its certification number, recorded or not.
    // Any other transmitter with a number skips the emission, modulation, tube and power items.
    if (r.ShinseiShurui == 1 && t.SekkeiShubetu == 3) {
        list.halfText(QStringLiteral("適合表示無線設備の番号"), t.SekkeiGiteki);
    } else if (!t.SekkeiGiteki.trimmed().isEmpty()) {
        list.add(
            QStringLiteral("適合表示無線設備の番号"), half(t.SekkeiGiteki),
            QStringLiteral("半角。技適番号のある送信機は、型式・周波数・出力の入力を省けます"));
    } else {
        // k counts only non-empty ranges, so the items are numbered 1, 2 and so on with no gaps
        // where rows were skipped.
        int k = 0;
        for (const QString& h : t.SekkeiHani)
            if (!h.trimmed().isEmpty())
                list.add(QStringLiteral("発射可能な電波の型式、周波数の範囲（%1）").arg(++k),
                         half(h), kHalfNote);
        list.halfText(QStringLiteral("変調の方式"), t.SekkeiHencho);
        // There are up to three tube and power rows. Tube name and voltage join into one value,
        // and each item is added only when it is non-empty.
        for (int i = 0; i < 3; ++i) {
            const QString tube = joined(t.SekkeiKosu[i], t.SekkeiDenatsu[i]);
            if (!tube.isEmpty())
                list.add(QStringLiteral("終段管（名称個数、電圧）"), half(tube), kHalfNote);
            if (!t.SekkeiPower[i].trimmed().isEmpty())
                list.add(QStringLiteral("定格出力"), half(t.SekkeiPower[i]), kHalfNote);
        }
    }
    // A transmitter the change removes sends no more: no antenna, no meter.
    if (r.ShinseiShurui == 1 && t.SekkeiShubetu == 3) return;
    // Antenna and meter come from the design page that holds transmitter n; integer division by
    // kTxPerDesignPage picks that page.
    const DesignPage& page = r.designPages[n / kTxPerDesignPage];
    list.fullText(QStringLiteral("送信空中線の型式"), page.SekkeiAntType);
    // If both flags are set, "有" wins. With neither set, the value is empty and the note says
    // nothing was chosen.
    list.add(QStringLiteral("周波数測定装置の有無"),
             isSet(page.SekkeiChFreY)   ? QStringLiteral("有（誤差0.025％以内）")
             : isSet(page.SekkeiChFreN) ? QStringLiteral("無")
                                        : QString(),
             isSet(page.SekkeiChFreY) || isSet(page.SekkeiChFreN)
                 ? QStringLiteral("選びます")
                 : QStringLiteral("工事設計書の画面で選んでいません"));
    // This checkbox item is added for every transmitter that is not being removed.
    list.add(QStringLiteral("その他の工事設計"),
             QStringLiteral("電波法第３章に規定する条件に合致する"),
             QStringLiteral("チェックを入れます（入れないと申請が返されます）"));
}

// What a change applies for, and the boxes of the station matters it
// changes (numbered as the written sheet numbers them).
void addChange(ItemList& list, const StationRecord& r) {
    static const char* const kClauses[] = {
        "変更の申請（電波法第17条第１項）",
        "変更の届出（電波法第17条第２項又は第３項）",
        "指定の変更の申請（電波法第19条）",
    };
    // A number outside 0 to 2 gives an empty value and a not-chosen note instead of indexing
    // kClauses.
    const bool chosen = r.ShinseiHenkouNo >= 0 && r.ShinseiHenkouNo <= 2;
    list.add(QStringLiteral("申請・届出の別"),
             chosen ? QString::fromUtf8(kClauses[r.ShinseiHenkouNo]) : QString(),
             chosen ? QStringLiteral("選びます") : QStringLiteral("申請書の画面で選んでいません"));
    // Each flag is paired with its box number on the written sheet, and one flag can stand for
    // several boxes, such as 3 to 5.
    const std::pair<Flag, const char*> boxes[] = {
        {r.JikoHenkou3, "３～５"}, {r.JikoHenkou5, "７"},    {r.JikoHenkou8, "１０"},
        {r.JikoHenkou11, "１１"},  {r.JikoHenkou12, "１２"}, {r.JikoHenkou13, "１３"},
        {r.JikoHenkou16, "１６"}};
    QStringList ticked;
    for (const auto& [flag, number] : boxes)
        if (isSet(flag)) ticked << QString::fromUtf8(number);
    // The ticked numbers are joined with "、" in array order; none ticked gives an empty value with
    // a not-chosen note.
    list.add(QStringLiteral("変更する欄"), ticked.join(QStringLiteral("、")),
             ticked.isEmpty()
                 ? QStringLiteral("事項書の画面で選んでいません")
                 : QStringLiteral("書面の事項書の欄の番号です。電子申請の画面では、これらの欄に"
                                  "当たる変更する事項を選びます（今の様式では工事設計書は１５の欄"
                                  "です）"));
}

void addPrepayment(ItemList& list, const StationRecord& r) {
    list.group(QStringLiteral("電波利用料"));
    // Only ShinseiZenNoOk equal to 1 counts as a request; any other value prints "無" and adds no
    // period.
    list.add(QStringLiteral("前納の申出"),
             r.ShinseiZenNoOk == 1 ? QStringLiteral("有") : QStringLiteral("無"),
             QStringLiteral("選びます"));
    if (r.ShinseiZenNoOk == 1)
        list.add(QStringLiteral("前納の期間"),
                 r.ShinseiZenNoKikan == 1
                     ? QStringLiteral("その他（%1年）").arg(half(r.ShinseiZenNoNen))
                     : QStringLiteral("無線局の免許の有効期間まで"),
                 QStringLiteral("選びます"));
}

}  // namespace

std::vector<OnlineItem> onlineApplicationItems(const AppState& st) {
    const StationRecord& r = st.record;
    std::vector<OnlineItem> out;
    ItemList list(out);

    list.group(QStringLiteral("申請者"));
    // ShaDan 1 asks for the club's and the representative's names with their readings; any other
    // value asks for a person's name and reading.
    if (r.ShaDan == 1) {
        list.fullText(QStringLiteral("社団の名称"), r.ClubName);
        list.fullText(QStringLiteral("社団の名称（フリガナ）"), r.ClubKana);
        list.fullText(QStringLiteral("代表者氏名"), r.ShinseiName);
        list.fullText(QStringLiteral("代表者氏名（フリガナ）"), r.ShinseiNameKana);
    } else {
        list.fullText(QStringLiteral("氏名"), r.ShinseiName);
        list.fullText(QStringLiteral("フリガナ"), r.ShinseiNameKana);
    }
    list.fullText(QStringLiteral("住所"), joined(r.ShinseiAdress, r.ShinseiAdress2));
    // The code is never recorded, so its value is always empty, with its own note.
    list.add(QStringLiteral("都道府県－市区町村コード"), QString(),
             QStringLiteral("ハルニレには記録がありません。電子申請の画面で住所から選びます"));
    list.halfText(QStringLiteral("郵便番号"), r.ShinseiZip);
    list.halfText(QStringLiteral("電話番号"), r.ShinseiTel);
    // The email address is taken from the certification request's NinMail field.
    list.add(QStringLiteral("電子メールアドレス"), half(r.NinMail),
             r.NinMail.trimmed().isEmpty() ? kNotRecorded
                                           : QStringLiteral("半角。保証認定書の画面の値"));

    list.group(QStringLiteral("申請"));
    // ShinseiShurui 0 and 1 name the kind; any other value leaves it empty and notes that nothing
    // was chosen.
    list.add(QStringLiteral("申請の区分"),
             r.ShinseiShurui == 0   ? QStringLiteral("開設")
             : r.ShinseiShurui == 1 ? QStringLiteral("変更")
                                    : QString(),
             r.ShinseiShurui == 0 || r.ShinseiShurui == 1
                 ? QStringLiteral("選びます")
                 : QStringLiteral("事項書の画面で選んでいません"));
    if (r.ShinseiShurui == 1) addChange(list, r);
    // The licence number is upper-cased before it is made full-width.
    list.fullText(QStringLiteral("免許の番号"), r.ShinseiHarunireNo.toUpper());
    list.add(QStringLiteral("呼出符号"), half(r.ShinseiCallSign).toUpper(),
             r.ShinseiCallSign.trimmed().isEmpty() ? kNotRecorded : QStringLiteral("半角大文字"));
    list.add(QStringLiteral("欠格事由"),
             isSet(r.ShinseiDenpaShobun) ? QStringLiteral("有") : QStringLiteral("無"),
             QStringLiteral("電波法による処分履歴の有無を選びます"));
    const QString completion = completionDate(r);
    list.add(QStringLiteral("工事落成の予定期日"), completion,
             completion.isEmpty() ? QStringLiteral("事項書の画面で選んでいません")
                                  : QStringLiteral("選んで入力します"));
    list.add(QStringLiteral("無線従事者免許証の番号"), half(r.JikoLicenseNo).toUpper(),
             r.JikoLicenseNo.trimmed().isEmpty() ? kNotRecorded : QStringLiteral("半角大文字"));

    list.group(QStringLiteral("無線局"));
    list.fullText(QStringLiteral("無線設備の設置場所又は常置場所"),
                  joined(r.JikoRadioAdr, r.JikoRadioAdr2));
    // Exactly one of the two flags must be set; both or neither give an empty value and a
    // not-chosen note.
    const bool moving = isSet(r.JikoIdouOk), fixed = isSet(r.JikoIdouNo);
    list.add(QStringLiteral("移動範囲"),
             moving && !fixed   ? QStringLiteral("移動する（陸上、海上及び上空）")
             : fixed && !moving ? QStringLiteral("移動しない")
                                : QString(),
             moving != fixed ? QStringLiteral("選びます")
                             : QStringLiteral("事項書の画面で選んでいません"));
    // The rule's text for the application date chooses the note. "current" means the field no
    // longer exists; no text means the rules file lacks the rule for that date; any other text
    // asks for the check, quoting the collective symbol when one can be derived.
    const auto edition = st.rules.text(Rule::MattersSheet2019, st.ApplicationDate);
    const QString symbol = collectiveSymbol(r.JikoShikaku, r);
    QString emissionNote;
    if (edition && *edition == QLatin1String("current"))
        emissionNote = QStringLiteral(
            "この申請日にはこの欄はありません。周波数帯ごとに事項書の"
            "値を入力します");
    else if (!edition)
        emissionNote = QStringLiteral("%1 にこの申請日の %2 がないため、この欄があるか分かりません")
                           .arg(QString::fromLatin1(kRulesFile), ruleName(Rule::MattersSheet2019));
    else if (symbol.isEmpty())
        emissionNote = QStringLiteral(
            "チェックを入れます。事項書の画面で無線従事者の資格と移動範囲"
            "を確かめると、一括表示記号が分かります");
    else
        emissionNote = QStringLiteral("チェックを入れます。免許の一括表示記号は %1（%2）")
                           .arg(symbol, operatorClassName(r.JikoShikaku) +
                                            (moving ? QStringLiteral("、移動する局")
                                                    : QStringLiteral("、移動しない局")));
    list.add(QStringLiteral("電波の型式、周波数及び空中線電力"),
             QStringLiteral("指定可能な全ての電波の型式、周波数及び空中線電力"), emissionNote);
    // This item always carries its own note, so an empty value never gets the not-recorded note.
    list.add(QStringLiteral("備考"), full(joined(r.JikoRmk1, r.JikoRmk2)),
             QStringLiteral("全角。旧コールサインの希望などを書きます"));

    // Only transmitters that txInUse reports get a group, in slot order.
    for (int n = 0; n < kTransmitters; ++n)
        if (txInUse(r.tx[n])) addTransmitter(list, r, n);

    // Prepayment is offered with a licence (new or renewed), not with a change.
    if (r.ShinseiShurui != 1) addPrepayment(list, r);

    list.group(QStringLiteral("連絡先"));
    list.fullText(QStringLiteral("氏名"), r.ShinseiName);
    list.halfText(QStringLiteral("電話番号"), r.ShinseiTel);
    list.halfText(QStringLiteral("電子メールアドレス"), r.NinMail);

    // What the online application costs on the application date.
    if (r.ShinseiShurui == 0) {
        list.group(QStringLiteral("手数料"));
        // This finds the largest power among the set bands whose power parses. Bands that do not
        // parse are skipped, and if no band counts, the result is empty.
        const auto watts = [&r] {
            std::optional<double> largest;
            for (const BandRow& b : r.bands)
                if (isSet(b.JikoBand))
                    if (const auto w = powerWatts(b.JikoPower))
                        largest = std::max(largest.value_or(0), *w);
            return largest;
        }();
        // More than 50 W picks the higher fee; exactly 50 W, or no known power, picks the up-to-50
        // W rule.
        const Rule fee =
            watts && *watts > 50 ? Rule::FeeOnlineNewOver50W : Rule::FeeOnlineNewUpTo50W;
        // With no amount for that date, the value is empty and the note names the missing rule.
        const auto yen = st.rules.yen(fee, st.ApplicationDate);
        list.add(QStringLiteral("電子申請の手数料（開設）"),
                 yen ? yenAmount(*yen) + QStringLiteral("円") : QString(),
                 yen ? QStringLiteral("参考（入力しません）。返信用封筒は要りません")
                     : QStringLiteral("%1 にこの申請日の %2 がありません")
                           .arg(QString::fromLatin1(kRulesFile), ruleName(fee)));
    }
    return out;
}

QString onlineItemLine(const OnlineItem& item) {
    // Tabs and line breaks become spaces, so each item is exactly one line of four tab-separated
    // columns.
    const auto flat = [](QString text) {
        for (QChar& c : text)
            if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
        return text;
    };
    return flat(item.group) + u'\t' + flat(item.label) + u'\t' + flat(item.value) + u'\t' +
           flat(item.note);
}

namespace {

// "第3送信機": the transmitter a diagram record draws, as its title prints it.
QString diagramTransmitter(const DiagramRecord& d) {
    // KeitozuTx is inserted as a plain number, so 11 gives "第11送信機".
    return QStringLiteral("第%1送信機").arg(d.KeitozuTx);
}

bool diagramHasData(const DiagramRecord& d) {
    // A record counts when it has a transmitter number or a first name; spaces alone do not count.
    return d.KeitozuTx != 0 || !d.KeitozuTxName1.trimmed().isEmpty();
}

}  // namespace

std::vector<Attachment> attachmentsFor(const AppState& st) {
    const StationRecord& r = st.record;
    std::vector<Attachment> out;

    // The drawings of the construction design first, each named by the
    // transmitter its title prints (第 １１ 送信機系統図: "送信機系統図_第11送信機").
    QStringList diagramNames;
    // Names are built for every slot, empty ones included, so duplicates are counted across all
    // records; a slot without a transmitter number is named by its place, such as "2枚目".
    for (int j = 0; j < kDiagrams; ++j)
        diagramNames << (r.diagrams[j].KeitozuTx >= 1 ? diagramTransmitter(r.diagrams[j])
                                                      : QStringLiteral("%1枚目").arg(j + 1));
    for (int j = 0; j < kDiagrams; ++j) {
        if (!diagramHasData(r.diagrams[j])) continue;
        // Two records of the same transmitter keep apart by their place.
        const bool twice = diagramNames.count(diagramNames[j]) > 1;
        out.push_back({QStringLiteral("送信機系統図_") + diagramNames[j] +
                           (twice ? QStringLiteral("_%1枚目").arg(j + 1) : QString()),
                       {doc::TxKeitozu + j},
                       QStringLiteral("送信機系統図（工事設計書の添付図面）")});
    }
    QStringList composite;
    // KeitoFukuTx holds 1-based slots, and any slot outside 1 to kDiagrams is ignored. Slots whose
    // transmitters are 1 and 2 give "送信機系統図_第1・第2送信機".
    for (const Int slot : r.KeitoFukuTx)
        if (slot >= 1 && slot <= kDiagrams)
            composite << QStringLiteral("第%1").arg(r.diagrams[slot - 1].KeitozuTx);
    if (!composite.isEmpty())
        out.push_back({QStringLiteral("送信機系統図_") + composite.join(QStringLiteral("・")) +
                           QStringLiteral("送信機"),
                       {doc::TxKeitozu5},
                       QStringLiteral("複数の送信機とリニアアンプをまとめた送信機系統図")});

    // The attached devices: their diagram, then their particulars.
    if (std::any_of(r.FuzokuTx.begin(), r.FuzokuTx.end(), [](Int t) { return t > 0; }))
        out.push_back({QStringLiteral("付属装置系統図"),
                       {doc::FuzokuKeitozu},
                       QStringLiteral("付属装置と送信機のつながりを示す系統図")});
    std::vector<int> devicePages;
    // Each page covers kDevicesPerSheet devices, and a page is attached only when one of its
    // devices has a name.
    for (int page = 0; page < kShogenPages; ++page) {
        const bool any = std::any_of(
            r.devices.begin() + page * kDevicesPerSheet,
            r.devices.begin() + page * kDevicesPerSheet + kDevicesPerSheet,
            [](const AttachedDevice& d) { return !d.TssFuzokuName.trimmed().isEmpty(); });
        if (any) devicePages.push_back(doc::FuzokuSouchi + page);
    }
    if (!devicePages.empty()) {
        QString purpose = QStringLiteral("付属装置（送信機につなぐパソコン等）の諸元");
        const ProcedureRules::Line* line =
            st.rules.lineAt(Rule::AttachedDeviceSheetsOverW, st.ApplicationDate);
        const auto over = st.rules.number(Rule::AttachedDeviceSheetsOverW, st.ApplicationDate);
        // The threshold is quoted only when the date has both a rule line and a positive number;
        // otherwise the purpose stays short.
        if (line && over && *over > 0)
            purpose += QStringLiteral(
                           "。%1空中線電力%2を超える局と保証を受ける局で添付し"
                           "ます（それ以外は手続き不要）")
                           .arg(startClause(st.rules, Rule::AttachedDeviceSheetsOverW, *line),
                                wattsText(*over));
        out.push_back({QStringLiteral("付属装置諸元"), devicePages, purpose});
    }

    if (!r.BogoShishin.empty()) {
        QString purpose = QStringLiteral(
            "電波防護指針に適合することを示す計算書（表紙と計算書、電波の強度の説明図）");
        const ProcedureRules::Line* line =
            st.rules.lineAt(Rule::ProtectionDocumentOverW, st.ApplicationDate);
        const auto over = st.rules.number(Rule::ProtectionDocumentOverW, st.ApplicationDate);
        // Unlike the device sheets, a zero threshold here is still quoted.
        if (line && over)
            purpose += QStringLiteral(
                           "。%1空中線電力%2を超える移動しない局の開設・変更・"
                           "設置場所の変更で添付します")
                           .arg(startClause(st.rules, Rule::ProtectionDocumentOverW, *line),
                                wattsText(*over));
        // The drawing explains the sheet: one file with it, as bureaus read them together.
        out.push_back({QStringLiteral("電波防護指針計算書"),
                       {doc::BogoHyoshi, doc::BogoShiShin, doc::BogoZu},
                       purpose});
    }

    // Each EME row gives one document when any of its cases has a frequency above zero.
    std::vector<int> eme;
    for (int j = 0; j < kEmeRows; ++j)
        if (std::any_of(r.eme[j].begin(), r.eme[j].end(),
                        [](const EmeCase& c) { return c.EmeFreq > 0; }))
            eme.push_back(doc::EmeCalc + j);
    // The scan starts from EmeBand index 1; any set flag puts the cover sheet in front of the
    // calculation pages.
    const bool emeReason = std::any_of(r.EmeBand.begin() + 1, r.EmeBand.end(), isSet);
    if (emeReason || !eme.empty()) {
        if (emeReason) eme.insert(eme.begin(), doc::EmeHyoshi);
        out.push_back({QStringLiteral("月面反射通信計算書"), eme,
                       QStringLiteral("月面反射通信（EME）の理由書と通信回線設計書（50Wを超える"
                                      "空中線電力を求めるとき）")});
    }

    // Either a shared call sign or a shared name is enough to attach the consent form.
    if (!r.ShinseiKyoYuCall.trimmed().isEmpty() || !r.ShinseiKyoYuName.trimmed().isEmpty())
        out.push_back({QStringLiteral("無線局設備共用同意書"),
                       {doc::KyoYoSho},
                       QStringLiteral("他の局と無線設備を共用するときの同意書")});
    return out;
}

}  // namespace harunire
