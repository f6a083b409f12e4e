#pragma once

#include <nuvara/print/PrintSession.h>

#include <string>

namespace nuvara {

class NuvConnection;
class NuvHwStatus;

// Prints on a printer of the standard family reached directly: reserves it,
// puts it into the state the job needs and sends the print file, in two parts
// around the claim flag when the file releases its claim.
class NuvPrintSession : public PrintSession
{
public:
    explicit NuvPrintSession(Connection& connection) : PrintSession(connection) {}

    int printExec(int timeoutMs) override;
    int printTestCard(int kind) override;
    std::unique_ptr<nuvprn::processor::IJobProcessor> getJobProcessor() const override;

    NuvConnection* nuvConnection() const;

private:
    int _printReserved(int timeoutMs);
    int _syncPrinter(int timeoutMs, const NuvHwStatus& status);
    void _updatePsid(std::string* commands, const NuvHwStatus& status);
    void _updatePpmode(bool printerIsInRewritableMode);
    void _updateInputTray(std::string* commands);
    int _updateKIV2Ribbon(std::string* commands);
    int _processPrn(const PrnFile& file, int timeoutMs);
    int _waitClaimFlag(bool wanted, int timeoutMs);
    // Waits while the printer is busy without error; 0 once it is ready.
    int _waitReady(NuvHwStatus* status, int timeoutMs);
};

} // namespace nuvara
