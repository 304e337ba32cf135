// harunire-cli eapp and attachments: the values of the electronic
// application as tab-separated lines, and its attachments as PDF files.
#include "cli/Commands.h"
#include "cli/Options.h"

#include "documents/OnlineApplication.h"
#include "output/AttachmentExport.h"
#include "station-data/AppState.h"

#include <cstdio>

namespace harunire::cli {

namespace {
// Each line becomes UTF-8 followed by a newline; an empty list gives empty text, so nothing is
// written.
QByteArray linesText(const QStringList& lines) {
    QByteArray text;
    for (const QString& l : lines) text += l.toUtf8() + "\n";
    return text;
}
}  // namespace

int eapp(const Command& self, CommandLine& cl) {
    AppState st;
    ReadReport report;
    // A nonzero status from loadStation means the message is already printed, so it is returned as
    // is.
    if (int rc = loadStation(self, cl, st, &report)) return rc;
    warnReadProblems(messagePrefix(self), cl.positional[0], report);
    QStringList lines;
    for (const OnlineItem& item : onlineApplicationItems(st)) lines << onlineItemLine(item);
    // Exits 0 when written, and kExitFailed when standard output cannot be written.
    return printOut(messagePrefix(self), linesText(lines)) ? 0 : kExitFailed;
}

int attachments(const Command& self, CommandLine& cl) {
    AppState st;
    ReadReport report;
    if (int rc = loadStation(self, cl, st, &report)) return rc;
    warnReadProblems(messagePrefix(self), cl.positional[0], report);
    std::vector<WrittenAttachment> written;
    QString error;
    // The files listed in written are reported even when the export fails partway.
    const bool ok = exportAttachments(cl.positional[1], st, written, &error);
    QStringList lines;
    for (const WrittenAttachment& f : written) lines << attachmentLine(f);
    // The written files are printed before any refusal, so the user sees what is already in DIR.
    if (!printOut(messagePrefix(self), linesText(lines))) return kExitFailed;
    // Newlines become spaces so the refusal stays one stderr line.
    if (!ok) return refuse(self, error.replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // No data to attach is only a warning: the command still exits 0.
    if (written.empty())
        fail(messagePrefix(self) +
             QStringLiteral("添付ファイルにするデータがありません（系統図、付属装置の諸元、"
                            "電波防護指針の計算など）"));
    QStringList tooLarge;
    for (const WrittenAttachment& f : written)
        if (f.tooLarge()) tooLarge << f.fileName;
    // Exits 2 only after every file has been written and listed.
    if (tooLarge.isEmpty()) return 0;
    return refuse(
        self,
        QStringLiteral("電子申請の上限を超えるファイルがあります: %1").arg(tooLarge.join(u' ')));
}

}  // namespace harunire::cli
