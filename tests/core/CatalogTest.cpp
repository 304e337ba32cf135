// The catalog of the 50 documents, their paper, the PDF export and the
// paper of a print job.
#include "OpenSurface.h"
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "output/PdfExport.h"
#include "output/PrintRun.h"
#include "print/PageSetup.h"
#include "print/PainterSurface.h"
#include "print/PrintValues.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace harunire;

// Each row pins one catalog entry's number, caption, paper kind, drawing routine, band and
// envelope category; band is -1 on every case here except the two EME sheets (0 and 6), and only
// the two-envelope return/dispatch cases carry a category.
TEST(Catalog, EntriesNameTheirCaptionPaperAndRoutine) {
    struct Case {
        int n;
        const char* caption;
        PageKind kind;
        DocumentRoutine routine;
        int band;
        CategoryArg category;
    };
    const Case cases[] = {
        {0, "免許（開局）申請書", PageKind::A4Portrait, KaiKyoku, -1, CategoryArg::None},
        {20, "無線局設備共用同意書", PageKind::A4Portrait, KyoYoSho, -1, CategoryArg::None},
        {21, "保証認定書（開局）JARD", PageKind::A4Landscape, KaikyokuNintei, -1,
         CategoryArg::None},
        {23, "ｽﾌﾟﾘｱｽ確認保証願JARD", PageKind::A4Landscape, SpuriousNintei, -1, CategoryArg::None},
        {36, "EME計算書  50メガ", PageKind::A4Landscape, EmeCalc, 0, CategoryArg::None},
        {42, "EME計算書 10.1ギガ", PageKind::A4Landscape, EmeCalc, 6, CategoryArg::None},
        {43, "封筒（総通宛用）A4", PageKind::A4Landscape, FutoSotu_A4, -1, CategoryArg::Dispatch},
        {44, "封筒（返信用）A4", PageKind::A4Landscape, FutoHenshinA4, -1, CategoryArg::Reply},
        {47, "封筒（TSS）長型3号", PageKind::LongEnvelope3, FutoTss, -1, CategoryArg::Dispatch},
        {48, "封筒（返信用)長型3号", PageKind::LongEnvelope3, FutoHenshin, -1, CategoryArg::Reply},
        {49, "電波の強度の説明図", PageKind::A4Landscape, BogoZu, -1, CategoryArg::None},
    };
    for (const Case& c : cases) {
        const CatalogEntry& e = catalog()[c.n];
        EXPECT_EQ(e.number, c.n);
        // Both captions become QString because EXPECT_EQ on two const char* would compare
        // addresses, not text; the QString form also prints readable Japanese when they differ.
        EXPECT_EQ(QString::fromUtf8(e.caption), QString::fromUtf8(c.caption)) << c.n;
        EXPECT_EQ(e.kind, c.kind) << c.n;
        EXPECT_EQ(e.routine, c.routine) << c.n;
        EXPECT_EQ(e.band, c.band) << c.n;
        EXPECT_EQ(e.category, c.category) << c.n;
    }
    // Walks all kDocumentCount entries, so an entry missing or shifted anywhere in the table
    // breaks catalog()[n].number == n even where the spot checks above pass.
    for (int n = 0; n < kDocumentCount; ++n) EXPECT_EQ(catalog()[n].number, n);
}

// Twips are 1/1440 inch: A4's 210 mm gives 210 × 1440 / 25.4 ≈ 11906 and 297 mm ≈ 16838; the
// landscape kind swaps width and height.
TEST(Catalog, PaperInTwipsFollowsTheOrientation) {
    struct Case {
        PageKind kind;
        double w, h;
    };
    // The envelope follows the same conversion: 235 mm → 13323 and 120 mm → 6803, wider than tall.
    const Case cases[] = {{PageKind::A4Portrait, 11906, 16838},
                          {PageKind::A4Landscape, 16838, 11906},
                          {PageKind::LongEnvelope3, 13323, 6803}};  // 235 × 120 mm
    for (const Case& c : cases) {
        const QSizeF t = paperTwipsOf(c.kind);
        // A tolerance of one twip absorbs the rounding of the millimetre conversion.
        EXPECT_NEAR(t.width(), c.w, 1);
        EXPECT_NEAR(t.height(), c.h, 1);
    }
}

// A number one below the range, one past it (50) and one far past it must all return without
// drawing; the recording surface must hold no operation at all.
TEST(Catalog, NumbersOutsideTheCatalogDrawNothing) {
    AppState st;
    RecordingSurface s(paperTwipsOf(PageKind::A4Portrait));
    for (int n : {-1, 50, 1000}) drawDocument(n, s, 1, st);
    EXPECT_TRUE(s.ops().empty());
}

