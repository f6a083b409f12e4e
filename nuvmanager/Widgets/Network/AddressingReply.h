#pragma once

#include <QString>

namespace addressingreply {

// Whether a "Rip;mode" reply names the fixed addressing: its second word
// (words split at every single space) is exactly "Manual". A reply without a
// second word names DHCP.
bool isManual(const QString& reply);

} // namespace addressingreply
