#pragma once

#include <nuvara/c/nuvara_flags.h>

namespace nuvcom {

// Status flags are numbered 0 to 255 (nuvara_flag_e).
constexpr int kStatusFlagCount = 256;

// The flag's identifier as the function interface names it
// ("NUVARA_CFG_X01"); null outside 0 to 255.
const char* statusFlagName(int flag);

} // namespace nuvcom
