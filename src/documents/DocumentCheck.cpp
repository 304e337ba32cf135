#include "documents/DocumentCheck.h"

#include "calc/Numbers.h"
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"
#include "station-data/BandTable.h"
#include "station-data/TextWidth.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <set>

namespace harunire {

namespace {

using Docs = std::vector<int>;
using Found = std::vector<std::pair<QString, QString>>;  // field, message

// One rule: the documents it concerns, where its fields are entered and
// what it finds (field and message per finding).
struct CheckRule {
    Docs documents;
    Editor editor;
    int tab;
    std::function<void(const AppState&, Found&)> find;
};

// The filled-in official forms that carry the applicant.
const Docs kApplicantForms{0, 1, 2, 3, 6, 8, 17, 18};
const Docs kDatedForms{0, 1, 2, 3, 6, 7, 17, 18};
constexpr int kTxPerDesignSheet = 3;
constexpr int kFirstDesignSheet = 9;

// A rule that reports `field` when `missing` holds.
std::function<void(const AppState&, Found&)> required(const char* field, const char* message,
                                                      bool (*missing)(const AppState&)) {
    return [=](const AppState& st, Found& out) {
        if (missing(st)) out.emplace_back(QString::fromUtf8(field), QString::fromUtf8(message));
    };
}

bool txInUse(const TxDesign& t) {
    if (!t.SekkeiTxNo.isEmpty() || !t.SekkeiGiteki.isEmpty() || !t.SekkeiHencho.isEmpty())
        return true;
    for (const QString& h : t.SekkeiHani)
        if (!h.isEmpty()) return true;
    for (const QString& p : t.SekkeiPower)
        if (!p.isEmpty()) return true;
    return false;
}

bool allEmpty(const auto& texts) {
    return std::all_of(texts.begin(), texts.end(),
                       [](const QString& t) { return t.trimmed().isEmpty(); });
}

// The leading number of a text ("7MHz" → 7, "50W" → 50), or 0.
double leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*([0-9]+(\\.[0-9]+)?)"));
    const auto m = number.match(toHalfWidth(text));
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

// A band at or below 26.175 MHz ticked with more than 10 W: the design
// sheets must say whether a frequency measuring device is fitted.
bool needsFrequencyMeasuring(const StationRecord& r) {
    const auto& table = bandTable();
    for (int row = 0; row < kBandRows; ++row) {
        const BandRow& b = r.bands[row];
        if (!isSet(b.JikoBand)) continue;
        const QString band =
            table[row].namedByUser() ? b.JikoExtBand : QString::fromUtf8(table[row].band);
        const double mhz = leadingNumber(band);
        if (mhz > 0 && mhz <= 26.175 && band.contains(QStringLiteral("MHz")) &&
            leadingNumber(b.JikoPower) > 10)
            return true;
    }
    return false;
}

const std::vector<CheckRule>& rules() {
    static const std::vector<CheckRule> table = {
        {kApplicantForms, Editor::Application, 0,
         required("氏名", "申請者の氏名がありません。",
                  [](const AppState& st) { return st.record.ShinseiName.trimmed().isEmpty(); })},
        {kApplicantForms, Editor::Application, 0,
         required("住所", "申請者の住所がありません。",
                  [](const AppState& st) { return st.record.ShinseiAdress.trimmed().isEmpty(); })},
        {kApplicantForms, Editor::Application, 0,
         [](const AppState& st, Found& out) {
             static const QRegularExpression zip(QStringLiteral("^[0-9]{3}-[0-9]{4}$"));
             const QString& z = st.record.ShinseiZip;
             if (z.trimmed().isEmpty())
                 out.emplace_back(QStringLiteral("郵便番号"),
                                  QStringLiteral("郵便番号がありません。"));
             else if (!zip.match(z).hasMatch())
                 out.emplace_back(QStringLiteral("郵便番号"),
                                  QStringLiteral("郵便番号が「123-4567」の形ではありません。"));
         }},
        {{0, 2, 3, 6, 8},
         Editor::Application,
         0,
         required("電話番号", "電話番号がありません。",
                  [](const AppState& st) { return st.record.ShinseiTel.trimmed().isEmpty(); })},
        {{0, 1, 2, 3, 6, 7, 17, 18, 43, 45},
         Editor::Application,
         0,
         required("申請先", "申請先の総合通信局が決まっていません。",
                  [](const AppState& st) { return st.dest.AreaSouTsu.trimmed().isEmpty(); })},
        {kDatedForms, Editor::None, 0,
         required("申請日",
                  "申請日が印刷されません（日付を印刷しない設定か、日付が正しくありません）。",
                  [](const AppState& st) {
                      return !isSet(st.record.ShinseiDayPrint) || !st.ApplicationDate.isValid();
                  })},
        {{1, 2, 3, 6, 7, 17, 18},
         Editor::Application,
         0,
         required(
             "呼出符号", "呼出符号（コールサイン）がありません。",
             [](const AppState& st) { return st.record.ShinseiCallSign.trimmed().isEmpty(); })},
        {{1, 2, 6, 7},
         Editor::Application,
         0,
         required(
             "免許の番号", "免許の番号がありません。",
             [](const AppState& st) { return st.record.ShinseiHarunireNo.trimmed().isEmpty(); })},
        {{8},
         Editor::Matters,
         1,
         [](const AppState& st, Found& out) {
             const auto& bands = st.record.bands;
             const auto& table = bandTable();
             if (std::none_of(bands.begin(), bands.end(),
                              [](const BandRow& b) { return isSet(b.JikoBand); })) {
                 out.emplace_back(QStringLiteral("周波数帯"),
                                  QStringLiteral("周波数帯がひとつも選ばれていません。"));
                 return;
             }
             for (int row = 0; row < kBandRows; ++row) {
                 const BandRow& b = bands[row];
                 if (!isSet(b.JikoBand)) continue;
                 const QString band =
                     table[row].namedByUser() ? b.JikoExtBand : QString::fromUtf8(table[row].band);
                 if (b.JikoPower.trimmed().isEmpty())
                     out.emplace_back(band + QStringLiteral(" 空中線電力"),
                                      QStringLiteral("空中線電力がありません。"));
                 const bool anyClass = std::any_of(b.JikoMode.begin(), b.JikoMode.end(), isSet) ||
                                       !b.JikoExtMode.trimmed().isEmpty();
                 if (!anyClass)
                     out.emplace_back(band + QStringLiteral(" 電波の型式"),
                                      QStringLiteral("電波の型式が選ばれていません。"));
             }
         }},
        {{25, 26, 47},
         Editor::Certification,
         0,
         required("保証認定（TSS）",
                  "TSSの保証業務は2024年3月31日に終了しました。JARDの書類を使ってください。",
                  [](const AppState&) { return true; })},
        {{21, 22},
         Editor::Certification,
         1,
         [](const AppState& st, Found& out) {
             for (int k = 0; k < kTssRows; ++k) {
                 const TssRow& t = st.record.tss[k];
                 if (isSet(t.TssHosho) && t.TssTrxName.trimmed().isEmpty())
                     out.emplace_back(QStringLiteral("第%1送信機 名称").arg(k + 1),
                                      QStringLiteral("保証を受ける送信機の名称がありません。"));
             }
         }},
        {{34},
         Editor::Protection,
         0,
         [](const AppState& st, Found& out) {
             const auto& rows = st.record.BogoShishin;
             if (rows.empty()) {
                 out.emplace_back(QStringLiteral("計算結果"),
                                  QStringLiteral("計算した行がありません。"));
                 return;
             }
             for (std::size_t k = 0; k < rows.size(); ++k) {
                 const auto e = num::shownValue(rows[k][18]), limit = num::shownValue(rows[k][19]);
                 if (e && limit && *e > *limit)
                     out.emplace_back(QStringLiteral("%1行目 電界強度").arg(k + 1),
                                      QStringLiteral("電界強度の計算値が基準値を超えています。"));
             }
         }},
    };
    return table;
}

// The design sheets: one per four pages, three transmitters each.
void checkDesignSheet(const AppState& st, int sheet, std::vector<CheckFinding>& out) {
    const StationRecord& r = st.record;
    const int doc = kFirstDesignSheet + sheet;
    const auto add = [&](const QString& field, const QString& message) {
        out.push_back({doc, field, message, Editor::Design, sheet});
    };
    bool any = false;
    for (int b = 0; b < kTxPerDesignSheet; ++b) {
        const int n = kTxPerDesignSheet * sheet + b;
        const TxDesign& t = r.tx[n];
        if (!txInUse(t)) continue;
        any = true;
        const QString tx = QStringLiteral("第%1送信機 ").arg(n + 1);
        if (t.SekkeiTxNo.trimmed().isEmpty())
            add(tx + QStringLiteral("送信機番号"), QStringLiteral("送信機の番号がありません。"));
        if (allEmpty(t.SekkeiHani))
            add(tx + QStringLiteral("電波の型式、周波数"),
                QStringLiteral("電波の型式と周波数の範囲がありません。"));
        if (allEmpty(t.SekkeiPower))
            add(tx + QStringLiteral("定格出力"), QStringLiteral("定格出力がありません。"));
        if (t.SekkeiGiteki.trimmed().isEmpty())
            add(tx + QStringLiteral("技適番号／登録番号"),
                QStringLiteral("適合表示無線設備の番号（または登録番号）がありません。"));
    }
    if (!any) return;
    const DesignPage& p = r.designPages[sheet];
    if (p.SekkeiAntType.trimmed().isEmpty())
        add(QStringLiteral("空中線の型式"), QStringLiteral("空中線の型式がありません。"));
    if (needsFrequencyMeasuring(r) && !isSet(p.SekkeiChFreY) && !isSet(p.SekkeiChFreN))
        add(QStringLiteral("周波数測定装置の有無"),
            QStringLiteral(
                "26."
                "175MHz以下で10Wを超える送信機があるので、周波数測定装置の有無を選んでください。"));
}

// Values the page surface had to condense below the narrowest stretch.
void checkCondensed(const AppState& st, int doc, std::vector<CheckFinding>& out) {
    RecordingSurface s(paperTwipsOf(catalog()[doc].kind));
    drawDocument(doc, s, 1, st);
    for (const DrawOp* op : s.texts()) {
        if (op->stretch < PageSurface::kMinStretch)
            out.push_back(
                {doc, op->text.left(20),
                 QStringLiteral("欄に収まりません（%1 %に縮小して印刷）。").arg(op->stretch)});
    }
}

}  // namespace

std::vector<CheckFinding> checkDocuments(const AppState& st, const std::vector<int>& documents) {
    std::vector<CheckFinding> out;
    std::set<int> docs;
    for (int d : documents)
        if (d >= 0 && d < kDocumentCount) docs.insert(d);
    for (int doc : docs) {
        for (const CheckRule& rule : rules()) {
            if (std::find(rule.documents.begin(), rule.documents.end(), doc) ==
                rule.documents.end())
                continue;
            Found found;
            rule.find(st, found);
            for (auto& [field, message] : found)
                out.push_back({doc, field, message, rule.editor, rule.tab});
        }
        if (doc >= kFirstDesignSheet && doc < kFirstDesignSheet + kDesignPages)
            checkDesignSheet(st, doc - kFirstDesignSheet, out);
        checkCondensed(st, doc, out);
    }
    return out;
}

QString whereEntered(const CheckFinding& f) {
    static const char* const kWindows[] = {"無線局申請書", "無線局事項書", "工事設計書",
                                           "保証認定書",   "電波防護指針", "送信機系統図",
                                           "月面反射通信"};
    static const char* const kApplicationTabs[] = {"申請者、免許", "変更",
                                                   "前納、予備免許等、設備共用",
                                                   "欠格事由、再交付、廃止届", "英文証明書"};
    static const char* const kMattersTabs[] = {"免許データ、姓名、住所等", "電波、周波数、電力等"};
    static const char* const kCertificationTabs[] = {"住所、名前、他", "保証認定無線設備",
                                                     "ｽﾌﾟリアス確認保証", "付属装置の緒言"};
    switch (f.editor) {
    case Editor::None: return QStringLiteral("メイン画面");
    case Editor::Application:
        return QStringLiteral("無線局申請書 ／ %1").arg(QString::fromUtf8(kApplicationTabs[f.tab]));
    case Editor::Matters:
        return QStringLiteral("無線局事項書 ／ %1").arg(QString::fromUtf8(kMattersTabs[f.tab]));
    case Editor::Design: return QStringLiteral("工事設計書 ／ 設計書%1").arg(f.tab + 1);
    case Editor::Certification:
        return QStringLiteral("保証認定書 ／ %1").arg(QString::fromUtf8(kCertificationTabs[f.tab]));
    default: return QString::fromUtf8(kWindows[int(f.editor)]);
    }
}

QString checkLine(const CheckFinding& f) {
    return QStringLiteral("%1\t%2\t%3\t%4")
        .arg(f.document)
        .arg(QString::fromUtf8(catalog()[f.document].caption), f.field, f.message);
}

}  // namespace harunire
