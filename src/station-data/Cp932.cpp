#include "station-data/Cp932.h"

#include "station-data/FileInput.h"
#include "station-data/FileOutput.h"

#include <array>
#include <cstdint>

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

// Flat look-up tables, built by the compiler: 0 means "no mapping".
struct Tables {
    std::array<std::uint16_t, 65536> toChar{};  // double-byte code -> UTF-16 unit
    std::array<std::uint16_t, 65536> toCode{};  // UTF-16 unit -> code (1 or 2 bytes)
    constexpr Tables() {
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

constexpr Tables kTables;

const Tables& tables() { return kTables; }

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

namespace {
// True when every byte outside ASCII belongs to a well-formed UTF-8
// character and at least one of them is three bytes long (Japanese is).
// Text written by the program always holds Japanese of two-byte CP932
// characters, whose lead bytes 0x81 to 0x9F cannot begin a UTF-8 character.
bool isUtf8Throughout(const QByteArray& bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    bool wide = false;
    for (qsizetype k = 0; k < n;) {
        const unsigned char b = s[k];
        if (b < 0x80) {
            ++k;
            continue;
        }
        int length = 0;
        if (b >= 0xC2 && b <= 0xDF)
            length = 2;
        else if (b >= 0xE0 && b <= 0xEF)
            length = 3;
        else if (b >= 0xF0 && b <= 0xF4)
            length = 4;
        else
            return false;
        if (k + length > n) return false;
        for (int m = 1; m < length; ++m)
            if ((s[k + m] & 0xC0) != 0x80) return false;
        // Overlong forms and surrogates are no UTF-8.
        if ((b == 0xE0 && s[k + 1] < 0xA0) || (b == 0xED && s[k + 1] >= 0xA0) ||
            (b == 0xF0 && s[k + 1] < 0x90) || (b == 0xF4 && s[k + 1] >= 0x90))
            return false;
        wide = wide || length >= 3;
        k += length;
    }
    return wide;
}
}  // namespace

QString onlyCp932Note() {
    return QStringLiteral(
        "ハルニレのファイルはシフトJIS（CP932）です。このまま読むと項目が空になったり文字化け"
        "したりするため読みません");
}

QString otherEncoding(const QByteArray& bytes) {
    static const struct {
        QByteArray mark;
        const char* name;
    } kMarks[] = {
        // UTF-32 first: its little-endian mark begins like UTF-16's.
        {QByteArray("\xFF\xFE\x00\x00", 4), "UTF-32"},
        {QByteArray("\x00\x00\xFE\xFF", 4), "UTF-32"},
        {QByteArray("\xEF\xBB\xBF"), "UTF-8"},
        {QByteArray("\xFF\xFE"), "UTF-16"},
        {QByteArray("\xFE\xFF"), "UTF-16"},
    };
    const QString why = onlyCp932Note();
    for (const auto& m : kMarks)
        if (bytes.startsWith(m.mark))
            return QStringLiteral("%1 で書かれたファイルです（バイト順マーク）。%2")
                .arg(QLatin1String(m.name), why);
    if (isUtf8Throughout(bytes))
        return QStringLiteral("UTF-8 で書かれたファイルです（バイト順マークなし）。%1").arg(why);
    return {};
}

QString textRefusal(const QByteArray& bytes) {
    if (QString other = otherEncoding(bytes); !other.isEmpty()) return other;
    const qsizetype nul = bytes.indexOf('\0');
    if (nul < 0) return {};
    // Its line: CR LF, LF and CR each end one.
    int line = 1;
    for (qsizetype k = 0; k < nul; ++k) {
        if (bytes[k] == '\n' || (bytes[k] == '\r' && (k + 1 >= nul || bytes[k + 1] != '\n')))
            ++line;
    }
    return QStringLiteral(
               "%1 行目に NUL 文字があります（UTF-16 など、シフトJIS（CP932）でない"
               "文字コードのファイルか、壊れたファイルです）。%2")
        .arg(line)
        .arg(onlyCp932Note());
}

bool readLines(const QString& path, QStringList& lines, QString* reason, qint64 limit) {
    QByteArray bytes;
    if (!readWholeFile(path, bytes, reason, limit)) return false;
    if (const QString why = textRefusal(bytes); !why.isEmpty()) {
        if (reason) *reason = why;
        return false;
    }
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
