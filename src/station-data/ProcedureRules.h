#pragma once
// The facts of the licensing procedure that change with time: fees, postage,
// the dates from which a form, a rule or a service changed. They live as
// dated lines in "Rules.dat", so that an application is judged by the rules
// in force on its application date and a user can correct a line without a
// new program. Each line reads
//
//   FeeNewUpTo50W        2025-10-01  4530   ' where the fact was read
//
// and is in force from its date until the next line of the same name. A
// date followed by "?" (2019-01-01?) is the earliest the program judges by,
// not a day the rule is known to have begun: it is never told to the user
// as one. A fee whose amount is not known from a date reads "unknown": the
// forms then print the amount blank rather than an older one.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace harunire {

inline constexpr const char* kRulesFile = "Rules.dat";
// A rules file holds tens of lines: one above this is refused, like the
// reference tables, before anything of it is checked.
inline constexpr qint64 kMaxRulesFileBytes = qint64(1) << 20;
// The fees file of earlier versions, replaced by the rules file.
inline constexpr const char* kOldFeesFile = "Fees.dat";

enum class Rule {
    // Revenue-stamp fees of written applications (yen).
    FeeNewUpTo50W,
    FeeNewOver50W,
    FeeReLicence,
    FeeReissue,
    // Fees of the electronic application (yen).
    FeeOnlineNewUpTo50W,
    FeeOnlineNewOver50W,
    FeeOnlineReLicence,
    // The certificate of licence matters (免許事項証明書), on paper and online.
    FeeCertificatePaper,
    FeeCertificateOnline,
    // The edition of the station matters sheet the program prints:
    // current, superseded (a newer edition exists), refused (no longer taken).
    MattersSheet2019,
    // A fixed station attaches the protection calculation when a power
    // exceeds this many watts.
    ProtectionDocumentOverW,
    // Block diagrams and particulars (諸元) of attached devices (a PC on the
    // transmitter's input) are needed above this many watts.
    AttachedDeviceSheetsOverW,
    // TSS's guarantee service: accepting, closing (no new requests), ended.
    TssGuarantee,
    // Paper licence certificates are issued (1) or not (0).
    PaperLicence,
    // The default category of the reply envelope.
    ReplyCategory,
    // JARD's guarantee fee (yen): first unit, each further unit, site change.
    JardGuaranteeBase,
    JardGuaranteePerUnit,
    JardGuaranteeSiteChange,
    // JARD issues guarantee stickers (1) or not (0).
    JardSticker,
    // Postage (yen): a standard letter up to 50 g, and 特定記録 on top.
    PostageLetter50g,
    PostageTokuteiKiroku,
    // Size limit of one attachment of the electronic application (MB).
    OnlineAttachmentLimitMB,
    // JARD's spurious-confirmation fee (yen): the first unit, each further unit.
    SpuriousFeeBase,
    SpuriousFeePerUnit,
    // What the English certificate request of the station asks to attach as
    // the copy of the licence.
    EnglishCertificateCopy,
};
inline constexpr int kRuleCount = int(Rule::EnglishCertificateCopy) + 1;

// The name a rule has in the file ("FeeNewUpTo50W").
QString ruleName(Rule rule);

class ProcedureRules {
public:
    struct Line {
        QDate from;
        QString value;
        int lineNumber = 0;
        bool fromKnown = true;  // false: `from` only bounds the application dates judged
    };

    // Reads rule lines (comments start with '). A line whose name, date or
    // value is not understood is left out and named in `problems` with its
    // line number ("12 行目: ..."). Takes time in proportion to the lines.
    static ProcedureRules parse(const QStringList& lines, QStringList* problems);

    // The value in force on `date`: that of the latest line dated on or
    // before it; nullopt when the file has none.
    std::optional<QString> text(Rule rule, const QDate& date) const;
    // The line in force on `date`, or null.
    const Line* lineAt(Rule rule, const QDate& date) const;
    std::optional<int> yen(Rule rule, const QDate& date) const;
    // The line in force on `date` says the amount is not known ("unknown").
    bool amountUnknown(Rule rule, const QDate& date) const;
    std::optional<double> number(Rule rule, const QDate& date) const;
    std::optional<bool> flag(Rule rule, const QDate& date) const;
    // The first day from which `rule` has held `value` (the day TSS ended,
    // the day paper licences ended); invalid when no line says so or the
    // day is not known.
    QDate since(Rule rule, const QString& value) const;
    // When `line` of `rule` applies, as a sentence begins: "2024年3月22日から",
    // for a line whose first day is not known "2024年3月22日より前は" (the
    // next line's day), or nothing.
    QString startText(Rule rule, const Line& line) const;

    bool has(Rule rule) const { return !lines_[std::size_t(rule)].empty(); }
    bool empty() const;
    const std::vector<Line>& lines(Rule rule) const { return lines_[std::size_t(rule)]; }

    // The rules that `other` names replace those of this set; the others stay.
    void replaceWith(const ProcedureRules& other);

    friend bool operator==(const ProcedureRules&, const ProcedureRules&) = default;

private:
    std::array<std::vector<Line>, kRuleCount> lines_;  // each sorted by date
};

// The rules the program uses and what the user must be told about them.
struct LoadedRules {
    ProcedureRules rules;
    QStringList messages;  // one message box (or stderr line) each; empty: all well
    // Why the shipped file, which is there, was not read (another encoding,
    // too large); empty when it was read or is missing. Its message is the
    // first of `messages`.
    QString shippedRefusal;
};

// The shipped rules file, then the user's own copy (its rules replace the
// shipped ones of the same name). A user's file with a line that cannot be
// read is not used at all, so that a mistyped date never lets an older line
// apply unnoticed; the shipped file's good lines are always used. A user's
// "Fees.dat" of an earlier version is named, since it is no longer read.
// A file in another encoding or above kMaxRulesFileBytes is not read, with
// the reason; a message lists at most twenty refused lines. Empty paths are
// skipped.
LoadedRules loadProcedureRules(const QString& shippedPath, const QString& userPath,
                               const QString& userOldFeesPath);

// "4,530": the amount with a comma every three digits.
QString yenAmount(int yen);
// A fee as a form prints it ("4,530"); five blanks when the rules name no
// amount for the date or say it is not known, so that the form shows an
// empty amount, not a guess.
QString feeOnForm(const ProcedureRules& rules, Rule fee, const QDate& date);
// "2025年10月1日".
QString ruleDateText(const QDate& date);
// The start of a sentence about `line` of `rule`: its startText and a comma
// ("2024年3月22日から、"), or nothing.
QString startClause(const ProcedureRules& rules, Rule rule, const ProcedureRules::Line& line);

}  // namespace harunire
