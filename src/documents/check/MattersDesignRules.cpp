// The station matters, the construction design sheets, the attached
// devices' sheets and the block diagrams.
#include "documents/Catalog.h"
#include "documents/check/CheckRules.h"
#include "station-data/BandTable.h"
#include "station-data/Quantities.h"

#include <algorithm>

namespace harunire::check {

namespace {

// The frequency-measuring question: a transmitter that works at or below
// 26.175 MHz with more than 10 W.
constexpr double kMeasuringMaxMHz = 26.175;
constexpr double kMeasuringOverW = 10;

enum class Measuring { NotNeeded, Needed, Unreadable };

// From the station matters: a ticked band at or below 26.175 MHz with more
// than 10 W. Bands whose frequency or power cannot be read go to
// `unreadable`.
Measuring measuringFromBands(const StationRecord& r, QStringList& unreadable) {
    bool needed = false;
    for (int row = 0; row < kBandRows; ++row) {
        const BandRow& b = r.bands[row];
        if (!isSet(b.JikoBand)) continue;
        const QString band = bandName(r, row);
        const auto mhz = frequencyMHz(band);
        const auto watts = powerWatts(b.JikoPower);
        if (!mhz || !watts) {
            unreadable << (band.isEmpty() ? kUnnamedBand : band);
            continue;
        }
        if (*mhz <= kMeasuringMaxMHz && *watts > kMeasuringOverW) needed = true;
    }
    if (needed) return Measuring::Needed;
    return unreadable.isEmpty() ? Measuring::NotNeeded : Measuring::Unreadable;
}

// From a transmitter's own lines: its frequencies (発射可能な電波の型式、周波数
// の範囲) and its rated powers; a power line that names bands applies to
// them, one that does not to all of the transmitter's frequencies.
Measuring measuringFromTransmitter(const TxDesign& t) {
    std::vector<double> all;
    for (const QString& line : t.SekkeiHani) {
        const auto f = frequenciesIn(line);
        all.insert(all.end(), f.begin(), f.end());
    }
    const auto anyLow = [](const std::vector<double>& f) {
        return std::any_of(f.begin(), f.end(), [](double mhz) { return mhz <= kMeasuringMaxMHz; });
    };
    bool anyPower = false;
    for (const QString& line : t.SekkeiPower) {
        const auto watts = powerIn(line);
        if (!watts) continue;
        anyPower = true;
        const auto named = frequenciesIn(line);
        if (named.empty() && all.empty()) return Measuring::Unreadable;
        if (*watts > kMeasuringOverW && anyLow(named.empty() ? all : named))
            return Measuring::Needed;
    }
    if (!anyPower || all.empty()) return Measuring::Unreadable;
    return Measuring::NotNeeded;
}

// A transmitter this application removes (撤去 on a change): it is listed,
// but it no longer sends.
bool removed(const StationRecord& r, const TxDesign& t) {
    return r.ShinseiShurui == 1 && t.SekkeiShubetu == 3;
}

// "第3送信機": how the check names transmitter slot n (0-based).
QString txName(int n) { return QStringLiteral("第%1送信機").arg(n + 1); }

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
        const QString tx = txName(n) + QLatin1Char(' ');
        if (noText(t.SekkeiTxNo))
            add(n, tx + QStringLiteral("送信機番号"), QStringLiteral("送信機の番号がありません。"));
        // A transmitter with a conformity number may leave out what the
        // number already certifies (the form's own note); one without it
        // (home-made, guaranteed, modified) states all of it.
        if (!noText(t.SekkeiGiteki) || removed(r, t)) continue;
        const QString without = QStringLiteral("適合表示無線設備の番号（技適番号）がないので、");
        if (allEmpty(t.SekkeiHani))
            add(n, tx + QStringLiteral("電波の型式、周波数"),
                without + QStringLiteral("発射可能な電波の型式と周波数の範囲を書きます。"));
        if (noText(t.SekkeiHencho))
            add(n, tx + QStringLiteral("変調の方式"),
                without + QStringLiteral("変調の方式を書きます。"));
        if (allEmpty(t.SekkeiKosu))
            add(n, tx + QStringLiteral("終段管"),
                without + QStringLiteral("終段管の名称個数を書きます。"));
        if (allEmpty(t.SekkeiPower))
            add(n, tx + QStringLiteral("定格出力"),
                without + QStringLiteral("定格出力を書きます。"));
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
    // Judged from this page's transmitters; one whose lines name no
    // frequency or power (a certified set may leave them out) counts as able
    // to use every band of the station matters.
    QStringList neededBy, unreadableBands;
    bool fromBands = false;
    for (int n = first; n < first + kTxPerDesignPage; ++n) {
        const TxDesign& t = r.tx[n];
        if (!txInUse(t) || removed(r, t)) continue;
        switch (measuringFromTransmitter(t)) {
        case Measuring::Needed: neededBy << txName(n); break;
        case Measuring::NotNeeded: break;
        case Measuring::Unreadable: fromBands = true; break;
        }
    }
    if (neededBy.isEmpty() && fromBands) {
        switch (measuringFromBands(r, unreadableBands)) {
        case Measuring::Needed: neededBy << QStringLiteral("事項書の周波数帯"); break;
        case Measuring::Unreadable:
            out.push_back({QStringLiteral("周波数測定装置の有無"),
                           QStringLiteral("%1 の周波数か空中線電力が読めないため、周波数測定装置"
                                          "の有無が要るか判定できません。")
                               .arg(unreadableBands.join(QStringLiteral("、"))),
                           false, std::pair{Editor::Matters, kBandsTab}});
            return;
        case Measuring::NotNeeded: break;
        }
    }
    if (!neededBy.isEmpty())
        add(first, QStringLiteral("周波数測定装置の有無"),
            QStringLiteral("26.175MHz以下で10Wを超える送信機があるので（%1）、周波数測定装置の有無"
                           "を選んでください。")
                .arg(neededBy.join(QStringLiteral("、"))));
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
        // The sheets the program prints are of the edition before 2023-09-25.
        {{doc::JikouSho, doc::SekkeiSho1, doc::SekkeiSho2, doc::SekkeiSho3, doc::SekkeiSho4},
         Editor::OnlineApplication,
         0,
         [](const CheckContext& c, int doc, Found& out) {
             const QString field = QStringLiteral("様式");
             if (!c.st.rules.text(Rule::MattersSheet2019, c.date())) {
                 out.push_back(unjudged(field, Rule::MattersSheet2019));
                 return;
             }
             if (const QString why = outdatedEditionWarning(c.st, doc); !why.isEmpty())
                 out.push_back({field, why});
         }},
        // A change that replaces, adds, removes or alters a transmitter ticks
        // 16 (工事設計) in the change boxes.
        {{doc::HenKou, doc::JikouSho},
         Editor::Matters,
         kMattersTab,
         [](const CheckContext& c, int doc, Found& out) {
             const StationRecord& r = c.rec();
             if (r.ShinseiShurui != 1 || isSet(r.JikoHenkou16)) return;
             if (doc == doc::HenKou && c.printed(doc::JikouSho)) return;  // said on the sheet
             QStringList changed;
             for (int n = 0; n < kTransmitters; ++n)
                 if (txInUse(r.tx[n]) && r.tx[n].SekkeiShubetu >= 1 && r.tx[n].SekkeiShubetu <= 4)
                     changed << txName(n);
             if (changed.isEmpty()) return;
             out.push_back(
                 {QStringLiteral("変更する欄 16"),
                  QStringLiteral("工事設計書で %1 を取替・増設・撤去・変更にしていますが、"
                                 "変更する欄の「16」（工事設計）が選ばれていません。")
                      .arg(changed.join(QStringLiteral("、")))});
         }},
        // The symbol the current form and the online form ask for follows the
        // operator's class.
        {{doc::JikouSho},
         Editor::Matters,
         kBandsTab,
         [](const CheckContext& c, int, Found& out) {
             if (c.rec().JikoShikaku != 0) return;
             const auto edition = c.st.rules.text(Rule::MattersSheet2019, c.date());
             if (!edition || *edition == QLatin1String("current")) return;
             out.push_back({QStringLiteral("無線従事者の資格"),
                            QStringLiteral("無線従事者の資格が確かめられていないため、周波数等の"
                                           "一括表示記号（3AM など）が決まりません。今の様式と"
                                           "電子申請はこの記号を書きます。事項書の画面で資格を"
                                           "選んでください。")});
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
