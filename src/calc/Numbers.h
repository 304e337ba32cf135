#pragma once
// How the calculators show and round numbers. Both calculators read every
// input back from the text they showed, so these rules decide what the
// printed sheet can be checked against.

#include <QString>
#include <optional>

namespace harunire::num {

// Plain text of a real: at most 15 significant digits (7 for single
// precision), no trailing zeros, "0" before the point, "-" for negatives,
// no exponent for ordinary magnitudes (1.5E-05 style below 1e-4 and from 1e15).
QString plainText(double value);
QString plainTextSingle(float value);

// Rounds to `places` decimals, ties to the even digit. A tie is judged on
// the value's 15-significant-digit decimal form (what the user sees), so
// 0.125 and a computed 2.675 both count as ties.
double roundHalfEven(double value, int places);

// Formats with a pattern of the kind "##0.00", "##.00", "#0.00", "#0.0":
// the decimals after the point, a leading "0" only when the pattern has a
// "0" before the point. Rounds half away from zero, judged on the
// 15-significant-digit decimal form (a stored 5.55 gives "5.6" with one
// decimal). A value that rounds to zero never keeps its minus sign.
QString format(double value, const QString& pattern);

// A computed value as shown: rounded to `places` decimals (ties to even),
// or, when it is not 0 but would show as 0, to two significant digits
// ("0.0032"), so that the shown factors still multiply out to the result.
QString shownRounded(double value, int places);
// A true value (a ratio of powers) as shown: two decimals, and at least two
// significant digits below 0.1 ("0.0050", not "0.01"), for the same reason.
QString shownTrueValue(double value);
// The two rules with a format pattern (half away from zero) for printing
// stored values: a small value keeps its two significant digits.
QString formatKeepingSmall(double value, const QString& pattern);
QString formatTrueValue(double value);
// `digits` significant digits, trailing zeros kept ("6.00", "0.125",
// "0.0536"), rounded half away from zero.
QString significant(double value, int digits);

// The numeric value of a text as the reference files read it: leading
// blanks skipped, sign, digits and one point as far as they form a number;
// 0 when there is none.
double leadingNumber(const QString& text);
// The same rule; nullopt when the text starts with no number or the number
// is too large to hold (not finite).
std::optional<double> leadingNumberOf(const QString& text);

// The value of a shown text (a label): the whole text, trimmed, must be a
// number ("2.08", "-.50", "1E-06"); nullopt otherwise, so a step that reads
// it fails.
std::optional<double> shownValue(const QString& text);

// A shown value converted to a whole number, ties to the even neighbour.
std::optional<long long> shownInteger(const QString& text);

// Nearest integer, ties to even (integer conversion of the calculators);
// nullopt for a value that is not finite or that no integer of the type
// holds, so a huge value from a file is a bad value, never a wrapped one.
std::optional<long long> toInteger(double value);
std::optional<int> toInt(double value);

// An input the user types into a calculator, shown as a whole number of
// `unit`s (power in W: 1; gain in dBi: 0.01; depression: -0.1).
struct TypedInput {
    int min, max;  // in units
    double unit;
    // The units the typed text stands for ("2.15" → 215 with 0.01): a number
    // as shownValue reads it, full-width digits and signs too; nullopt when it
    // is none, falls between two units or lies outside min..max.
    std::optional<int> unitsOf(const QString& typed) const;
    // 「0〜20.00 の範囲で 0.01 きざみ」, the ends shown as `shown` shows them.
    QString rangeText(QString (*shown)(int k, int units), int k) const;
};

}  // namespace harunire::num
