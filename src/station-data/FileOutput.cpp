#include "station-data/FileOutput.h"

#include "station-data/FileInput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <optional>

namespace harunire {
namespace {

bool failWith(QString* reason, const QString& text) {
    if (reason) *reason = text;
    return false;
}

bool failWithErrno(QString* reason, int error) { return failWith(reason, systemReason(error)); }

QByteArray nativeName(const QString& path) { return QFile::encodeName(path); }

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// Linux follows at most 40 links in one lookup.
constexpr int kMaxLinks = 40;

// The temporary file being written, for the termination handler.
char temporaryPath[PATH_MAX];
volatile sig_atomic_t temporaryPending = 0;

extern "C" void removeTemporaryAndEnd(int signal) {
    if (temporaryPending) ::unlink(temporaryPath);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

QByteArray randomLetters(int count) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray out;
    for (int k = 0; k < count; ++k)
        out += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters) - 1)];
    return out;
}

struct PendingTemporary {
    explicit PendingTemporary(const QByteArray& path) {
        if (path.size() >= qsizetype(sizeof temporaryPath)) return;
        std::memcpy(temporaryPath, path.constData(), size_t(path.size()) + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);  // the name before the flag
        temporaryPending = 1;
    }
    ~PendingTemporary() { temporaryPending = 0; }
};

// Temporary files of earlier saves into `folder` that ended by a crash or
// kill -9: the program's own names, the user's own files, and no longer
// locked by the save that wrote them.
void sweepStaleTemporaries(const QString& folder) {
    DIR* dir = ::opendir(nativeName(folder).constData());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    const std::size_t prefix = std::strlen(kTemporaryPrefix);
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strlen(name) != prefix + 6 || std::strncmp(name, kTemporaryPrefix, prefix) != 0)
            continue;
        const int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace

QString finalTarget(const QString& path, QString* reason) {
    QString current = path;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        const QFileInfo info(current);
        if (!info.isSymLink()) return current;
        // The link's own text: a relative one counts from the link's folder.
        const QByteArray name = nativeName(current);
        QByteArray text(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(name.constData(), text.data(), size_t(text.size()));
        if (n < 0) return current;
        text.truncate(n);
        const QString next = QFile::decodeName(text);
        current = QDir::isAbsolutePath(next) ? next : QDir(folderOf(current)).filePath(next);
    }
    failWithErrno(reason, ELOOP);
    return {};
}

bool canWriteWholeFile(const QString& path, QString* reason) {
    const QString target = finalTarget(path, reason);
    if (target.isEmpty()) return false;
    struct stat st {};
    const bool exists = ::stat(nativeName(target).constData(), &st) == 0;
    if (!exists && errno != ENOENT) return failWithErrno(reason, errno);
    if (exists) {
        if (S_ISDIR(st.st_mode)) return failWith(reason, QStringLiteral("Is a directory"));
        if (!S_ISREG(st.st_mode))
            return failWith(
                reason,
                QStringLiteral("通常のファイルではないので書き込みませんでした（そのままです）"));
        if (st.st_nlink > 1)
            return failWith(reason, QStringLiteral("ハードリンクされたファイルです（名前が %1 "
                                                   "個あります）。置き換えると他の名前に古い内容が"
                                                   "残るため書き込みません。別の名前で保存して"
                                                   "ください")
                                        .arg(qulonglong(st.st_nlink)));
        if (::faccessat(AT_FDCWD, nativeName(target).constData(), W_OK, AT_EACCESS) != 0)
            return failWithErrno(reason, errno);
    }
    // The new content is written beside the target and renamed over it.
    const QString folder = folderOf(target);
    struct stat dir {};
    if (::stat(nativeName(folder).constData(), &dir) != 0) return failWithErrno(reason, errno);
    if (::faccessat(AT_FDCWD, nativeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return failWith(reason, QStringLiteral("フォルダ「%1」に書き込めません（%2）")
                                    .arg(QDir::toNativeSeparators(folder), systemReason(errno)));
    // In a folder with the sticky bit (like /tmp) only the owner replaces a file.
    const uid_t me = ::geteuid();
    if (exists && (dir.st_mode & S_ISVTX) && me != 0 && st.st_uid != me && dir.st_uid != me)
        return failWith(reason, QStringLiteral("フォルダ「%1」では他のユーザーのファイルを置き換え"
                                               "られません（%2）")
                                    .arg(QDir::toNativeSeparators(folder), systemReason(EPERM)));
    return true;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    if (!canWriteWholeFile(path, reason)) return false;
    const QString target = finalTarget(path, reason);
    const QString folder = folderOf(target);
    sweepStaleTemporaries(folder);

    // The name is known to the termination handler before the file exists,
    // so that no moment leaves it behind.
    const QByteArray stem = nativeName(QDir(folder).filePath(QLatin1String(kTemporaryPrefix)));
    QByteArray temp;
    int fd = -1;
    std::optional<PendingTemporary> pending;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = stem + randomLetters(6);
        pending.emplace(temp);
        fd = ::open(temp.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) break;
        const int error = errno;
        pending.reset();
        if (error != EEXIST || attempt == 100) return failWithErrno(reason, error);
    }
    // Held until the file is renamed or removed: a sweep leaves it alone.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const auto abandon = [&](int error) {
        ::unlink(temp.constData());
        ::close(fd);
        return failWithErrno(reason, error);
    };

    // The mode, owner and group of the file replaced, or those of a new file.
    const QByteArray targetName = nativeName(target);
    struct stat st {};
    mode_t mode = 0;
    if (::stat(targetName.constData(), &st) == 0) {
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
            // Only root may give a file away; a group the user is in will do.
            if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
                [[maybe_unused]] const int ignored = ::fchown(fd, uid_t(-1), st.st_gid);
            }
        }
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
    if (::rename(temp.constData(), targetName.constData()) != 0) return abandon(errno);
    ::close(fd);
    // The new name itself survives a power cut.
    const int dirFd = ::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

QString replacesInput(const QString& output, const QString& input) {
    if (output.isEmpty() || input.isEmpty()) return {};
    struct stat out {
    }, in{};
    if (::stat(nativeName(output).constData(), &out) != 0 ||
        ::stat(nativeName(input).constData(), &in) != 0)
        return {};
    if (out.st_dev != in.st_dev || out.st_ino != in.st_ino) return {};
    return QStringLiteral(
               "出力先は入力のファイル %1 そのものです（同じ名前、リンクまたはハード"
               "リンク）。入力を失わないよう書き込みません")
        .arg(QDir::toNativeSeparators(input));
}

void removeTemporaryFileOnTermination() {
    struct sigaction action {};
    action.sa_handler = removeTemporaryAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

void reserveStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // Read-only: what is written to a closed output still fails.
        const int taken = ::open("/dev/null", O_RDONLY);
        if (taken >= 0 && taken != fd) ::close(taken);
    }
}

}  // namespace harunire
