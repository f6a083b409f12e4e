#pragma once

#include <QString>

// The suite version of this build and the comparison of a suite offer with
// it.
class SuiteVersion
{
public:
    // True when `offered` is newer than `build` ("a.b.c.d"): each part is
    // read as a C integer with automatic base ("0x" hexadecimal, a leading
    // "0" octal, reading up to the first character that does not fit, no
    // digit giving 0; a missing part counts as 0); a*65536+b is compared
    // first, then c*65536+d, as 32-bit unsigned numbers.
    static bool isNewer(const QString& offered, const QString& build = buildText());
    // The suite's own version (nuvcore::suite::kFullVersion).
    static QString buildText();
};
