#pragma once

#include <nuvservice/slice/server/request/RequestPeer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace nuvara {
class ScanSession;
}
namespace slice::device {
class DeviceManager;
}

namespace sliceServer {

// The one scan session of the whole service, whatever the printer: opened by
// "SCAN.Begin" (or for the length of one request), named "SCAN1", "SCAN2",
// ... (never reused while the service runs) and tied to the peer that opened
// it: only that peer sees its name and may use or end it.
//
// A request works on the session through a Use, which keeps the session and
// its printer's device manager alive and serialises the requests of the
// session; ending the session drops the manager's share, and the session is
// freed when the last Use of it ends. Begin blocks while the printer's status
// is read (up to 30 s); the other operations never block on the printer.
class ScanManager
{
public:
    // Makes the scan session of a printer; null when it has no scanner.
    using SessionFactory =
        std::function<std::unique_ptr<nuvara::ScanSession>(slice::device::DeviceManager& device)>;

    // Why Begin opened nothing.
    enum Reason
    {
        kOpened = 0,
        kNoScanner = 1,
        kBusy = 2, // a session is open, or no printer was given
    };

    // The session of one request: empty when none matched. Holds the session
    // for this request alone until it is destroyed.
    class Use
    {
    public:
        Use() = default;
        explicit operator bool() const { return open_ != nullptr; }
        nuvara::ScanSession* operator->() const;
        nuvara::ScanSession& operator*() const;

    private:
        friend class ScanManager;
        struct Open;
        explicit Use(std::shared_ptr<Open> open);

        std::shared_ptr<Open> open_;
        std::unique_lock<std::mutex> serial_; // released before open_
    };

    ScanManager();
    virtual ~ScanManager();
    ScanManager(const ScanManager&) = delete;
    ScanManager& operator=(const ScanManager&) = delete;

    // The process-wide instance the scan service uses.
    static ScanManager& instance();

    // Replaces how sessions are made (DeviceManager::NewScanSession unless
    // set); an empty factory restores that. For tests that script a scanner.
    void SetSessionFactory(SessionFactory factory);

    // Opens the session for `owner` on `device` when none is open, and
    // answers it for the caller's request. *reason gets a Reason;
    // *identifier (when given) the new name. Empty when nothing was opened.
    Use Begin(const std::shared_ptr<slice::device::DeviceManager>& device, const RequestPeer& owner,
              int* reason, std::string* identifier);
    // Ends the open session when it is `identifier` and belongs to `peer`;
    // false otherwise (nothing changes).
    bool End(const std::string& identifier, const RequestPeer& peer);
    // Ends the open session when it is `identifier`, whoever owns it: the
    // end of a session opened for one request.
    void Close(const std::string& identifier);
    // The open session for one request of `peer`, when it is `identifier`
    // and belongs to `peer`; empty otherwise. Waits while another request of
    // the session runs.
    Use Continue(const std::string& identifier, const RequestPeer& peer) const;
    // The open session's name when it belongs to `peer`; empty otherwise.
    std::string GetSession(const RequestPeer& peer) const;

private:
    // Takes the open session out (under the lock).
    std::shared_ptr<Use::Open> _Drop();

    mutable std::mutex lock_;
    std::uint64_t counter_ = 0;
    std::string identifier_;
    RequestPeer owner_;
    std::shared_ptr<Use::Open> open_;
    SessionFactory factory_;
};

} // namespace sliceServer
