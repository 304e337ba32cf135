/*
 * Reads the dated rule lines of the rules file and answers which value of a rule is in force on a
 * given day. parse checks each line against the kRules table, refuses bad or same-day duplicate
 * lines with their numbers, and sorts each rule's lines by date. The lookups (text, yen, number,
 * flag) all go through lineAt on those sorted lists. loadProcedureRules reads the shipped file,
 * then lets a wholly valid user file replace whole rules.
 */
#include "station-data/ProcedureRules.h"

#include "station-data/AbridgedList.h"
#include "station-data/Cp932.h"
#include "station-data/FileNames.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <unordered_map>

namespace harunire {

namespace {

// How a rule's value is checked: Yen and Number by yenOf and numberOf, Flag as 0 or 1, Choice
// against a fixed word list, Text not at all.
enum class Kind { Yen, Number, Flag, Choice, Text };

struct RuleInfo {
    const char* name;
    Kind kind;
    const char* choices = nullptr;  // words allowed for a Choice, separated by spaces
};

// In the order of Rule.
constexpr std::array<RuleInfo, kRuleCount> kRules{{
    {"FeeNewUpTo50W", Kind::Yen},
    {"FeeNewOver50W", Kind::Yen},
    {"FeeReLicence", Kind::Yen},
    {"FeeReissue", Kind::Yen},
    {"FeeOnlineNewUpTo50W", Kind::Yen},
    {"FeeOnlineNewOver50W", Kind::Yen},
    {"FeeOnlineReLicence", Kind::Yen},
    {"FeeCertificatePaper", Kind::Yen},
    {"FeeCertificateOnline", Kind::Yen},
    {"MattersSheet2019", Kind::Choice, "current superseded refused"},
    {"ProtectionDocumentOverW", Kind::Number},
    {"AttachedDeviceSheetsOverW", Kind::Number},
    {"TssGuarantee", Kind::Choice, "accepting closing ended"},
    {"PaperLicence", Kind::Flag},
    {"ReplyCategory", Kind::Text},
    {"JardGuaranteeBase", Kind::Yen},
    {"JardGuaranteePerUnit", Kind::Yen},
    {"JardGuaranteeSiteChange", Kind::Yen},
    {"JardSticker", Kind::Flag},
    {"PostageLetter50g", Kind::Yen},
    {"PostageTokuteiKiroku", Kind::Yen},
    {"OnlineAttachmentLimitMB", Kind::Number},
    {"SpuriousFeeBase", Kind::Yen},
    {"SpuriousFeePerUnit", Kind::Yen},
    {"EnglishCertificateCopy", Kind::Text},
}};

// A fee's value when its amount after a date is not known.
const QLatin1String kUnknownAmount("unknown");

// A linear search by name; the index becomes the Rule only because kRules follows the enum's
// order.
std::optional<Rule> ruleNamed(const QString& name) {
    for (int k = 0; k < kRuleCount; ++k)
        if (name == QLatin1String(kRules[k].name)) return Rule(k);
    return std::nullopt;
}

std::optional<int> yenOf(const QString& value) {
    // Accepts "4530" and "4,530"; the commas are removed before reading.
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,3}(,?[0-9]{3})*$"));
    if (!form.match(value).hasMatch()) return std::nullopt;
    bool ok = false;
    const int yen = QString(value).remove(QLatin1Char(',')).toInt(&ok);
    // An overflowing toInt fails ok; "0" and "000" match the form but are refused as not positive.
    if (!ok || yen <= 0) return std::nullopt;
    return yen;
}

std::optional<double> numberOf(const QString& value) {
    // Plain digits with an optional fraction: "200" and "0.02" pass, while a sign, an exponent or
    // a leading dot do not.
    static const QRegularExpression form(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (!form.match(value).hasMatch()) return std::nullopt;
    return value.toDouble();
}

// Why a value does not suit its rule; empty when it does.
QString valueProblem(const RuleInfo& info, const QString& value) {
    switch (info.kind) {
    case Kind::Yen:
        return yenOf(value) || value == kUnknownAmount
                   ? QString()
                   : QStringLiteral(
                         "金額は 4530 や 4,530 のような正の整数で書きます"
                         "（額が分からないときは unknown）");
    case Kind::Number:
        return numberOf(value) ? QString()
                               : QStringLiteral("値は 200 や 0.02 のような数で書きます");
    case Kind::Flag:
        return value == QLatin1String("0") || value == QLatin1String("1")
                   ? QString()
                   : QStringLiteral("値は 1（あり）か 0（なし）です");
    case Kind::Choice:
        // An exact word of the space-separated list; the message shows the words joined by "、".
        return QString::fromLatin1(info.choices).split(QLatin1Char(' ')).contains(value)
                   ? QString()
                   : QStringLiteral("値は %1 のどれかです")
                         .arg(QString::fromLatin1(info.choices)
                                  .replace(QLatin1Char(' '), QStringLiteral("、")));
    case Kind::Text: return QString();
    }
    return QString();
}

// Exactly YYYY-MM-DD and a real day.
QDate dateOf(const QString& text) {
    // The pattern rejects every other form first; fromString then gives an invalid date for a day
    // that does not exist, such as 2025-02-30.
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!form.match(text).hasMatch()) return {};
    return QDate::fromString(text, Qt::ISODate);
}

}  // namespace

