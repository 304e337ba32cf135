#include "station-data/FileInput.h"

#include "station-data/FileNames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace harunire {

namespace {
bool failWith(QString* reason, const QString& text) {
    if (reason) *reason = text;
    return false;
}
QString megabytes(qint64 bytes) {
    return QString::number(double(bytes) / (1 << 20), 'f', bytes < (qint64(10) << 20) ? 1 : 0);
}
}  // namespace

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString tooLargeReason(qint64 size, qint64 limit) {
    return QStringLiteral("ファイルが大きすぎます（%1 MB。読むのは %2 MB までです）")
        .arg(megabytes(size), megabytes(limit));
}

bool readWholeFile(const QString& path, QByteArray& bytes, QString* reason, qint64 limit) {
    // The name's own bytes (see FileNames.h); one with a NUL would name
    // another file.
    const QByteArray name = fileNameBytes(path);
    if (name.contains('\0'))
        return failWith(reason, QStringLiteral("ファイル名に NUL 文字があります"));
    // Opened without waiting: a FIFO opens at once and is then refused.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failWith(reason, systemReason(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return failWith(reason, systemReason(errno));
    if (S_ISDIR(st.st_mode)) return failWith(reason, systemReason(EISDIR));
    if (!S_ISREG(st.st_mode))
        return failWith(reason, QStringLiteral("通常のファイルではありません（読みません）"));
    if (st.st_size > limit) return failWith(reason, tooLargeReason(st.st_size, limit));

    // The size may change while reading: read to the end, never past the
    // limit. Past the size stat gave, a small read tells whether there is
    // more (mostly there is not: no large buffer for nothing).
    QByteArray out(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        if (done == out.size()) {
            char more[4096];
            const ssize_t n = ::read(fd, more, sizeof more);
            if (n < 0) {
                if (errno == EINTR) continue;
                return failWith(reason, systemReason(errno));
            }
            if (n == 0) break;
            out.append(more, n);
            done += n;
            if (out.size() > limit) return failWith(reason, tooLargeReason(out.size(), limit));
            continue;
        }
        const ssize_t n = ::read(fd, out.data() + done, size_t(out.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return failWith(reason, systemReason(errno));
        }
        if (n == 0) break;
        done += n;
    }
    out.truncate(done);
    bytes = std::move(out);
    return true;
}

}  // namespace harunire
