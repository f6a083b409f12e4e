/*
 * Sends a small UDP multicast request from the machine's IPv4 addresses and takes the answers on a
 * TCP server, whose connections are made by a factory that holds the caller's callback. Starting
 * first makes sure the server listens, then sends the request, which names the TCP port to answer
 * on. Stopping takes the server away and waits a limited time for connections still being served.
 * The server pointer is the state that the starting and stopping threads share, and the mutex
 * guards it; neither sending nor waiting holds that mutex.
 */
#include "discovery/Discovery.h"

#include "discovery/DiscoveryConnection.h"
#include "discovery/DiscoveryConnectionFactory.h"

#include <nuvcore/Log.h>

#include <Poco/Exception.h>
#include <Poco/Net/DatagramSocket.h>
#include <Poco/Net/IPAddress.h>
#include <Poco/Net/NetworkInterface.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/SocketAddress.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

namespace nuvara {

Discovery* Discovery::get()
{
    // Allocated and never deleted, so the destructor, and the stop() in it, does not run for this
    // instance when the process ends.
    static Discovery* instance = new Discovery();
    return instance;
}

Discovery::Discovery() = default;

Discovery::~Discovery()
{
    stop();
}

bool Discovery::start(nuvara_discovery_cb callback, void* data)
{
    // A discovery that is already running counts as success: the request is sent once more and the
    // existing server takes the answers.
    return startRun(callback, data, false) != START_FAILED;
}

Discovery::StartResult Discovery::startIfStopped(nuvara_discovery_cb callback, void* data)
{
    // With a server already present this returns START_RUNNING before anything is sent, so the
    // network sees no second request.
    return startRun(callback, data, true);
}

// Both public ways to start end here. While a server exists, the callback and data given here are
// not used: answers go to those the server was created with.
Discovery::StartResult Discovery::startRun(nuvara_discovery_cb callback, void* data, bool onlyWhenStopped)
{
    bool running = false;
    {
        // The lock covers the check and the creation together; otherwise two threads could both
        // see no server and both try to bind the port.
        const std::lock_guard<std::mutex> lock(mutex_);
        running = server_ != nullptr;
        if (running && onlyWhenStopped) {
            return START_RUNNING;
        }
        if (!running) {
            try {
                // Address reuse lets a new start listen while answers of the
                // last run sit in TIME_WAIT; port reuse stays off, so that a
                // port held by another program is reported instead of shared.
                Poco::Net::ServerSocket socket;
                socket.bind(Poco::Net::SocketAddress(Poco::Net::IPAddress(), kAnswerPort), true, false);
                socket.listen();
                auto server = std::make_unique<Poco::Net::TCPServer>(
                    new DiscoveryConnectionFactory(callback, data), socket);
                // The server is stored only once it has started. An exception before that leaves
                // server_ null, so a later call can try again.
                server->start();
                server_ = std::move(server);
            } catch (const Poco::Exception& e) {
                NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
                    << "ERROR Discovery::start() : cannot listen on TCP port " << kAnswerPort << " --> "
                    << e.displayText();
                return START_FAILED;
            }
        }
    }
    // Sent only after the server listens, because a printer may answer at once and would find the
    // port closed. The lock is already released here, so a slow send does not block stop().
    if (!sendMultiCast(MODE_ANSWER_PORT, "")) {
        return START_FAILED;
    }
    return running ? START_RUNNING : START_STARTED;
}

void Discovery::stop()
{
    std::unique_ptr<Poco::Net::TCPServer> server;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Moving the pointer out under the lock leaves server_ null, so a second stop() returns
        // early and a new start may create its own server. The waiting below then runs without the
        // mutex, which a callback calling back into this class may need.
        server = std::move(server_);
    }
    if (!server) {
        return;
    }
    server->stop();
    // Answers already being read would otherwise reach the callback after
    // stop() returned. A callback that stops the discovery itself cannot be
    // waited for.
    if (!DiscoveryConnection::isServingThread()) {
        // Threads of this process end in real time, whatever clock the
        // receive time-outs run on.
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(DiscoveryConnection::kReceiveTimeoutMs + 1000);
        // Polls every 5 ms until no connection is being served. The deadline is the receive
        // time-out plus one second, so a peer that stays silent cannot hold up the caller for
        // ever.
        while (server->currentThreads() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

bool Discovery::sendMultiCast(Mode mode, const std::string& target)
{
    NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG)
        << "--- start sending multicast mode=" << static_cast<int>(mode);
    bool sent = false;
    // One interface that fails does not end the loop. The result is true when at least one send
    // worked, and false when there was no address to send from.
    for (const std::string& address : findNetworkInterfacesAdresses()) {
        if (sendMultiCast(address, mode, target)) {
            sent = true;
        }
    }
    NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG) << "--- multicast messages sent";
    return sent;
}

bool Discovery::sendMultiCast(const std::string& interfaceAddress, Mode mode, const std::string& target)
{
    NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION) << "--- call Discovery::sendMultiCast()";
    NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION) << "--- Target          : " << target;
    NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION)
        << "--- Mode            : " << static_cast<int>(mode);
    NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION) << "--- Interface       : " << interfaceAddress;
    NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION) << "--- MultiCast Group : " << kMulticastGroup;
    NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION) << "--- MultiCast Port  : " << kMulticastPort;
    NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION) << "--- MultiCast TTL   : " << kMulticastTtl;
    NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION) << "--- TCP Port        : " << kAnswerPort;

    std::string payload;
    switch (mode) {
    case MODE_TARGET:
        // The target stands between two zero bytes: "AB" gives the four bytes 00 41 42 00.
        payload.push_back('\0');
        payload += target;
        payload.push_back('\0');
        break;
    case MODE_ANSWER_PORT:
        payload.push_back('\x01');
        // The port goes high byte first, whatever the byte order of the machine: a port of 0x1234
        // would give the three bytes 01 12 34.
        payload.push_back(static_cast<char>(kAnswerPort >> 8));
        payload.push_back(static_cast<char>(kAnswerPort & 0xFF));
        break;
    default:
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "WARNING sendMultiCast() : unknown mode " << static_cast<int>(mode) << " - nothing sent";
        return false;
    }

    try {
        // Bound to the interface's own address, so that the kernel sends the
        // datagram out of that interface and printers answer to an address
        // they can reach from their network.
        Poco::Net::DatagramSocket socket(Poco::Net::SocketAddress(interfaceAddress, kMulticastPort), false,
                                         false);
        // Must be set before sending, since it limits how many routers the datagram may pass.
        socket.setOption(IPPROTO_IP, IP_MULTICAST_TTL, kMulticastTtl);
        NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG) << "sending MultiCast socket";
        const int sent =
            socket.sendTo(payload.data(), static_cast<int>(payload.size()),
                          Poco::Net::SocketAddress(kMulticastGroup, kMulticastPort), MSG_NOSIGNAL);
        if (sent == static_cast<int>(payload.size())) {
            return true;
        }
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "WARNING sendMultiCast() : operation failed - interface skipped";
    } catch (const Poco::Exception& e) {
        // Poco::Exception derives from std::exception, so its handler has to come first for
        // displayText() to be used. Neither exception leaves the method, and the caller goes on
        // with the next interface.
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "WARNING sendMultiCast() : operation failed - interface skipped";
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "WARNING Poco::Exception --> " << e.displayText();
    } catch (const std::exception& e) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "WARNING sendMultiCast() : operation failed - interface skipped";
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "WARNING std::exception --> " << e.what();
    }
    return false;
}

