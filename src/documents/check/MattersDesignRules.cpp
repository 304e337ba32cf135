// The station matters, the construction design sheets, the attached
// devices' sheets and the block diagrams.
#include "documents/Catalog.h"
#include "documents/check/CheckRules.h"
#include "station-data/BandTable.h"
#include "station-data/Quantities.h"

#include <algorithm>

namespace harunire::check {

namespace {

constexpr int kDevicesPerSheet = kAttachedDevices / kShogenPages;

// A band at or below 26.175 MHz ticked with more than 10 W: the design
// sheets must say whether a frequency measuring device is fitted. Bands
// whose frequency or power cannot be read go to `unreadable`.
bool needsFrequencyMeasuring(const StationRecord& r, QStringList* unreadable) {
    bool needed = false;
    for (int row = 0; row < kBandRows; ++row) {
        const BandRow& b = r.bands[row];
        if (!isSet(b.JikoBand)) continue;
        const QString band = bandName(r, row);
        const auto mhz = frequencyMHz(band);
        const auto watts = powerWatts(b.JikoPower);
        if (!mhz || !watts) {
            if (unreadable) *unreadable << (band.isEmpty() ? kUnnamedBand : band);
            continue;
        }
        if (*mhz <= 26.175 && *watts > 10) needed = true;
    }
    return needed;
}

// The design sheets: three transmitters each. Findings open the design
// editor on the transmitter concerned.
void checkDesignSheet(const CheckContext& c, int doc, Found& out) {
    const StationRecord& r = c.rec();
    const int sheet = doc - doc::SekkeiSho1;
    const int first = kTxPerDesignPage * sheet;
    const auto add = [&](int tx, const QString& field, const QString& message) {
        out.push_back({field, message, false, std::pair{Editor::Design, tx}});
    };
    bool any = false;
    for (int n = first; n < first + kTxPerDesignPage; ++n) {
        const TxDesign& t = r.tx[n];
        if (!txInUse(t)) continue;
        any = true;
        const QString tx = QStringLiteral("第%1送信機 ").arg(n + 1);
        if (noText(t.SekkeiTxNo))
            add(n, tx + QStringLiteral("送信機番号"), QStringLiteral("送信機の番号がありません。"));
        if (allEmpty(t.SekkeiHani))
            add(n, tx + QStringLiteral("電波の型式、周波数"),
                QStringLiteral("電波の型式と周波数の範囲がありません。"));
        if (allEmpty(t.SekkeiPower))
            add(n, tx + QStringLiteral("定格出力"), QStringLiteral("定格出力がありません。"));
        if (noText(t.SekkeiGiteki))
            add(n, tx + QStringLiteral("技適番号／登録番号"),
                QStringLiteral("適合表示無線設備の番号（または登録番号）がありません。"));
    }
    if (!any) {
        add(first, QStringLiteral("第%1～第%2送信機").arg(first + 1).arg(first + kTxPerDesignPage),
            QStringLiteral("この設計書に印刷する送信機のデータがありません（空の用紙が印刷されま"
                           "す）。"));
        return;
    }
    const DesignPage& p = r.designPages[sheet];
    if (noText(p.SekkeiAntType)) {
        if (movementOf(r) == Movement::Fixed)
            add(first, QStringLiteral("送信空中線の型式"),
                QStringLiteral("移動しない局は送信空中線の型式を書きます（書いていない申請は"
                               "返されます）。"));
        else
            add(first, QStringLiteral("空中線の型式"),
                QStringLiteral("空中線の型式がありません。"));
    }
    if (isSet(p.SekkeiChFreY) || isSet(p.SekkeiChFreN)) return;
    QStringList unreadable;
    if (needsFrequencyMeasuring(r, &unreadable))
        add(first, QStringLiteral("周波数測定装置の有無"),
            QStringLiteral(
                "26."
                "175MHz以下で10Wを超える送信機があるので、周波数測定装置の有無を選んでください。"));
    else if (!unreadable.isEmpty())
        out.push_back({QStringLiteral("周波数測定装置の有無"),
                       QStringLiteral("%1 の周波数か空中線電力が読めないため、周波数測定装置の有無"
                                      "が要るか判定できません。")
                           .arg(unreadable.join(QStringLiteral("、"))),
                       false, std::pair{Editor::Matters, kBandsTab}});
}

bool diagramEmpty(const DiagramRecord& d) {
    return d.KeitozuTx < 1 && noText(d.KeitozuTxName1) && noText(d.KeitozuTxName2) &&
           noText(d.KeitozuTxName3);
}

}  // namespace

const Rules& mattersAndDesignRules() {
    static const Rules table = {
        {{doc::JikouSho},
         Editor::Matters,
         kBandsTab,
         [](const CheckContext& c, int, Found& out) {
             const auto& bands = c.rec().bands;
             if (std::none_of(bands.begin(), bands.end(),
                              [](const BandRow& b) { return isSet(b.JikoBand); })) {
                 out.push_back({QStringLiteral("周波数帯"),
                                QStringLiteral("周波数帯がひとつも選ばれていません。")});
                 return;
             }
             for (int row = 0; row < kBandRows; ++row) {
                 const BandRow& b = bands[row];
                 if (!isSet(b.JikoBand)) continue;
                 const QString band = bandName(c.rec(), row);
                 if (noText(b.JikoPower))
                     out.push_back({band + QStringLiteral(" 空中線電力"),
                                    QStringLiteral("空中線電力がありません。")});
                 const bool anyClass = std::any_of(b.JikoMode.begin(), b.JikoMode.end(), isSet) ||
                                       !noText(b.JikoExtMode);
                 if (!anyClass)
                     out.push_back({band + QStringLiteral(" 電波の型式"),
                                    QStringLiteral("電波の型式が選ばれていません。")});
             }
         }},
        // The sheet the program prints is the edition before 2023-09-25.
        {{doc::JikouSho},
         Editor::OnlineApplication,
         0,
         [](const CheckContext& c, int, Found& out) {
             const QString field = QStringLiteral("様式");
             const auto edition = c.st.rules.text(Rule::MattersSheet2019, c.date());
             if (!edition) {
                 out.push_back(unjudged(field, Rule::MattersSheet2019));
                 return;
             }
             if (*edition == QLatin1String("current")) return;
             const QDate newEdition =
                 c.st.rules.since(Rule::MattersSheet2019, QStringLiteral("superseded"));
             const QDate refused =
                 c.st.rules.since(Rule::MattersSheet2019, QStringLiteral("refused"));
             QString text = newEdition.isValid()
                                ? QStringLiteral("この事項書は%1より前の様式です。%1からは")
                                      .arg(ruleDateText(newEdition))
                                : QStringLiteral("この事項書は前の様式です。今の様式では");
             text += QStringLiteral(
                 "13欄が「指定可能な全ての電波の型式、周波数及び空中線電力」の一つの欄になり、"
                 "周波数帯ごとの一括記載コードは廃止されました。");
             if (*edition == QLatin1String("refused") && refused.isValid())
                 text += QStringLiteral("%1からは前の様式は受け付けられません。")
                             .arg(ruleDateText(refused));
             else
                 text += QStringLiteral("総合通信局によっては紙で受け付けないことがあります。");
             text += QStringLiteral(
                 "総合通信局の今の様式を使うか、電子申請（「電子申請の準備」"
                 "の値）で申請してください。");
             out.push_back({field, text});
         }},
        {{doc::SekkeiSho1, doc::SekkeiSho2, doc::SekkeiSho3, doc::SekkeiSho4},
         Editor::Design,
         0,
         checkDesignSheet},
        dataNeed({doc::FuzokuSouchi, doc::FuzokuSouchi2, doc::FuzokuSouchi3, doc::FuzokuSouchi4},
                 Editor::Certification, kDevicesTab, "装置の名称",
                 "この諸元表に印刷する付属装置がありません（空の用紙が印刷されます）。",
                 [](const AppState& st, int doc) {
                     const int first = kDevicesPerSheet * (doc - doc::FuzokuSouchi);
                     for (int j = first; j < first + kDevicesPerSheet; ++j)
                         if (!noText(st.record.devices[j].TssFuzokuName)) return false;
                     return true;
                 }),
        dataNeed({doc::FuzokuKeitozu}, Editor::Diagram, kDeviceDiagramTab,
                 "付属装置を接続する送信機",
                 "付属装置をつなぐ送信機が選ばれていません（装置だけの系統図になります）。",
                 [](const AppState& st, int) {
                     return std::none_of(st.record.FuzokuTx.begin(), st.record.FuzokuTx.end(),
                                         [](Int tx) { return tx >= 1; });
                 }),
        dataNeed({doc::TxKeitozu, doc::TxKeitozu2, doc::TxKeitozu3, doc::TxKeitozu4},
                 Editor::Diagram, kDiagramTab, "送信機の名称",
                 "この系統図の送信機のデータがありません（空の系統図が印刷されます）。",
                 [](const AppState& st, int doc) {
                     return diagramEmpty(st.record.diagrams[doc - doc::TxKeitozu]);
                 }),
        dataNeed({doc::TxKeitozu5}, Editor::Diagram, kCompositeTab, "複合組合せの送信機",
                 "複合組合せの送信機が選ばれていません（空の系統図が印刷されます）。",
                 [](const AppState& st, int) {
                     return std::none_of(st.record.KeitoFukuTx.begin(), st.record.KeitoFukuTx.end(),
                                         [](Int tx) { return tx >= 1; });
                 }),
    };
    return table;
}

}  // namespace harunire::check
