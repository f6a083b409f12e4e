#pragma once

#include <nuvara/print/ScanSession.h>

#include <string>

namespace nuvara {

// The local scanner-module session. This platform has no scanner-module
// library: the session loads nothing and answers fixed results.
class PelidorScanSession : public ScanSession
{
public:
    explicit PelidorScanSession(Connection& connection);
    ~PelidorScanSession() override;

    // What the module would report; without a module, the (empty) library
    // path text.
    std::string firmwareVersion() const override;
    // Without a module: false, -1 and false.
    bool firmwareUpdate(const std::string& path) override;
    using ScanSession::sendCommand;
    int sendCommand(const char* command, std::size_t commandSize, char* reply, std::size_t replyMax) override;
    bool acquireImage() override;

    // Always false: there is no module to open.
    bool open();
    void close();

    static const std::string& libraryPath();
    // Stores nothing; always false.
    static bool setLibraryPath(const std::string& path);
};

} // namespace nuvara