QString ruleName(Rule rule) { return QString::fromLatin1(kRules[std::size_t(rule)].name); }

ProcedureRules ProcedureRules::parse(const QStringList& lines, QStringList* problems) {
    // Name, date, then an optional value that runs to the line's end with trailing blanks dropped,
    // so a value may contain spaces.
    static const QRegularExpression parts(QStringLiteral("^(\\S+)\\s+(\\S+)(?:\\s+(.*\\S))?\\s*$"));
    ProcedureRules rules;
    std::array<std::unordered_map<qint64, int>, kRuleCount> firstLine;  // by day: line number
    const auto refuse = [&](int number, const QString& why) {
        if (problems) *problems << QStringLiteral("%1 行目: %2").arg(number).arg(why);
    };
    for (int n = 0; n < lines.size(); ++n) {
        const int number = n + 1;
        QString line = lines[n];
        // Everything from the first apostrophe on is a comment, so a value can never contain one.
        const qsizetype comment = line.indexOf(QLatin1Char('\''));
        if (comment >= 0) line.truncate(comment);
        line = line.trimmed();
        if (line.isEmpty()) continue;
        const auto m = parts.match(line);
        if (!m.hasMatch()) {
            refuse(number, QStringLiteral("「項目名 日付 値」の形ではありません「%1」").arg(line));
            continue;
        }
        const auto rule = ruleNamed(m.captured(1));
        if (!rule) {
            refuse(number, QStringLiteral("知らない項目名です「%1」").arg(m.captured(1)));
            continue;
        }
        QString date = m.captured(2);
        // A trailing "?" marks a day that only bounds the judged dates; "2019-01-01?" and
        // "2019-01-01" are the same day here and so count as duplicates.
        const bool fromKnown = !date.endsWith(QLatin1Char('?'));
        if (!fromKnown) date.chop(1);
        const QDate from = dateOf(date);
        if (!from.isValid()) {
            refuse(number,
                   QStringLiteral("日付が正しくありません「%1」（2025-10-01 の形で書きます。"
                                  "始まりの日が分からないときは 2019-01-01? のように書きます）")
                       .arg(m.captured(2)));
            continue;
        }
        const QString value = m.captured(3);
        if (value.isEmpty()) {
            refuse(number, QStringLiteral("%1 の値がありません").arg(m.captured(1)));
            continue;
        }
        const QString bad = valueProblem(kRules[std::size_t(*rule)], value);
        if (!bad.isEmpty()) {
            refuse(number, QStringLiteral("%1 の値「%2」: %3").arg(m.captured(1), value, bad));
            continue;
        }
        // The line that set the rule on that day first, looked up at once:
        // checking stays linear however long the file.
        const auto [same, isNew] =
            firstLine[std::size_t(*rule)].try_emplace(from.toJulianDay(), number);
        // The first line for a day wins; the later one is refused and names the first one's line
        // number.
        if (!isNew) {
            refuse(number, QStringLiteral("%1 の %2 の行が %3 行目にもあります")
                               .arg(m.captured(1), m.captured(2))
                               .arg(same->second));
            continue;
        }
        rules.lines_[std::size_t(*rule)].push_back({from, value, number, fromKnown});
    }
    // Same-day lines were refused above, so each rule's dates are distinct and the sort order is
    // fully defined, which lineAt and startText depend on.
    for (auto& list : rules.lines_)
        std::sort(list.begin(), list.end(),
                  [](const Line& a, const Line& b) { return a.from < b.from; });
    return rules;
}

