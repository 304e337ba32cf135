#pragma once
// The drawing target of a document: the printer, the preview's page image,
// a PDF page or the recording surface of the tests; a document never knows
// which. Documents draw on it only through their page writer
// (PageWriter.h), which maps the page with scale() and draws texts, lines,
// boxes, polylines, circles and points in logical units; font sizes stay
// physical (points) whatever the mapping.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <vector>

namespace harunire {

using Rgb = std::int32_t;  // 24-bit colour, red in the low byte
inline constexpr Rgb kBlack = 0;
inline constexpr Rgb kRed = 255;
inline constexpr Rgb kGrey = 12632256;  // C0C0C0: wording that does not apply

enum class LineShape { Plain, Box, Filled };

// What a text is to its form: wording of the form, a value filled in (from
// the record or the print dialog) or a tick mark.
enum class TextRole { Wording, Value, Mark };

class PageSurface {
public:
    virtual ~PageSurface() = default;

    // The narrowest a value is condensed to keep inside its field; a value
    // that needs less is printed at this stretch and reported by the check.
    static constexpr int kMinStretch = 60;

    // Paper size in twips for the current orientation.
    double width() const { return paperTwips_.width(); }
    double height() const { return paperTwips_.height(); }
    // The edges of the printable area, in logical units.
    double printableLeft() const { return x1_; }
    double printableRight() const { return x1_ + drawable_.width() / sx_; }
    // Device pixels per logical unit along each axis, after scale().
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    QPointF toDevice(double x, double y) const {
        return {drawable_.left() + (x - x1_) * sx_, drawable_.top() + (y - y1_) * sy_};
    }
    // The device text is measured on (and drawn on, for painting surfaces).
    virtual const QPaintDevice* metricsDevice() const = 0;

protected:
    // paperTwips: the page; drawableDevice: the drawable area in device
    // pixels relative to the paper's top-left corner; dpi: device
    // resolution. Until scale() is called one logical unit is one twip.
    PageSurface(QSizeF paperTwips, QRectF drawableDevice, double dpi);

    // The drawing state: set by the page writer (the only way documents
    // draw), read by the drawing targets.
    struct DrawState {
        double currentX = 0, currentY = 0;  // logical units
        QString font = QStringLiteral("ＭＳ 明朝");
        double fontSize = 12;  // points, physical whatever the mapping
        bool bold = false, underline = false, strikethrough = false;
        Rgb foreColor = kBlack;  // of texts and points
        int drawWidth = 1;       // device pixels
        // 0 solid; 1 dashed, at every pen width (the dashes keep their
        // length on paper); 2 dotted, only at drawWidth 1 (a wider pen
        // draws solid).
        int drawStyle = 0;
        int fontStretch = 100;  // horizontal size in percent, the height unchanged
        TextRole role = TextRole::Wording;
        int field = -1;  // the documents' name of the field a value fills, or -1
        int item = -1;   // the record's index of that value (a transmitter, a row)
        // The value printing is the second line of one broken in two.
        bool secondLine = false;
    };
    DrawState state_;

    // Logical x1 falls on the left edge of the drawable area, x2 on the
    // right, y1 on the top and y2 on the bottom.
    void scale(double x1, double y1, double x2, double y2);

    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    // Draws text with the top-left of its first cell at the current
    // position. With `continueLine` currentX advances by the text's width;
    // without it the line ends (currentX returns to the left edge, currentY
    // moves one line down), as the writer positions every next text itself.
    // No text leaves the printable area: one that would cross its right
    // edge is condensed until it ends there.
    void print(const QString& text, bool continueLine = false);
    // Prints a value of a field ending at logical x `rightEnd` (its rule,
    // frame or the next printed label): a text that fits prints exactly as
    // print; a wider one is condensed (fontStretch) just enough, down to
    // kMinStretch, never beyond the printable edge. fontStretch comes back.
    void printWithin(const QString& text, double rightEnd, bool continueLine = false);
    // A number right-aligned on `rightEnd`: it grows to the left as far as
    // `leftEnd`, and is condensed only beyond that; every digit and sign stays.
    void printRightAligned(const QString& text, double leftEnd, double rightEnd);
    void line(double x1, double y1, double x2, double y2, Rgb color,
              LineShape shape = LineShape::Plain);
    void circle(double x, double y, double radius, Rgb color);
    void point(double x, double y);
    // Connected line segments through `points` (at least two), with the
    // current pen and style: one stroke, so that dashes run on round the
    // bends.
    void polyline(const std::vector<QPointF>& points, Rgb color);

    // The font the current state describes (face substituted, size in points).
    QFont currentFont() const;
    // The character cell is one em high, as in "ＭＳ 明朝" (ascent + descent
    // = em); a substitute face with a taller line box is fitted to it so
    // that rows measured from "M" keep the forms' proportions. In pixels:
    double cellHeightPixels() const;
    double cellAscentPixels() const;
    // Metrics of the current font on metricsDevice(), kept per face, size,
    // weight, stretch and resolution.
    const QFontMetricsF& metrics() const;
    // Advance width of `text` in the current font, in device pixels (cached).
    double advancePixels(const QString& text) const;

    // Targets receive the logical coordinates the writer passed and the
    // drawing state; toDevice maps them.
    virtual void drawText(double x, double y, const QString& text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, Rgb color,
                          LineShape shape) = 0;
    virtual void drawCircle(double x, double y, double radius, Rgb color) = 0;
    virtual void drawPoint(double x, double y) = 0;
    virtual void drawPolyline(const std::vector<QPointF>& points, Rgb color) = 0;

    // The stretch that brings `text` from currentX to `rightEnd`: 100 when
    // it fits, else the largest that fits but not below `floor`.
    int stretchToFit(const QString& text, double rightEnd, int floor) const;
    // The field end of the value being printed (printWithin), else NaN.
    double fieldEnd_;

    // The font of the last drawing state asked for, and its measurements.
    struct FontCache {
        QString face;
        double size = -1;
        bool bold = false, underline = false, strike = false;
        int stretch = 0;
        const QPaintDevice* device = nullptr;
        QFont font;
        void* measured = nullptr;
    };
    const FontCache& fontCache() const;
    mutable FontCache fontCache_;

private:
    friend class PageWriter;

    QSizeF paperTwips_;
    QRectF drawable_;
    double x1_ = 0, y1_ = 0, sx_ = 1, sy_ = 1;
};

// Maps the faces the forms name ("ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック")
// to installed Japanese faces where the originals are missing. Idempotent.
void installFontSubstitutions();

// The installed face that shows `face`: the face itself, else the first of
// its substitutes that is installed, else `face` (left to the font
// matching). A window that names it spares the font look-up its search for
// a face that is not there.
QString installedFace(const QString& face);

// A device of the given resolution to measure text on without drawing (the
// 1200 dpi of a printer unless said otherwise); one per resolution.
const QPaintDevice& measuringDevice(double dpi = 1200);
// Records `dpi` as the resolution of an image, so point sizes drawn on it
// stay physical.
void setImageResolution(QImage& image, double dpi);

}  // namespace harunire
