/*
 * Drives a print job over the connection: reserves the printer, sends the generated print file
 * piece by piece and waits at the card checkpoints in it. _processPrn() walks the file and sends
 * data through _sendBlock(), which needs an acknowledgement for each block, while declarations
 * lead to the two wait functions, which poll the printer's status. The first non-zero code ends
 * the job and travels back through printExec(), which releases the printer before returning it.
 */
#include "print/MtarPrintSession.h"

#include "com/ErrorManagementLocker.h"
#include "print/PrintExecutionData.h"
#include "print/PrnFile.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/MtarConnection.h>
#include <nuvara/com/MtarRecords.h>
#include <nuvara/utils/Timeout.h>
#include <nuvprn/processor/JobProcessorFactory.h>

#include <nuvcore/Clock.h>
#include <nuvcore/Log.h>

#include <cstdio>
#include <cstring>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
// Masks for the state byte, which can combine: 20 is error and ready together.
constexpr std::uint8_t kErrorBit = 4;
constexpr std::uint8_t kPrintingBit = 8;
constexpr std::uint8_t kReadyBit = 16;
// Given to the write and to the read separately, so it does not bound an exchange as a whole.
constexpr int kReplyTimeoutMs = 30000;

std::string dump(const char* data, unsigned long length)
{
    std::string text;
    // Two digits, a space and the zero. The cast below keeps a byte such as 0x9C from being
    // sign-extended and printed with more digits.
    char hex[4];
    for (unsigned long i = 0; i < length; ++i) {
        std::snprintf(hex, sizeof hex, "%02X ", static_cast<unsigned char>(data[i]));
        text += hex;
    }
    return text;
}

// The declaration is exactly that word.
bool isDeclaration(const char* declaration, unsigned long length, const char* word)
{
    // Comparing the lengths first keeps memcmp inside both texts and refuses mere prefixes.
    return length == std::strlen(word) && std::memcmp(declaration, word, length) == 0;
}

} // namespace

MtarConnection* MtarPrintSession::mtarConnection() const
{
    // The cast is not checked at run time, so the session has to be working on an MtarConnection.
    return static_cast<MtarConnection*>(_connection);
}

std::unique_ptr<nuvprn::processor::IJobProcessor> MtarPrintSession::getJobProcessor() const
{
    return std::unique_ptr<nuvprn::processor::IJobProcessor>(
        nuvprn::processor::JobProcessorFactory::build(nuvprn::processor::JobProcessorFactory::RAW_PROCESSOR,
                                                      nuvprn::processor::raw::PrinterFamily::MONTARO_FAMILY));
}

// Returns 1 for success and 0 for failure, unlike the other operations here, where 0 is success.
int MtarPrintSession::printTestCard(int kind)
{
    std::string request = "\x1cx";
    const std::string data = kind == 0 ? "A,U." : (kind == 1 ? "X." : "Y.");
    // Four length bytes, then the data: kind 0 sends 1C 78 00 00 00 04 and "A,U.", 10 bytes in
    // all. The braced list keeps the zero bytes, which a C string would end at.
    request += std::string{0, 0, 0, static_cast<char>(data.size())} + data;
    // Held until the return, so that the request and its reply stay one exchange.
    const std::shared_ptr<void> exchange = _connection->holdExchange();
    if (_connection->write(request.data(), request.size(), kReplyTimeoutMs) !=
        static_cast<int>(request.size()))
        return 0;
    char reply[6] = {};
    const int read = _connection->read(reply, sizeof reply, kReplyTimeoutMs);
    return read == 6 && reply[0] == '\x1c' && reply[1] == 'x' ? 1 : 0;
}

int MtarPrintSession::printExec(int timeoutMs)
{
    // Nothing has been reserved when this fails, so it returns without a release.
    if (_connection->reservePrinter(0, 5000, false) != 0)
        return NUVARA_RC_SESSION_EBUSY;
    int rc = 0;
    std::shared_ptr<PrintExecutionData> data = executionData();
    const PrnFile& file = data->prn();
    const int generated = data->lastError(PrintExecutionData::GENERATION);
    // A generation error takes precedence over an empty file, so the caller gets the more exact
    // code.
    if (file.isEmpty() || generated != 0) {
        rc = generated != 0 ? generated : NUVARA_RC_PRINT_EDATA;
    } else {
        // Lives only in this block, so it is destroyed before releasePrinter() is called.
        ErrorManagementLocker errorManagement(*_connection, 30000);
        rc = _processPrn(file, timeoutMs);
    }
    _connection->releasePrinter(false);
    return rc;
}

