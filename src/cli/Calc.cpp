// `harunire-cli protection` and `harunire-cli eme`: the calculators of the
// windows driven from the command line, for batch checks. Each input is set
// the way its arrow or list would set it, so the printed texts are exactly
// what the window's labels would show.
#include "calc/EmeLink.h"
#include "calc/Numbers.h"
#include "calc/Protection.h"
#include "calc/ReferenceTables.h"
#include "cli/Commands.h"
#include "cli/Options.h"

#include <cmath>
#include <map>
#include <optional>

namespace harunire::cli {

namespace {

using calc::EmeCalculator;
using calc::ProtectionCalculator;

// "KEY=value" lines on standard output; false when they could not be written.
bool printValues(const Command& self, const std::vector<std::pair<const char*, QString>>& values) {
    // The parentheses turn "=" and the value into a QByteArray before key is added; two bare const
    // char* could not be added. {"R", "12.3"} gives "R=12.3\n", and every line goes out in a
    // single printOut call.
    QByteArray text;
    for (const auto& [key, value] : values) text += key + ("=" + value.toUtf8()) + "\n";
    return printOut(messagePrefix(self), text);
}

// Shared start of both commands: data folder, settings, reference tables.
template <typename Calc, typename Load>
int prepare(const Command& self, const CommandLine& cl, Calc& calc, Load load,
            std::vector<calc::TableProblem>& problems) {
    // Returns 0 on success and kExitFailed only when the settings cannot be set up; table failures
    // are just collected, and each command picks which of them it cannot do without.
    QString error;
    AppState state;
    if (!makeState(self, cl, state, &error)) {
        fail(error);
        return kExitFailed;
    }
    // The locator holds state by reference, which works only because load calls it at once, before
    // state goes out of scope.
    load([&state](const QString& name) { return state.dataPath(name); }, calc, problems);
    return 0;
}

// False, with the reason on stderr, when a table the command needs is
// missing or refused.
bool tablesUsable(const Command& self, const std::vector<calc::TableProblem>& problems,
                  std::initializer_list<const char*> files) {
    // A null entry is skipped, so an optional table can be passed as nullptr; only the first
    // problem found, in the order given, is reported.
    for (const char* file : files) {
        const calc::TableProblem* p = file ? calc::problemOf(problems, file) : nullptr;
        if (!p) continue;
        refuse(self, calc::problemMessage(*p));
        return false;
    }
    return true;
}

}  // namespace

int protection(const Command& self, CommandLine& a) {
    ProtectionCalculator calc;
    std::vector<calc::TableProblem> problems;
    if (int rc = prepare(
            self, a, calc,
            [](const calc::DataLocator& locate, ProtectionCalculator& c,
               std::vector<calc::TableProblem>& p) { calc::loadProtectionTables(locate, c, p); },
            problems))
        return rc;
    // --cable and --length must come together: giving just one of them is refused.
    const bool withCable = a.has("cable");
    if (withCable != a.has("length"))
        return refuse(self, QStringLiteral("--cable と --length は組で指定します"));
    if (!tablesUsable(self, problems, {calc::kBandFile, withCable ? calc::kCableFile : nullptr}))
        return kExitFailed;

    StationRecord rec;
    // open takes the feeder-loss box from the record, so this turns the feeder loss on exactly
    // when a cable is given.
    rec.BogoCoaxRoss = withCable ? 1 : 0;
    if (a.has("reflection")) {
        const QString r = a.value("reflection");
        if (r != QLatin1String("full") && r != QLatin1String("ground"))
            return refuse(self, QStringLiteral("--reflection は full か ground です: %1").arg(r));
        // Without --reflection the record's own BogoHansha value stands.
        rec.BogoHansha = r == QLatin1String("ground") ? 1 : 0;
    }
    // open selects the first entry of every list and recomputes, so it has to come before the band
    // and cable choices, or it would overwrite them.
    calc.open(rec);

    int band = -1;
    // The comparison is exact against the band's trimmed text, and the loop runs to the end, so a
    // later duplicate wins.
    for (int i = 0; i < int(calc.bands.size()); ++i)
        if (calc.bands[i].text == a.value("band")) band = i;
    if (band < 0)
        return refuse(self, QStringLiteral("知らないバンドです: %1").arg(a.value("band")));
    calc.chooseBand(band);
    if (withCable) {
        int cable = -1;
        for (int i = 0; i < int(calc.cables.size()); ++i)
            if (calc.cables[i].name == a.value("cable")) cable = i;
        if (cable < 0)
            return refuse(self, QStringLiteral("知らないケーブルです: %1").arg(a.value("cable")));
        calc.chooseCable(cable);
    }

    // The parser has checked every number against its arrow's range.
    calc.setArrow(ProtectionCalculator::Power, a.step("power"));
    calc.setArrow(ProtectionCalculator::Ratio, a.step("ratio"));
    calc.setArrow(ProtectionCalculator::Gain, a.step("gain"));
    calc.setArrow(ProtectionCalculator::Depression, a.step("depression"));
    calc.setArrow(ProtectionCalculator::Height, a.step("height"));
    calc.setArrow(ProtectionCalculator::Distance, a.step("distance"));
    // Without a cable the length arrow keeps the value open gave it.
    if (withCable) calc.setArrow(ProtectionCalculator::CableLength, a.step("length"));
    calc.setRefHeight(a.step("ground"));

    // Checked before the verdict: when the feeder loss cannot be used no field strength is
    // computed, and this reason is more precise than the generic one below.
    if (const QString why = calc.rangeProblem(); !why.isEmpty()) return refuse(self, why);
    // None or Undefined means no field strength; a slant distance shown as "0" is told apart from
    // an input that has no value.
    if (calc.verdict != ProtectionCalculator::Verdict::Within &&
        calc.verdict != ProtectionCalculator::Verdict::Above)
        return refuse(
            self, calc.slantDistance == QLatin1String("0")
                      ? QStringLiteral("電界強度が出ません: 空中線から対象地点までの距離が 0 です"
                                       "（空中線が地上高の真上にあります）")
                      : QStringLiteral("電界強度が出ません: 値のない入力があります"));
    // K has no shown text of its own, so it is formatted here from the exact factor; a failed
    // write gives kExitFailed.
    return printValues(self, {{"R", calc.slantDistance},
                              {"G", calc.gainRatio},
                              {"D", calc.depressionRatio},
                              {"LossDb", calc.feederLossDb},
                              {"LossRatio", calc.feederLossRatio},
                              {"AntennaPower", calc.antennaInputPower},
                              {"AveragePower", calc.averagePower},
                              {"K", num::plainText(calc.reflectionK())},
                              {"Limit", calc.limitText},
                              {"E", calc.fieldStrength},
                              {"Verdict", calc.verdictText}})
               ? 0
               : kExitFailed;
}

int eme(const Command& self, CommandLine& a) {
    EmeCalculator calc;
    std::vector<calc::TableProblem> problems;
    if (int rc = prepare(
            self, a, calc,
            [](const calc::DataLocator& locate, EmeCalculator& c,
               std::vector<calc::TableProblem>& p) { calc::loadEmeTables(locate, c, p); },
            problems))
        return rc;
    // Both EME tables are always required, unlike the optional cable table of the protection
    // command.
    if (!tablesUsable(self, problems, {calc::kEmeBandFile, calc::kEmeCableFile}))
        return kExitFailed;
    calc.open(StationRecord{});

    bool isNumber = false;
    // The band is given as a position in Eme.dat, not as a frequency; toInt rejects anything that
    // is not a whole number, and an empty table refuses every index.
    const int band = a.value("band").toInt(&isNumber);
    if (!isNumber || band < 0 || band >= int(calc.bands.size()))
        return refuse(self, QStringLiteral("知らないバンドです: %1（Eme.dat の順に 0〜%2）")
                                .arg(a.value("band"))
                                .arg(int(calc.bands.size()) - 1));
    // Gives the first cable with that exact name, or -1.
    const auto cableIndex = [&](const QString& name) {
        for (int i = 0; i < int(calc.cables.size()); ++i)
            if (calc.cables[i].name == name) return i;
        return -1;
    };
    const int tx = cableIndex(a.value("tx-cable")), rx = cableIndex(a.value("rx-cable"));
    // tx is checked before rx, so when both are unknown only the tx-cable name is reported.
    for (const auto& [index, option] : {std::pair{tx, "tx-cable"}, std::pair{rx, "rx-cable"}})
        if (index < 0)
            return refuse(self, QStringLiteral("知らないケーブルです: %1")
                                    .arg(a.value(QString::fromLatin1(option))));

    // Lists first, then the preamp, then the arrows, the same order in which a user would set the
    // window.
    calc.chooseBand(band);
    calc.chooseTxCable(tx);
    calc.chooseRxCable(rx);
    calc.setPreamp(a.flag("preamp"));
    // The parser has checked every number against its arrow's range.
    const std::vector<std::pair<const char*, int>> arrows{
        {"pwr", EmeCalculator::Pwr},
        {"tx-length", EmeCalculator::TxLength},
        {"gt", EmeCalculator::Gt},
        {"nf", EmeCalculator::NF},
        {"rx-length", EmeCalculator::RxLength},
        {"gr", EmeCalculator::Gr},
        {"ta", EmeCalculator::Ta},
        {"bw", EmeCalculator::Bandwidth},
    };
    // Each setArrow recomputes; only the state after the last one is read.
    for (const auto& [option, k] : arrows) calc.setArrow(k, a.step(QLatin1String(option)));

    // Read after every setter, so each text is the final one; the keys are the names printed.
    const std::vector<std::pair<const char*, QString>> results{
        {"Lambda", calc.wavelength},
        {"PathLoss", calc.pathLoss},
        {"Po", calc.transmit[EmeCalculator::TxPowerDbw]},
        {"Lt", calc.transmit[EmeCalculator::TxFeederLoss]},
        {"EIRP", calc.transmit[EmeCalculator::TxEirp]},
        {"Tr", calc.receive[EmeCalculator::RxReceiverTemp]},
        {"Lr", calc.receive[EmeCalculator::RxFeederLoss]},
        {"Ts", calc.receive[EmeCalculator::RxSystemTemp]},
        {"Pn", calc.receive[EmeCalculator::RxNoisePower]},
        {"Pr", calc.receive[EmeCalculator::RxSignalPower]},
        {"SN", calc.receive[EmeCalculator::RxSnr]}};
    // An input beyond what the tables cover says so before anything that
    // follows from it.
    if (const QString why = calc.rangeProblem(); !why.isEmpty()) return refuse(self, why);
    // The first value without a result, and why: the later ones follow from it.
    const auto zero = [](const QString& shown) {
        // Empty or non-numeric shown text counts as not zero, so only a shown value of 0 or less
        // sets the flag.
        const auto v = num::shownValue(shown);
        return v && *v <= 0;
    };
    // Why k·Ts·B has no logarithm (a system temperature of 0 K is refused above).
    QStringList noNoise;
    // A bandwidth shown as 0 is the one known cause that can be named precisely; otherwise the
    // generic noise reason applies.
    if (zero(calc.receive[EmeCalculator::RxBandwidth]))
        noNoise << QStringLiteral("受信機バンド幅が 0 Hz です（--bw 0）");
    // Only failures whose cause is known get their own reason; any other empty result gets
    // "必要な値がありません".
    const std::map<QString, QString> reasons{
        {"Lambda", QStringLiteral("バンドの周波数が 0 以下です")},
        {"PathLoss", QStringLiteral("波長に値がありません")},
        {"Po", QStringLiteral("電力が 0 W で、その対数がありません")},
        {"Pn", noNoise.isEmpty() ? QStringLiteral("システム雑音温度×バンド幅に値がありません")
                                 : noNoise.join(QStringLiteral("。"))}};
    // Results are scanned in printing order, Lambda first, so the upstream failure is the one
    // reported rather than one of its consequences.
    for (const auto& [key, value] : results) {
        if (!value.isEmpty()) continue;
        const auto reason = reasons.find(QLatin1String(key));
        const QString why =
            reason != reasons.end() ? reason->second : QStringLiteral("必要な値がありません");
        return refuse(self, QStringLiteral("%1 の結果が出ません: %2").arg(QLatin1String(key), why));
    }
    // Reached only when every result has a text.
    return printValues(self, results) ? 0 : kExitFailed;
}

}  // namespace harunire::cli
