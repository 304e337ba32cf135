#pragma once
// Frequencies and powers as the station matters write them, read with their
// unit, so that "135kHz" and "4630kHz" compare with "26.175MHz" as the
// frequencies they are.

#include <QString>
#include <optional>

namespace harunire {

// "135kHz" → 0.135, "1.9MHz帯" → 1.9, "10.4GHz" → 10400 (full-width
// letters and digits too); nullopt without a number and a unit.
std::optional<double> frequencyMHz(const QString& text);

// A power box: "50", "50W", "1kW" → 1000, "20mW" → 0.02; nullopt when the
// whole text is not one number with at most a unit.
std::optional<double> powerWatts(const QString& text);

// "20mW" below 1 W, "200W" from 1 W on.
QString wattsText(double watts);

}  // namespace harunire
