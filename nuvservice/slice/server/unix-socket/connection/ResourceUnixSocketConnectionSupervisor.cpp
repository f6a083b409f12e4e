/*
 * Answers resource requests on one Unix-domain connection. run() enters the connection in the
 * tracker, builds a Session with its own socket handle and settings, and offers it to the resource
 * poller; if there is no tracker or it declines, run() drives the session on its own thread.
 * Either way serve() is the single step: it lets a ResourceRequestHandler read and answer one
 * request through the session's two callbacks, then returns the next deadline or the end.
 */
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

// Shared by the whole process and atomic, as connections may be constructed on other threads while
// it is set. Each connection copies the value once, so a change does not touch those already made.
std::atomic<long long> configuredReadTimeoutMs{
    ResourceUnixSocketConnectionSupervisor::kDefaultReadTimeout.count()};

// The caller passes its own __LINE__; taken in here, it would give the same line for each message.
nuvcore::LogStream line(Poco::Message::Priority priority, int sourceLine)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, sourceLine).log();
}

} // namespace

void ResourceUnixSocketConnectionSupervisor::setReadTimeout(std::chrono::milliseconds timeout)
{
    // Anything below 1 ms restores the default: 0 and -1 both give 5000, while 1 stays 1.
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
    // The comparison is exact: a missing key, "TRUE" or "1" leaves request logging off.
    auto log = parameters_.find("ResourceServer.logresource");
    logRequests_ = log != parameters_.end() && log->second == _CstParamValueTrue;
}

// The resource requests of one connection, served one at a time: between
// requests the connection waits in the resource server's poller and holds
// no thread; once a request's first bytes are there, a worker of that
// poller reads the rest (each wait bounded by the read time-out) and answers
// it.
class ResourceUnixSocketConnectionSupervisor::Session : public PolledConnection
{
public:
    // Takes copies instead of a reference to the supervisor, because run() returns once the
    // session is parked and the supervisor may then be gone. The copied StreamSocket shares the
    // reference-counted socket, which keeps the descriptor open as long as the session lives.
    Session(const Poco::Net::StreamSocket& socket, nuvcore::transversal::ITransversalObjectProvider* provider,
            nuvcore::slice::IOutSliceEntryPoint* outEntryPoint, bool logRequests,
            std::chrono::milliseconds readTimeout)
        : socket_(socket), provider_(provider), outEntryPoint_(outEntryPoint), logRequests_(logRequests),
          readTimeout_(readTimeout)
    {
    }

    int descriptor() const override { return socket_.impl()->sockfd(); }

    // The count of resources, logged before each wait for a request.
    void countResources()
    {
        // The cast does no run-time check, so the item registered under this name must really be
        // an IObjectManager. Without a provider the lookup gets a null registry.
        auto* registry =
            provider_ == nullptr
                ? nullptr
                : static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
        std::set<std::string> targets;
        // A result other than 0 only leaves out the log line; the connection goes on.
        if (interslice::com::helper::ResourceGetTargetsList(registry, outEntryPoint_, &targets) == 0) {
            line(Poco::Message::PRIO_INFORMATION, __LINE__)
                << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::run] [Resources count: "
                << static_cast<int>(targets.size()) << "]";
        }
    }

    // The deadline counts from now, so each call grants a full read time-out again.
    Next waitAgain() const { return Next{false, Clock::now() + readTimeout_}; }

    // One step of the session, called by the poller or by the loop in run(). False for readable
    // means that the deadline passed without bytes; true means that a request has begun and is
    // read and answered before this returns.
    Next serve(bool readable) override
    {
        if (!readable) {
            // Only time-outs in a row count, since a readable socket resets the counter. With the
            // default time-out a silent client is dropped after about kIdleTimeouts times 5000 ms.
            if (++idleTimeouts_ >= RequestConnection::kIdleTimeouts)
                return end();
            return waitAgain();
        }
        idleTimeouts_ = 0;
        try {
            // Both callbacks capture this; they go into a handler that lives only inside this try
            // block, while the session is still in use.
            IpcConnectionHandle handle{
                [this](unsigned char* data, unsigned long length) { return readResourceData(data, length); },
                [this](const std::string& answer) { return sendAnswer(answer); }};
            ResourceRequestHandler handler(std::move(handle), provider_, outEntryPoint_, logRequests_);
            // A false result ends the session, as a request that was cut short leaves no known
            // place in the stream where the next one starts.
            if (!handler.processResourceRequest())
                return end();
        } catch (const std::exception&) {
            // Poco::Exception derives from std::exception.
            line(Poco::Message::PRIO_WARNING, __LINE__)
                << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::run] [Exception occurred]";
            // An exception ends this session only and does not reach the thread that called
            // serve().
            return end();
        }
        line(Poco::Message::PRIO_TRACE, __LINE__)
            << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::run] [Sucessfully handled "
               "resource "
               "request]";
        countResources();
        return waitAgain();
    }

    Next end()
    {
        line(Poco::Message::PRIO_TRACE, __LINE__)
            << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::run] [Client session end]";
        // The deadline stays empty because the loop in run() stops on the first member and does
        // not look at it again.
        return Next{true, {}};
    }

