#include "com/io/NuvSrvConnectionIoPrivate.h"

namespace nuvara {

NuvSrvConnectionIoPrivate::NuvSrvConnectionIoPrivate(const Device& device) : device(device), service(device)
{
}

NuvSrvConnectionIoPrivate::~NuvSrvConnectionIoPrivate() = default;

} // namespace nuvara
