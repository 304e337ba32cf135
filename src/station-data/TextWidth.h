#pragma once
// Full-width and half-width forms of a text. The forms print call signs,
// licence numbers and further emission classes full-width; the windows
// show and take them half-width.

#include <QString>

namespace harunire {

// Every half-width character in its full-width form: ASCII letters, digits
// and signs, the space (as an ideographic space) and half-width katakana
// (with their sound marks joined). Other characters stay as they are.
QString toFullWidth(const QString& text);
// Call signs, licence numbers and the like: upper case, then full-width.
QString toUpperFullWidth(const QString& text);

// Full-width ASCII forms (also the typographic quotes and the yen sign
// that stand for them), the ideographic space and full-width katakana
// become half-width; anything else is kept.
QString toHalfWidth(const QString& text);

}  // namespace harunire
