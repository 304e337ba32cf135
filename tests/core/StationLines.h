#pragma once
// Lines of a station file in its columns, as tests write them: a single key
// (padded to 24), an element of a row (key to 18, row in 2) and an element of
// a row's line (and the line in 3), and the record such lines read to.
#include "station-data/DataFile.h"
#include "station-data/StationRecord.h"

#include <QString>
#include <QStringList>

inline QString single(const QString& key, const QString& value) {
    return key.leftJustified(24) + ':' + value;
}

inline QString element(const QString& key, int j, const QString& value) {
    return key.leftJustified(18) + QString::number(j).rightJustified(2) + "    :" + value;
}

inline QString element(const QString& key, int j, int i, const QString& value) {
    return key.leftJustified(18) + QString::number(j).rightJustified(2) +
           QString::number(i).rightJustified(3) + " :" + value;
}

inline harunire::StationRecord read(const QStringList& lines,
                                    harunire::FileKind kind = harunire::FileKind::Current) {
    harunire::StationRecord rec;
    harunire::readDocumentLines(lines, kind, rec);
    return rec;
}
