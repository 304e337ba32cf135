#pragma once
// How GoogleTest prints Qt values in a failure: as text, not bytes. Included
// into every core test by the build.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
