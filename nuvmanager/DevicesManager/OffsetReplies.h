#pragma once

// The readings of the printer's answers to the print offset reads: "Rx",
// "Ry" and "Rnw" answer a plain decimal number, "Rnl" the count followed by
// a blank and more text ("648 lines"). An answer that holds no such number
// (blanks around it aside) reads as nothing, so that it changes no value.

#include <QString>

#include <optional>

namespace offsetreplies {

// "Rx", "Ry", "Rnw": the whole answer, trimmed, is a base-10 number within 32
// bits (a sign allowed).
std::optional<int> offsetValue(const QString& reply);

// "Rnl": the answer up to its first blank (all of it without one), read as
// offsetValue.
std::optional<int> printedLinesValue(const QString& reply);

} // namespace offsetreplies
