#pragma once

#include <nuvara/print/ScanSession.h>

#include <Poco/Dynamic/Var.h>

#include <memory>
#include <string>

namespace nuvara {

class NuvService;

// The scan session of a printer that the service supervises: every
// operation is a "SCAN." request to the service for the printer's name.
class SrvScanSession : public ScanSession
{
public:
    // Copies the service client of the connection's service channel; without
    // one every request fails.
    explicit SrvScanSession(Connection& connection);
    ~SrvScanSession() override;

    // "SCAN.Version" (30000 ms): the service's text, empty when the request
    // fails or the text is empty.
    std::string firmwareVersion() const override;
    // "SCAN.FirmwareUpdate" (180000 ms): true for a non-empty result text.
    bool firmwareUpdate(const std::string& path) override;
    using ScanSession::sendCommand;
    // "SCAN.SendCommand" (30000 ms) with the command in Base64.
    int sendCommand(const char* command, std::size_t commandSize, char* reply, std::size_t replyMax) override;
    // "SCAN.Acquire" (60000 ms) of the four images with the session's options.
    bool acquireImage() override;

    // The reply handling of "SCAN.SendCommand", on its result object's
    // members: see sendCommand. For tests and fuzzers.
    static int copyCommandReply(const Poco::Dynamic::Var& code, const std::string& data, char* reply,
                                std::size_t replyMax);

private:
    std::string _device;
    std::unique_ptr<NuvService> _service;
};

} // namespace nuvara
