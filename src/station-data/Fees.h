#pragma once
// The application fees printed as revenue-stamp amounts on the licence
// application (new station, re-licence) and the reissue application. They
// come from "Fees.dat" beside the program, so that a change of the fees
// needs no new program; without a readable file the fees in force since
// 2025-10-01 for written applications apply.

#include <QString>

namespace harunire {

inline constexpr const char* kFeesFile = "Fees.dat";

struct Fees {
    int newUpTo50W = 4530;  // yen, new station up to 50 W
    int newOver50W = 8480;  // over 50 W
    int reLicence = 3330;
    int reissue = 1300;
    friend bool operator==(const Fees&, const Fees&) = default;
};

// Reads "key:amount" lines (CP932; lines starting with ' are comments).
// Keys: NewUpTo50W, NewOver50W, ReLicence, Reissue. A missing file, or a
// key missing or not a positive whole number, keeps the built-in amount.
Fees readFees(const QString& path);

// "4,530": the amount with a comma every three digits.
QString yenAmount(int yen);

}  // namespace harunire
