#pragma once

#include "nuvtest/SocketServing.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace nuvtest {

// The service's resource socket, for tests of the device library's resource
// client: a Unix-domain stream server at `path` that speaks the resource
// records byte for byte and keeps one store of bundle records per instance.
//
// One request per connection: the 448-byte request record (u32 requestType at
// 0, instanceName 220 bytes NUL-padded at 4, resourceId 220 bytes at 224, u32
// dataSize at 444; little-endian) and dataSize data bytes; the answer is the
// 228-byte reply record (u32 returnCode at 0, resourceId 220 bytes at 4, u32
// dataSize at 224) and dataSize data bytes, then the server closes.
//
// Every request is recorded as received, complete or not. A scripted fault
// changes how every following request is answered. The stand-in encodes the
// records itself, independently of the library's code. Thread-safe; stop() (or
// the destructor) wakes every held connection and joins every thread.
class ResourceServerStandIn
{
public:
    static constexpr std::size_t kRequestSize = 448;
    static constexpr std::size_t kReplySize = 228;
    static constexpr std::size_t kNameSize = 220;
    // A request announcing more data is answered DataNotReceived without
    // reading it.
    static constexpr std::uint32_t kMaxDataSize = 16u << 20;

    enum RequestType : std::uint32_t
    {
        Read = 0,   // reply data: the stored record's payload
        Create = 1, // data: one bundle record, stored under resourceId (an empty one: a new
                    // id "RES000001", "RES000002"..., given back in the reply)
        Write = 2,  // as Create
        Delete = 3,
        Exists = 4, // code only
    };

    enum ReturnCode : std::uint32_t
    {
        Ok = 0,
        NoInstance = 1,    // no printer (store instance) of that name
        NoResource = 2,    // read, exists or delete of an id not stored (also any unknown request type)
        NoData = 4,        // create or write without data
        InvalidBundle = 5, // the data is not one bundle record with a payload
        StoreFailed = 6,
        DataNotReceived = 7, // data cut short, too large, or a stored record without payload
    };

    // One request as it arrived.
    struct Request
    {
        std::vector<unsigned char> record; // the request record bytes received (448 when whole)
        std::uint32_t type = 0;
        std::string instanceName; // up to the first NUL, or all 220 bytes
        std::string resourceId;
        std::uint32_t dataSize = 0;
        std::vector<unsigned char> data; // the data bytes received
        bool complete = false;           // the whole record and all announced data arrived
    };

    enum class FaultKind
    {
        None,
        LyingDataSize,    // the reply record announces `dataSize`, then the true data is sent
        CutReply,         // only the first `bytes` bytes of the reply (record, then data), then close
        SplitReply,       // the whole reply, one byte per send, `pause` between bytes
        NeverAnswer,      // read the request, then hold the connection without a word
        CloseAfterRecord, // read the request record only, then close (data unread, no reply)
        StoreFails,       // create and write answer StoreFailed and store nothing
    };

    struct Fault
    {
        FaultKind kind = FaultKind::None;
        std::uint32_t dataSize = 0;         // LyingDataSize
        bool closeAfterLie = true;          // LyingDataSize: close after sending, or hold open
        std::size_t bytes = 0;              // CutReply
        std::chrono::milliseconds pause{1}; // SplitReply
    };

    // Listens at `path` (an old socket file there is replaced; the file is
    // removed when the server ends). Throws std::system_error when it cannot
    // listen, std::invalid_argument for a path too long for a socket address.
    explicit ResourceServerStandIn(std::string path);
    ~ResourceServerStandIn();
    ResourceServerStandIn(const ResourceServerStandIn&) = delete;
    ResourceServerStandIn& operator=(const ResourceServerStandIn&) = delete;

    const std::string& path() const { return path_; }

    // Makes a store instance (a printer) known; requests for other instances
    // answer NoInstance.
    void addInstance(const std::string& instanceName);
    // Stores a record as it is, without the checks a create makes (the
    // instance is added when missing).
    void putRecord(const std::string& instanceName, const std::string& resourceId,
                   std::vector<unsigned char> record);
    // The stored record (header included), or nothing.
    std::optional<std::vector<unsigned char>> record(const std::string& instanceName,
                                                     const std::string& resourceId) const;

    void setFault(const Fault& fault);

    // Every request received so far, in order of arrival.
    std::vector<Request> requests() const;
    // True once `count` requests are recorded as finished (read whole or given
    // up), false when `timeout` passes first.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

    void stop();

private:
    using Store = std::map<std::string, std::vector<unsigned char>>;

    void serve(int fd);
    // Waits for the socket to become readable; false on stop.
    bool waitReadable(int fd) const;
    std::size_t readFully(int fd, unsigned char* into, std::size_t count) const;
    void sendReply(int fd, const Fault& fault, std::vector<unsigned char> reply) const;
    void holdUntilClosed(int fd) const;
    std::uint32_t answer(const Request& request, const Fault& fault, std::vector<unsigned char>* data,
                         std::string* madeId);
    void finish(Request request);

    std::string path_;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::atomic<bool> stopping_{false};

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Store> stores_;
    std::vector<Request> requests_;
    Fault fault_;
    unsigned madeIds_ = 0;

    ConnectionThreads connectionThreads_;
    std::thread acceptThread_;
};

} // namespace nuvtest
