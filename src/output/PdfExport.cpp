#include "output/PdfExport.h"

#include "documents/Documents.h"
#include "print/Catalog.h"
#include "print/PrintValues.h"
#include "print/PainterSurface.h"
#include "station-data/AppState.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QPageLayout>
#include <QPdfWriter>

namespace harunire {

namespace {
QPageLayout layoutOf(PageKind kind) {
    return QPageLayout(pageSizeOf(kind), orientationOf(kind), QMarginsF(0, 0, 0, 0),
                       QPageLayout::Point);
}

void setError(QString* error, const QString& path) {
    if (error)
        *error = QStringLiteral("PDFファイル「%1」を書き込めません。").arg(QFileInfo(path).fileName());
}
// Characters a file name cannot hold on one platform or another go, and so
// do spaces.
QString fileNamePart(const QString& text) {
    QString out;
    for (const QChar c : text.trimmed()) {
        if (c.isSpace()) continue;
        out += QStringLiteral("\\/:*?\"<>|").contains(c) ? QChar(u'_') : c;
    }
    return out;
}
}  // namespace

QString proposedPdfName(const QString& callSign, const std::vector<int>& documents) {
    const bool one = documents.size() == 1 && documents.front() >= 0 &&
                     documents.front() < kDocumentCount;
    const QString what = one ? QString::fromUtf8(catalog()[documents.front()].caption)
                             : QStringLiteral("申請書類");
    const QString call = fileNamePart(callSign.toUpper());
    return (call.isEmpty() ? QString() : call + QLatin1Char('_')) + fileNamePart(what) +
           QStringLiteral(".pdf");
}

bool ExportPdf(const QString& path, const std::vector<int>& documents, const AppState& st,
               const PrintValues& pv, QString* error) {
    std::vector<int> docs;
    for (int n : documents)
        if (n >= 0 && n < kDocumentCount) docs.push_back(n);
    if (docs.empty()) {
        if (error) *error = QStringLiteral("印刷書類を選択して下さい");
        return false;
    }

    // Written whole or not at all: a failed export leaves no broken file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, path);
        return false;
    }
    QPdfWriter writer(&file);
    writer.setResolution(int(kPdfDpi));
    writer.setCreator(QStringLiteral("ハルニレ4"));
    writer.setTitle(QString::fromUtf8(catalog()[docs.front()].caption));
    writer.setPageLayout(layoutOf(catalog()[docs.front()].kind));

    QPainter painter;
    if (!painter.begin(&writer)) {
        file.cancelWriting();
        setError(error, path);
        return false;
    }
    bool first = true;
    for (int n : docs) {
        const PageKind kind = catalog()[n].kind;
        if (!first) {
            writer.setPageLayout(layoutOf(kind));
            writer.newPage();
        }
        first = false;
        const QSizeF twips = paperTwipsOf(kind);
        const QRectF page(0, 0, twips.width() * kPdfDpi / 1440.0, twips.height() * kPdfDpi / 1440.0);
        painter.save();
        PainterSurface surface(painter, twips, page, kPdfDpi);
        DrawDocument(n, surface, 1, st, pv);
        painter.restore();
    }
    if (!painter.end() || !file.commit()) {
        setError(error, path);
        return false;
    }
    return true;
}

}  // namespace harunire