const ProcedureRules::Line* ProcedureRules::lineAt(Rule rule, const QDate& date) const {
    // An invalid date, or a date before a rule's first line, finds no line.
    if (!date.isValid()) return nullptr;
    const Line* found = nullptr;
    // The lists are sorted, so the last line dated on or before `date` is the one in force: lines
    // from 2019-01-01 and 2025-10-01 give the 2019 line for 2025-09-30.
    for (const Line& l : lines_[std::size_t(rule)])
        if (l.from <= date) found = &l;
    return found;
}

std::optional<QString> ProcedureRules::text(Rule rule, const QDate& date) const {
    const Line* line = lineAt(rule, date);
    if (!line) return std::nullopt;
    return line->value;
}

std::optional<int> ProcedureRules::yen(Rule rule, const QDate& date) const {
    const auto value = text(rule, date);
    // An "unknown" value fails yenOf and gives nullopt; amountUnknown tells that case apart from a
    // missing line.
    return value ? yenOf(*value) : std::nullopt;
}

bool ProcedureRules::amountUnknown(Rule rule, const QDate& date) const {
    const auto value = text(rule, date);
    return value && *value == kUnknownAmount;
}

std::optional<double> ProcedureRules::number(Rule rule, const QDate& date) const {
    const auto value = text(rule, date);
    return value ? numberOf(*value) : std::nullopt;
}

std::optional<bool> ProcedureRules::flag(Rule rule, const QDate& date) const {
    const auto value = text(rule, date);
    if (!value) return std::nullopt;
    // parse admits only 0 and 1 for a Flag, so any other text would read as false.
    return *value == QLatin1String("1");
}

QDate ProcedureRules::since(Rule rule, const QString& value) const {
    // Only the earliest line holding `value` counts: when its day is not known the result is
    // invalid, even if a later line with the same value has a known day.
    for (const Line& l : lines_[std::size_t(rule)])
        if (l.value == value) return l.fromKnown ? l.from : QDate();
    return {};
}

QString startClause(const ProcedureRules& rules, Rule rule, const ProcedureRules::Line& line) {
    const QString start = rules.startText(rule, line);
    return start.isEmpty() ? start : start + QStringLiteral("、");
}

QString ProcedureRules::startText(Rule rule, const Line& line) const {
    if (line.fromKnown) return ruleDateText(line.from) + QStringLiteral("から");
    // For an unknown start the first later line's day bounds it; with no later line nothing is
    // said.
    for (const Line& l : lines_[std::size_t(rule)])
        if (l.from > line.from) return ruleDateText(l.from) + QStringLiteral("より前は");
    return QString();
}

bool ProcedureRules::empty() const {
    return std::all_of(lines_.begin(), lines_.end(), [](const auto& l) { return l.empty(); });
}