private:
    bool readResourceData(unsigned char* data, unsigned long length);
    bool sendAnswer(const std::string& answer);

    Poco::Net::StreamSocket socket_;
    nuvcore::transversal::ITransversalObjectProvider* provider_;
    nuvcore::slice::IOutSliceEntryPoint* outEntryPoint_;
    bool logRequests_;
    std::chrono::milliseconds readTimeout_;
    // Has no lock: it relies on serve() running on one thread at a time.
    int idleTimeouts_ = 0;
};

void ResourceUnixSocketConnectionSupervisor::run()
{
    ConnectionTracker::Guard tracked(connections_.get(), socket());
    line(Poco::Message::PRIO_INFORMATION, __LINE__)
        << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::run] [Client connection from] ["
        << peerText(socket()) << "]";
    line(Poco::Message::PRIO_INFORMATION, __LINE__)
        << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::run] [Begin client session]";
    // Shared ownership lets the poller keep the session after run() has returned and dropped its
    // own pointer.
    auto session = std::make_shared<Session>(socket(), provider_, outEntryPoint_, logRequests_, readTimeout_);
    session->countResources();
    // Between requests the connection waits in the resource server's poller, not on this thread.
    if (connections_ != nullptr &&
        connections_->park(session, session->waitAgain().deadline, ConnectionTracker::Pool::Resources))
        return;
    // Reached without a tracker or when park() declines. The thread then stays with this
    // connection until serve() reports the end, under the same time-out rules as in the poller.
    for (PolledConnection::Next next = session->waitAgain(); !next.end;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            next.deadline - PolledConnection::Clock::now());
        // The remaining time is cut to whole milliseconds and never goes below 0: 4999.7 ms left
        // waits 4999, and a deadline already passed waits 0.
        next = session->serve(waitReadable(socket(), left.count() > 0 ? static_cast<int>(left.count()) : 0));
    }
}

// Fills the whole buffer or fails: true means that exactly length bytes arrived. The time-out
// applies to each wait, not to the sum, so with 5000 ms a sender that pauses 4 seconds between
// pieces is still read to the end.
bool ResourceUnixSocketConnectionSupervisor::Session::readResourceData(unsigned char* data,
                                                                       unsigned long length)
{
    if (data == nullptr || length == 0) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::readResourceData] [Invalid input "
               "buffer]";
        return false;
    }
    const int timeoutMs = static_cast<int>(readTimeout_.count());
    unsigned long done = 0;
    try {
        while (done < length) {
            if (!waitReadable(socket_, timeoutMs)) {
                line(Poco::Message::PRIO_WARNING, __LINE__)
                    << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::readResourceData] [Read "
                       "timeout "
                       "elapsed]";
                return false;
            }
            // The cap of 1 MiB keeps the count within the int that receiveBytes() takes. A buffer
            // of 2.5 MiB is asked for as 1048576, 1048576 and 524288 bytes, or in more steps when
            // less arrives at once.
            const unsigned long wanted = std::min<unsigned long>(length - done, 1ul << 20);
            const int received = socket_.receiveBytes(data + done, static_cast<int>(wanted));
            // 0 means that the peer closed its side; the bytes read so far are then of no use, as
            // the caller needs all of them.
            if (received <= 0) {
                line(Poco::Message::PRIO_TRACE, __LINE__)
                    << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::readResourceData] [Read "
                       "failed]";
                return false;
            }
            done += static_cast<unsigned long>(received);
        }
    } catch (const Poco::Exception&) {
        // Socket errors such as a reset become a plain false; exceptions of other types pass on to
        // the caller.
        line(Poco::Message::PRIO_TRACE, __LINE__)
            << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::readResourceData] [Read failed]";
        return false;
    }
    return true;
}

bool ResourceUnixSocketConnectionSupervisor::Session::sendAnswer(const std::string& answer)
{
    // Nothing would go out for an empty answer and the client would wait for a reply, so it counts
    // as a failure.
    if (answer.empty()) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::sendAnswer] [Invalid internal answer]";
        return false;
    }
    if (!sendAll(socket_, answer.data(), answer.size())) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::sendAnswer] [Send answer FAIL]";
        return false;
    }
    line(Poco::Message::PRIO_TRACE, __LINE__)
        << "[SliceServer] [ResourceUnixSocketConnectionSupervisor::sendAnswer] [Send answer Success]";
    return true;
}

} // namespace sliceServer
