// The rules file on any bytes, as the shipped file and as the user's copy,
// then asked for every rule on dates around its changes.
#include "FuzzSupport.h"
#include "station-data/ProcedureRules.h"

#include <QDate>

using namespace harunire;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::scratchFile(data, size);
    const QString shipped = fuzz::dataDir() + QStringLiteral("/Rules.dat");
    for (const LoadedRules& loaded : {loadProcedureRules(path, QString(), QString()),
                                      loadProcedureRules(shipped, path, path)}) {
        for (int k = 0; k < kRuleCount; ++k) {
            const Rule rule = Rule(k);
            for (const QDate& day : {QDate(1900, 1, 1), QDate(2024, 3, 22), QDate(2025, 10, 1),
                                     QDate(9999, 12, 31), QDate()}) {
                (void)loaded.rules.text(rule, day);
                (void)loaded.rules.yen(rule, day);
                (void)loaded.rules.number(rule, day);
                (void)loaded.rules.flag(rule, day);
                (void)feeOnForm(loaded.rules, rule, day);
            }
            (void)loaded.rules.since(rule, QStringLiteral("0"));
        }
    }
    return 0;
}
