#pragma once

#include <nuvara/c/nuvara_flags.h>

namespace slice::device {

// The service's own flags in a printer's extended-status word, under the
// names of the device supervision; the device library's names mean the same bits.
inline constexpr nuvara_esv_flag_e NUVARA_ESV_STATUS_DISABLED = ::NUVARA_ESV_STATUS_DISABLED;          // 0x01
inline constexpr nuvara_esv_flag_e NUVARA_ESV_MANAGED = ::NUVARA_ESV_SUPERVISED;                       // 0x02
inline constexpr nuvara_esv_flag_e NUVARA_ESV_MANAGEMENT_INIT = ::NUVARA_ESV_SUPERVISION_INITIALIZING; // 0x04
inline constexpr nuvara_esv_flag_e NUVARA_ESV_MANAGEMENT_DONE = ::NUVARA_ESV_SUPERVISION_DECIDED;      // 0x08
inline constexpr nuvara_esv_flag_e NUVARA_ESV_OFFLINE = ::NUVARA_ESV_OFFLINE;                          // 0x10
inline constexpr nuvara_esv_flag_e NUVARA_ESV_FULL_SLEEP = ::NUVARA_ESV_SLEEP_MODE_FULL;               // 0x20

} // namespace slice::device
