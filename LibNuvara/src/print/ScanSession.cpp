#include "print/ScanSession.h"

#include "com/Connection.h"
#include "com/HardwareStatus.h"
#include "print/PelidorScanSession.h"
#include "print/SrvScanSession.h"

namespace nuvara {

namespace {

constexpr int kStatusReadMs = 30000;

} // namespace

std::unique_ptr<ScanSession> ScanSession::build(Connection* connection)
{
    if (connection == nullptr || connection->type() != NUVARA_TYPE_NUVARA) {
        return nullptr;
    }
    const std::unique_ptr<HardwareStatus> status(connection->allocStatusPtr());
    if (!status || connection->getStatus(status.get(), Connection::STATUS_MODE_CACHED, kStatusReadMs) != 0 ||
        !status->isOn(NUVARA_CFG_SCANNER)) {
        return nullptr;
    }
    if (connection->io()->isSrvIo()) {
        return std::make_unique<SrvScanSession>(*connection);
    }
    return std::make_unique<PelidorScanSession>(*connection);
}

ScanSession::ScanSession(Connection& connection) : _connection(connection) {}

ScanSession::~ScanSession() = default;

} // namespace nuvara
