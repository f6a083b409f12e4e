#pragma once

#include <nuvservice/interslice/com/IAdminInSliceComListManager.h>
#include <nuvservice/interslice/com/IComProxy.h>

namespace interslice::com {

// The whole bus: administration, calls and its start.
class IComManager : public IAdminInSliceComListManager, public IComProxy
{
public:
    ~IComManager() override = default;
    // Makes the bus usable; 0.
    virtual int Initialize() = 0;
};

} // namespace interslice::com
