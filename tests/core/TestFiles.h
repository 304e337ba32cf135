#pragma once
// Files in tests: whole contents, every name in a folder (hidden ones too:
// the temporary files of a save begin with a dot).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include "station-data/FileNames.h"

#include <filesystem>
#include <system_error>

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QStringList namesIn(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Removes a folder by its name's own bytes when it goes out of scope:
// QTemporaryDir removes by decoded names, which miss a folder or file named
// in bytes that are not UTF-8.
struct RemovedAtTheEnd {
    explicit RemovedAtTheEnd(const QString& path) : bytes(harunire::fileNameBytes(path)) {}
    ~RemovedAtTheEnd() {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(bytes.toStdString()), ignored);
    }
    QByteArray bytes;
};