int MtarPrintSession::_sendBlock(const char* data, unsigned long length)
{
    // The block and its acknowledgement are one exchange.
    const std::shared_ptr<void> exchange = _connection->holdExchange();
    if (_connection->write(data, length, kReplyTimeoutMs) != static_cast<int>(length)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "_processPrn: the block could not be sent";
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    char reply[6] = {};
    const int read = _connection->read(reply, sizeof reply, kReplyTimeoutMs);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "_processPrn: sent " << length << " bytes: command=" << dump(data, length < 32 ? length : 32);
    // Logged before the reply is judged, so a refused one can be seen too. A negative count would
    // turn into a huge length in the cast, hence the 0.
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "_processPrn: received: rb=" << dump(reply, read > 0 ? static_cast<unsigned long>(read) : 0);
    // A request is acknowledged with its own code.
    const bool request = length >= 2 && data[0] == '\x1c';
    // A block starting 1C 78 needs a 6-byte reply starting 1C 78; for a block that is not a
    // request, any 6 bytes will do.
    if (read != 6 || (request && (reply[0] != '\x1c' || reply[1] != data[1]))) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "_processPrn: the printer did not acknowledge the block";
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    return 0;
}

int MtarPrintSession::_processPrn(const PrnFile& file, int timeoutMs)
{
    char* declaration = nullptr;
    char* data = nullptr;
    unsigned long length = 0;
    while (file.parse(&declaration, &data, &length)) {
        int rc = 0;
        // A piece is either a declaration, which is acted on here and not sent, or data for the
        // printer. Declarations other than the two below are only logged.
        if (declaration != nullptr) {
            NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
                << "_processPrn: checkpoint " << std::string(declaration, length);
            // Each checkpoint gets the full timeoutMs anew, so a file with several cards can take
            // far longer than that in total.
            if (isDeclaration(declaration, length, "CARD_BEGIN"))
                rc = waitForPrinterReady(timeoutMs);
            else if (isDeclaration(declaration, length, "CARD_END"))
                rc = waitForPrintingDone(timeoutMs);
        } else {
            rc = _sendBlock(data, length);
        }
        // Stops at the first failure; the rest of the file is not sent.
        if (rc != 0)
            return rc;
    }
    return 0;
}

int MtarPrintSession::waitForPrinterReady(int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    for (;;) {
        MtarStatusInfo2 info{};
        unsigned long replySize = 0;
        if (!mtarConnection()->getPrinterStatusInfo2(&info, 1, &replySize))
            return NUVARA_RC_PRINTER_ENOCOM;
        // Tested before the ready bit, so a state of 20 is reported as an error.
        if (info.state & kErrorBit)
            return NUVARA_RC_PRINT_EMECHANICAL;
        if (info.state & kReadyBit)
            return 0;
        // Looked at only after a status reading, so a printer that is already ready succeeds even
        // when no time is left.
        if (timeout.remainingMs() <= 0)
            return NUVARA_RC_ETIMEOUT;
        nuvcore::Clock::sleepFor(std::chrono::milliseconds(100));
    }
}

int MtarPrintSession::waitForPrintingDone(int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    int rc = 0;
    for (;;) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "_processPrn: waiting for printing to be done";
        MtarStatusInfo2 info{};
        unsigned long replySize = 0;
        if (!mtarConnection()->getPrinterStatusInfo2(&info, 60, &replySize))
            return NUVARA_RC_PRINTER_ENOCOM;
        // The error bit outranks a card wait, and either one ends the loop even while the printing
        // bit is set.
        if (info.state & kErrorBit)
            rc = NUVARA_RC_PRINT_EMECHANICAL;
        else if (info.cardWait == 1)
            rc = NUVARA_RC_PRINT_WAITCARDINSERT;
        else if (info.cardWait == 2)
            rc = NUVARA_RC_PRINT_WAITCARDEJECT;
        // With no card wait, state 8 polls again, 12 leaves with the error and 16 leaves with 0.
        if (rc != 0 || !(info.state & kPrintingBit))
            break;
        if (timeout.remainingMs() <= 0)
            return NUVARA_RC_ETIMEOUT;
        nuvcore::Clock::sleepFor(std::chrono::milliseconds(250));
    }
    // The sense is read only for a mechanical error. Code 58 turns it into success; if the sense
    // cannot be read, the error stands.
    if (rc == NUVARA_RC_PRINT_EMECHANICAL) {
        MtarSenseInfo sense{};
        if (mtarConnection()->getPrinterSense(&sense) && sense.senseCode == 58)
            rc = 0;
    }
    return rc;
}

} // namespace nuvara
