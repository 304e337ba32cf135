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

// An arrow position from a value in the label's unit: value × scale must be
// a whole number inside the arrow's range.
std::optional<int> arrowValue(const QString& text, double scale, int min, int max) {
    const auto v = num::shownValue(text);
    if (!v) return std::nullopt;
    const double scaled = *v * scale;
    const double whole = std::nearbyint(scaled);
    if (std::fabs(scaled - whole) > 1e-6 || whole < min || whole > max) return std::nullopt;
    return int(whole);
}

struct Input {
    const char* option;
    double scale;
    int min, max;
};

// "KEY=value" lines on standard output; false when they could not be written.
bool printValues(const CommandOptions& table,
                 const std::vector<std::pair<const char*, QString>>& values) {
    QByteArray text;
    for (const auto& [key, value] : values) text += key + ("=" + value.toUtf8()) + "\n";
    return printOut(messagePrefix(table), text);
}

const QStringList kProtectionRequired{"band",       "power",  "ratio",  "gain",
                                      "depression", "height", "ground", "distance"};
const CommandOptions kProtection{
    "protection",
    kProtectionRequired + QStringList{"cable", "length"},
    {},
    0,
    0,
    "--band B --power W --ratio R --gain dBi --depression dB --height m --ground m --distance m "
    "[--cable NAME --length m] [共通オプション]"};
const QStringList kEmeRequired{"band",     "pwr",       "tx-cable", "tx-length", "gt", "nf",
                               "rx-cable", "rx-length", "gr",       "ta",        "bw"};
const CommandOptions kEme{"eme",
                          kEmeRequired,
                          {"preamp"},
                          0,
                          0,
                          "--band N --pwr W --tx-cable NAME --tx-length m --gt dBi --nf dB "
                          "--rx-cable NAME --rx-length m --gr dBi --ta K --bw Hz [--preamp] "
                          "[共通オプション]"};

int badInput(const CommandOptions& table, const QString& message) {
    fail(messagePrefix(table) + message);
    return kExitFailed;
}

// Shared start of both commands: options, data folder, tables.
template <typename Calc, typename Load>
int prepare(const CommandOptions& table, const QStringList& args, const QStringList& required,
            CommandLine& cl, Calc& calc, Load load, std::vector<calc::TableProblem>& problems) {
    QString error;
    AppState state;
    if (!parseCommandLine(table, args, cl, &error) || !makeState(table, cl, state, &error)) {
        fail(error);
        return kExitFailed;
    }
    for (const QString& r : required)
        if (!cl.has(r)) return badInput(table, QStringLiteral("--%1 がありません").arg(r));
    load([&state](const QString& name) { return state.dataPath(name); }, calc, problems);
    return 0;
}

// False, with the reason on stderr, when a table the command needs is
// missing or refused.
bool tablesUsable(const CommandOptions& table, const std::vector<calc::TableProblem>& problems,
                  std::initializer_list<const char*> files) {
    for (const char* file : files) {
        const calc::TableProblem* p = file ? calc::problemOf(problems, file) : nullptr;
        if (!p) continue;
        fail(messagePrefix(table) + calc::problemMessage(*p));
        return false;
    }
    return true;
}

}  // namespace

int protection(const QStringList& args) {
    CommandLine a;
    ProtectionCalculator calc;
    std::vector<calc::TableProblem> problems;
    if (int rc = prepare(
            kProtection, args, kProtectionRequired, a, calc,
            [](const calc::DataLocator& locate, ProtectionCalculator& c,
               std::vector<calc::TableProblem>& p) { calc::loadProtectionTables(locate, c, p); },
            problems))
        return rc;
    const bool withCable = a.has("cable");
    if (withCable != (a.has("length"))) {
        return badInput(kProtection, QStringLiteral("--cable と --length は組で指定します"));
    }
    if (!tablesUsable(kProtection, problems,
                      {calc::kBandFile, withCable ? calc::kCableFile : nullptr}))
        return kExitFailed;

    StationRecord rec;
    rec.BogoCoaxRoss = withCable ? 1 : 0;
    calc.open(rec);

    int band = -1;
    for (int i = 0; i < int(calc.bands.size()); ++i)
        if (calc.bands[i].text == a.value("band")) band = i;
    if (band < 0) {
        return badInput(kProtection, QStringLiteral("知らないバンドです: %1").arg(a.value("band")));
    }
    calc.chooseBand(band);
    if (withCable) {
        int cable = -1;
        for (int i = 0; i < int(calc.cables.size()); ++i)
            if (calc.cables[i].name == a.value("cable")) cable = i;
        if (cable < 0) {
            return badInput(kProtection,
                            QStringLiteral("知らないケーブルです: %1").arg(a.value("cable")));
        }
        calc.chooseCable(cable);
    }

    // The attenuation is a loss whichever sign is given.
    QString depression = a.value("depression");
    if (depression.startsWith(QLatin1Char('-'))) depression.remove(0, 1);
    const std::vector<std::pair<Input, QString>> inputs{
        {{"power", 1, 0, 2000}, a.value("power")},
        {{"ratio", 100, 0, 100}, a.value("ratio")},
        {{"gain", 100, 0, 3000}, a.value("gain")},
        {{"depression", 10, 0, 300}, depression},
        {{"height", 1, 0, 1000}, a.value("height")},
        {{"distance", 1, 0, 500}, a.value("distance")},
        {{"length", 1, 0, 500}, withCable ? a.value("length") : QStringLiteral("0")},
        {{"ground", 1, 0, ProtectionCalculator::kRefHeightMax}, a.value("ground")},
    };
    std::vector<int> values;
    for (const auto& [in, text] : inputs) {
        const auto v = arrowValue(text, in.scale, in.min, in.max);
        if (!v) {
            return badInput(kProtection, QStringLiteral("--%1 の値が範囲外か数ではありません: %2")
                                             .arg(QLatin1String(in.option), text));
        }
        values.push_back(*v);
    }
    calc.setArrow(ProtectionCalculator::Power, values[0]);
    calc.setArrow(ProtectionCalculator::Ratio, values[1]);
    calc.setArrow(ProtectionCalculator::Gain, values[2]);
    calc.setArrow(ProtectionCalculator::Depression, values[3]);
    calc.setArrow(ProtectionCalculator::Height, values[4]);
    calc.setArrow(ProtectionCalculator::Distance, values[5]);
    if (withCable) calc.setArrow(ProtectionCalculator::CableLength, values[6]);
    calc.setRefHeight(values[7]);

    if (const QString why = calc.rangeProblem(); !why.isEmpty()) return badInput(kProtection, why);
    if (calc.verdict != ProtectionCalculator::Verdict::Within &&
        calc.verdict != ProtectionCalculator::Verdict::Above)
        return badInput(
            kProtection,
            calc.slantDistance == QLatin1String("0")
                ? QStringLiteral("電界強度が出ません: 空中線から対象地点までの距離が 0 です"
                                 "（空中線が地上高の真上にあります）")
                : QStringLiteral("電界強度が出ません: 値のない入力があります"));
    const bool printed = printValues(kProtection, {{"R", calc.slantDistance},
                                                   {"G", calc.gainRatio},
                                                   {"D", calc.depressionRatio},
                                                   {"LossDb", calc.feederLossDb},
                                                   {"LossRatio", calc.feederLossRatio},
                                                   {"AntennaPower", calc.antennaInputPower},
                                                   {"AveragePower", calc.averagePower},
                                                   {"Limit", calc.limitText},
                                                   {"E", calc.fieldStrength},
                                                   {"Verdict", calc.verdictText}});
    return printed ? 0 : kExitFailed;
}

