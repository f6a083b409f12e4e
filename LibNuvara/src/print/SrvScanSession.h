#pragma once

#include "print/ScanSession.h"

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

private:
    std::string _device;
    std::unique_ptr<NuvService> _service;
};

} // namespace nuvara
