#include "print/SrvScanSession.h"

#include "com/Connection.h"
#include "com/NuvService.h"
#include "com/io/NuvSrvConnectionIo.h"

namespace nuvara {

SrvScanSession::SrvScanSession(Connection& connection) : ScanSession(connection)
{
    NuvSrvConnectionIo* srv = connection.io()->isSrvIo() ? connection.io()->asSrvIo() : nullptr;
    if (srv != nullptr) {
        _device = srv->name();
        if (const NuvService* service = srv->ioGetService()) {
            _service = std::make_unique<NuvService>(*service);
        }
    }
}

SrvScanSession::~SrvScanSession() = default;

std::string SrvScanSession::firmwareVersion() const
{
    if (!_service) {
        return {};
    }
    std::string version;
    if (_service->sendRequest(&version, "SCAN.Version", false, "s", "device", _device.c_str()) != 0) {
        return {};
    }
    return version;
}

} // namespace nuvara