std::vector<std::string> Discovery::findNetworkInterfacesAdresses()
{
    std::vector<std::string> addresses;
    try {
        // The request is IPv4 multicast, so only IPv4 addresses can send it;
        // the system lists an interface's IPv6 addresses apart, sometimes
        // first.
        for (const Poco::Net::NetworkInterface& interface : Poco::Net::NetworkInterface::list(true, true)) {
            for (const Poco::Net::NetworkInterface::AddressTuple& entry : interface.addressList()) {
                const Poco::Net::IPAddress& address = entry.get<Poco::Net::NetworkInterface::IP_ADDRESS>();
                if (address.family() != Poco::Net::IPAddress::IPv4) {
                    continue;
                }
                const std::string text = address.toString();
                // An address that is listed twice is kept once, so that its network does not get
                // the same request twice.
                if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) {
                    NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG)
                        << "--- found network interface with adress " << text;
                    addresses.push_back(text);
                }
                // The first IPv4 address of an interface is enough; further ones of the same entry
                // are passed over.
                break;
            }
        }
    } catch (const Poco::Exception& e) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "WARNING findNetworkInterfacesAdresses() : Poco::Exception --> " << e.displayText();
    } catch (const std::exception& e) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "WARNING findNetworkInterfacesAdresses() : std::exception --> " << e.what();
    }
    // After an exception this still returns the addresses collected so far, possibly none.
    return addresses;
}

} // namespace nuvara
