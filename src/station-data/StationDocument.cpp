#include "station-data/StationDocument.h"

#include "station-data/FileInput.h"
#include "station-data/FileNames.h"
#include "station-data/FileOutput.h"

#include <sys/stat.h>
#include <QCryptographicHash>
#include <utility>

namespace harunire {

namespace {
std::optional<StationDocument::FileStamp> stampOf(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(fileNameBytes(path).constData(), &st) != 0) return std::nullopt;
    return StationDocument::FileStamp{
        st.st_dev, st.st_ino, st.st_size,
        std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

QByteArray digestOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}
}  // namespace

void StationDocument::know(const QString& path) {
    knownPath_ = path;
    known_ = stampOf(path);
    QByteArray bytes;
    knownDigest_ = known_ && readWholeFile(path, bytes) ? digestOf(bytes) : QByteArray();
}

StationDocument::OnDisk StationDocument::onDisk(const QString& path) const {
    const std::optional<FileStamp> now = stampOf(path);
    if (!now) return OnDisk::NoFile;
    if (!known_ || path != knownPath_) return OnDisk::Other;
    if (!(*now == *known_)) return OnDisk::Changed;
    // The clock the file system stamps with is coarse: a change of the same
    // size within its tick shows only in the content.
    QByteArray bytes;
    if (readWholeFile(path, bytes) && digestOf(bytes) != knownDigest_) return OnDisk::Changed;
    return OnDisk::AsKnown;
}

ReadReport StationDocument::read(const QString& path, QByteArray* digest) {
    // Read into a record of its own first: a refused file replaces nothing.
    ReadReport report;
    QByteArray bytes;
    if (!readWholeFile(path, bytes, &report.refusal)) return report;
    StationRecord fresh;
    fresh.clear();
    report = readDocumentBytes(bytes, fileKindOf(path), fresh);
    if (!report) return report;
    if (digest) *digest = digestOf(bytes);
    state_.clearForRead();
    state_.record = std::move(fresh);
    state_.SouTsuRead();
    return report;
}

ReadReport StationDocument::open(const QString& path) {
    // Taken before reading: a change made while the file is read counts as
    // a change (the safe side).
    const std::optional<FileStamp> before = stampOf(path);
    QByteArray digest;
    ReadReport report = read(path, &digest);
    if (!report) return report;
    state_.MenkyoData = path;
    state_.DataChanged = 0;
    importedFrom_.clear();
    knownPath_ = path;
    known_ = before;
    knownDigest_ = digest;
    return report;
}

ReadReport StationDocument::import(const QString& path) {
    ReadReport report = read(path, nullptr);
    if (!report) return report;
    state_.MenkyoData = path.left(path.size() - 4) + QStringLiteral(".md4");
    state_.DataChanged = 1;
    importedFrom_ = path;
    know(QString());  // the new name's file, if there is one, is not this document's
    return report;
}

void StationDocument::close() {
    state_.DataNew();
    state_.MenkyoData.clear();
    state_.DataChanged = 0;
    importedFrom_.clear();
    know(QString());
}

void StationDocument::edit(StationRecord edited) {
    const bool otherBureau = edited.ShinseiArea != state_.record.ShinseiArea;
    state_.record = std::move(edited);
    if (otherBureau) state_.SouTsuRead();
    state_.DataChanged = 1;
}

bool StationDocument::save(const QString& path, QString* error) {
    // The imported file stays as it was, also through a link to it.
    const QString why = replacesInput(path, importedFrom_);
    if (!why.isEmpty()) {
        if (error) *error = why;
        return false;
    }
    if (!state_.DataSave(path, error)) return false;
    know(path);
    return true;
}

QString StationDocument::undecodableText(const ReadReport& report) {
    if (report.undecodableLines.empty()) return {};
    return QStringLiteral(
               "ファイルの次の行にシフトJISとして読めない文字があります。\n\n%1\n\n"
               "これらの文字は「�」と表示され、保存すると「〓」に置き換わります。")
        .arg(lineNumbersText(report.undecodableLines));
}

QString StationDocument::unconvertedText(const ReadReport& report) {
    if (report.unconvertedLines.empty()) return {};
    return QStringLiteral(
               "ファイルの次の行の値は数として読めないため読み飛ばしました。\n\n%1\n\n"
               "保存するとこれらの行の値は失われます。")
        .arg(lineNumbersText(report.unconvertedLines));
}

}  // namespace harunire
