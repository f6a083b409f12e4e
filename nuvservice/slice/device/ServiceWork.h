#pragma once

#include <nuvara/com/io/ConnectionIo.h>

namespace slice::device {

// The link acts for the service's own work (DeviceManager::Opener) for the
// guard's lifetime, then again for whom it acted before: the service's status
// reads and its own releases, whoever's exchange they follow. A job that CUPS
// hands the service keeps none of that work off a USB printer.
class ServiceWork
{
public:
    explicit ServiceWork(nuvara::ConnectionIo& io) : io_(io), before_(io.ioServiceQueueJobsOwned())
    {
        io_.ioSetServiceQueueJobsOwned(true);
    }
    ~ServiceWork() { io_.ioSetServiceQueueJobsOwned(before_); }
    ServiceWork(const ServiceWork&) = delete;
    ServiceWork& operator=(const ServiceWork&) = delete;

private:
    nuvara::ConnectionIo& io_;
    const bool before_;
};

} // namespace slice::device
