#pragma once
// Windows-31J (code page 932) text, the encoding of every text file the
// program reads or writes, and the CR LF line files built on it.

#include "station-data/FileInput.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace harunire::cp932 {

// Decodes bytes as Windows does (0x80, 0xA0 and 0xFD to 0xFF included, so
// they come back when encoded); an invalid or truncated sequence becomes
// U+FFFD and decoding goes on with the next byte.
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);

// The character an undecodable sequence becomes; the code page has no
// code for it, so a text holding it cannot be written unchanged.
inline constexpr char16_t kUndecodable = 0xFFFD;

// Encodes text. Characters the code page cannot hold become `replacement`
// (which must itself be representable).
QByteArray encode(const QString& text, QChar replacement = QChar(0x3013));

// The distinct characters (as strings: a surrogate pair stays one entry)
// of `text` that the code page cannot hold, in order of appearance.
QStringList unrepresentable(const QString& text);

// Replaces every character the code page cannot hold with the geta mark 〓.
QString withGeta(const QString& text);

// Why `bytes` are no CP932 text but another encoding: a byte-order mark
// (UTF-8, UTF-16, UTF-32), or UTF-8 without one (every byte outside ASCII
// part of a UTF-8 character, Japanese among them: CP932 text of any length
// never is). The reason names the encoding; empty when the bytes may be
// CP932. NUL bytes are left to the caller.
QString otherEncoding(const QByteArray& bytes);

// What every such refusal ends with: the program's files are CP932, and
// read otherwise they would give empty fields or garbled text.
QString onlyCp932Note();

// Why `bytes` are not read as a text file of the program: another encoding
// (see otherEncoding), or a NUL byte, which no text holds (UTF-16 without
// a mark has one in every other byte); the reason names the line. Empty
// when they are read.
QString textRefusal(const QByteArray& bytes);

// Reads a whole text file as lines (CR LF, LF or CR ends a line; a final
// line break adds no empty line). Returns false, with the reason in
// `reason`, when the file cannot be read (see readWholeFile: only regular
// files up to `limit` bytes) or is no CP932 text (see textRefusal).
bool readLines(const QString& path, QStringList& lines, QString* reason = nullptr,
               qint64 limit = kMaxTextFileBytes);
// Splits bytes into lines the same way and decodes each.
QStringList decodeLines(const QByteArray& bytes);
// The same lines handed to `visit` one at a time, none kept: a large file
// costs its bytes and one line.
void forEachLine(const QByteArray& bytes, const std::function<void(const QString&)>& visit);

// The bytes of a text file of these lines: each encoded, ended with CR LF.
QByteArray linesBytes(const QStringList& lines);

// Writes linesBytes(lines) through a temporary file that
// replaces `path` only when everything was written: a failure leaves the
// previous file untouched. On failure `error` holds the system's reason.
// Only a regular file or a new one is written (see writeWholeFile).
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

}  // namespace harunire::cp932
