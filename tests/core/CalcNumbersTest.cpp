// Number texts and rounding rules of the calculators, and what may be typed
// into their inputs.
#include "calc/EmeLink.h"
#include "calc/Numbers.h"
#include "calc/Protection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace harunire;

TEST(CalcNumbers, PlainText) {
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {0.5, "0.5"},
        {1, "1"},
        {144, "144"},
        {-3.25, "-3.25"},
        {0.0, "0"},
        {-0.0, "0"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},  // the binary noise lies beyond 15 digits
        {-251.78, "-251.78"},
        {1234567, "1234567"},
        {0.00012, "0.00012"},
        {1.5e-5, "1.5E-05"},
        {1e16, "1E+16"},
    };
    // plainText gives up to 15 significant digits with trailing zeros dropped and shows -0 as 0.
    // 0.00012 stays plain, while 1.5e-5 and 1e16 switch to the E form.
    for (const auto& c : cases) EXPECT_EQ(num::plainText(c.v), QString::fromUtf8(c.text)) << c.v;
}

TEST(CalcNumbers, PlainTextSingleHasSevenDigits) {
    // With seven digits 0.16f prints as 0.16, and 1.585·√1200 ≈ 54.906011 prints as 54.90601.
    EXPECT_EQ(num::plainTextSingle(27.5f), "27.5");
    EXPECT_EQ(num::plainTextSingle(0.16f), "0.16");  // not 0.159999996
    EXPECT_EQ(num::plainTextSingle(float(1.585 * std::sqrt(1200.0))), "54.90601");
}

TEST(CalcNumbers, RoundHalfEvenDecidesTiesOnTheShownDigits) {
    const struct {
        double v;
        int places;
        double expected;
    } cases[] = {
        {0.125, 2, 0.12},
        {0.135, 2, 0.14},
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {5.545, 2, 5.54},
        {5.5450001, 2, 5.55},
        {7.9000001, 0, 8},
        {2.675, 2, 2.68},  // binary 2.67499999... but a tie as the user sees it
        {8.0000000001, 1, 8},
        {0.004, 2, 0},
        {-0.004, 2, 0},
        {1e-20, 2, 0},
        {123456789.123, 1, 123456789.1},
    };
    // Ties are judged on the decimal digits. 2.675 is stored just below the tie yet rounds to the
    // even 2.68, and 5.545 rounds to 5.54, while 5.5450001 is past the tie and rounds up to 5.55.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(num::roundHalfEven(c.v, c.places), c.expected) << c.v << " @" << c.places;
    // A negative value that rounds to zero gives +0, so it cannot show as -0.
    EXPECT_FALSE(std::signbit(num::roundHalfEven(-0.004, 2)));
}