void ProcedureRules::replaceWith(const ProcedureRules& other) {
    // A named rule's whole dated list is replaced, not merged: a user file with one FeeNewUpTo50W
    // line drops every shipped line of that rule.
    for (int k = 0; k < kRuleCount; ++k)
        if (!other.lines_[k].empty()) lines_[k] = other.lines_[k];
}

namespace {
// At most twenty refused lines in a message, then how many more.
QString problemsText(const QStringList& problems) {
    const AbridgedList list = abridged(problems, QStringLiteral("行"));
    QString text = list.shown.join(QLatin1Char('\n'));
    // The shown problems come one per line, followed by the line about the rest when any were left
    // out.
    if (!list.rest.isEmpty()) text += QLatin1Char('\n') + list.rest;
    return text;
}
}  // namespace

LoadedRules loadProcedureRules(const QString& shippedPath, const QString& userPath,
                               const QString& userOldFeesPath) {
    LoadedRules out;
    const QString name = QString::fromLatin1(kRulesFile);
    QStringList lines;
    QString reason;
    // Without the shipped file the rules stay empty, so fees print blank and no date-based judging
    // happens.
    if (shippedPath.isEmpty() || !fileExists(shippedPath)) {
        out.messages << QStringLiteral(
                            "%1 がありません！！\n%2\n\n手数料は印刷されず、申請日による判定は"
                            "できません。")
                            .arg(name, shippedPath);
    } else if (!cp932::readLines(shippedPath, lines, &reason, kMaxRulesFileBytes)) {
        out.shippedRefusal = reason;
        out.messages << QStringLiteral(
                            "%1 を読めません！！\n%2\n%3\n\n手数料は印刷されず、申請日による"
                            "判定はできません。")
                            .arg(name, shippedPath, reason);
    } else {
        QStringList problems;
        out.rules = ProcedureRules::parse(lines, &problems);
        if (!problems.isEmpty())
            out.messages << QStringLiteral("%1 の次の行は読めないため使いません。\n\n%2")
                                .arg(shippedPath, problemsText(problems));
    }

    // A user path equal to the shipped one is not read a second time.
    if (!userPath.isEmpty() && fileExists(userPath) && userPath != shippedPath) {
        QStringList userLines, problems;
        if (!cp932::readLines(userPath, userLines, &reason, kMaxRulesFileBytes)) {
            out.messages << QStringLiteral("%1 を読めません（%2）。同梱の %3 を使います。")
                                .arg(userPath, reason, name);
        } else {
            const ProcedureRules user = ProcedureRules::parse(userLines, &problems);
            // A user file is used only when every line of it is good.
            if (problems.isEmpty())
                out.rules.replaceWith(user);
            else
                out.messages << QStringLiteral(
                                    "%1 に読めない行があるため、このファイルは使わず、同梱の %2 "
                                    "を使います。\n\n%3")
                                    .arg(userPath, name, problemsText(problems));
        }
    } else if (!userOldFeesPath.isEmpty() && fileExists(userOldFeesPath)) {
        out.messages << QStringLiteral(
                            "%1 は使われなくなりました。\n\n手数料は %2 に日付とともに書くように"
                            "なりました。自分で直した額を使うには、同梱の %2 を利用者のデータ"
                            "フォルダに写し、その額を日付つきの行として書き足してください。"
                            "書き足したら %1 は消してかまいません。")
                            .arg(userOldFeesPath, name);
    }
    return out;
}

QString yenAmount(int yen) {
    QLocale c(QLocale::C);
    // The C locale leaves out group separators by default; restoring the default options makes it
    // print "4,530".
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(yen);
}

QString feeOnForm(const ProcedureRules& rules, Rule fee, const QDate& date) {
    const auto yen = rules.yen(fee, date);
    // The five blanks keep the form's amount field empty when the amount is missing or "unknown".
    return yen ? yenAmount(*yen) : QStringLiteral("     ");
}

QString ruleDateText(const QDate& date) {
    // Numbers carry no leading zeros: 2025-10-01 gives "2025年10月1日".
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

}  // namespace harunire