namespace {
// Page sizes (points) of a PDF in page order, read from its MediaBoxes.
std::vector<QSizeF> mediaBoxes(const QString& path) {
    // A file that cannot be opened yields an empty list, so the callers' size assertions fail
    // instead of indexing into nothing.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Latin-1 maps every byte to one character, so compressed streams cannot break the decoding
    // and the ASCII keywords stay searchable.
    const QString text = QString::fromLatin1(f.readAll());
    // Only boxes anchored at 0 0 match; the expression is static so it is compiled once for all
    // calls.
    static const QRegularExpression re(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    std::vector<QSizeF> out;
    // Matches come back in file order, which the tests take as page order.
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return out;
}
}  // namespace

// Three documents, three papers: 45 on the long envelope, 0 on A4 portrait, 21 on A4 landscape,
// each page sized by its own document rather than by the first one.
TEST(PdfExport, EachPageTakesThePaperOfItsDocument) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("docs.pdf"));
    AppState st;
    ASSERT_TRUE(exportPdf(path, {45, 0, 21}, st, PrintValues{}));
    const auto boxes = mediaBoxes(path);
    ASSERT_EQ(boxes.size(), 3u);
    // Points are mm × 72 / 25.4: 235 mm → 666.1, 120 mm → 340.2, 210 mm → 595.3, 297 mm → 841.9.
    const QSizeF expected[] = {{666.1, 340.2}, {595.3, 841.9}, {841.9, 595.3}};  // points
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(boxes[i].width(), expected[i].width(), 0.5) << i;
        EXPECT_NEAR(boxes[i].height(), expected[i].height(), 0.5) << i;
    }
}

// The print run gives each job the paper and orientation of its document,
// whatever the printer's properties were left at, and hands the printer its
// layout back. Printed to a PDF file: no spooler is needed.
TEST(PrintRun, EveryPageKindPrintsOnItsPaperWhateverThePrinterIsSetTo) {
    struct Case {
        int document;
        QSizeF points;  // the page, in its orientation
    };
    const Case cases[] = {{doc::KaiKyoku, {595.3, 841.9}},
                          {doc::KaikyokuNintei, {841.9, 595.3}},
                          {doc::FutoJard, {666.1, 340.2}}};
    // Every document is tried against four printer presets, none of them the long envelope, so the
    // run itself must set each job's paper and orientation.
    const QPageSize::PageSizeId papers[] = {QPageSize::A4, QPageSize::Letter};
    const QPageLayout::Orientation orientations[] = {QPageLayout::Portrait, QPageLayout::Landscape};
    AppState st;
    for (const Case& c : cases)
        for (const auto paper : papers)
            for (const auto orientation : orientations) {
                SCOPED_TRACE(testing::Message() << "document " << c.document << ", paper "
                                                << int(paper) << ", orientation " << orientation);
                // A fresh directory per combination keeps each job's PDF apart, so the single
                // MediaBox read back belongs to this job alone.
                QTemporaryDir dir;
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(dir.filePath(QStringLiteral("job.pdf")));
                // Five-millimetre margins make the chosen layout distinguishable from any layout
                // the run sets for the job.
                const QPageLayout chosen(QPageSize(paper), orientation, QMarginsF(5, 5, 5, 5),
                                         QPageLayout::Millimeter);
                printer.setPageLayout(chosen);
                EXPECT_EQ(PrintRun(printer).print(c.document, st, PrintValues{}),
                          PrintRun::Result::Printed);
                const auto boxes = mediaBoxes(dir.filePath(QStringLiteral("job.pdf")));
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_NEAR(boxes[0].width(), c.points.width(), 0.5);
                EXPECT_NEAR(boxes[0].height(), c.points.height(), 0.5);
                // isEquivalentTo compares page size, orientation and margins, so the printer must
                // leave the run with exactly the layout it was given.
                EXPECT_TRUE(printer.pageLayout().isEquivalentTo(chosen));
            }
}

// One page per document: the hard-coded 50 also ties kDocumentCount to fifty.
TEST(PdfExport, EveryDocumentMakesOnePage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("all.pdf"));
    AppState st;
    std::vector<int> all;
    for (int n = 0; n < kDocumentCount; ++n) all.push_back(n);
    ASSERT_TRUE(exportPdf(path, all, st, PrintValues{}));
    EXPECT_EQ(mediaBoxes(path).size(), 50u);
}

