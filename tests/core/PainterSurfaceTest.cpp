// Painting surfaces: mapping, colours, pens and text placement on a page
// image, and physical font sizes whatever the device resolution.
#include "OpenSurface.h"

#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>

using namespace harunire;
using test::OpenPainterSurface;
using test::OpenRecordingSurface;

namespace {
constexpr double kW = 11906, kH = 16838;  // A4 portrait, twips

// A page image at 96 dpi with a surface mapped to 0..1000 on both axes.
struct ImagePage {
    QImage img = makePageImage(QSizeF(kW, kH), 96);
    QPainter painter{&img};
    OpenPainterSurface s{painter, QSizeF(kW, kH), QRectF(0, 0, img.width(), img.height()),
                         double(img.logicalDpiX())};
    ImagePage() { s.scale(0, 0, 1000, 1000); }
    QImage done() {
        painter.end();
        return img;
    }
    QPoint px(double x, double y) const { return s.toDevice(x, y).toPoint(); }
};

bool isWhite(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }
}  // namespace

TEST(PainterSurface, ImageHasTheResolutionOfItsPaper) {
    const QImage img = makePageImage(QSizeF(kW, kH), 96);
    EXPECT_EQ(img.width(), 794);
    EXPECT_EQ(img.height(), 1123);
    EXPECT_NEAR(img.logicalDpiX(), 96, 0.5);
    EXPECT_EQ(img.pixel(10, 10), qRgb(255, 255, 255));
}

TEST(PainterSurface, FilledBoxLandsWhereTheMappingPutsItInItsColour) {
    ImagePage p;
    p.s.line(100, 200, 300, 400, kRed, LineShape::Filled);
    p.s.line(600, 600, 700, 700, 0xFF0000, LineShape::Filled);  // blue: red is the low byte
    const QImage img = p.done();
    EXPECT_EQ(img.pixel(p.px(200, 300)), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(p.px(650, 650)), qRgb(0, 0, 255));
    EXPECT_TRUE(isWhite(img.pixel(p.px(350, 300))));
    EXPECT_TRUE(isWhite(img.pixel(p.px(200, 450))));
}

TEST(PainterSurface, DottedOnlyWithTheThinnestPen) {
    // Count inked pixels along a horizontal rule drawn dotted with each width.
    struct Case {
        int width;
        bool dotted;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{3, false}}) {
        ImagePage p;
        p.s.state_.drawWidth = c.width;
        p.s.state_.drawStyle = 2;
        p.s.line(100, 500, 900, 500, kBlack);
        const QImage img = p.done();
        const int y = p.px(0, 500).y();
        int inked = 0, from = p.px(150, 0).x(), to = p.px(850, 0).x();
        for (int x = from; x < to; ++x) {
            bool any = false;
            for (int dy = -2; dy <= 2; ++dy) any = any || !isWhite(img.pixel(x, y + dy));
            inked += any;
        }
        if (c.dotted) {
            EXPECT_LT(inked, (to - from) * 3 / 4) << c.width;
            EXPECT_GT(inked, (to - from) / 4) << c.width;
        } else {
            EXPECT_EQ(inked, to - from) << c.width;
        }
    }
}

TEST(PainterSurface, TextHangsFromItsTopLeftCorner) {
    ImagePage p;
    p.s.state_.fontSize = 24;
    p.s.state_.foreColor = kBlack;
    p.s.state_.currentX = 200;
    p.s.state_.currentY = 300;
    const double w = p.s.textWidth(QStringLiteral("■")), h = p.s.textHeight(QStringLiteral("■"));
    p.s.print(QStringLiteral("■"), true);
    EXPECT_DOUBLE_EQ(p.s.state_.currentX, 200 + w);
    const QImage img = p.done();
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!isWhite(img.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isNull());
    const QPoint tl = p.px(200, 300), br = p.px(200 + w, 300 + h);
    EXPECT_GE(ink.left(), tl.x());
    EXPECT_GE(ink.top(), tl.y());
    EXPECT_LE(ink.right(), br.x());
    EXPECT_LE(ink.bottom(), br.y());
    // The square fills most of its cell, so it is not drawn above or far below.
    EXPECT_LT(ink.top() - tl.y(), (br.y() - tl.y()) / 3);
}

TEST(PainterSurface, FontSizesArePhysicalAtEveryResolution) {
    // The same mapping on a 96 dpi image and a 1200 dpi recording: text
    // measures the same number of logical units on both.
    ImagePage screen;
    OpenRecordingSurface printer(QSizeF(kW, kH));
    printer.scale(0, 0, 1000, 1000);
    for (double size : {11.0, 12.0, 14.0}) {
        screen.s.state_.fontSize = printer.state_.fontSize = size;
        const QString text = QStringLiteral("無線局M");
        EXPECT_NEAR(screen.s.textWidth(text), printer.textWidth(text),
                    printer.textWidth(text) * 0.03)
            << size;
        EXPECT_NEAR(screen.s.textHeight(text), printer.textHeight(text),
                    printer.textHeight(text) * 0.05)
            << size;
    }
}

TEST(PainterSurface, CirclesStayRoundOnAStretchedMapping) {
    ImagePage p;
    p.s.scale(0, 0, 1000, 2000);  // y units half as large as x units
    p.s.circle(500, 1000, 100, kBlack);
    const QImage img = p.done();
    const QPoint c = p.px(500, 1000);
    const int r = int(100 * p.s.scaleX());
    EXPECT_FALSE(isWhite(img.pixel(c.x() + r, c.y())) && isWhite(img.pixel(c.x() + r - 1, c.y())));
    EXPECT_FALSE(isWhite(img.pixel(c.x(), c.y() + r)) && isWhite(img.pixel(c.x(), c.y() + r - 1)));
    EXPECT_TRUE(isWhite(img.pixel(c)));
}

