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
const CommandOptions kEapp{"eapp", {}, {}, 1, 1, "STATION [共通オプション]"};
const CommandOptions kAttachments{"attachments", {}, {}, 2, 2, "STATION DIR [共通オプション]"};

void writeLines(const QStringList& lines) {
    QByteArray text;
    for (const QString& l : lines) text += l.toUtf8() + "\n";
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
}
}  // namespace

int eapp(const QStringList& args) {
    CommandLine cl;
    AppState st;
    if (int rc = loadStation(kEapp, args, cl, st)) return rc;
    QStringList lines;
    for (const OnlineItem& item : onlineApplicationItems(st)) lines << onlineItemLine(item);
    writeLines(lines);
    return 0;
}

int attachments(const QStringList& args) {
    CommandLine cl;
    AppState st;
    if (int rc = loadStation(kAttachments, args, cl, st)) return rc;
    std::vector<WrittenAttachment> written;
    QString error;
    const bool ok = exportAttachments(cl.positional[1], st, written, &error);
    QStringList lines;
    for (const WrittenAttachment& f : written) lines << attachmentLine(f);
    writeLines(lines);
    if (!ok) {
        fail(messagePrefix(kAttachments) + error.replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return kExitFailed;
    }
    if (written.empty())
        fail(messagePrefix(kAttachments) +
             QStringLiteral("添付ファイルにするデータがありません（系統図、付属装置の諸元、"
                            "電波防護指針の計算など）"));
    QStringList tooLarge;
    for (const WrittenAttachment& f : written)
        if (f.tooLarge()) tooLarge << f.fileName;
    if (tooLarge.isEmpty()) return 0;
    fail(messagePrefix(kAttachments) +
         QStringLiteral("電子申請の上限を超えるファイルがあります: %1").arg(tooLarge.join(u' ')));
    return kExitFailed;
}

}  // namespace harunire::cli
