#pragma once

// The readings of the printer's replies and records that the requests make,
// apart from the exchanges so that tests and fuzzers feed them text directly. Their
// numbers are read as decimalReply reads them.

#include "RetransfertProfil.h"

#include <QMap>
#include <QString>

#include <cstddef>
#include <optional>

namespace replyparsers {

// The retransfer card profiles of a "Rcard;all" reply: lines split at CR or
// LF (empty ones skipped), the heading "TYPE     ID  SS1 SS2 ST  ACT" skipped,
// every other line six blank-separated columns: the type, then the ID, SS1,
// SS2, ST and ACT numbers (0 when one is not a base-10 number). Each line's
// profile goes into `profiles` under its type, and a line whose ACT is not 0
// makes its ID `activeId`. False at the first line of another column count,
// leaving the profiles of the lines before it.
bool readRetransferProfiles(const QString& reply, QMap<QString, RetransfertProfil>& profiles, int& activeId);

// The seconds of a "Rsdc" reply ("ENABLE (E) : 600 s"): the integer between
// the marker "ENABLE (E) : " and " s", both looked for case-insensitively
// from the start of the reply; 0 (sleep off) when either is missing, when
// the " s" comes before the marker's end, or when the text between them is
// not a base-10 number within 32 bits.
int sleepSecondsOf(const QString& reply);

// A "Cwifi;RP2" reply ("<network name>,<security type>,<state>"): true when
// its third comma-separated field is the integer 4, the joined network.
bool wifiJoinedOf(const QString& reply);

// A "Rnl" reply ("<n> lines"): its part before the first blank (the whole
// reply when it has none) as a base-10 number, 0 when it is not one or does
// not fit 32 bits.
int printedLinesOf(const QString& reply);

// A "Rip;mode" reply ("Mode Manual"): of its blank-separated words the
// second, 1 for "Manual" and 0 for "Auto"; nothing for any other reply.
std::optional<int> addressingTypeOf(const QString& reply);

// A text field of a device library record, read as UTF-8 up to its first NUL
// and never past its `capacity` bytes.
QString recordText(const char* field, std::size_t capacity);
template <std::size_t N>
QString recordText(const char (&field)[N])
{
    return recordText(field, N);
}

} // namespace replyparsers