// A value too wide for its field is painted condensed: its ink ends at the
// field's end, with every character drawn.
TEST(PainterSurface, CondensedTextsInkEndsAtTheFieldEnd) {
    const QString value = QStringLiteral("北海道上川郡東神楽町ひじり野北一条西三丁目");
    ImagePage p;
    p.s.state_.fontSize = 12;
    const double natural = p.s.textWidth(value);
    const double end = 100 + natural * 0.8;
    p.s.state_.currentX = 100;
    p.s.state_.currentY = 100;
    p.s.printWithin(value, end);
    const QImage img = p.done();
    const auto inkRight = [&img](int top, int bottom) {
        int right = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!isWhite(img.pixel(x, y))) right = std::max(right, x);
        return right;
    };
    const QPoint a = p.px(100, 100), b = p.px(end, 130);
    const int right = inkRight(a.y(), b.y());
    EXPECT_GT(right, p.px(100 + natural * 0.7, 0).x());  // condensed, not cut short
    EXPECT_LE(right, b.x() + 1);
}

// The dashed style dashes at every pen width, in dashes and gaps of the
// same length on paper at every resolution (Qt counts its own in pen widths).
TEST(PainterSurface, DashesKeepTheirLengthOnPaperAtEveryPenAndResolution) {
    for (const double dpi : {96.0, 300.0}) {
        for (const int width : {1, 4}) {
            QImage img = makePageImage(QSizeF(kW, kH), dpi);
            QPainter painter(&img);
            OpenPainterSurface s(painter, QSizeF(kW, kH), QRectF(0, 0, img.width(), img.height()),
                                 dpi);
            s.state_.drawWidth = width;
            s.state_.drawStyle = 1;
            s.line(1000, 5000, 10000, 5000, kBlack);  // twips: 15.9 cm
            painter.end();
            const int y = int(std::lround(5000 * dpi / 1440));
            const int from = int(1500 * dpi / 1440), to = int(9500 * dpi / 1440);
            // The lengths of the inked and blank runs along the line, in mm.
            std::vector<double> dashes, gaps;
            int run = 0;
            bool inked = !isWhite(img.pixel(from, y)) || !isWhite(img.pixel(from, y - 1)) ||
                         !isWhite(img.pixel(from, y + 1));
            const auto inkedAt = [&](int x) {
                for (int dy = -1; dy <= 1; ++dy)
                    if (!isWhite(img.pixel(x, y + dy))) return true;
                return false;
            };
            for (int x = from; x < to; ++x) {
                const bool now = inkedAt(x);
                if (now != inked) {
                    (inked ? dashes : gaps).push_back(run * 25.4 / dpi);
                    run = 0;
                    inked = now;
                }
                ++run;
            }
            ASSERT_GT(dashes.size(), 20u) << dpi << " dpi, pen " << width;
            const auto mean = [](const std::vector<double>& v) {
                double sum = 0;
                for (double d : v) sum += d;
                return sum / double(v.size());
            };
            EXPECT_NEAR(mean(dashes), PainterSurface::kDashMm, 0.3) << dpi << " dpi, pen " << width;
            EXPECT_NEAR(mean(gaps), PainterSurface::kDashGapMm, 0.3)
                << dpi << " dpi, pen " << width;
        }
    }
}

// A polyline is one stroke through its points, in its colour and pen.
TEST(PainterSurface, PolylineRunsThroughItsPoints) {
    ImagePage p;
    p.s.state_.drawWidth = 3;
    p.s.polyline({{100, 100}, {500, 800}, {900, 100}}, kRed);
    const QImage img = p.done();
    for (const QPointF at : {QPointF(300, 450), QPointF(500, 800), QPointF(700, 450)})
        EXPECT_EQ(img.pixel(p.px(at.x(), at.y())), qRgb(255, 0, 0)) << at.x() << "," << at.y();
    EXPECT_TRUE(isWhite(img.pixel(p.px(500, 300))));  // between the legs, nothing
    EXPECT_TRUE(isWhite(img.pixel(p.px(100, 800))));
}

// A window names the face its text is shown in: the face the font matching
// would give for the form's face (so the window looks the same), found
// without the matching's search for a face that is not installed.
TEST(PainterSurface, WindowsNameTheFaceTheMatchingWouldShow) {
    for (const char* face : {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック"}) {
        SCOPED_TRACE(face);
        const QString named = installedFace(QString::fromUtf8(face));
        EXPECT_TRUE(QFontDatabase::hasFamily(named)) << named.toStdString();
        EXPECT_EQ(named, QFontInfo(QFont(QString::fromUtf8(face))).family());
        EXPECT_EQ(installedFace(named), named);
    }
    // Substitutes that are not installed are passed over.
    QFont::insertSubstitutions(QStringLiteral("Form Face"),
                               {QStringLiteral("No Such Face"), QStringLiteral("IPAGothic")});
    EXPECT_EQ(installedFace(QStringLiteral("Form Face")), QStringLiteral("IPAGothic"));
    // A face nobody knows is left to the font matching.
    EXPECT_EQ(installedFace(QStringLiteral("No Such Face")), QStringLiteral("No Such Face"));
}
