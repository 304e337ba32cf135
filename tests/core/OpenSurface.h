#pragma once
// The tests of the page surfaces themselves reach the drawing state and
// primitives that only the page writer and the drawing targets use.

#include "print/PainterSurface.h"
#include "print/RecordingSurface.h"

namespace harunire::test {

template <typename Surface>
struct Open : Surface {
    using Surface::circle;
    using Surface::line;
    using Surface::polyline;
    using Surface::print;
    using Surface::printWithin;
    using Surface::scale;
    using Surface::state_;
    using Surface::Surface;
    using Surface::textHeight;
    using Surface::textWidth;
};
using OpenRecordingSurface = Open<RecordingSurface>;
using OpenPainterSurface = Open<PainterSurface>;

}  // namespace harunire::test
