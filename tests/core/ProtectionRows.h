#pragma once
// Protection rows for document and check tests, computed here by the
// notice's formula (S = P·G·K / (40πR²), E = √(3770·S)) rather than by the
// calculator, without feeder loss, as the calculator stores them.

#include "station-data/StationRecord.h"

#include <QString>
#include <cmath>

namespace harunire::test {

struct RowInputs {
    const char* band;  // MHz, as BAND.dat names it
    const char* emission = "FM";
    double watts = 50, ratio = 1, gainDbi = 2.15, depressionDb = 0;
    int height = 10, distance = 5, ground = 2;
    double limit = 27.5, k = 4;
};

inline double noticeFieldStrength(const RowInputs& in) {
    const double g = std::pow(10.0, in.gainDbi / 10) * std::pow(10.0, -in.depressionDb / 10);
    const double r2 =
        double(in.height - in.ground) * (in.height - in.ground) + double(in.distance) * in.distance;
    const double s = in.watts * in.ratio * g * in.k / (40 * 3.14159265358979323846 * r2);
    return std::sqrt(3770 * s);
}

inline ProtectionRow protectionRow(const RowInputs& in) {
    const auto n = [](double v, int places = 2) { return QString::number(v, 'f', places); };
    const double e = noticeFieldStrength(in);
    const double r = std::hypot(double(in.height - in.ground), double(in.distance));
    return {QString::fromUtf8(in.band),
            QString::fromUtf8(in.emission),
            QStringLiteral("5D-FB"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("1"),
            n(in.watts, 0),
            n(in.watts, 0),
            n(in.ratio),
            n(in.watts * in.ratio, 0),
            QStringLiteral("八木アンテナ"),
            n(in.gainDbi),
            n(std::pow(10.0, in.gainDbi / 10)),
            n(-in.depressionDb, 1),
            n(std::pow(10.0, -in.depressionDb / 10), 4),
            QString::number(in.height),
            QString::number(in.distance),
            n(r, 1),
            n(e),
            n(in.limit),
            e <= in.limit ? QStringLiteral("基準値以下") : QStringLiteral("基準値以上")};
}

}  // namespace harunire::test