TEST(CalcNumbers, FormatPatternsRoundHalfAwayFromZero) {
    const struct {
        double v;
        const char* pattern;
        const char* text;
    } cases[] = {
        {5.55, "#0.0", "5.6"},  // stored 5.55 (binary 5.5499...) prints as 5.6
        {5.45, "#0.0", "5.5"},         {-5.55, "#0.0", "-5.6"},         {0.5, "##.00", ".50"},
        {-0.5, "##.00", "-.50"},       {12.345, "##.00", "12.35"},      {0.5, "##0.00", "0.50"},
        {2.0833333, "##0.00", "2.08"}, {-251.775, "##0.00", "-251.78"}, {0, "##0.00", "0.00"},
        {-0.0, "##0.00", "0.00"},      {-0.001, "##0.00", "0.00"},      {0, "##.00", ".00"},
        {-12.5, "#0.00", "-12.50"},    {1000, "##0.00", "1000.00"},     {0.995, "#0.00", "1.00"},
        {9.96, "#0.0", "10.0"},        {1.005, "#0.00", "1.01"},
    };
    // Patterns round half away from zero. ##.00 drops the leading zero (.50, -.50), ##0.00 keeps
    // it, and a negative value rounding to zero prints 0.00 without a sign.
    for (const auto& c : cases)
        EXPECT_EQ(num::format(c.v, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
            << c.v << " " << c.pattern;
}

// A value that would show or print as zero keeps two significant digits,
// and a true value below 0.1 keeps two as well; others are rounded as usual.
TEST(CalcNumbers, SmallValuesKeepTheirSignificantDigits) {
    const struct {
        double v;
        const char* shown;      // two places, ties to even
        const char* printed;    // "#0.00"
        const char* trueShown;  // a true value
        const char* truePrinted;
    } cases[] = {
        {0.0031622776601683794, "0.0032", "0.0032", "0.0032", "0.0032"},
        {0.001, "0.001", "0.0010", "0.001", "0.0010"},
        {0.0050118723362727, "0.01", "0.01", "0.005", "0.0050"},
        {0.005, "0.005", "0.01", "0.005", "0.0050"},  // a tie to the even 0.00
        {0.056234132519034911, "0.06", "0.06", "0.056", "0.056"},
        {0.1, "0.1", "0.10", "0.1", "0.10"},
        {1.64, "1.64", "1.64", "1.64", "1.64"},
        {0, "0", "0.00", "0", "0.00"},
    };
    for (const auto& c : cases) {
        // Take 0.005. Ties to even give 0.00, so the shown text keeps two significant digits as
        // 0.005. #0.00 rounds away to 0.01, which is nonzero and printed as usual. As a true value
        // below 0.1 it keeps two digits, 0.0050.
        EXPECT_EQ(num::shownRounded(c.v, 2), QString::fromUtf8(c.shown)) << c.v;
        EXPECT_EQ(num::formatKeepingSmall(c.v, QStringLiteral("#0.00")),
                  QString::fromUtf8(c.printed))
            << c.v;
        EXPECT_EQ(num::shownTrueValue(c.v), QString::fromUtf8(c.trueShown)) << c.v;
        EXPECT_EQ(num::formatTrueValue(c.v), QString::fromUtf8(c.truePrinted)) << c.v;
    }
}

TEST(CalcNumbers, SignificantDigitsKeepTrailingZeros) {
    const struct {
        double v;
        const char* text;
    } cases[] = {{300.0 / 50, "6.00"},      {300.0 / 144, "2.08"},   {300.0 / 430, "0.698"},
                 {300.0 / 1200, "0.250"},   {300.0 / 2400, "0.125"}, {300.0 / 5600, "0.0536"},
                 {300.0 / 10100, "0.0297"}, {9.9951, "10.0"},        {0.0, "0"}};
    // Three significant digits keep trailing zeros (6.00, 0.250). 9.9951 rounds up to 10.0, still
    // three digits, and 0 shows as 0.
    for (const auto& c : cases) EXPECT_EQ(num::significant(c.v, 3), c.text) << c.v;
}

TEST(CalcNumbers, ReadingNumbers) {
    // leadingNumber skips leading spaces and reads the numeric prefix, giving 0 when there is
    // none.
    EXPECT_DOUBLE_EQ(num::leadingNumber("  144  "), 144);
    EXPECT_DOUBLE_EQ(num::leadingNumber("0.16abc"), 0.16);
    EXPECT_DOUBLE_EQ(num::leadingNumber("-3.5 7"), -3.5);
    EXPECT_DOUBLE_EQ(num::leadingNumber("abc"), 0);
    EXPECT_DOUBLE_EQ(num::leadingNumber(""), 0);

    // shownValue accepts only a wholly numeric text, including the .50 and E forms that format and
    // plainText produce, and is empty otherwise. shownInteger rounds ties to even.
    EXPECT_DOUBLE_EQ(*num::shownValue(".50"), 0.5);
    EXPECT_DOUBLE_EQ(*num::shownValue("-.50"), -0.5);
    EXPECT_DOUBLE_EQ(*num::shownValue("1.5E-05"), 1.5e-5);
    EXPECT_FALSE(num::shownValue(""));
    EXPECT_FALSE(num::shownValue("12a"));
    EXPECT_FALSE(num::shownValue("-"));
    EXPECT_EQ(*num::shownInteger("2.5"), 2);
    EXPECT_EQ(*num::shownInteger("3.5"), 4);
}

TEST(CalcNumbers, IntegerConversionRefusesWhatNoIntegerHolds) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        std::optional<long long> wide;
        std::optional<int> narrow;
    } cases[] = {
        {2.5, 2, 2},
        {-3.5, -4, -4},
        {1e9, 1000000000, 1000000000},
        {3e9, 3000000000LL, std::nullopt},  // beyond int: no wrapped arrow position
        {9.2e18, 9200000000000000000LL, std::nullopt},
        {9.3e18, std::nullopt, std::nullopt},
        {-1e300, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt},
        {std::nan(""), std::nullopt, std::nullopt},
    };
    // toInteger refuses what long long cannot hold: 9.2e18 fits, 9.3e18 is past the maximum of
    // about 9.22e18. toInt refuses what int cannot hold. Both refuse infinity and NaN, and ties go
    // to even, so -3.5 gives -4.
    for (const auto& c : cases) {
        EXPECT_EQ(num::toInteger(c.v), c.wide) << c.v;
        EXPECT_EQ(num::toInt(c.v), c.narrow) << c.v;
    }
    EXPECT_EQ(num::shownInteger("1E+300"), std::nullopt);
}

