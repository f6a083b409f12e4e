#pragma once

#include <nuvara/c/nuvara_discovery.h>

#include <Poco/Net/StreamSocket.h>
#include <Poco/Net/TCPServerConnection.h>
#include <Poco/Net/TCPServerConnectionFactory.h>

namespace nuvara {

// Builds one DiscoveryConnection per printer that connects back to the
// answer server, each with a copy of the caller's callback and data pointer.
class DiscoveryConnectionFactory : public Poco::Net::TCPServerConnectionFactory
{
public:
    DiscoveryConnectionFactory(nuvara_discovery_cb callback, void* data);
    ~DiscoveryConnectionFactory() override;

    // The server owns the connection and deletes it after run().
    Poco::Net::TCPServerConnection* createConnection(const Poco::Net::StreamSocket& socket) override;

private:
    nuvara_discovery_cb callback_;
    void* data_;
};

} // namespace nuvara