// The error text names only the file's base name, then the system's reason after a newline; the
// separate reason argument receives that reason alone.
TEST(PdfExport, UnwritableFileIsReported) {
    AppState st;
    QString error;
    QString reason;
    EXPECT_FALSE(exportPdf(QStringLiteral("/nonexistent-folder/x.pdf"), {0}, st, PrintValues{},
                           &error, &reason));
    EXPECT_EQ(error,
              QStringLiteral("PDFファイル「x.pdf」を書き込めません。\nNo such file or directory"));
    EXPECT_EQ(reason, QStringLiteral("No such file or directory"));
}

TEST(PdfExport, TextStaysSelectable) {
    // The check fails rather than skips when pdftotext is absent, so a machine without it cannot
    // pass silently.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty())
        << "pdftotext (poppler-utils, scripts/install-deps.sh) is missing";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.pdf"));
    {
        // The painter is declared after the writer and so destroyed first, ending the page before
        // the writer finishes the file; the block must close before pdftotext reads it.
        QPdfWriter writer(path);
        writer.setResolution(int(kPdfDpi));
        writer.setPageLayout(
            QPageLayout(pageSizeOf(PageKind::A4Portrait), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        const QSizeF paper = paperTwipsOf(PageKind::A4Portrait);
        // The device rectangle converts twips to device units at kPdfDpi: twips × dpi / 1440.
        test::OpenPainterSurface s(
            painter, paper,
            QRectF(0, 0, paper.width() * kPdfDpi / 1440, paper.height() * kPdfDpi / 1440), kPdfDpi);
        // The text starts 1440 twips, one inch, in from the left and top, at 12 pt.
        s.state_.currentX = 1440;
        s.state_.currentY = 1440;
        s.state_.fontSize = 12;
        s.print(QStringLiteral("無線局免許申請書"));
    }
    QProcess p;
    p.start(pdftotext, {path, QStringLiteral("-")});
    // Waits at most 30 seconds for pdftotext to finish.
    ASSERT_TRUE(p.waitForFinished(30000));
    // pdftotext finds the string only if the glyphs were written as text, not as outlines.
    EXPECT_TRUE(
        QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("無線局免許申請書")));
}

// One offset step on paper, as the options dialog shows it: the page set-up
// maps the page, paper plus the origin's offset, onto the paper, so the
// origin that lies `base` units in from the edge lies base · P / (P + base)
// twips in on paper P twips long; a step adds 10 units to the base.
TEST(Catalog, OffsetStepsAreShownInMillimetresOnPaper) {
    // onPaper turns the paper length into twips p, maps a base through b · p / (p + b) and returns
    // the growth for 10 more units in mm; for base 3000 on 235 mm, p ≈ 13322.8 and the step is
    // about 6.66 twips, 0.1174 mm.
    const auto onPaper = [](double base, double paperMm) {
        const double p = paperMm * 1440 / 25.4;
        const auto at = [p](double b) { return b * p / (p + b); };
        return (at(base + 10) - at(base)) * 25.4 / 1440;
    };
    // The long envelopes, 235 × 120 mm across: every one 3000 units in
    // along the 235 mm; 800 (総通宛), 1000 (JARD, TSS) or 1300 (返信用)
    // along the 120 mm.
    const StepLength left = offsetStepMillimetres(Offset::FutoLeft);
    // All long envelopes share the base 3000 along their length, so least and most coincide.
    EXPECT_NEAR(left.least, onPaper(3000, 235), 1e-9);
    EXPECT_NEAR(left.most, onPaper(3000, 235), 1e-9);
    EXPECT_NEAR(left.least, 0.1174, 1e-4);
    const StepLength top = offsetStepMillimetres(Offset::FutoTop);
    // The mapping flattens as the base grows, so the largest base (1300) gives the least step and
    // the smallest (800) the most.
    EXPECT_NEAR(top.least, onPaper(1300, 120), 1e-9);
    EXPECT_NEAR(top.most, onPaper(800, 120), 1e-9);
    // The documents' steps: a little less than 10 twips (0.176 mm) each.
    for (Offset o : {Offset::YohakuLeft, Offset::YohakuTop}) {
        // Each document step lies between 0.08 mm and 10 twips, 10 × 25.4 / 1440 ≈ 0.176 mm.
        const StepLength s = offsetStepMillimetres(o);
        EXPECT_GT(s.least, 0.08);
        EXPECT_LE(s.least, s.most);
        EXPECT_LT(s.most, 10 * 25.4 / 1440);
    }
    // 事項書 moves with YohakuLeft across A4 (210 mm), 1350 units in.
    EXPECT_LE(offsetStepMillimetres(Offset::YohakuLeft).least, onPaper(1350, 210));
    // The YohakuLeft range must bracket the step of a 1350-unit base on 210 mm.
    EXPECT_GE(offsetStepMillimetres(Offset::YohakuLeft).most, onPaper(1350, 210));
}
