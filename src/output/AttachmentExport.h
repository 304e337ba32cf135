#pragma once
// The attachments of the electronic application written as PDF files, one
// per attachment, each checked against the online form's size limit.

#include "documents/OnlineApplication.h"

#include <QString>
#include <optional>
#include <vector>

namespace harunire {

struct AppState;

struct WrittenAttachment {
    QString fileName;  // "JA1ZZZ_送信機系統図_第1.pdf"
    qint64 bytes = 0;
    QString purpose;
    // The limit of one attachment on the application date; nullopt when the
    // rules name none.
    std::optional<qint64> limitBytes;
    bool tooLarge() const { return limitBytes && bytes >= *limitBytes; }
};

// "JA1ZZZ_送信機系統図_第1.pdf"; without a call sign the name alone.
QString attachmentFileName(const QString& callSign, const Attachment& attachment);

// Writes every attachment the station has data for into `folder` (made when
// missing), replacing files of the same name. Stops at the first file that
// cannot be written: false with the user's message in `error`; `written`
// then lists the files written before it.
bool exportAttachments(const QString& folder, const AppState& st,
                       std::vector<WrittenAttachment>& written, QString* error = nullptr);

// One line: file name, size, what it is for (and a warning when it is over
// the limit), tab-separated.
QString attachmentLine(const WrittenAttachment& file);

}  // namespace harunire
