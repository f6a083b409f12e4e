#pragma once

#include <nuvcore/Log.h>

// The updater's logger name.
constexpr const char* kUpdaterLogger = "Nuvupdate";

#define updaterLog(priority) NUV_LOG(kUpdaterLogger, priority)
