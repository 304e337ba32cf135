// Japanese era dates "ggge年m月d日" and the date spinners.
#include "core/Utf16.h"
#include "station-data/EraDate.h"

#include <gtest/gtest.h>

using namespace harunire;

namespace {}  // namespace

// Each case pairs an era's first day with the day before it, so an era table that is off by one
// day shows the wrong era name. The last case shows a date before the first Meiji day being
// counted as Meiji year 1 by both format and parse.
TEST(EraDate, FormatsEachEraFromItsFirstDay) {
    struct Case {
        QDate date;
        const char16_t* text;
    };
    const Case cases[] = {
        {QDate(2022, 5, 17), u"令和4年5月17日"},    {QDate(2019, 5, 1), u"令和1年5月1日"},
        {QDate(2019, 4, 30), u"平成31年4月30日"},   {QDate(1989, 1, 8), u"平成1年1月8日"},
        {QDate(1989, 1, 7), u"昭和64年1月7日"},     {QDate(1926, 12, 25), u"昭和1年12月25日"},
        {QDate(1926, 12, 24), u"大正15年12月24日"}, {QDate(1912, 7, 30), u"大正1年7月30日"},
        {QDate(1912, 7, 29), u"明治45年7月29日"},   {QDate(1868, 10, 23), u"明治1年10月23日"},
        {QDate(1868, 1, 1), u"明治1年1月1日"},  // before Meiji: counted in Meiji
    };
    // Every case is checked both ways, so format and parse agree on the year count. For example,
    // 2022 is 令和 2022 − 2019 + 1 = 4.
    for (const Case& c : cases) {
        EXPECT_EQ(era::format(c.date), u(c.text));
        EXPECT_EQ(era::parse(u(c.text)), c.date);
    }
    // An invalid QDate gives an empty string rather than some era text.
    EXPECT_TRUE(era::format(QDate()).isEmpty());
}

TEST(EraDate, ParsesGannenFullWidthDigitsAndRejectsNonsense) {
    // 元年 reads as year 1.
    EXPECT_EQ(era::parse(u(u"令和元年5月1日")), QDate(2019, 5, 1));
    // Full-width digits are accepted, and so are the ideographic and ASCII spaces around them.
    EXPECT_EQ(era::parse(u(u"　令和４年１２月３１日 ")), QDate(2022, 12, 31));
    // A year past the era's end is not refused: 平成 year 1 is 1989, so 平成31 is 2019, even though
    // 2019-05-01 is already 令和.
    EXPECT_EQ(era::parse(u(u"平成31年5月1日")),
              QDate(2019, 5, 1));  // the era's year simply counts on
    // Each of these is refused: no text, a day the month lacks, year 0, an unknown era name, a
    // missing day, a western form and month 13.
    for (const char16_t* bad : {u"", u"令和4年2月30日", u"令和0年1月1日", u"西暦4年5月1日",
                                u"令和4年5月", u"2022/05/17", u"令和4年13月1日"}) {
        EXPECT_FALSE(era::parse(u(bad)).has_value()) << u(bad).toStdString();
    }
}

// A date as typed into the main window: the era pattern, an era's letter,
// or the western calendar, half- or full-width; nothing the era table does
// not count.
TEST(EraDate, ReadsTheDatesUsersType) {
    struct Case {
        const char16_t* typed;
        QDate date;
    };
    const Case taken[] = {
        {u"令和6年5月17日", QDate(2024, 5, 17)},   {u"令和元年5月1日", QDate(2019, 5, 1)},
        {u"R6.5.17", QDate(2024, 5, 17)},          {u"r6/5/17", QDate(2024, 5, 17)},
        {u"Ｈ３１．４．３０", QDate(2019, 4, 30)}, {u"S64-1-7", QDate(1989, 1, 7)},
        {u"T1.7.30", QDate(1912, 7, 30)},          {u"M45.7.29", QDate(1912, 7, 29)},
        {u"2024/5/17", QDate(2024, 5, 17)},        {u"2024-05-17", QDate(2024, 5, 17)},
        {u" 2024.5.17 ", QDate(2024, 5, 17)},      {u"２０２４年５月１７日", QDate(2024, 5, 17)},
        {u"2024年2月29日", QDate(2024, 2, 29)},
    };
    // parseEntered also takes an era's letter in either case, or the western calendar, with '.',
    // '/' or '-' between parts, half- or full-width.
    for (const Case& c : taken)
        EXPECT_EQ(era::parseEntered(u(c.typed)), c.date) << u(c.typed).toStdString();
    // Unlike format and parse, parseEntered refuses dates before the first Meiji day in both
    // forms. It also refuses a date without separators, a missing part and a five-digit year.
    for (const char16_t* refused :
         {u"", u"abc", u"2023/2/29", u"R6.13.1", u"R0.5.1", u"X6.5.17", u"1868/1/1",
          u"明治1年1月1日", u"20240517", u"2024/5", u"令和6年5月17", u"10000/1/1"})
        EXPECT_FALSE(era::parseEntered(u(refused)).has_value()) << u(refused).toStdString();
}

// Month and year steps keep the day but clamp it to the target month's end. So 2023-01-31 plus one
// month is 2023-02-28, and 2024-02-29 plus one year is 2025-02-28.
TEST(EraDate, SpinnersStepAndShowThePreviousEraAcrossItsStart) {
    struct Case {
        QDate from;
        era::Unit unit;
        int count;
        const char16_t* shown;
    };
    const Case cases[] = {
        {QDate(2019, 5, 1), era::Unit::Day, -1, u"平成31年4月30日"},
        {QDate(2019, 4, 30), era::Unit::Day, 1, u"令和1年5月1日"},
        {QDate(2019, 5, 15), era::Unit::Month, -1, u"平成31年4月15日"},
        {QDate(2020, 5, 1), era::Unit::Year, -1, u"令和1年5月1日"},
        {QDate(2019, 6, 1), era::Unit::Year, -1, u"平成30年6月1日"},
        {QDate(2023, 1, 31), era::Unit::Month, 1, u"令和5年2月28日"},  // month end clamps
        {QDate(2024, 1, 31), era::Unit::Month, 1, u"令和6年2月29日"},
        {QDate(2024, 3, 31), era::Unit::Month, -1, u"令和6年2月29日"},
        {QDate(2024, 2, 29), era::Unit::Year, 1, u"令和7年2月28日"},
        {QDate(2022, 12, 31), era::Unit::Day, 1, u"令和5年1月1日"},
        {QDate(1989, 1, 8), era::Unit::Day, -1, u"昭和64年1月7日"},
    };
    // The result is compared as formatted text, so a step across an era's start must show the
    // previous era, as in 令和1年5月1日 minus one day giving 平成31年4月30日.
    for (const Case& c : cases)
        EXPECT_EQ(era::format(era::step(c.from, c.unit, c.count)), u(c.shown));
}
