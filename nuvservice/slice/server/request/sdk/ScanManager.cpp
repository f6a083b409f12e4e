#include "slice/server/request/sdk/ScanManager.h"

#include <nuvara/print/ScanSession.h>
#include <nuvcore/Log.h>
#include <nuvservice/slice/device/DeviceManager.h>

#include <utility>

namespace sliceServer {

// The session and the device manager whose link it uses: the session goes
// first (members are destroyed in reverse order).
struct ScanManager::Use::Open
{
    std::shared_ptr<slice::device::DeviceManager> device;
    std::unique_ptr<nuvara::ScanSession> scan;
    std::mutex serial; // one request of the session at a time
};

namespace {

void debug(const std::string& text)
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log("[TRMXSlServer] [ScanManager] [%s]", text);
}

} // namespace

ScanManager::Use::Use(std::shared_ptr<Open> open) : open_(std::move(open)), serial_(open_->serial) {}

nuvara::ScanSession* ScanManager::Use::operator->() const
{
    return open_->scan.get();
}

nuvara::ScanSession& ScanManager::Use::operator*() const
{
    return *open_->scan;
}

ScanManager::ScanManager() = default;

ScanManager::~ScanManager() = default;

ScanManager& ScanManager::instance()
{
    static ScanManager manager;
    return manager;
}

void ScanManager::SetSessionFactory(SessionFactory factory)
{
    std::lock_guard<std::mutex> hold(lock_);
    factory_ = std::move(factory);
}

ScanManager::Use ScanManager::Begin(const std::shared_ptr<slice::device::DeviceManager>& device,
                                    const RequestPeer& owner, int* reason, std::string* identifier)
{
    std::shared_ptr<Use::Open> open;
    {
        std::lock_guard<std::mutex> hold(lock_);
        *reason = kBusy;
        if (device == nullptr || open_ != nullptr)
            return Use();
        std::unique_ptr<nuvara::ScanSession> scan = factory_ ? factory_(*device) : device->NewScanSession();
        *reason = kNoScanner;
        if (scan == nullptr)
            return Use();
        open = std::make_shared<Use::Open>();
        open->device = device;
        open->scan = std::move(scan);
        open_ = open;
        ++counter_;
        identifier_ = "SCAN" + std::to_string(counter_);
        owner_ = owner;
        *reason = kOpened;
        if (identifier != nullptr)
            *identifier = identifier_;
        debug("Begin: " + identifier_ + " for " + owner.text() + " on " + device->GetName().toStdString());
    }
    // The session's own lock is never taken under the manager's.
    return Use(std::move(open));
}

bool ScanManager::End(const std::string& identifier, const RequestPeer& peer)
{
    std::shared_ptr<Use::Open> ended;
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (open_ == nullptr || identifier != identifier_ || !owner_.sameAs(peer))
            return false;
        ended = _Drop();
    }
    debug("End: " + identifier);
    // `ended` frees the session here unless a request still uses it.
    return true;
}

void ScanManager::Close(const std::string& identifier)
{
    std::shared_ptr<Use::Open> ended;
    std::lock_guard<std::mutex> hold(lock_);
    if (open_ != nullptr && identifier == identifier_)
        ended = _Drop();
}

std::shared_ptr<ScanManager::Use::Open> ScanManager::_Drop()
{
    std::shared_ptr<Use::Open> ended = std::move(open_);
    open_.reset();
    identifier_.clear();
    owner_ = RequestPeer();
    return ended;
}

ScanManager::Use ScanManager::Continue(const std::string& identifier, const RequestPeer& peer) const
{
    std::shared_ptr<Use::Open> open;
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (open_ == nullptr || identifier != identifier_ || !owner_.sameAs(peer))
            return Use();
        open = open_;
    }
    // Waits for the session's running request without holding the lock.
    return Use(std::move(open));
}

std::string ScanManager::GetSession(const RequestPeer& peer) const
{
    std::lock_guard<std::mutex> hold(lock_);
    return open_ != nullptr && owner_.sameAs(peer) ? identifier_ : std::string();
}

} // namespace sliceServer
