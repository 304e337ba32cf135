/*
 * Reads fee amounts from a CP932 "key:amount" file into a Fees record, and any amount it doesn't
 * find keeps its built-in default. yenAmount formats a whole yen amount with thousands separators.
 */
#include "station-data/Fees.h"

#include "station-data/Cp932.h"

#include <QLocale>
#include <QStringList>

namespace harunire {

Fees readFees(const QString& path) {
    Fees fees;
    QStringList lines;
    if (!cp932::readLines(path, lines)) return fees;
    const struct {
        const char* key;
        int Fees::*amount;
    } keys[] = {{"NewUpTo50W", &Fees::newUpTo50W},
                {"NewOver50W", &Fees::newOver50W},
                {"ReLicence", &Fees::reLicence},
                {"Reissue", &Fees::reissue}};
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('\'')) || !line.contains(QLatin1Char(':'))) continue;
        const QString key = line.section(QLatin1Char(':'), 0, 0).trimmed();
        bool ok = false;
        // The amount is everything after the first ':'. Commas are removed first, so "4,530" reads
        // as 4530.
        const int yen =
            line.section(QLatin1Char(':'), 1).trimmed().remove(QLatin1Char(',')).toInt(&ok);
        // Zero, negative or non-numeric amounts are skipped. A key given twice takes its last
        // valid amount.
        if (!ok || yen <= 0) continue;
        for (const auto& k : keys)
            if (key == QLatin1String(k.key)) fees.*k.amount = yen;
    }
    return fees;
}

QString yenAmount(int yen) {
    QLocale c(QLocale::C);
    // The C locale omits group separators by default, and resetting the options turns them on. For
    // example, 4530 becomes "4,530".
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(yen);
}

}  // namespace harunire
