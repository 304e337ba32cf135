// Drawing cost of the page surfaces: a document drawn into the preview's page
// image and the 50-page PDF, each next to the same texts (face, size,
// wording) and lines drawn by bare QPainter calls. Prints the figures and
// the ratios.
//   bench_render [STATION.md4] [--doc N] [--runs R]
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "output/PdfExport.h"
#include "print/PainterSurface.h"
#include "print/PrintValues.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

using namespace harunire;

namespace {
// The calls a document makes, as recorded: the bare runs replay them.
struct Counts {
    int texts = 0, lines = 0;
    std::vector<DrawOp> ops;
};

Counts countOps(int doc, const AppState& st) {
    RecordingSurface rec(paperTwipsOf(catalog()[doc].kind));
    drawDocument(doc, rec, 3, st);
    Counts c;
    for (const DrawOp& op : rec.ops()) (op.kind == DrawOp::Text ? c.texts : c.lines)++;
    c.ops = rec.ops();
    return c;
}

// The same texts (face, size, wording) and lines straight on a painter,
// spread over the device: what the documents cost without the page surface.
void bareCalls(QPainter& p, const Counts& c, QSize area) {
    QFont f(QStringLiteral("ＭＳ 明朝"));
    double size = 0;
    int i = 0;
    const int n = std::max<int>(1, int(c.ops.size()));
    for (const DrawOp& op : c.ops) {
        const double y = area.height() * (0.05 + 0.9 * i++ / n);
        if (op.kind == DrawOp::Text) {
            if (op.size != size) {
                size = op.size;
                f.setPointSizeF(size > 0 ? size : 1);
                p.setFont(f);
            }
            p.drawText(QPointF(area.width() * 0.1, y), op.text);
        } else {
            p.drawLine(QPointF(area.width() * 0.1, y), QPointF(area.width() * 0.9, y));
        }
    }
}

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();
    AppState st;
    st.DataClear();
    int doc = 8, runs = 20;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--doc") && i + 1 < args.size())
            doc = args[++i].toInt();
        else if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (!st.DataRead(args[i]))
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args[i]));
    }
    if (doc < 0 || doc >= kDocumentCount) doc = 8;

    const QSizeF paper = paperTwipsOf(catalog()[doc].kind);
    const Counts one = countOps(doc, st);

    // Preview image, as the preview draws it.
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < runs; ++r) {
        QImage img = makePageImage(paper, 96);
        QPainter p(&img);
        PainterSurface s = PainterSurface::wholeDevice(p, paper);
        drawDocument(doc, s, 3, st);
    }
    const double previewMs = ms(t) / runs;
    t.restart();
    for (int r = 0; r < runs; ++r) {
        QImage img = makePageImage(paper, 96);
        QPainter p(&img);
        bareCalls(p, one, img.size());
    }
    const double bareImageMs = ms(t) / runs;

    // The 50-page PDF.
    QTemporaryDir dir;
    std::vector<int> all;
    Counts total;
    for (int n = 0; n < kDocumentCount; ++n) {
        all.push_back(n);
        const Counts c = countOps(n, st);
        total.texts += c.texts;
        total.lines += c.lines;
    }
    t.restart();
    exportPdf(dir.filePath(QStringLiteral("all.pdf")), all, st, PrintValues{});
    const double pdfMs = ms(t);
    t.restart();
    {
        QPdfWriter w(dir.filePath(QStringLiteral("bare.pdf")));
        w.setResolution(int(kPdfDpi));
        QPainter p(&w);
        for (int n = 0; n < kDocumentCount; ++n) {
            if (n > 0) w.newPage();
            const Counts c = countOps(n, st);
            bareCalls(p, c, QSize(w.width(), w.height()));
        }
    }
    // countOps is inside the bare loop too; take its share out again.
    QElapsedTimer tc;
    tc.start();
    for (int n = 0; n < kDocumentCount; ++n) countOps(n, st);
    const double barePdfMs = ms(t) - ms(tc);

    std::printf("document %d: %d texts, %d lines/boxes\n", doc, one.texts, one.lines);
    std::printf("preview image (96 dpi): %8.2f ms   bare QPainter: %8.2f ms   ratio %.2f\n",
                previewMs, bareImageMs, bareImageMs > 0 ? previewMs / bareImageMs : 0.0);
    std::printf(
        "50-page PDF (%d texts, %d lines): %8.2f ms   bare QPainter: %8.2f ms   ratio %.2f\n",
        total.texts, total.lines, pdfMs, barePdfMs, barePdfMs > 0 ? pdfMs / barePdfMs : 0.0);
    return 0;
}
