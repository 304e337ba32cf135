/*
 * Turns doubles into the decimal text the calculators show and reads such text back. Every
 * rounding and printing rule starts from decimalForm, which takes the significant digits and
 * exponent from Qt's exponent-style text, so ties and cut-offs are judged on the 15-digit decimal
 * form and not on the binary value. scaledDigits rounds that digit string to a whole count of
 * 10^-places, and splitDigits places the point; roundHalfEven, format and significant are built on
 * this pair. The shown and keeping-small helpers switch to two significant digits when a non-zero
 * value would print as zero. leadingNumber, shownValue, toInteger and TypedInput turn text back
 * into numbers and whole units.
 */
#include "calc/Numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace harunire::num {

namespace {

// A finite non-zero magnitude as `sig` decimal digits d0 d1 ... and the
// exponent of d0: |value| = d0.d1d2... × 10^exp.
struct Decimal {
    bool negative = false;
    QString digits;  // exactly `sig` digits, first non-zero
    int exp = 0;
};

// Callers pass only finite, non-zero values. For example, 0.0536 with sig 15 is printed as
// 5.36000000000000e-02, which gives digits 536000000000000 and exp -2.
Decimal decimalForm(double value, int sig) {
    Decimal d;
    d.negative = std::signbit(value);
    const QString e = QString::number(std::fabs(value), 'e', sig - 1);  // d.ddde+XX
    const int ePos = e.indexOf(QLatin1Char('e'));
    d.digits = e.left(ePos).remove(QLatin1Char('.'));
    d.exp = e.mid(ePos + 1).toInt();
    return d;
}

QString stripZeros(QString s) {
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    return s;
}

// Uses the exponent form when the integer part would need more than `sig` digits, or when exp is
// below -4. For example, 1.5e-5 gives 1.5E-05. For 123.45, exp is 2, so the first three digits
// form the integer part and 45 remains after the point. For 0.00321, exp is -3, giving 0.00321.
QString plain(double value, int sig) {
    if (value == 0 || !std::isfinite(value)) {
        if (std::isnan(value)) return QStringLiteral("NaN");
        if (std::isinf(value)) return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
        return QStringLiteral("0");
    }
    const Decimal d = decimalForm(value, sig);
    const QString sign = d.negative ? QStringLiteral("-") : QString();
    if (d.exp >= sig || d.exp < -4) {
        QString mant = stripZeros(d.digits.mid(1));
        QString text = d.digits.left(1);
        if (!mant.isEmpty()) text += QLatin1Char('.') + mant;
        const int ax = std::abs(d.exp);
        text += QStringLiteral("E%1%2")
                    .arg(d.exp < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                    .arg(ax, 2, 10, QLatin1Char('0'));
        return sign + text;
    }
    if (d.exp >= 0) {
        const QString intPart = d.digits.left(d.exp + 1);
        const QString frac = stripZeros(d.digits.mid(d.exp + 1));
        return sign + intPart + (frac.isEmpty() ? QString() : QLatin1Char('.') + frac);
    }
    // The number of zeros between the point and the first digit is -exp-1, so exp -3 gives two
    // zeros.
    return sign + QStringLiteral("0.") + QString(-d.exp - 1, QLatin1Char('0')) +
           stripZeros(d.digits);
}

// Adds one to a string of decimal digits.
QString increment(QString s) {
    // Carries from the right. A string of all nines turns into all zeros, and the loop ends with i
    // at -1, so a leading 1 is added (999 becomes 1000).
    int i = s.size() - 1;
    for (; i >= 0; --i) {
        if (s[i] == QLatin1Char('9')) {
            s[i] = QLatin1Char('0');
        } else {
            s[i] = QChar(s[i].unicode() + 1);
            break;
        }
    }
    if (i < 0) s.prepend(QLatin1Char('1'));
    return s;
}

enum class Ties { Even, AwayFromZero };

// |value| × 10^places rounded to a whole number, as a digit string (may be
// empty for zero), judged on the 15-significant-digit form.
QString scaledDigits(double value, int places, Ties ties) {
    // No digits means the value rounds to zero. Non-finite values are handled the same way.
    if (value == 0 || !std::isfinite(value)) return QString();
    const Decimal d = decimalForm(value, 15);
    // With 2.675 and places 2, exp is 0 and keep is 3. That gives kept 267 and rest 500000000000:
    // a tie. Even ties look at the 7, which is odd, so the result rounds up to 268. Away-from-zero
    // ties also give 268.
    const int keep = d.exp + places + 1;  // digits with place value >= 10^-places
    // A negative keep means the value is below a tenth of 10^-places, so it can never round up.
    if (keep < 0) return QString();
    QString kept = d.digits.left(std::min(keep, 15));
    // Beyond 15 significant digits, the missing digits count as zero.
    if (keep > 15) kept += QString(keep - 15, QLatin1Char('0'));
    const QString rest = keep < 15 ? d.digits.mid(keep) : QString();
    bool up = false;
    if (!rest.isEmpty()) {
        const QChar first = rest[0];
        // Any non-zero digit after the first dropped one makes the dropped part more than half.
        const bool tail = rest.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
        if (first > QLatin1Char('5') || (first == QLatin1Char('5') && tail)) {
            up = true;
        } else if (first == QLatin1Char('5')) {
            if (ties == Ties::AwayFromZero) {
                up = true;
            } else {
                // When keep is 0, nothing is kept, so the last digit counts as 0, which is even.
                // That is why 0.005 at two places rounds to zero here.
                const int last = kept.isEmpty() ? 0 : kept.back().digitValue();
                up = last % 2 == 1;
            }
        }
    }
    // With nothing kept, a round-up yields 1. For example, 0.006 at two places gives 1, read as
    // 0.01.
    if (up) kept = increment(kept.isEmpty() ? QStringLiteral("0") : kept);
    return kept;
}

// Inserts the point `places` digits from the right.
void splitDigits(QString digits, int places, QString& intPart, QString& frac) {
    // Pads with leading zeros so the integer part has at least one digit. Digits 5 at two places
    // become 005, giving 0 and 05; empty digits give 0 and 00.
    if (digits.size() < places + 1)
        digits = QString(places + 1 - digits.size(), QLatin1Char('0')) + digits;
    intPart = digits.left(digits.size() - places);
    frac = digits.right(places);
    while (intPart.size() > 1 && intPart.startsWith(QLatin1Char('0'))) intPart.remove(0, 1);
}

bool allZero(const QString& digits) {
    for (QChar c : digits)
        if (c != QLatin1Char('0')) return false;
    return true;
}

}  // namespace

QString plainText(double value) { return plain(value, 15); }
QString plainTextSingle(float value) { return plain(static_cast<double>(value), 7); }

double roundHalfEven(double value, int places) {
    if (!std::isfinite(value)) return value;
    if (value != 0) {
        const int exp = decimalForm(value, 15).exp;
        // Here the 15-digit form holds no digit beyond the requested place, so the value is
        // already rounded and is returned unchanged.
        if (exp + places + 1 >= 15) return value;  // nothing beyond the kept digits
    }
    const QString digits = scaledDigits(value, places, Ties::Even);
    // Returns +0.0, so a value that rounds to zero loses its minus sign.
    if (digits.isEmpty() || allZero(digits)) return 0.0;
    QString intPart, frac;
    splitDigits(digits, places, intPart, frac);
    const QString text = (std::signbit(value) ? QStringLiteral("-") : QString()) + intPart +
                         (places > 0 ? QLatin1Char('.') + frac : QString());
    // Parsing the rounded decimal text yields the double nearest to it. For example, 0.125 at two
    // places gives the digits 12 and then 0.12.
    return text.toDouble();
}

QString format(double value, const QString& pattern) {
    const int point = pattern.indexOf(QLatin1Char('.'));
    // Only the position of the point and the character before it matter. With ##.00, the value 0.5
    // prints as .50, because the integer 0 is dropped.
    const int places = point < 0 ? 0 : int(pattern.size()) - point - 1;
    const int intEnd = point < 0 ? int(pattern.size()) : point;
    const bool leadingZero = intEnd > 0 && pattern[intEnd - 1] == QLatin1Char('0');
    const QString digits = scaledDigits(value, places, Ties::AwayFromZero);
    QString intPart, frac;
    splitDigits(digits, places, intPart, frac);
    if (intPart == QLatin1String("0") && !leadingZero) intPart.clear();
    // A negative value that rounds to all zeros prints without its minus sign, so -0.004 with
    // #0.00 gives 0.00.
    const bool negative = std::signbit(value) && !allZero(digits) && !digits.isEmpty();
    return (negative ? QStringLiteral("-") : QString()) + intPart +
           (places > 0 ? QLatin1Char('.') + frac : QString());
}

namespace {
// Decimals that keep `digits` significant digits of a non-zero value.
int placesFor(double value, int digits) {
    // The value must be non-zero and finite. For example, 0.0032 with two digits has exp -3 and
    // needs 4 places; 123 needs none.
    return std::max(0, digits - 1 - decimalForm(value, 15).exp);
}
}  // namespace

QString shownRounded(double value, int places) {
    const double rounded = roundHalfEven(value, places);
    // Only a non-zero value that rounds to zero falls through. For example, 0.0032 at two places
    // would show 0, so it is shown as 0.0032.
    if (rounded != 0 || value == 0 || !std::isfinite(value)) return plainText(rounded);
    return plainText(roundHalfEven(value, placesFor(value, 2)));
}

namespace {
bool belowOneTenth(double value) {
    return value != 0 && std::isfinite(value) && std::fabs(value) < 0.1;
}
}  // namespace

QString shownTrueValue(double value) {
    // A value below 0.1 in magnitude gets as many places as two significant digits need, instead
    // of a fixed two.
    if (!belowOneTenth(value)) return plainText(roundHalfEven(value, 2));
    return plainText(roundHalfEven(value, placesFor(value, 2)));
}

QString formatTrueValue(double value) {
    // This is the same split as in shownTrueValue, printed through format with half-away-from-zero
    // rounding.
    return belowOneTenth(value) ? significant(value, 2) : format(value, QStringLiteral("#0.00"));
}

QString formatKeepingSmall(double value, const QString& pattern) {
    const QString text = format(value, pattern);
    // Stripping the point and the sign leaves only digits. An empty text or all zeros means a
    // non-zero value was printed as zero.
    const QString digits = QString(text).remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    if (value == 0 || !std::isfinite(value) || !allZero(digits)) return text;
    return significant(value, 2);
}

QString significant(double value, int digits) {
    // Zero and non-finite values both come out as 0.
    if (value == 0 || !std::isfinite(value)) return format(value, QStringLiteral("0"));
    const auto withPlaces = [&](int places) {
        return format(value, places > 0 ? QStringLiteral("0.") + QString(places, QLatin1Char('0'))
                                        : QStringLiteral("0"));
    };
    const QString text = withPlaces(placesFor(value, digits));
    // Rounding up may add a digit (9.995 → 10.00): one place fewer then.
    const double shown = text.toDouble();
    // Rounding up can push the value to the next power of ten, so the places are counted again
    // from the shown value. With three digits, 9.995 first gives 10.00 and then ends as 10.0.
    return shown != 0 ? withPlaces(placesFor(shown, digits)) : text;
}

double leadingNumber(const QString& text) {
    // Reads spaces or tabs, then a sign, then digits with one optional point, or a point followed
    // by digits. There is no exponent. For example, 430MHz gives 430 and -.5x gives -0.5.
    static const QRegularExpression re(QStringLiteral("^[ \\t]*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

std::optional<double> leadingNumberOf(const QString& text) {
    // Requires a digit right after the sign or the point, so a lone sign or point is treated as no
    // number, where leadingNumber would give 0.
    static const QRegularExpression re(QStringLiteral("^[ \\t]*[+-]?(\\d|\\.\\d)"));
    if (!re.match(text).hasMatch()) return std::nullopt;
    const double v = leadingNumber(text);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> shownValue(const QString& text) {
    // The whole trimmed text must match. Unlike leadingNumber, this form allows an exponent.
    static const QRegularExpression re(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long long> toInteger(double value) {
    // nearbyint rounds in the current rounding mode, which is to-nearest-even by default. NaN and
    // infinities fail the range test below.
    const double whole = std::nearbyint(value);
    // 2^63 is exact as a double; every whole double below it fits.
    if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0)) return std::nullopt;
    return static_cast<long long>(whole);
}

std::optional<int> toInt(double value) {
    const auto v = toInteger(value);
    // Whole values outside the int range are refused, not narrowed.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*v);
}

std::optional<long long> shownInteger(const QString& text) {
    const auto v = shownValue(text);
    return v ? toInteger(*v) : std::nullopt;
}

std::optional<int> TypedInput::unitsOf(const QString& typed) const {
    // Compatibility decomposition turns ０-９, ．, －, ＋ into their ASCII forms.
    QString text = typed.normalized(QString::NormalizationForm_KC);
    text.replace(QChar(0x2212), QLatin1Char('-'));  // the minus sign
    const auto value = shownValue(text);
    if (!value) return std::nullopt;
    // For example, 2.15 with unit 0.01 gives 214.99999999999997. That becomes 215 and passes the
    // 1e-6 tolerance. With unit -0.1, the text -1.5 gives 15 units.
    const double units = *value / unit;
    const auto whole = toInteger(units);
    if (!whole || std::fabs(units - double(*whole)) > 1e-6 || *whole < min || *whole > max)
        return std::nullopt;
    return int(*whole);
}

QString TypedInput::rangeText(QString (*shown)(int k, int units), int k) const {
    QString low = shown(k, min), high = shown(k, max);
    // With a negative unit, min maps to the larger value. With depression units 0 to 300, the ends
    // read 0 and -30, so they are swapped to make the range run from low to high. The step is
    // shown as |unit|.
    if (unit < 0) std::swap(low, high);
    return QStringLiteral("%1〜%2 の範囲で %3 きざみ").arg(low, high, plainText(std::fabs(unit)));
}

}  // namespace harunire::num
