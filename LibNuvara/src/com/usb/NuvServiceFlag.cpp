#include <nuvara/com/usb/NuvServiceFlag.h>

static_assert(sizeof(bool) == 1, "the flag is one byte");

extern "C" {
bool _nuvara_is_running_in_nuvservice = false;
}
