/*
 * Turns each socket the answer server accepts into a connection object that carries the callback
 * and data pointer given here, so what data points to has to outlive those connections.
 */
#include "discovery/DiscoveryConnectionFactory.h"

#include "discovery/DiscoveryConnection.h"

#include <nuvcore/Log.h>

namespace nuvara {

DiscoveryConnectionFactory::DiscoveryConnectionFactory(nuvara_discovery_cb callback, void* data)
    : callback_(callback), data_(data)
{
}

DiscoveryConnectionFactory::~DiscoveryConnectionFactory() = default;

Poco::Net::TCPServerConnection*
DiscoveryConnectionFactory::createConnection(const Poco::Net::StreamSocket& socket)
{
    NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG) << "new discovery connection";
    return new DiscoveryConnection(socket, callback_, data_);
}

} // namespace nuvara
