/*
 * Wraps a scan session so that its printer exchanges run one at a time under the manager's link
 * lock. Options flow from this object to the inner session before an acquisition, and images flow
 * back after it. The lock is a plain std::mutex, so a thread that already holds it must not call
 * the locking methods.
 */
#include "slice/device/LinkLockedScanSession.h"

#include <utility>
#include <vector>

namespace slice::device {

LinkLockedScanSession::LinkLockedScanSession(nuvara::Connection& connection,
                                             std::unique_ptr<nuvara::ScanSession> inner, std::mutex& linkLock)
    : nuvara::ScanSession(connection), inner_(std::move(inner)), linkLock_(linkLock)
{
}

LinkLockedScanSession::~LinkLockedScanSession() = default;

void LinkLockedScanSession::_ShareOptions() const
{
    // Only options set here are written; others in the inner session keep their values.
    for (const auto& [option, value] : options()) {
        inner_->setOption(option, value);
    }
}

std::string LinkLockedScanSession::firmwareVersion() const
{
    std::lock_guard<std::mutex> link(linkLock_);
    return inner_->firmwareVersion();
}

bool LinkLockedScanSession::firmwareUpdate(const std::string& path)
{
    std::lock_guard<std::mutex> link(linkLock_);
    return inner_->firmwareUpdate(path);
}

int LinkLockedScanSession::sendCommand(const char* command, std::size_t commandSize, char* reply,
                                       std::size_t replyMax)
{
    std::lock_guard<std::mutex> link(linkLock_);
    return inner_->sendCommand(command, commandSize, reply, replyMax);
}

bool LinkLockedScanSession::acquireImage()
{
    _ShareOptions();
    {
        // The block ends the lock with the acquisition, so copying the images below does not hold
        // up the link.
        std::lock_guard<std::mutex> link(linkLock_);
        if (!inner_->acquireImage()) {
            return false;
        }
    }
    for (nuvara_scan_image_e kind : {NUVARA_SCAN_IMAGE_TOP, NUVARA_SCAN_IMAGE_BOTTOM,
                                     NUVARA_SCAN_IMAGE_TOP_IR, NUVARA_SCAN_IMAGE_BOTTOM_IR}) {
        const std::vector<char>* bytes = nullptr;
        // Kinds for which the inner session has no image are skipped.
        if (inner_->image(kind, &bytes) && bytes != nullptr) {
            setImage(kind, *bytes);
        }
    }
    return true;
}

std::string LinkLockedScanSession::_Sscan() const
{
    // Shared first so that the text is built from the current options.
    _ShareOptions();
    return inner_->_Sscan();
}

} // namespace slice::device
