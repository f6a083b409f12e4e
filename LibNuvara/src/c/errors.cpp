#include <nuvara/c/nuvara_rc.h>

#include "utils/ReturnCodes.h"

extern "C" const char* nuvara_get_error_name(int code)
{
    const char* name = nuvara::ReturnCodes::name(code);
    return name != nullptr ? name : "Unknown error";
}

extern "C" const char* nuvara_version(void)
{
    return "9.6.0.10906";
}
