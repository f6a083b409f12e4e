#include "slice/server/unix-socket/connection/ResourceUnixSocketConnectionSupervisor.h"

#include "slice/server/SocketIo.h"
#include "slice/server/resource/ResourceRequestHandler.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/transversal/ITransversalObjectProvider.h>
#include <nuvservice/interslice/com/helper/SliceCalls.h>

#include <Poco/Exception.h>
#include <Poco/Timespan.h>

#include <algorithm>
#include <atomic>
#include <set>

namespace sliceServer {

namespace {

std::atomic<long long> configuredReadTimeoutMs{
    ResourceUnixSocketConnectionSupervisor::kDefaultReadTimeout.count()};

nuvcore::LogStream line(Poco::Message::Priority priority, int sourceLine)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, sourceLine).log();
}

} // namespace

void ResourceUnixSocketConnectionSupervisor::setReadTimeout(std::chrono::milliseconds timeout)
{
    configuredReadTimeoutMs = timeout.count() < 1 ? kDefaultReadTimeout.count() : timeout.count();
}

std::chrono::milliseconds ResourceUnixSocketConnectionSupervisor::readTimeout()
{
    return std::chrono::milliseconds(configuredReadTimeoutMs.load());
}

ResourceUnixSocketConnectionSupervisor::ResourceUnixSocketConnectionSupervisor(
    const Poco::Net::StreamSocket& socket, nuvcore::transversal::ITransversalObjectProvider* provider,
    std::map<std::string, std::string> parameters, nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
    std::shared_ptr<ConnectionTracker> connections)
    : AbstractUnixSocketConnectionSupervisor(socket, provider, std::move(parameters), outEntryPoint,
                                             std::move(connections)),
      readTimeout_(readTimeout())
{
    auto log = parameters_.find("ResourceServer.logresource");
    logRequests_ = log != parameters_.end() && log->second == _CstParamValueTrue;
}

void ResourceUnixSocketConnectionSupervisor::run()
{
    ConnectionTracker::Guard tracked(connections_.get(), socket());
    line(Poco::Message::PRIO_INFORMATION, __LINE__)
        << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::run] [Client connection from] ["
        << peerText(socket()) << "]";
    line(Poco::Message::PRIO_INFORMATION, __LINE__)
        << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::run] [Begin client session]";
    auto* registry =
        provider_ == nullptr
            ? nullptr
            : static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    const Poco::Timespan timeout(static_cast<Poco::Timespan::TimeDiff>(readTimeout_.count()) *
                                 Poco::Timespan::MILLISECONDS);
    try {
        int idleTimeouts = 0;
        bool counted = false;
        for (;;) {
            if (!counted) {
                std::set<std::string> targets;
                if (interslice::com::helper::ResourceGetTargetsList(registry, outEntryPoint_, &targets) ==
                    0) {
                    line(Poco::Message::PRIO_INFORMATION, __LINE__)
                        << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::run] [Resources count: "
                        << static_cast<int>(targets.size()) << "]";
                }
                counted = true;
            }
            if (!waitReadable(socket(), static_cast<int>(timeout.totalMilliseconds()))) {
                if (++idleTimeouts >= RequestConnection::kIdleTimeouts)
                    break;
                continue;
            }
            idleTimeouts = 0;
            counted = false;
            IpcConnectionHandle handle{
                [this](unsigned char* data, unsigned long length) { return readResourceData(data, length); },
                [this](const std::string& answer) { return sendAnswer(answer); }};
            ResourceRequestHandler handler(std::move(handle), provider_, outEntryPoint_, logRequests_);
            if (!handler.processResourceRequest())
                break;
            line(Poco::Message::PRIO_TRACE, __LINE__)
                << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::run] [Sucessfully handled "
                   "resource "
                   "request]";
        }
    } catch (const Poco::Exception&) {
        line(Poco::Message::PRIO_WARNING, __LINE__)
            << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::run] [Exception occurred]";
    } catch (const std::exception&) {
        line(Poco::Message::PRIO_WARNING, __LINE__)
            << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::run] [Exception occurred]";
    }
    line(Poco::Message::PRIO_TRACE, __LINE__)
        << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::run] [Client session end]";
}

bool ResourceUnixSocketConnectionSupervisor::readResourceData(unsigned char* data, unsigned long length)
{
    if (data == nullptr || length == 0) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::readResourceData] [Invalid input "
               "buffer]";
        return false;
    }
    const Poco::Timespan timeout(static_cast<Poco::Timespan::TimeDiff>(readTimeout_.count()) *
                                 Poco::Timespan::MILLISECONDS);
    unsigned long done = 0;
    try {
        while (done < length) {
            if (!waitReadable(socket(), static_cast<int>(timeout.totalMilliseconds()))) {
                line(Poco::Message::PRIO_WARNING, __LINE__)
                    << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::readResourceData] [Read "
                       "timeout "
                       "elapsed]";
                return false;
            }
            const unsigned long wanted = std::min<unsigned long>(length - done, 1ul << 20);
            const int received = socket().receiveBytes(data + done, static_cast<int>(wanted));
            if (received <= 0) {
                line(Poco::Message::PRIO_TRACE, __LINE__)
                    << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::readResourceData] [Read "
                       "failed]";
                return false;
            }
            done += static_cast<unsigned long>(received);
        }
    } catch (const Poco::Exception&) {
        line(Poco::Message::PRIO_TRACE, __LINE__)
            << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::readResourceData] [Read failed]";
        return false;
    }
    return true;
}

bool ResourceUnixSocketConnectionSupervisor::sendAnswer(const std::string& answer)
{
    if (answer.empty()) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::sendAnswer] [Invalid internal answer]";
        return false;
    }
    if (!sendAll(socket(), answer.data(), answer.size())) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::sendAnswer] [Send answer FAIL]";
        return false;
    }
    line(Poco::Message::PRIO_TRACE, __LINE__)
        << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::sendAnswer] [Send answer Success]";
    return true;
}

} // namespace sliceServer
