#pragma once

#include <nuvara/print/PrintSession.h>

namespace nuvara {

class MtarConnection;

// Prints on a printer of the Montaro family: walks the print file item by
// item, sends each binary block and waits for the printer at the card
// declarations.
class MtarPrintSession : public PrintSession
{
public:
    explicit MtarPrintSession(Connection& connection) : PrintSession(connection) {}

    // `timeoutMs` bounds every wait for the printer (0: 30000 ms).
    int printExec(int timeoutMs) override;
    // 1 when the printer answered the test card request, else 0.
    int printTestCard(int kind) override;
    std::unique_ptr<nuvprn::processor::IJobProcessor> getJobProcessor() const override;

    // The waits at a card's begin and end; -7 once `timeoutMs` has passed.
    int waitForPrinterReady(int timeoutMs = 30000);
    int waitForPrintingDone(int timeoutMs = 30000);

    MtarConnection* mtarConnection() const;

private:
    int _processPrn(const PrnFile& file, int timeoutMs);
    int _sendBlock(const char* data, unsigned long length);
};

} // namespace nuvara
