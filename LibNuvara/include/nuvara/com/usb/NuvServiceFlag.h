#pragma once

// The device library runs inside the service nuvservice: its main sets this
// to true before anything else; no other program sets it. The USB transport
// then parks a write in the service's resource store while the printing
// system prints on the printer, instead of failing. One byte, false at load.
#ifdef __cplusplus
extern "C" {
#else
#include <stdbool.h>
#endif

extern bool _nuvara_is_running_in_nuvservice;

#ifdef __cplusplus
}
#endif
