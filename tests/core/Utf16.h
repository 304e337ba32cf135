#pragma once
// Japanese expectations written as UTF-16 literals: u(u"令和").
#include <QString>

inline QString u(const char16_t* s) { return QString::fromUtf16(s); }
