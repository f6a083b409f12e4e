#pragma once

#include <nuvara/com/Device.h>
#include <nuvara/com/NuvService.h>

#include <string>

namespace nuvara {

// What a service-routed channel keeps of its own: the printer's record, the
// service client addressed from it, and the reply of the last raw write,
// which ioRead hands out until the next write replaces it.
class NuvSrvConnectionIoPrivate
{
public:
    explicit NuvSrvConnectionIoPrivate(const Device& device);
    ~NuvSrvConnectionIoPrivate();

    NuvSrvConnectionIoPrivate(const NuvSrvConnectionIoPrivate&) = delete;
    NuvSrvConnectionIoPrivate& operator=(const NuvSrvConnectionIoPrivate&) = delete;

    Device device;
    NuvService service;
    std::string lastReply;
};

} // namespace nuvara
