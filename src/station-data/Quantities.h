#pragma once
// Frequencies and powers as the station matters write them, read with their
// unit, so that "135kHz" and "4630kHz" compare with "26.175MHz" as the
// frequencies they are.

#include <QString>
#include <optional>
#include <vector>

namespace harunire {

// "135kHz" → 0.135, "1.9MHz帯" → 1.9, "10.4GHz" → 10400 (full-width
// letters and digits too); nullopt without a number and a unit.
std::optional<double> frequencyMHz(const QString& text);

// A power box: "50", "50W", "1kW" → 1000, "20mW" → 0.02; nullopt when the
// whole text is not one number with at most a unit.
std::optional<double> powerWatts(const QString& text);

// Every frequency a line of the construction design names, with its unit:
// "A1A 1.9M、3.5M、7MHz帯" → 1.9, 3.5, 7; "１４４ＭＨｚ帯～１２００ＭＨｚ帯" →
// 144, 1200, "F3E28MHz" → 28. Emission designators (A1A, F2D, 6K00A3E) are
// not frequencies.
std::vector<double> frequenciesIn(const QString& text);
// The first power a line names with its unit: "200W（1.9MHz帯～28MHz帯）" →
// 200, "A3E 50W" → 50, "1kW" → 1000; nullopt when it names none.
std::optional<double> powerIn(const QString& text);

// "20mW" below 1 W, "200W" from 1 W on.
QString wattsText(double watts);

}  // namespace harunire
