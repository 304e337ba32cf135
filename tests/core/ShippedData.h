#pragma once
// Folder of the shipped data files: HARUNIRE_DATA, or the copies beside the
// test executable when the variable is not passed on.
#include <QCoreApplication>
#include <QString>

inline QString shippedDataDir() {
    const QString dir = qEnvironmentVariable("HARUNIRE_DATA");
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}
