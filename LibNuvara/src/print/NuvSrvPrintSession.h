#pragma once

#include "print/NuvPrintSession.h"
#include "print/PrintExecutionData.h"

#include <memory>
#include <string>
#include <vector>

extern "C" {
// A host program that sets it makes every print through the service begin
// its job with this job session; null by default.
extern const char* nuvara_service_hardcoded_job;
}

namespace nuvara {

class NuvService;
class Timeout;

// Prints through the service: the job's settings, images and colour profiles
// go to the service's PRINT methods, and the service prints. No lock, no
// printer command, no print file here.
class NuvSrvPrintSession : public NuvPrintSession
{
public:
    explicit NuvSrvPrintSession(Connection& connection);
    ~NuvSrvPrintSession() override;

    int printExec(int timeoutMs) override;

    // "base64:" and the image's Base64 text; a raw 1- or 8-bit image goes as
    // a bitmap file of its own size.
    static std::string _toBase64Data(const std::vector<unsigned char>& image);

private:
    int _newJob(const Timeout& timeout, std::string* jobSession);
    int _sendImage(const std::shared_ptr<const PrintExecutionData>& data, const std::string& jobSession,
                   Face face, Panel panel);
    int _sendColorProfile(const std::shared_ptr<const PrintExecutionData>& data,
                          const std::string& jobSession, ColorProfileTarget target);
    int _endJob(const Timeout& timeout, const std::string& jobSession);

    std::string _deviceName;
    std::unique_ptr<NuvService> _service;
};

} // namespace nuvara