// Every value an arrow can show reads back to itself when typed, so typing
// what the window shows never moves the input.
TEST(CalcTypedInput, EveryShownValueReadsBack) {
    using P = calc::ProtectionCalculator;
    using E = calc::EmeCalculator;
    // Every value of each protection arrow from min to max, and every seventh EME value, is turned
    // into its shown text and typed back. ASSERT stops at the first mismatch.
    for (int k = 0; k < P::ArrowCount; ++k)
        for (int v = P::kArrows[k].min; v <= P::kArrows[k].max; ++v)
            ASSERT_EQ(P::typedInput(k).unitsOf(P::arrowText(k, v)), v) << k << " " << v;
    for (int k = 0; k < E::ArrowCount; ++k)
        for (int v = E::kArrows[k].min; v <= E::kArrows[k].max; v += 7)
            ASSERT_EQ(E::typedInput(k).unitsOf(E::arrowText(k, v)), v) << k << " " << v;
}

TEST(CalcTypedInput, WhatIsTypedAndWhatIsRefused) {
    using P = calc::ProtectionCalculator;
    const struct {
        int arrow;
        const char* typed;
        std::optional<int> units;
    } cases[] = {
        {P::Power, "50", 50},
        {P::Power, " ５０ ", 50},  // full-width digits as an input method types them
        {P::Power, "1e3", 1000},
        {P::Power, "2000", 2000},
        {P::Power, "2001", std::nullopt},  // beyond the range
        {P::Power, "-1", std::nullopt},
        {P::Power, "10.5", std::nullopt},  // between two steps
        {P::Power, "十", std::nullopt},
        {P::Power, "", std::nullopt},
        {P::Gain, "2.15", 215},
        {P::Gain, "２．１５", 215},
        {P::Gain, "2.155", std::nullopt},
        {P::Depression, "-3.5", 35},
        {P::Depression, "－３．５", 35},
        {P::Depression, "−3.5", 35},           // the minus sign
        {P::Depression, "3.5", std::nullopt},  // attenuation is shown negative
        {P::Ratio, "0.16", 16},
        {P::Ratio, "1.01", std::nullopt},
    };
    // unitsOf accepts full-width digits, points and minus signs, the Unicode minus, and exponents.
    // It is empty outside the range or between steps. Depression takes the negative text and gives
    // positive units (-3.5 as 35), and Gain and Ratio count hundredths.
    for (const auto& c : cases)
        EXPECT_EQ(P::typedInput(c.arrow).unitsOf(QString::fromUtf8(c.typed)), c.units) << c.typed;
}

TEST(CalcTypedInput, RangeTextNamesEndsAndStep) {
    using P = calc::ProtectionCalculator;
    using E = calc::EmeCalculator;
    // The range text is built from the arrow texts of both ends and the step, reading as the range
    // 0 to 2000 in steps of 1.
    EXPECT_EQ(P::typedInput(P::Power).rangeText(&P::arrowText, P::Power),
              QString("0〜2000 の範囲で 1 きざみ"));
    EXPECT_EQ(P::typedInput(P::Depression).rangeText(&P::arrowText, P::Depression),
              QString("-30〜0 の範囲で 0.1 きざみ"));
    EXPECT_EQ(E::typedInput(E::Gt).rangeText(&E::arrowText, E::Gt),
              QString("0.00〜100.00 の範囲で 0.01 きざみ"));
}
