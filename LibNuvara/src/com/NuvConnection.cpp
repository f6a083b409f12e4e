#include "com/NuvConnection.h"

#include "c/nuvara_rc.h"

#include "Log.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr std::size_t kErrorManagementReplySize = 16;

bool isOk(const char* reply)
{
    return std::strcmp(reply, "OK") == 0;
}

bool isErr(const char* reply)
{
    return std::strncmp(reply, "ERR", 3) == 0;
}

// The reply reads as a decimal number (an optional sign, then a digit).
bool startsAsNumber(const char* reply)
{
    const char* p = reply;
    if (*p == '+' || *p == '-') {
        ++p;
    }
    return std::isdigit(static_cast<unsigned char>(*p)) != 0;
}

} // namespace

std::unique_ptr<NuvConnection> NuvConnection::build(std::unique_ptr<NuvConnectionIo> io)
{
    if (!io) {
        return nullptr;
    }
    return std::make_unique<NuvConnection>(std::move(io));
}

NuvConnection::NuvConnection(std::unique_ptr<NuvConnectionIo> io)
    : Connection(std::move(io))
{
}

NuvConnection::~NuvConnection()
{
    NuvConnectionIo* channel = nuvIo();
    if (channel != nullptr && channel->ioUseSessionManagement() && channel->ioIsReserved()) {
        channel->ioReleasePrinter(false);
    }
}

nuvara_type_e NuvConnection::type() const
{
    return NUVARA_TYPE_NUVARA;
}

NuvConnectionIo* NuvConnection::nuvIo() const
{
    return static_cast<NuvConnectionIo*>(io());
}

int NuvConnection::getErrorManagement(nuvara_error_management_e* mode, int timeoutMs)
{
    if (mode == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    *mode = static_cast<nuvara_error_management_e>(-1);
    char reply[kErrorManagementReplySize] = {};
    const int rc = sendCommand("Rem;1", reply, sizeof reply, timeoutMs);
    if (rc <= 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "error getting error management value";
        // An empty reply carries no value: it must not read as success.
        return rc < 0 ? rc : NUVARA_RC_EUNDEFINED;
    }
    if (isErr(reply)) {
        // The printer does not know the command: its refusal, not mode 0.
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "unknown error management value: " << reply;
        return NUVARA_RC_PRINTER_EREPLY;
    }
    const long value = startsAsNumber(reply) ? std::strtol(reply, nullptr, 10) : -1;
    if (value == NUVARA_EM_PRINTER || value == NUVARA_EM_SOFTWARE || value == NUVARA_EM_38) {
        *mode = static_cast<nuvara_error_management_e>(value);
        return NUVARA_RC_OK;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "unknown error management value: " << reply;
    return NUVARA_RC_EUNDEFINED;
}

int NuvConnection::setErrorManagement(nuvara_error_management_e mode, int timeoutMs)
{
    if (mode != NUVARA_EM_PRINTER && mode != NUVARA_EM_SOFTWARE) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "can't set error management value: " << static_cast<int>(mode);
        return NUVARA_RC_EUNDEFINED;
    }
    char command[16];
    std::snprintf(command, sizeof command, "Pem;%d", static_cast<int>(mode));
    char reply[kErrorManagementReplySize] = {};
    const int rc = sendCommand(command, reply, sizeof reply, timeoutMs);
    if (rc < 0) {
        return rc;
    }
    if (isOk(reply)) {
        return NUVARA_RC_OK;
    }
    if (isErr(reply)) {
        return NUVARA_RC_PRINTER_EREPLY;
    }
    return NUVARA_RC_EUNDEFINED;
}

} // namespace nuvara
