#pragma once

namespace nuvara {

class HardwareStatus;
struct PrinterInfo;

// Sets the fitted options that both printer families read from the
// configuration flags of a status: flip, rewrite, Ethernet, Wi-Fi, the two
// laminators, magnetic (standard or JIS head), contact and contactless
// encoders, display, lock and Lisquel printing.
void setOptionsFromStatus(PrinterInfo& info, const HardwareStatus& status);

} // namespace nuvara
