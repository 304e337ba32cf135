#pragma once
// What the harnesses share: a scratch file for the readers that take a
// path and the shipped data folder.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace harunire::fuzz {

// The shipped data folder (HARUNIRE_DATA, else the source tree's data/).
QString dataDir();

// Writes the bytes to this process's scratch file and returns its path.
QString scratchFile(const std::uint8_t* data, std::size_t size, const char* name = "input");

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

}  // namespace harunire::fuzz
