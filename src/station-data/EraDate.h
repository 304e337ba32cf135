#pragma once
// Japanese era dates in the pattern "ggge年m月d日" (令和4年5月17日): era name,
// era year and month and day without leading zeros.

#include <QDate>
#include <QString>
#include <optional>

namespace harunire::era {

// The era name and year of a date; dates before Meiji are counted in Meiji.
struct EraYear {
    QString name;  // 明治, 大正, 昭和, 平成, 令和
    int year = 0;  // 1 in the first year
};
EraYear eraOf(const QDate& date);
// Whether the era table counts this date (明治 on, up to the year 9999).
bool covers(const QDate& date);

// "令和4年5月17日"; empty for an invalid date.
QString format(const QDate& date);

// Parses "令和4年5月17日" or "令和元年5月1日" (full-width digits and
// surrounding spaces accepted); nullopt when the text is no valid date.
std::optional<QDate> parse(const QString& text);

// A date as a user types it: the era pattern of parse(), the era's letter
// and the year, month and day ("R6.5.17", "H31/4/30"; M, T, S, H, R) or the
// western calendar ("2024/5/17", "2024-05-17", "2024.5.17", "2024年5月17日"),
// full-width letters and digits accepted; nullopt when the text is none of
// these or names a day the era table does not count (see covers()).
std::optional<QDate> parseEntered(const QString& text);

// The date spinners: a day, a month (clamped to the month's end) or a year
// forward or back.
enum class Unit { Day, Month, Year };
QDate step(const QDate& date, Unit unit, int count);

}  // namespace harunire::era
