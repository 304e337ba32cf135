/*
 * Writes chosen catalog documents into one PDF and proposes file names for it. The export keeps
 * only valid catalog numbers and checks the path before drawing anything. It then draws every page
 * into an in-memory buffer through a QPdfWriter, and writes that buffer to the path only after the
 * painter ended without fault. Every failure goes through failWith, so callers get a message and a
 * bare reason the same way.
 */
#include "output/PdfExport.h"

#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "output/FilesRead.h"
#include "print/PainterSurface.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"
#include "station-data/FileOutput.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>

namespace harunire {

namespace {
// Zero margins, so the painter's page is the whole sheet, in the size and orientation of the kind.
QPageLayout layoutOf(PageKind kind) {
    return QPageLayout(pageSizeOf(kind), orientationOf(kind), QMarginsF(0, 0, 0, 0),
                       QPageLayout::Point);
}

// Always returns false, so a caller can return its result directly; either out-pointer may be
// null.
bool failWith(QString* error, QString* reason, const QString& path, const QString& why) {
    if (error)
        *error = QStringLiteral("PDFファイル「%1」を書き込めません。\n%2")
                     .arg(QFileInfo(path).fileName(), why);
    if (reason) *reason = why;
    return false;
}
}  // namespace

QString fileNamePart(const QString& text) {
    QString out;
    for (const QChar c : text.trimmed()) {
        if (c.isSpace()) continue;
        out += QStringLiteral("\\/:*?\"<>|").contains(c) ? QChar(u'_') : c;
    }
    return out;
}

QString proposedPdfName(const QString& callSign, const std::vector<int>& documents) {
    // Only a single valid catalog number names its caption; an empty list, several numbers or one
    // out of range fall back to the collective name.
    const bool one =
        documents.size() == 1 && documents.front() >= 0 && documents.front() < kDocumentCount;
    const QString what =
        one ? QString::fromUtf8(catalog()[documents.front()].caption) : QStringLiteral("申請書類");
    const QString call = fileNamePart(callSign.toUpper());
    return (call.isEmpty() ? QString() : call + QLatin1Char('_')) + fileNamePart(what) +
           QStringLiteral(".pdf");
}

bool exportPdf(const QString& path, const std::vector<int>& documents, const AppState& st,
               const PrintValues& pv, QString* error, QString* reason) {
    // Out-of-range numbers are dropped silently; the export fails only when none remain.
    std::vector<int> docs;
    for (int n : documents)
        if (n >= 0 && n < kDocumentCount) docs.push_back(n);
    if (docs.empty()) {
        if (error) *error = QStringLiteral("印刷書類を選択して下さい");
        return false;
    }

    // Drawn in memory, then written whole or not at all: a failed export
    // leaves no broken file and never replaces anything but a regular file.
    // Never over the station file it is drawn from, nor any other file the
    // program reads.
    QString why = replacesAnyInput(path, filesTheProgramReads(st));
    if (!why.isEmpty() || !canWriteWholeFile(path, &why)) return failWith(error, reason, path, why);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setResolution(int(kPdfDpi));
    writer.setCreator(QStringLiteral("ハルニレ4"));
    writer.setTitle(QString::fromUtf8(catalog()[docs.front()].caption));
    // The first page's layout is set before begin(), which opens that page; later pages switch
    // layout just before newPage().
    writer.setPageLayout(layoutOf(catalog()[docs.front()].kind));

    QPainter painter;
    if (!painter.begin(&writer))
        return failWith(error, reason, path, QStringLiteral("The PDF writer could not start"));
    bool first = true;
    for (int n : docs) {
        const PageKind kind = catalog()[n].kind;
        if (!first) {
            writer.setPageLayout(layoutOf(kind));
            writer.newPage();
        }
        first = false;
        const QSizeF twips = paperTwipsOf(kind);
        // Twips are 1/1440 inch, so at 1200 dpi a width of 11906 twips becomes 11906 × 1200 / 1440
        // ≈ 9921.7 device units.
        const QRectF page(0, 0, twips.width() * kPdfDpi / 1440.0,
                          twips.height() * kPdfDpi / 1440.0);
        painter.save();
        PainterSurface surface(painter, twips, page, kPdfDpi);
        drawDocument(n, surface, 1, st, pv);
        painter.restore();
    }
    if (!painter.end())
        return failWith(error, reason, path, QStringLiteral("The PDF writer failed"));
    if (!writeWholeFile(path, file.data(), &why)) return failWith(error, reason, path, why);
    return true;
}

}  // namespace harunire
