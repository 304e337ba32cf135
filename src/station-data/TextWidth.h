#pragma once
// Half-width form of a text stored in full-width characters (the further
// emission classes), for the windows that show and take half-width input.
// The full-width direction is toFullWidth in documents/FormPieces.h.

#include <QString>

namespace harunire {

// Full-width ASCII forms (also the typographic quotes and the yen sign
// that stand for them), the ideographic space and full-width katakana
// become half-width; anything else is kept.
QString toHalfWidth(const QString& text);

}  // namespace harunire
