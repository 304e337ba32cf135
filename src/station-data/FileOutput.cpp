#include "station-data/FileOutput.h"

#include "station-data/FileInput.h"
#include "station-data/FileNames.h"

#include <QDir>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

namespace harunire {
namespace {

bool failWith(QString* reason, const QString& text) {
    if (reason) *reason = text;
    return false;
}

bool failWithErrno(QString* reason, int error) { return failWith(reason, systemReason(error)); }

QString shown(const QByteArray& name) { return QDir::toNativeSeparators(fileNameFromBytes(name)); }

// Linux follows at most 40 links in one lookup.
constexpr int kMaxLinks = 40;

// A temporary file younger than this may belong to a save that has made it
// and not yet locked it: the sweep leaves it.
constexpr std::time_t kStaleSeconds = 60;

// The temporary file being written, for the termination handler: its
// folder's descriptor and its name there (short, whatever the folder's path).
int temporaryFolder = -1;
char temporaryName[64];
volatile sig_atomic_t temporaryPending = 0;

extern "C" void removeTemporaryAndEnd(int signal) {
    if (temporaryPending) ::unlinkat(temporaryFolder, temporaryName, 0);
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
    PendingTemporary(int folder, const QByteArray& name) {
        if (name.size() >= qsizetype(sizeof temporaryName)) return;
        temporaryFolder = folder;
        std::memcpy(temporaryName, name.constData(), size_t(name.size()) + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);  // the name before the flag
        temporaryPending = 1;
    }
    ~PendingTemporary() { temporaryPending = 0; }
};

struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The file a write of a path replaces: its folder (canonical, every link in
// it resolved) and its name there, as the kernel would find them.
struct Target {
    QByteArray folder;
    QByteArray name;
    QByteArray path() const { return folder == "/" ? folder + name : folder + '/' + name; }
};

// Follows `path` as the kernel does: each link's text counts from the real
// folder the link sits in (so "../x" in a link under a linked folder leaves
// the folder the link really is in), up to 40 links. A link that another
// user planted in a sticky folder open to all (like /tmp) is not followed,
// as the kernel's protected_symlinks rule would not follow it: it could
// point at any file of the victim's.
bool resolve(const QString& path, Target& target, QString* reason) {
    QByteArray current = fileNameBytes(path);
    if (current.isEmpty()) return failWith(reason, QStringLiteral("ファイル名が空です"));
    if (current.contains('\0'))
        return failWith(reason, QStringLiteral("ファイル名に NUL 文字があります"));
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        // A name ending in a slash, ".", ".." names a folder.
        const qsizetype slash = current.lastIndexOf('/');
        const QByteArray name = current.mid(slash + 1);
        if (name.isEmpty() || name == "." || name == "..") return failWithErrno(reason, EISDIR);
        const QByteArray folder = slash < 0    ? QByteArray(".")
                                  : slash == 0 ? "/"
                                               : current.left(slash);
        char* real = ::realpath(folder.constData(), nullptr);
        if (!real) return failWithErrno(reason, errno);
        target.folder = real;
        std::free(real);
        target.name = name;

        const Descriptor dir(::open(target.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.fd < 0) return failWithErrno(reason, errno);
        struct stat link {};
        if (::fstatat(dir.fd, name.constData(), &link, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) return true;  // a new file is made
            return failWithErrno(reason, errno);
        }
        if (!S_ISLNK(link.st_mode)) return true;

        struct stat folderStat {};
        if (::fstat(dir.fd, &folderStat) != 0) return failWithErrno(reason, errno);
        if ((folderStat.st_mode & S_ISVTX) && (folderStat.st_mode & S_IWOTH) &&
            link.st_uid != ::geteuid() && link.st_uid != folderStat.st_uid)
            return failWith(reason,
                            QStringLiteral("%1 は共用フォルダにある他のユーザーのリンクなので"
                                           "たどりません（%2）")
                                .arg(shown(target.path()), systemReason(EACCES)));
        QByteArray text(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlinkat(dir.fd, name.constData(), text.data(), size_t(text.size()));
        if (n < 0) return failWithErrno(reason, errno);
        text.truncate(n);
        current = text.startsWith('/') ? text : target.folder + '/' + text;
    }
    return failWithErrno(reason, ELOOP);
}

// The file's or folder's attributes that forbid replacing a file in it:
// immutable, or append-only (a file can be made there but never renamed or
// removed, so a temporary file would stay).
bool replaceForbidden(int fd) {
    long flags = 0;
    return ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL));
}

// May the user replace the target (or make it)? `dir` is its folder, open.
bool checkTarget(const Target& target, int dir, QString* reason) {
    const QByteArray& name = target.name;
    struct stat st {};
    const bool exists = ::fstatat(dir, name.constData(), &st, 0) == 0;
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
        if (::faccessat(dir, name.constData(), W_OK, AT_EACCESS) != 0)
            return failWithErrno(reason, errno);
        const Descriptor file(
            ::openat(dir, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (file.fd >= 0 && replaceForbidden(file.fd))
            return failWith(reason, QStringLiteral("ファイルに変更できない属性があります（%1）")
                                        .arg(systemReason(EPERM)));
    }
    // The new content is written beside the target and renamed over it.
    const QString folder = shown(target.folder);
    struct stat dirStat {};
    if (::fstat(dir, &dirStat) != 0) return failWithErrno(reason, errno);
    if (::faccessat(dir, ".", W_OK | X_OK, AT_EACCESS) != 0)
        return failWith(reason, QStringLiteral("フォルダ「%1」に書き込めません（%2）")
                                    .arg(folder, systemReason(errno)));
    if (replaceForbidden(dir))
        return failWith(reason, QStringLiteral("フォルダ「%1」には追加しかできない（または変更"
                                               "できない）属性があり、ファイルを置き換えられません"
                                               "（%2）")
                                    .arg(folder, systemReason(EPERM)));
    // In a folder with the sticky bit (like /tmp) only the owner replaces a file.
    const uid_t me = ::geteuid();
    if (exists && (dirStat.st_mode & S_ISVTX) && me != 0 && st.st_uid != me && dirStat.st_uid != me)
        return failWith(reason, QStringLiteral("フォルダ「%1」では他のユーザーのファイルを置き換え"
                                               "られません（%2）")
                                    .arg(folder, systemReason(EPERM)));
    return true;
}

// Temporary files of earlier saves into the folder that ended by a crash or
// kill -9: the program's own names, the user's own files, older than a
// minute and no longer locked by the save that wrote them. (A save locks
// its file just after making it; one made a moment ago may not be locked
// yet.)
void sweepStaleTemporaries(int folder) {
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return;
    DIR* dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return;
    }
    const std::size_t prefix = std::strlen(kTemporaryPrefix);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strlen(name) != prefix + 6 || std::strncmp(name, kTemporaryPrefix, prefix) != 0)
            continue;
        const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            now - st.st_mtime >= kStaleSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder, name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace

QString finalTarget(const QString& path, QString* reason) {
    Target target;
    if (!resolve(path, target, reason)) return {};
    return fileNameFromBytes(target.path());
}

bool canWriteWholeFile(const QString& path, QString* reason) {
    Target target;
    if (!resolve(path, target, reason)) return false;
    const Descriptor dir(::open(target.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) return failWithErrno(reason, errno);
    return checkTarget(target, dir.fd, reason);
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    Target target;
    if (!resolve(path, target, reason)) return false;
    // Everything happens in the folder through its descriptor: the names
    // stay short however long the folder's path is.
    const Descriptor dir(::open(target.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) return failWithErrno(reason, errno);
    if (!checkTarget(target, dir.fd, reason)) return false;
    sweepStaleTemporaries(dir.fd);

    // The name is known to the termination handler before the file exists,
    // so that no moment leaves it behind.
    QByteArray temp;
    int fd = -1;
    std::optional<PendingTemporary> pending;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = kTemporaryPrefix + randomLetters(6);
        pending.emplace(dir.fd, temp);
        fd = ::openat(dir.fd, temp.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) break;
        const int error = errno;
        pending.reset();
        if (error != EEXIST || attempt == 100) return failWithErrno(reason, error);
    }
    // Held until the file is renamed or removed: a sweep leaves it alone.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const auto abandon = [&](int error) {
        ::unlinkat(dir.fd, temp.constData(), 0);
        ::close(fd);
        return failWithErrno(reason, error);
    };

    // The mode, owner and group of the file replaced, or those of a new file.
    struct stat st {};
    mode_t mode = 0;
    if (::fstatat(dir.fd, target.name.constData(), &st, 0) == 0) {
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
    if (::renameat(dir.fd, temp.constData(), dir.fd, target.name.constData()) != 0)
        return abandon(errno);
    pending.reset();
    ::close(fd);
    // The new name itself survives a power cut.
    ::fsync(dir.fd);
    return true;
}

QString replacesInput(const QString& output, const QString& input) {
    if (output.isEmpty() || input.isEmpty()) return {};
    struct stat out {
    }, in{};
    if (::stat(fileNameBytes(output).constData(), &out) != 0 ||
        ::stat(fileNameBytes(input).constData(), &in) != 0)
        return {};
    if (out.st_dev != in.st_dev || out.st_ino != in.st_ino) return {};
    return QStringLiteral(
               "出力先は入力のファイル %1 そのものです（同じ名前、リンクまたはハード"
               "リンク）。入力を失わないよう書き込みません")
        .arg(QDir::toNativeSeparators(input));
}

QString replacesAnyInput(const QString& output, const QStringList& inputs) {
    for (const QString& input : inputs)
        if (QString why = replacesInput(output, input); !why.isEmpty()) return why;
    return {};
}

bool makeFolders(const QString& path, QString* reason) {
    const QByteArray bytes = fileNameBytes(path);
    if (bytes.isEmpty()) return failWith(reason, QStringLiteral("フォルダ名が空です"));
    // Each folder along the path, made when missing (the kernel follows the links).
    for (qsizetype k = 1; k <= bytes.size(); ++k) {
        if (k < bytes.size() && bytes[k] != '/') continue;
        const QByteArray part = bytes.left(k);
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return failWithErrno(reason, errno);
    }
    struct stat st {};
    if (::stat(bytes.constData(), &st) != 0) return failWithErrno(reason, errno);
    if (!S_ISDIR(st.st_mode)) return failWithErrno(reason, ENOTDIR);
    return true;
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
