#include "station-data/Cp932.h"

#include "station-data/FileInput.h"
#include "station-data/FileOutput.h"

#include <array>
#include <cstdint>
#include <memory>

namespace harunire::cp932 {
namespace {

struct DecodePair {
    std::uint16_t code, ch;
};
struct EncodePair {
    std::uint16_t ch, code;
};
#include "station-data/Cp932Table.inc"

// Characters that other Japanese mappings (JIS, EUC-JP, Mac) produce for
// glyphs this code page holds under another code point; text pasted from
// such sources is stored under the code page's own character.
constexpr std::array<std::pair<char16_t, char16_t>, 7> kAliases{{
    {0x00A2, 0xFFE0},  // ¢
    {0x00A3, 0xFFE1},  // £
    {0x00AC, 0xFFE2},  // ¬
    {0x2014, 0x2015},  // em dash
    {0x2016, 0x2225},  // double vertical line
    {0x2212, 0xFF0D},  // minus sign
    {0x301C, 0xFF5E},  // wave dash
}};

// The single bytes outside ASCII and half-width katakana that Windows
// decodes to characters of their own (and encodes back).
constexpr std::array<std::pair<unsigned char, char16_t>, 5> kSingleBytes{{
    {0x80, 0x0080},
    {0xA0, 0xF8F0},
    {0xFD, 0xF8F1},
    {0xFE, 0xF8F2},
    {0xFF, 0xF8F3},
}};

// Flat look-up tables, built once: 0 means "no mapping".
struct Tables {
    std::array<std::uint16_t, 65536> toChar{};  // double-byte code -> UTF-16 unit
    std::array<std::uint16_t, 65536> toCode{};  // UTF-16 unit -> code (1 or 2 bytes)
    Tables() {
        for (const DecodePair& p : kDecode) toChar[p.code] = p.ch;
        for (const EncodePair& p : kEncode) toCode[p.ch] = p.code;
        for (char16_t c = 0; c < 0x80; ++c) toCode[c] = c;
        for (char16_t c = 0xFF61; c <= 0xFF9F; ++c) toCode[c] = std::uint16_t(c - 0xFF61 + 0xA1);
        for (auto [from, to] : kAliases) toCode[from] = toCode[to];
        for (auto [byte, ch] : kSingleBytes) {
            toCode[ch] = byte;
            singleChar[byte] = ch;
        }
    }
    std::array<std::uint16_t, 256> singleChar{};  // kSingleBytes by byte
};

const Tables& tables() {
    static const std::unique_ptr<Tables> t = std::make_unique<Tables>();
    return *t;
}

bool isLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Code of the character (possibly a surrogate pair) starting at text[k];
// false when the code page cannot hold it. `units` receives its length.
bool codeAt(const QString& text, qsizetype k, std::uint16_t& code, int& units) {
    const char16_t c = text[k].unicode();
    units = 1;
    if (QChar::isHighSurrogate(c) && k + 1 < text.size() &&
        QChar::isLowSurrogate(text[k + 1].unicode())) {
        units = 2;
        return false;
    }
    code = tables().toCode[c];
    return code != 0 || c == 0;
}

}  // namespace

QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }

QString decode(const char* data, qsizetype n) {
    const Tables& t = tables();
    QString out(n, Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const auto* src = reinterpret_cast<const unsigned char*>(data);
    qsizetype w = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const unsigned char b = src[k];
        if (b < 0x80) {
            dst[w++] = b;
        } else if (b >= 0xA1 && b <= 0xDF) {
            dst[w++] = char16_t(0xFF61 + (b - 0xA1));
        } else if (t.singleChar[b] != 0) {
            dst[w++] = t.singleChar[b];
        } else if (isLead(b) && k + 1 < n && t.toChar[(b << 8) | src[k + 1]] != 0) {
            dst[w++] = t.toChar[(b << 8) | src[k + 1]];
            ++k;
        } else {
            dst[w++] = kUndecodable;  // the next byte is looked at on its own
        }
    }
    out.truncate(w);
    return out;
}

QByteArray encode(const QString& text, QChar replacement) {
    const std::uint16_t rep = tables().toCode[replacement.unicode()];
    QByteArray out;
    out.reserve(text.size() * 2);
    for (qsizetype k = 0; k < text.size();) {
        int units = 1;
        std::uint16_t code = 0;
        if (!codeAt(text, k, code, units)) code = rep;
        if (code > 0xFF) out.append(char(code >> 8));
        out.append(char(code & 0xFF));
        k += units;
    }
    return out;
}

QStringList unrepresentable(const QString& text) {
    QStringList found;
    for (qsizetype k = 0; k < text.size();) {
        int units = 1;
        std::uint16_t code = 0;
        if (!codeAt(text, k, code, units)) {
            const QString ch = text.mid(k, units);
            if (!found.contains(ch)) found << ch;
        }
        k += units;
    }
    return found;
}

QString withGeta(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype k = 0; k < text.size();) {
        int units = 1;
        std::uint16_t code = 0;
        if (!codeAt(text, k, code, units))
            out.append(QChar(0x3013));
        else
            out.append(text[k]);
        k += units;
    }
    return out;
}

void forEachLine(const QByteArray& bytes, const std::function<void(const QString&)>& visit) {
    // Split first and decode line by line: CR and LF never occur inside a
    // double-byte character.
    const char* d = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype k = 0; k < n; ++k) {
        if (d[k] != '\r' && d[k] != '\n') continue;
        visit(decode(d + start, k - start));
        if (d[k] == '\r' && k + 1 < n && d[k + 1] == '\n') ++k;
        start = k + 1;
    }
    if (start < n) visit(decode(d + start, n - start));
}

QStringList decodeLines(const QByteArray& bytes) {
    QStringList lines;
    forEachLine(bytes, [&lines](const QString& line) { lines << line; });
    return lines;
}

bool readLines(const QString& path, QStringList& lines, QString* reason, qint64 limit) {
    QByteArray bytes;
    if (!readWholeFile(path, bytes, reason, limit)) return false;
    lines = decodeLines(bytes);
    return true;
}

QByteArray linesBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error) {
    return writeWholeFile(path, linesBytes(lines), error);
}

}  // namespace harunire::cp932
