/*
 * Maps a code to its constant's name with a switch generated from NUVARA_RC_LIST; a code outside
 * the list gives null, which callers must check.
 */
#include "utils/ReturnCodes.h"

namespace nuvara {

const char* ReturnCodes::name(int code)
{
#define NUVARA_RC_CASE(name)                                                                                 \
    case NUVARA_RC_##name:                                                                                   \
        return "NUVARA_RC_" #name;
    switch (code) {
        NUVARA_RC_LIST(NUVARA_RC_CASE)
    default:
        return nullptr;
    }
#undef NUVARA_RC_CASE
}

} // namespace nuvara
