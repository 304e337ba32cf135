// What the commands print: standard output written whole or reported, and
// the warnings about a station file's unreadable lines.
#include "cli/Commands.h"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace harunire::cli {

// Flushes stdio first so that earlier output stays ahead of these bytes, then loops on write(),
// which may take only part of the text. EINTR retries; any other error is reported through fail
// with the system's reason and gives false. Empty text gives true.
bool printOut(const QString& prefix, const QByteArray& text) {
    std::fflush(stdout);
    for (qsizetype done = 0; done < text.size();) {
        const ssize_t n =
            ::write(STDOUT_FILENO, text.constData() + done, size_t(text.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(prefix + QStringLiteral("書き込めません: 標準出力: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(errno))));
            return false;
        }
        done += n;
    }
    return true;
}

// Gives at most two messages, undecodable lines before unconverted ones; a clean report gives an
// empty list.
QStringList readProblems(const ReadReport& report) {
    QStringList problems;
    if (!report.undecodableLines.empty())
        problems << QStringLiteral("%1に CP932 でないバイトがあります（その文字は � になります）")
                        .arg(lineNumbersText(report.undecodableLines));
    if (!report.unconvertedLines.empty())
        problems << QStringLiteral("%1の値を数として読めません（その行は読み飛ばしました）")
                        .arg(lineNumbersText(report.unconvertedLines));
    return problems;
}

// Each message goes to standard error and names the station file.
void warnReadProblems(const QString& prefix, const QString& station, const ReadReport& report) {
    for (const QString& problem : readProblems(report))
        fail(prefix + QStringLiteral("警告: %1: %2").arg(station, problem));
}

}  // namespace harunire::cli
