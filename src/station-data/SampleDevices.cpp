/*
 * Fills an attached device from the lines of a sample file, read by column position.
 * applySampleLines first makes sure at least one "Sample" line exists. It then empties the name
 * and the kDeviceLines rows of items and values, and refills them line by line. SmpleRead only
 * reads the file as CP932 lines and passes them on.
 */
#include "station-data/SampleDevices.h"

#include "station-data/Cp932.h"

namespace harunire {

namespace {

const QString kSampleMark = QStringLiteral("Sample");
constexpr int kKeyLength = 15;    // columns 1-15
// Both positions are indices into the line from 0, so the key takes indices 0 to 14.
constexpr int kRowColumn = 16;    // column 17, counted from 0
constexpr int kValueColumn = 19;  // column 20, counted from 0

// Blanks only: a full-width space is part of a value.
QString withoutTrailingBlanks(QString s) {
    while (!s.isEmpty() && s.back() == u' ') s.chop(1);
    return s;
}

QString withoutBlanks(const QString& s) {
    qsizetype from = 0;
    while (from < s.size() && s[from] == u' ') ++from;
    return withoutTrailingBlanks(s.mid(from));
}

}  // namespace

SampleRead applySampleLines(const QStringList& lines, AttachedDevice& device) {
    // Checked before anything is cleared, so a file without "Sample" lines leaves the device as it
    // was.
    bool any = false;
    for (const QString& line : lines)
        if (line.startsWith(kSampleMark)) any = true;
    if (!any) return SampleRead::NoSamples;

    device.TssFuzokuName.clear();
    for (int i = 0; i < kDeviceLines; ++i) {
        device.TssFuzokuKikaku[i].clear();
        device.TssFuzokuData[i].clear();
    }
    // The row carries over to later lines until a line names another row.
    int row = -1;  // no row number read yet
    for (const QString& line : lines) {
        if (!line.startsWith(kSampleMark)) continue;
        const QString key = withoutBlanks(line.left(kKeyLength));
        // A short line, or a blank in the row column, keeps the row read before.
        if (line.size() > kRowColumn && line[kRowColumn] != u' ') {
            const QChar c = line[kRowColumn];
            // Anything but a digit 0-7 is a row the record does not have.
            row = c >= u'0' && c <= u'9' ? c.unicode() - u'0' : kDeviceLines;
        }
        // A line that ends before the value column gives an empty value.
        const QString value = withoutTrailingBlanks(line.mid(kValueColumn));
        const bool rowValid = row >= 0 && row < kDeviceLines;
        // SampleSouChi sets the name whatever the row, including before any row number has been
        // read.
        if (key == QStringLiteral("SampleSouChi"))
            device.TssFuzokuName = value;
        else if (key == QStringLiteral("SampleKikaku") && rowValid)
            device.TssFuzokuKikaku[row] = value;
        else if (key == QStringLiteral("SampleData") && rowValid)
            device.TssFuzokuData[row] = value;
    }
    return SampleRead::Read;
}

SampleRead SmpleRead(const QString& path, AttachedDevice& device, QString* reason) {
    QStringList lines;
    if (!cp932::readLines(path, lines, reason)) return SampleRead::Unreadable;
    return applySampleLines(lines, device);
}

}  // namespace harunire
