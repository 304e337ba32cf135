/*
 * Converts file names between the system's raw bytes and QString without losing bytes that aren't
 * valid UTF-8. fileNameFromBytes decodes well-formed UTF-8 and maps each other byte at or above
 * 0x80 to U+DC00 plus that byte. fileNameBytes reverses this mapping. The URL helpers, the
 * readable name, the lookup of names holding U+FFFD, and the stat checks all go through this pair.
 */
#include "station-data/FileNames.h"

#include "station-data/Cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <dirent.h>
#include <sys/stat.h>

namespace harunire {

namespace {

// For example, byte 0x93 is kept as U+DC93.
constexpr char16_t kKeptByteBase = 0xDC00;  // byte b is kept as U+DC00 + b (b >= 0x80)

// Bytes below 0x80 are always taken as ASCII, so only U+DC80..U+DCFF can stand for a kept byte.
bool isKeptByte(char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

// The length of the UTF-8 character at `s[k]` (2 to 4), or 0 when the bytes
// there are no well-formed character (overlong forms, surrogates and code
// points past U+10FFFF included).
int utf8Length(const unsigned char* s, qsizetype k, qsizetype n) {
    const unsigned char b = s[k];
    int length = 0;
    char32_t least = 0;
    // Lead bytes 0xC0, 0xC1 and 0xF5..0xFF are refused at once, because they can only start an
    // overlong or out-of-range form.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2, least = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3, least = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4, least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is not a character.
    if (k + length > n) return 0;
    // The mask keeps the lead byte's payload bits: 0x1F for 2 bytes, 0x0F for 3, and 0x07 for 4.
    char32_t c = b & (0x7F >> length);
    for (int m = 1; m < length; ++m) {
        if ((s[k + m] & 0xC0) != 0x80) return 0;
        c = (c << 6) | (s[k + m] & 0x3F);
    }
    // For example, E0 80 80 decodes to 0, below 0x800, so it is overlong. ED A0 80 decodes to
    // 0xD800, a surrogate.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

QString fileNameFromBytes(const QByteArray& bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    QString out;
    out.reserve(n);
    for (qsizetype k = 0; k < n;) {
        if (s[k] < 0x80) {
            out.append(QChar(s[k++]));
            continue;
        }
        const int length = utf8Length(s, k, n);
        // Only the lead byte is kept here. The scan resumes at the next byte, so any stray
        // continuation bytes are kept one by one.
        if (length == 0) {
            out.append(QChar(char16_t(kKeptByteBase + s[k++])));
            continue;
        }
        // Four-byte characters come back as a surrogate pair.
        out.append(QString::fromUtf8(bytes.constData() + k, length));
        k += length;
    }
    return out;
}

QByteArray fileNameBytes(const QString& name) {
    QByteArray out;
    out.reserve(name.size() * 3);
    qsizetype from = 0;  // start of the run of ordinary text not yet converted
    for (qsizetype k = 0; k < name.size(); ++k) {
        const char16_t c = name[k].unicode();
        if (!isKeptByte(c)) continue;
        // A low half right after a high one is a real character.
        if (k > 0 && QChar::isHighSurrogate(name[k - 1].unicode())) continue;
        out += name.mid(from, k - from).toUtf8();
        out += char(c - kKeptByteBase);
        from = k + 1;
    }
    out += name.mid(from).toUtf8();
    return out;
}

bool hasKeptBytes(const QString& name) {
    for (qsizetype k = 0; k < name.size(); ++k)
        if (isKeptByte(name[k].unicode()) &&
            !(k > 0 && QChar::isHighSurrogate(name[k - 1].unicode())))
            return true;
    return false;
}

QString readableFileName(const QString& name) {
    // A name that is all UTF-8 is returned unchanged.
    if (!hasKeptBytes(name)) return name;
    // Folder by folder: a Shift-JIS name may sit in a folder named in UTF-8.
    QStringList parts;
    for (const QString& part : name.split(QLatin1Char('/')))
        parts << (hasKeptBytes(part) ? cp932::decode(fileNameBytes(part)) : part);
    return parts.join(QLatin1Char('/'));
}

QString fileNameOfUrl(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    // The percent-encoded path is decoded to bytes here rather than by QUrl, so any non-UTF-8 byte
    // becomes a kept byte instead of U+FFFD.
    const QString path =
        fileNameFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    // As QUrl::toLocalFile: a host names a share ("//server/path").
    const QString host = url.host();
    return host.isEmpty() || host == QLatin1String("localhost")
               ? path
               : QStringLiteral("//") + host + path;
}

QUrl urlOfFileName(const QString& name) {
    if (name.isEmpty()) return {};
    // A relative name is made absolute against the current folder through QFileInfo.
    if (!name.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath());
    // An absolute name is percent-encoded from its own bytes, with '/' left as it is.
    return QUrl::fromEncoded("file://" + fileNameBytes(name).toPercentEncoding("/"));
}

namespace {
// The entries of `folder` whose bytes the file dialog shows as `shown`.
QStringList entriesShownAs(const QString& folder, const QString& shown) {
    QStringList found;
    DIR* dir = ::opendir(fileNameBytes(folder).constData());
    if (!dir) return found;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray bytes(e->d_name);
        // Each entry is compared in Qt's decoded form, the one the dialog showed, but returned in
        // the byte-keeping form.
        if (QFile::decodeName(bytes) == shown) found << fileNameFromBytes(bytes);
    }
    ::closedir(dir);
    return found;
}
}  // namespace

std::optional<QString> fileNameOnDisk(const QString& decoded) {
    // Without U+FFFD, no byte was lost in decoding.
    if (!decoded.contains(QChar::ReplacementCharacter)) return decoded;
    const QStringList parts = decoded.split(QLatin1Char('/'));
    QString path;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        QString part = parts[k];
        if (part.contains(QChar::ReplacementCharacter)) {
            const QString folder = k == 0           ? QStringLiteral(".")
                                   : path.isEmpty() ? QStringLiteral("/")
                                                    : path;
            const QStringList found = entriesShownAs(folder, part);
            // No match, or more than one, leaves the name ambiguous.
            if (found.size() != 1) return std::nullopt;
            part = found.first();
        }
        path += (k > 0 ? QStringLiteral("/") : QString()) + part;
    }
    return path;
}

bool fileExists(const QString& path) {
    struct stat st {};
    // stat follows links, so a link to nothing gives false.
    return !path.isEmpty() && ::stat(fileNameBytes(path).constData(), &st) == 0;
}

bool isFolder(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::stat(fileNameBytes(path).constData(), &st) == 0 &&
           S_ISDIR(st.st_mode);
}

}  // namespace harunire
