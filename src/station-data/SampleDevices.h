#pragma once
// Sample files of attached devices (".smp"): ready-made particulars (諸元) of a
// device (a packet modem, a sound-card interface…) that the certification
// editor reads into the device record on screen. Lines in CP932:
//
//   columns  1-15  key ("SampleSouChi", "SampleKikaku", "SampleData")
//   column   17    item row 0-7, kept for the following lines when blank
//   column   20-   value
//
// Only lines beginning with "Sample" count; other keys are ignored.

#include "station-data/StationRecord.h"

#include <QString>
#include <QStringList>

namespace harunire {

enum class SampleRead {
    Read,        // the device now holds the file's name, items and values
    Unreadable,  // the file could not be opened: the device is unchanged
    NoSamples,   // not one "Sample" line: the device is unchanged
};

// Empties the device name and the item names and values of all eight rows
// (the notes and the "追加、変更" mark stay), then fills them from `lines`.
// A row number outside 0 to 7 (or before any row number) makes its lines
// change nothing. With no "Sample" line at all the device is left as it
// was, so that a wrong file does not wipe an entry.
SampleRead applySampleLines(const QStringList& lines, AttachedDevice& device);

// Reads a sample file into `device` (see applySampleLines). Unreadable
// says why in `reason` (see cp932::readLines: also a file in another
// encoding).
SampleRead SmpleRead(const QString& path, AttachedDevice& device, QString* reason = nullptr);

}  // namespace harunire
