#pragma once

#include <nuvara/print/ScanSession.h>

#include <memory>
#include <mutex>
#include <string>

namespace slice::device {

// A printer's scan session whose exchanges take the device manager's link
// lock, so that they never interleave with the manager's own exchanges. The
// scan options and images are kept here and handed to and taken from the
// session of the device library around each acquisition. Must not outlive
// the manager whose lock and connection it uses.
class LinkLockedScanSession : public nuvara::ScanSession
{
public:
    LinkLockedScanSession(nuvara::Connection& connection, std::unique_ptr<nuvara::ScanSession> inner,
                          std::mutex& linkLock);
    ~LinkLockedScanSession() override;

    std::string firmwareVersion() const override;
    bool firmwareUpdate(const std::string& path) override;
    using nuvara::ScanSession::sendCommand;
    int sendCommand(const char* command, std::size_t commandSize, char* reply, std::size_t replyMax) override;
    bool acquireImage() override;
    std::string _Sscan() const override;

private:
    // Gives the inner session this session's options.
    void _ShareOptions() const;

    std::unique_ptr<nuvara::ScanSession> inner_;
    std::mutex& linkLock_;
};

} // namespace slice::device