int eme(const QStringList& args) {
    CommandLine a;
    EmeCalculator calc;
    std::vector<calc::TableProblem> problems;
    if (int rc = prepare(
            kEme, args, kEmeRequired, a, calc,
            [](const calc::DataLocator& locate, EmeCalculator& c,
               std::vector<calc::TableProblem>& p) { calc::loadEmeTables(locate, c, p); },
            problems))
        return rc;
    if (!tablesUsable(kEme, problems, {calc::kEmeBandFile, calc::kEmeCableFile}))
        return kExitFailed;
    calc.open(StationRecord{});

    const auto band = arrowValue(a.value("band"), 1, 0, int(calc.bands.size()) - 1);
    if (!band) {
        return badInput(kEme, QStringLiteral("知らないバンドです: %1").arg(a.value("band")));
    }
    const auto cableIndex = [&](const QString& name) {
        for (int i = 0; i < int(calc.cables.size()); ++i)
            if (calc.cables[i].name == name) return i;
        return -1;
    };
    const int tx = cableIndex(a.value("tx-cable")), rx = cableIndex(a.value("rx-cable"));
    for (const auto& [index, option] : {std::pair{tx, "tx-cable"}, std::pair{rx, "rx-cable"}})
        if (index < 0) {
            return badInput(kEme, QStringLiteral("知らないケーブルです: %1")
                                      .arg(a.value(QString::fromLatin1(option))));
        }

    const std::vector<std::pair<Input, int>> inputs{
        {{"pwr", 1, 0, 2000}, EmeCalculator::Pwr},
        {{"tx-length", 1, 0, 500}, EmeCalculator::TxLength},
        {{"gt", 100, 0, 10000}, EmeCalculator::Gt},
        {{"nf", 100, 0, 500}, EmeCalculator::NF},
        {{"rx-length", 1, 0, 500}, EmeCalculator::RxLength},
        {{"gr", 100, 0, 10000}, EmeCalculator::Gr},
        {{"ta", 1, 0, 10000}, EmeCalculator::Ta},
        {{"bw", 1, 0, 10000}, EmeCalculator::Bandwidth},
    };
    std::vector<int> values;
    for (const auto& [in, arrow] : inputs) {
        const QString text = a.value(QString::fromLatin1(in.option));
        const auto v = arrowValue(text, in.scale, in.min, in.max);
        if (!v) {
            return badInput(kEme, QStringLiteral("--%1 の値が範囲外か数ではありません: %2")
                                      .arg(QLatin1String(in.option), text));
        }
        values.push_back(*v);
    }
    calc.chooseBand(*band);
    calc.chooseTxCable(tx);
    calc.chooseRxCable(rx);
    calc.setPreamp(a.flag("preamp"));
    for (std::size_t k = 0; k < inputs.size(); ++k) calc.setArrow(inputs[k].second, values[k]);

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
    // The first value without a result, and why: the later ones follow from it.
    const std::map<QString, const char16_t*> reasons{
        {"Lambda", u"バンドの周波数が 0 以下です"},
        {"PathLoss", u"波長に値がありません"},
        {"Po", u"電力が 0 W で、その対数がありません"},
        {"Pn", u"システム雑音温度×バンド幅が 0 以下です（--bw 0?）"}};
    for (const auto& [key, value] : results) {
        if (!value.isEmpty()) continue;
        const auto reason = reasons.find(QLatin1String(key));
        const QString why = reason != reasons.end() ? QString::fromUtf16(reason->second)
                                                    : QStringLiteral("必要な値がありません");
        return badInput(kEme,
                        QStringLiteral("%1 の結果が出ません: %2").arg(QLatin1String(key), why));
    }
    if (const QString why = calc.rangeProblem(); !why.isEmpty()) return badInput(kEme, why);
    return printValues(kEme, results) ? 0 : kExitFailed;
}

}  // namespace harunire::cli
