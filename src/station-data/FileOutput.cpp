#include "station-data/FileOutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

bool failWithErrno(QString* reason, int error) {
    return failWith(reason, QString::fromLocal8Bit(std::strerror(error)));
}

// The file a link points to, else the path itself.
QString resolved(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

}  // namespace

bool isRegularFileOrNew(const QString& path, QString* reason) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        // Nothing there (or a link to nothing): a new file is made.
        if (errno == ENOENT) return true;
        return failWithErrno(reason, errno);
    }
    if (S_ISREG(st.st_mode)) return true;
    if (S_ISDIR(st.st_mode)) return failWith(reason, QStringLiteral("Is a directory"));
    return failWith(
        reason, QStringLiteral("通常のファイルではないので書き込みませんでした（そのままです）"));
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    if (!isRegularFileOrNew(path, reason)) return false;
    const QString target = resolved(path);
    QByteArray temp = QFile::encodeName(target) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failWithErrno(reason, errno);
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temp.constData());
        return failWithErrno(reason, error);
    };
    // The permissions of the file replaced, or those of a new file.
    struct stat st {};
    mode_t mode = 0;
    if (::stat(QFile::encodeName(target).constData(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return abandon(errno);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(errno);
        }
        done += n;
    }
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        return failWithErrno(reason, error);
    }
    if (::rename(temp.constData(), QFile::encodeName(target).constData()) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        return failWithErrno(reason, error);
    }
    return true;
}

}  // namespace harunire
