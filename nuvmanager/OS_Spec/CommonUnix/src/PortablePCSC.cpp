#include <nuvmanager/PortablePCSC.h>

PortablePCSC::PortablePCSC() : _readers(std::make_unique<ReaderList>()) {}

PortablePCSC::~PortablePCSC() = default;

bool PortablePCSC::Initialize()
{
    return false;
}

bool PortablePCSC::Connect(const std::string& /*readerName*/)
{
    return false;
}

bool PortablePCSC::Disconnect(bool /*eject*/)
{
    return false;
}

std::string PortablePCSC::LastErrorMsg() const
{
    return {};
}
