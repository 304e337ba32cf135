#pragma once
// The electronic application (電波利用 電子申請): every value the user types
// into the online form, in the form's order, taken from the station record;
// and the attachments (block diagrams, attached devices' particulars, the
// protection calculation) as the documents that make each of them.

#include <QString>
#include <vector>

namespace harunire {

struct AppState;

struct OnlineItem {
    QString group;  // "申請者", "無線局", "工事設計書 第1送信機", …
    QString label;  // the online form's item
    QString value;  // exactly what is pasted (full- or half-width as the form takes it)
    QString note;   // how to enter it, or why there is nothing to paste
};

// The items in the order of the online form; judged by the rules of the
// application date (the one box for all designatable emissions exists from
// the new edition of 2023-09-25 on).
std::vector<OnlineItem> onlineApplicationItems(const AppState& st);

// group, label, value, note, tab-separated (tabs and line breaks inside a
// value become spaces).
QString onlineItemLine(const OnlineItem& item);

struct Attachment {
    QString name;  // "送信機系統図_第11送信機": the file name without call sign
    std::vector<int> documents;  // catalog numbers drawn into its PDF, in order
    QString purpose;             // what it is attached for
};

// The attachments of this station that have data: the transmitter
// diagrams (named by the transmitter their title prints), the attached
// devices' diagram and particulars, the protection calculation, the EME
// sheets, the consent to share equipment.
std::vector<Attachment> attachmentsFor(const AppState& st);

}  // namespace harunire
