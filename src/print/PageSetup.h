#pragma once
// The page set-up every document performs first (PageWriter does it): the
// coordinate mapping with the user's offsets, the base font, the grid units
// and the label colour. Each catalog row holds its document's set-up.

#include "print/PageSurface.h"

#include <QString>
#include <functional>

namespace harunire {

// Which offset moves the origin along one axis.
enum class Offset { YohakuLeft, YohakuTop, FutoLeft, FutoTop };

struct PageSetup {
    double baseSize;      // points
    double columnFactor;  // × width of "M"
    double rowFactor;     // × height of "M"
    double x1Base;        // X1 = -(x1Base + 10 × step of x1Offset)
    Offset x1Offset;
    double y1Base;
    Offset y1Offset;
    bool blackLabels;  // frames and labels black instead of the form colour
};

// Grid units of a page, in logical units: every position of a document is
// a multiple (possibly fractional) of these.
struct Grid {
    double col = 0;
    double row = 0;
    double x(double cols) const { return cols * col; }
    double y(double rows) const { return rows * row; }
};

// Pen width n / divisor rounded to the nearest whole pixel (at least 1).
int pen(int n, int divisor);

// The two date stamps of the forms (PageWriter::dateStamp): wide with six
// blanks before each of 年, 月, 日, narrow with four; the columns of the
// era year, month and day relative to the era label.
enum class DateStampKind { Wide, Narrow };
struct DateStampColumns {
    double year, month, day;
};

// Printed width of a text in half-width letters, measured in "ＭＳ 明朝" on
// `device`; without one on the program's printer (see
// setHalfWidthCountDevice), or on a 1200 dpi reference surface when there
// is none.
int HalfWidthCount(const QString& text, const QPaintDevice* device = nullptr);
// The program's printer for HalfWidthCount: the windowed program registers
// it; the library alone has none. The provider may return null.
void setHalfWidthCountDevice(std::function<const QPaintDevice*()> provider);

}  // namespace harunire
