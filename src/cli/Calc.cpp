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

#include <QTextStream>

#include <cmath>
#include <map>
#include <optional>

namespace harunire::cli {

namespace {

using calc::EmeCalculator;
using calc::ProtectionCalculator;

// Options of one subcommand: "--name value" pairs and value-less flags.
struct Args {
    std::map<QString, QString> values;
    std::map<QString, bool> flags;
};

bool parseArgs(const QStringList& rest, const QStringList& valueNames, const QStringList& flagNames,
               Args& out, QString& error) {
    for (int k = 0; k < rest.size(); ++k) {
        const QString& a = rest[k];
        const QString name = a.mid(2);
        if (a.startsWith(QLatin1String("--")) && flagNames.contains(name)) {
            out.flags[name] = true;
        } else if (a.startsWith(QLatin1String("--")) && valueNames.contains(name)) {
            if (k + 1 >= rest.size()) {
                error = QStringLiteral("option %1 needs a value").arg(a);
                return false;
            }
            out.values[name] = rest[++k];
        } else {
            error = QStringLiteral("unknown argument: %1").arg(a);
            return false;
        }
    }
    return true;
}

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

void printValues(const std::vector<std::pair<const char*, QString>>& values) {
    QTextStream out(stdout);
    for (const auto& [key, value] : values) out << key << "=" << value << "\n";
}

// Shared start of both subcommands: options, data folder, tables.
template <typename Calc, typename Load>
int prepare(const char* command, const QStringList& args, const QStringList& valueNames,
            const QStringList& flagNames, const QStringList& required, Args& a, Calc& calc, Load load,
            std::vector<calc::TableProblem>& problems) {
    Options opts;
    QString error;
    AppState state;
    if (!parseOptions(args, opts, &error) || !parseArgs(opts.rest, valueNames, flagNames, a, error) ||
        !checkDataDir(command, opts) || !makeState(opts, state, &error)) {
        if (!error.isEmpty()) fail(error);
        return 2;
    }
    for (const QString& r : required)
        if (!a.values.count(r)) {
            fail(QStringLiteral("missing option --%1").arg(r));
            return 2;
        }
    load(state.dataDir, calc, problems);
    return 0;
}

// False, with the reason on stderr, when a table the command needs is
// missing or refused.
bool tablesUsable(const char* command, const std::vector<calc::TableProblem>& problems,
                  std::initializer_list<const char*> files) {
    for (const char* file : files) {
        const calc::TableProblem* p = file ? calc::problemOf(problems, file) : nullptr;
        if (!p) continue;
        if (p->line == 0)
            fail(calc::missingFileMessage(p->file));
        else
            fail(QStringLiteral("%1: %2 line %3: a column is missing, not a number or out of range")
                     .arg(QLatin1String(command), p->file)
                     .arg(p->line));
        return false;
    }
    return true;
}

}  // namespace

int protection(const QStringList& args) {
    Args a;
    ProtectionCalculator calc;
    std::vector<calc::TableProblem> problems;
    const QStringList required{"band",   "power",  "ratio",   "gain",
                               "depression", "height", "ground", "distance"};
    if (int rc = prepare("protection", args, required + QStringList{"cable", "length"}, {}, required, a,
                         calc, calc::loadProtectionTables, problems))
        return rc;
    const bool withCable = a.values.count("cable") > 0;
    if (withCable != (a.values.count("length") > 0)) {
        fail(QStringLiteral("--cable and --length go together"));
        return 2;
    }
    if (!tablesUsable("protection", problems, {calc::kBandFile, withCable ? calc::kCableFile : nullptr}))
        return 2;

    StationRecord rec;
    rec.BogoCoaxRoss = withCable ? 1 : 0;
    calc.open(rec);

    int band = -1;
    for (int i = 0; i < int(calc.bands.size()); ++i)
        if (calc.bands[i].text == a.values["band"]) band = i;
    if (band < 0) {
        fail(QStringLiteral("unknown band: %1").arg(a.values["band"]));
        return 2;
    }
    calc.chooseBand(band);
    if (withCable) {
        int cable = -1;
        for (int i = 0; i < int(calc.cables.size()); ++i)
            if (calc.cables[i].name == a.values["cable"]) cable = i;
        if (cable < 0) {
            fail(QStringLiteral("unknown cable: %1").arg(a.values["cable"]));
            return 2;
        }
        calc.chooseCable(cable);
    }

    // The attenuation is a loss whichever sign is given.
    QString depression = a.values["depression"];
    if (depression.startsWith(QLatin1Char('-'))) depression.remove(0, 1);
    const std::vector<std::pair<Input, QString>> inputs{
        {{"power", 1, 0, 2000}, a.values["power"]},
        {{"ratio", 100, 0, 100}, a.values["ratio"]},
        {{"gain", 100, 0, 3000}, a.values["gain"]},
        {{"depression", 10, 0, 300}, depression},
        {{"height", 1, 0, 1000}, a.values["height"]},
        {{"distance", 1, 0, 500}, a.values["distance"]},
        {{"length", 1, 0, 500}, withCable ? a.values["length"] : QStringLiteral("0")},
        {{"ground", 1, 0, ProtectionCalculator::kRefHeightMax}, a.values["ground"]},
    };
    std::vector<int> values;
    for (const auto& [in, text] : inputs) {
        const auto v = arrowValue(text, in.scale, in.min, in.max);
        if (!v) {
            fail(QStringLiteral("bad number for --%1: %2").arg(QLatin1String(in.option), text));
            return 2;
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

    if (calc.verdict != ProtectionCalculator::Verdict::Within &&
        calc.verdict != ProtectionCalculator::Verdict::Above) {
        fail(calc.Label18 == QLatin1String("0")
                 ? QStringLiteral("protection: no field strength: the slant distance is 0 (the antenna "
                                  "is right above the point at the ground height)")
                 : QStringLiteral("protection: no field strength: an input has no value"));
        return 2;
    }
    printValues({{"R", calc.Label18},
                 {"G", calc.Label16},
                 {"D", calc.Label22},
                 {"LossDb", calc.Label31},
                 {"LossRatio", calc.Label29},
                 {"AntennaPower", calc.Label15},
                 {"AveragePower", calc.Label20},
                 {"Limit", calc.Label23},
                 {"E", calc.Label24},
                 {"Verdict", calc.Label25}});
    return 0;
}

int eme(const QStringList& args) {
    Args a;
    EmeCalculator calc;
    std::vector<calc::TableProblem> problems;
    const QStringList required{"band", "pwr",       "tx-cable", "tx-length", "gt", "nf",
                               "rx-cable", "rx-length", "gr",   "ta",        "bw"};
    if (int rc = prepare("eme", args, required, {"preamp"}, required, a, calc, calc::loadEmeTables,
                         problems))
        return rc;
    if (!tablesUsable("eme", problems, {calc::kEmeBandFile, calc::kEmeCableFile})) return 2;
    calc.open(StationRecord{});

    const auto band = arrowValue(a.values["band"], 1, 0, int(calc.bands.size()) - 1);
    if (!band) {
        fail(QStringLiteral("unknown band: %1").arg(a.values["band"]));
        return 2;
    }
    const auto cableIndex = [&](const QString& name) {
        for (int i = 0; i < int(calc.cables.size()); ++i)
            if (calc.cables[i].name == name) return i;
        return -1;
    };
    const int tx = cableIndex(a.values["tx-cable"]), rx = cableIndex(a.values["rx-cable"]);
    for (const auto& [index, option] : {std::pair{tx, "tx-cable"}, std::pair{rx, "rx-cable"}})
        if (index < 0) {
            fail(QStringLiteral("unknown cable: %1").arg(a.values[QString::fromLatin1(option)]));
            return 2;
        }

    const std::vector<std::pair<Input, int>> inputs{
        {{"pwr", 1, 0, 2000}, EmeCalculator::Pwr},       {{"tx-length", 1, 0, 500}, EmeCalculator::TxLength},
        {{"gt", 100, 0, 10000}, EmeCalculator::Gt},      {{"nf", 100, 0, 500}, EmeCalculator::NF},
        {{"rx-length", 1, 0, 500}, EmeCalculator::RxLength}, {{"gr", 100, 0, 10000}, EmeCalculator::Gr},
        {{"ta", 1, 0, 10000}, EmeCalculator::Ta},        {{"bw", 1, 0, 10000}, EmeCalculator::Bandwidth},
    };
    std::vector<int> values;
    for (const auto& [in, arrow] : inputs) {
        const QString text = a.values[QString::fromLatin1(in.option)];
        const auto v = arrowValue(text, in.scale, in.min, in.max);
        if (!v) {
            fail(QStringLiteral("bad number for --%1: %2").arg(QLatin1String(in.option), text));
            return 2;
        }
        values.push_back(*v);
    }
    calc.chooseBand(*band);
    calc.chooseTxCable(tx);
    calc.chooseRxCable(rx);
    calc.setPreamp(a.flags.count("preamp") > 0);
    for (std::size_t k = 0; k < inputs.size(); ++k) calc.setArrow(inputs[k].second, values[k]);

    const std::vector<std::pair<const char*, QString>> results{
        {"Lambda", calc.Label10}, {"PathLoss", calc.Label11}, {"Po", calc.Label1[1]},
        {"Lt", calc.Label1[3]},   {"EIRP", calc.Label1[5]},   {"Tr", calc.Label3[5]},
        {"Lr", calc.Label3[2]},   {"Ts", calc.Label3[7]},     {"Pn", calc.Label3[8]},
        {"Pr", calc.Label3[9]},   {"SN", calc.Label3[10]}};
    // The first value without a result, and why: the later ones follow from it.
    const std::map<QString, const char*> reasons{
        {"Lambda", "the band's frequency is not above 0"},
        {"PathLoss", "the wavelength has no value"},
        {"Po", "the power is 0 W, whose logarithm does not exist"},
        {"Pn", "system noise temperature times bandwidth is not above 0 (--bw 0?)"}};
    for (const auto& [key, value] : results) {
        if (!value.isEmpty()) continue;
        const auto reason = reasons.find(QLatin1String(key));
        const char* why = reason != reasons.end() ? reason->second : "a value it needs has none";
        fail(QStringLiteral("eme: no result for %1: %2").arg(QLatin1String(key), QLatin1String(why)));
        return 2;
    }
    printValues(results);
    return 0;
}

}  // namespace harunire::cli
