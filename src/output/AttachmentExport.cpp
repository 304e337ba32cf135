/*
 * Writes each attachment of the electronic application to its own PDF in one folder, and records
 * each file's name, size, purpose and the size limit in force on the application date.
 * attachmentLine then turns one such record into a tab-separated line.
 */
#include "output/AttachmentExport.h"

#include "output/PdfExport.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"

#include "station-data/FileNames.h"
#include "station-data/FileOutput.h"

#include <QDir>

#include <sys/stat.h>

namespace harunire {

// The call sign is upper-cased before fileNamePart; if nothing is left, the name has no prefix and
// no underscore.
QString attachmentFileName(const QString& callSign, const Attachment& attachment) {
    const QString call = fileNamePart(callSign.toUpper());
    return (call.isEmpty() ? QString() : call + QLatin1Char('_')) + fileNamePart(attachment.name) +
           QStringLiteral(".pdf");
}

bool exportAttachments(const QString& folder, const AppState& st,
                       std::vector<WrittenAttachment>& written, QString* error) {
    const std::vector<Attachment> attachments = attachmentsFor(st);
    // No attachments: success without making the folder, and written is left untouched.
    if (attachments.empty()) return true;
    QString reason;
    if (!makeFolders(folder, &reason)) {
        if (error) *error = QStringLiteral("フォルダ「%1」を作れません。\n%2").arg(folder, reason);
        return false;
    }
    std::optional<qint64> limit;
    // The limit is given in decimal megabytes: 3 becomes 3,000,000 bytes. No rule for the date
    // leaves limit empty.
    if (const auto mb = st.rules.number(Rule::OnlineAttachmentLimitMB, st.ApplicationDate))
        limit = qint64(*mb * 1000 * 1000);
    for (const Attachment& a : attachments) {
        const QString name = attachmentFileName(st.record.ShinseiCallSign, a);
        const QString path = QDir(folder).filePath(name);
        // Files already pushed stay in written; the message comes from exportPdf.
        if (!exportPdf(path, a.documents, st, PrintValues(), error)) return false;
        struct stat info {};
        // A failed stat records the size as 0.
        const qint64 size = ::stat(fileNameBytes(path).constData(), &info) == 0 ? info.st_size : 0;
        written.push_back({name, size, a.purpose, limit});
    }
    return true;
}

QString attachmentLine(const WrittenAttachment& file) {
    QString purpose = file.purpose;
    if (!file.limitBytes)
        purpose += QStringLiteral("（%1 にこの日付の上限がないため、大きさは確かめていません）")
                       .arg(QString::fromLatin1(kRulesFile));
    else if (file.tooLarge())
        purpose += QStringLiteral("（%1MBを超えています。電子申請では添付できないことがあります）")
                       .arg(double(*file.limitBytes) / 1e6);
    const QString size = file.bytes < 1000 ? QStringLiteral("%1 B").arg(file.bytes)
                                           : QStringLiteral("%1 KB").arg((file.bytes + 999) / 1000);
    return file.fileName + u'\t' + size + u'\t' + purpose;
}

}  // namespace harunire
