#pragma once

#include <nuvara/c/nuvara.h>

// The printer connection of one request thread, handed to the requests and
// to the laminator routines of the test commands.
struct DeviceContext
{
    // The device library's context of the open printer; null when it could
    // not be opened. Not owned.
    nuvara_ctx* _nuvaraContext = nullptr;
};
