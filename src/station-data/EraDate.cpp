/*
 * Converts between dates and Japanese era notation using a fixed, newest-first table of era start
 * dates. eraOf and format walk the table to name a date's era. parse matches the era-name text and
 * rebuilds the western year from the era's start year. parseEntered falls back to letter and
 * western forms, then rejects any date covers() excludes. step moves a date by days, months or
 * years.
 */
#include "station-data/EraDate.h"

#include <QRegularExpression>
#include <array>
#include <cstring>

namespace harunire::era {
namespace {

struct Era {
    const char16_t* name;
    QDate start;
};

// Newest first, so the first era that started on or before a date is its era.
const std::array<Era, 5>& eras() {
    static const std::array<Era, 5> list{{
        {u"令和", QDate(2019, 5, 1)},
        {u"平成", QDate(1989, 1, 8)},
        {u"昭和", QDate(1926, 12, 25)},
        {u"大正", QDate(1912, 7, 30)},
        {u"明治", QDate(1868, 10, 23)},
    }};
    return list;
}

}  // namespace

EraYear eraOf(const QDate& date) {
    for (const Era& e : eras()) {
        // The last entry also takes every earlier date. For example, 2019-04-30 is before 令和
        // starts, so it matches 平成 with year 2019 - 1989 + 1 = 31.
        if (date >= e.start || &e == &eras().back())
            return {QString::fromUtf16(e.name), date.year() - e.start.year() + 1};
    }
    return {};
}

bool covers(const QDate& date) {
    // The lower bound is the start of 明治, the oldest era in the table.
    return date.isValid() && date >= eras().back().start && date.year() <= 9999;
}

QString format(const QDate& date) {
    if (!date.isValid()) return {};
    const EraYear e = eraOf(date);
    return QStringLiteral("%1%2年%3月%4日")
        .arg(e.name)
        .arg(e.year)
        .arg(date.month())
        .arg(date.day());
}

std::optional<QDate> parse(const QString& text) {
    QString s = text;
    for (QChar& c : s) {
        // Full-width digits U+FF10..U+FF19 are mapped to ASCII before matching, so toInt() can
        // read the captures.
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QChar(u'0' + (c.unicode() - 0xFF10));
    }
    static const QRegularExpression pattern(QStringLiteral(
        "^[\\s\u3000]*(明治|大正|昭和|平成|令和)[\\s\u3000]*(元|\\d{1,4})[\\s\u3000]*年"
        "[\\s\u3000]*(\\d{1,2})[\\s\u3000]*月[\\s\u3000]*(\\d{1,2})[\\s\u3000]*日[\\s\u3000]*$"));
    const QRegularExpressionMatch m = pattern.match(s);
    if (!m.hasMatch()) return std::nullopt;
    const QString name = m.captured(1);
    // "元" stands for the era's first year. Year 0 is rejected.
    const int eraYear = m.captured(2) == QStringLiteral("元") ? 1 : m.captured(2).toInt();
    if (eraYear < 1) return std::nullopt;
    for (const Era& e : eras()) {
        if (name != QString::fromUtf16(e.name)) continue;
        // For example, 令和6年5月17日 gives 2019 + 6 - 1 = 2024, that is 2024-05-17. A month or day
        // that doesn't exist, such as 2月30日, makes the QDate invalid.
        const QDate d(e.start.year() + eraYear - 1, m.captured(3).toInt(), m.captured(4).toInt());
        if (!d.isValid()) return std::nullopt;
        return d;
    }
    return std::nullopt;
}

std::optional<QDate> parseEntered(const QString& text) {
    std::optional<QDate> date = parse(text);
    if (!date) {
        // Full-width letters, digits and signs as their half-width forms.
        QString s;
        // Each character U+FF01..U+FF5E is shifted by a fixed offset to its ASCII form, and all
        // spaces are dropped. For example, "Ｒ６．５．１７" becomes "R6.5.17".
        for (const QChar c : text) {
            if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
                s += QChar(c.unicode() - 0xFF01 + u'!');
            else if (c != QChar(u'\u3000') && !c.isSpace())
                s += c;
        }
        static const QRegularExpression lettered(
            QStringLiteral("^([MTSHRmtshr])(\\d{1,2})[./-](\\d{1,2})[./-](\\d{1,2})$"));
        static const QRegularExpression western(QStringLiteral(
            "^(\\d{4})(?:[./-](\\d{1,2})[./-](\\d{1,2})|年(\\d{1,2})月(\\d{1,2})日)$"));
        if (const QRegularExpressionMatch m = lettered.match(s); m.hasMatch()) {
            // The eras in the order of eras(), by their letter.
            static const char kLetters[] = "RHSTM";
            // The regex admits only these five letters, so strchr always finds one. Its index is
            // the era's position in eras(), with 'R' at 0.
            const int k =
                int(std::strchr(kLetters, m.captured(1).toUpper().at(0).toLatin1()) - kLetters);
            const int year = m.captured(2).toInt();
            // For example, "H31/4/30" gives 1989 + 31 - 1 = 2019, that is 2019-04-30. Year 0 is
            // refused below.
            const QDate d(eras()[std::size_t(k)].start.year() + year - 1, m.captured(3).toInt(),
                          m.captured(4).toInt());
            if (year >= 1 && d.isValid()) date = d;
        } else if (const QRegularExpressionMatch w = western.match(s); w.hasMatch()) {
            // The separator form fills captures 2 and 3, and the 年月日 form fills 4 and 5.
            const bool slashed = !w.captured(2).isEmpty();
            const QDate d(w.captured(1).toInt(), w.captured(slashed ? 2 : 4).toInt(),
                          w.captured(slashed ? 3 : 5).toInt());
            if (d.isValid()) date = d;
        }
    }
    // This range check applies to the result of each of the three forms.
    if (date && !covers(*date)) return std::nullopt;
    return date;
}

QDate step(const QDate& date, Unit unit, int count) {
    switch (unit) {
    case Unit::Day: return date.addDays(count);
    case Unit::Month: return date.addMonths(count);  // clamps to the month's end
    case Unit::Year: return date.addYears(count);    // 29 February becomes the 28th
    }
    return date;
}

}  // namespace harunire::era
