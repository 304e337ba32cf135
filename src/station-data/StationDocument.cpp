#include "station-data/StationDocument.h"

#include "station-data/FileOutput.h"

#include <utility>

namespace harunire {

ReadReport StationDocument::read(const QString& path) {
    // Read into a record of its own first: a refused file replaces nothing.
    StationRecord fresh;
    fresh.clear();
    ReadReport report = DataRead(path, fresh);
    if (!report) return report;
    state_.clearForRead();
    state_.record = std::move(fresh);
    state_.SouTsuRead();
    return report;
}

ReadReport StationDocument::open(const QString& path) {
    ReadReport report = read(path);
    if (!report) return report;
    state_.MenkyoData = path;
    state_.DataChanged = 0;
    importedFrom_.clear();
    return report;
}

ReadReport StationDocument::import(const QString& path) {
    ReadReport report = read(path);
    if (!report) return report;
    state_.MenkyoData = path.left(path.size() - 4) + QStringLiteral(".md4");
    state_.DataChanged = 1;
    importedFrom_ = path;
    return report;
}

void StationDocument::close() {
    state_.DataNew();
    state_.MenkyoData.clear();
    state_.DataChanged = 0;
    importedFrom_.clear();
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
    return state_.DataSave(path, error);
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
