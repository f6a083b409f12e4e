#include <nuvara/com/NuvConnection.h>

#include "com/io/NuvSrvConnectionIo.h"
#include <nuvara/c/nuvara_mag.h>
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/NuvService.h>

#include <nuvcore/Log.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr int kCommandMs = 30000;
constexpr int kStatusReadMs = 30000;
constexpr int kDefaultTimeoutMs = 30000;
constexpr std::size_t kCleanReplySize = 16;
constexpr std::size_t kParallelReplySize = 8;
constexpr std::size_t kIndentReplySize = 16;

// The status read that precedes an option's commands: true when it could be
// read (the words are then in *status).
bool readStatus(NuvConnection& connection, NuvHwStatus* status)
{
    return connection.getStatus(status, Connection::STATUS_MODE_CACHED, kStatusReadMs) == 0;
}

// The service behind a supervised connection, with its channel in *srv;
// null (logged for `operation`) on a connection that does not go through it.
NuvService* supervisingService(const Connection& connection, const char* operation, NuvSrvConnectionIo** srv)
{
    ConnectionIo* io = connection.io();
    *srv = io->isSrvIo() ? io->asSrvIo() : nullptr;
    NuvService* service = *srv != nullptr ? (*srv)->ioGetService() : nullptr;
    if (service == nullptr) {
        NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
            << operation << " events are only available for supervised connections";
    }
    return service;
}

// A full cleaning runs several passes: it gets twice the caller's time.
int doubled(int timeoutMs)
{
    const int base = timeoutMs == 0 ? kDefaultTimeoutMs : timeoutMs;
    return base > INT_MAX / 2 ? INT_MAX : base * 2;
}

} // namespace

int NuvConnection::cleanSequence(nuvara_clean_sequence_e sequence, int timeoutMs)
{
    NuvHwStatus status;
    if (!readStatus(*this, &status)) {
        return NUVARA_RC_EUNDEFINED;
    }
    const bool ready = status.isOn(NUVARA_INF_READY_FOR_CLEANING);
    const bool brisca = nuvIo()->ioIsBrisca();
    const bool laminator = status.isOn(NUVARA_CFG_LAMINATOR);

    const char* command = nullptr;
    int timeout = timeoutMs;
    switch (sequence) {
    case NUVARA_CLEAN_SEQUENCE_FULL:
        if (brisca) {
            return NUVARA_RC_EUNSUPPORTED;
        }
        command = "Scp;a";
        timeout = doubled(timeoutMs);
        break;
    case NUVARA_CLEAN_SEQUENCE_TCARD:
        command = brisca ? "Scp;t card" : "Scp;T card";
        break;
    case NUVARA_CLEAN_SEQUENCE_ADHESIVE:
        command = brisca ? "Scp;a card" : "Scp;Adhesive card";
        break;
    case NUVARA_CLEAN_SEQUENCE_LAMINATOR:
        if (!laminator) {
            return NUVARA_RC_EUNSUPPORTED;
        }
        command = "Scp;l";
        break;
    case NUVARA_CLEAN_SEQUENCE_FEEDER:
        if (!brisca) {
            return NUVARA_RC_EUNSUPPORTED;
        }
        command = "Scp;feeder";
        break;
    }
    if (command == nullptr) {
        return NUVARA_RC_EUNDEFINED;
    }
    if (!ready) {
        return NUVARA_RC_ENEEDACTION;
    }
    char reply[kCleanReplySize] = {};
    const int rc = sendCommand(command, reply, sizeof reply, timeout);
    if (rc < 0) {
        return rc;
    }
    if (nuvReplyIsOk(reply)) {
        return NUVARA_RC_OK;
    }
    return nuvReplyIsErr(reply) ? NUVARA_RC_EUNSUPPORTED : rc;
}

int NuvConnection::getParallelMode(bool* on, int timeoutMs)
{
    if (on == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    *on = false;
    char reply[kParallelReplySize] = {};
    const int rc = sendCommand("Rlpm", reply, sizeof reply, timeoutMs);
    if (rc <= 0) {
        return rc;
    }
    *on = reply[0] == 'a' || reply[0] == 'A';
    return NUVARA_RC_OK;
}

int NuvConnection::setParallelMode(bool on, int timeoutMs)
{
    char reply[kParallelReplySize] = {};
    const int rc = sendCommand(on ? "Plpm;A" : "Plpm;S", reply, sizeof reply, timeoutMs);
    if (rc <= 0) {
        return rc;
    }
    if (nuvReplyIsOk(reply)) {
        return NUVARA_RC_OK;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
        << "Unexpected reply when trying to set parallel mode: " << reply;
    return NUVARA_RC_EUNDEFINED;
}

int NuvConnection::getEvent(std::string* event)
{
    NuvSrvConnectionIo* srv = nullptr;
    NuvService* service = supervisingService(*this, "getEvent", &srv);
    if (service == nullptr) {
        return NUVARA_RC_EUNSUPPORTED;
    }
    if (event == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    return service->getPrinterEvent(srv->name(), event);
}

int NuvConnection::setEvent(const std::string& event, nuvara_service_action_e action)
{
    NuvSrvConnectionIo* srv = nullptr;
    NuvService* service = supervisingService(*this, "setEvent", &srv);
    if (service == nullptr) {
        return NUVARA_RC_EUNSUPPORTED;
    }
    return service->setPrinterEvent(srv->name(), event, action);
}

int NuvConnection::getIndentOffset()
{
    if (!_isOptionPresent(NUVARA_CFG_INDENTING)) {
        return NUVARA_RC_EUNSUPPORTED;
    }
    char reply[kIndentReplySize] = {};
    const int rc = sendCommand("Rindent;Offset;1", reply, sizeof reply, kCommandMs);
    return rc > 0 ? std::atoi(reply) : rc;
}

int NuvConnection::getIndentSpacing()
{
    if (!_isOptionPresent(NUVARA_CFG_INDENTING)) {
        return NUVARA_RC_EUNSUPPORTED;
    }
    char reply[kIndentReplySize] = {};
    const int rc = sendCommand("Rindent;Spacing;1", reply, sizeof reply, kCommandMs);
    return rc > 0 ? std::atoi(reply) : rc;
}

int NuvConnection::execIndent(nuvara_indent_data_s* data, int timeoutMs)
{
    if (data == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    // The text goes into "Pindent;<text>[;offset][;spacing]": a separator
    // would shift the offset and spacing fields, a line end or an escape
    // would end the command and start another one with card data in it.
    if (!nuvCommandTextIsSafe(data->text, sizeof data->text)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "indent text refused";
        return NUVARA_RC_EPARAMS;
    }
    NuvHwStatus status;
    const bool read = readStatus(*this, &status);
    if (read && !status.isOn(NUVARA_CFG_INDENTING)) {
        return NUVARA_RC_EUNSUPPORTED;
    }
    if (!read || !status.isOn(NUVARA_INF_CARD_INDENTING)) {
        const int rc = setCardPosition(NUVARA_POS_INDENTING, timeoutMs);
        if (rc < 0) {
            return rc;
        }
    }

    std::string command = std::string("Pindent;") + data->text;
    if (data->offset > 0 || data->spacing > 0) {
        command += ';';
        if (data->offset > 0) {
            command += std::to_string(data->offset);
        }
    }
    if (data->spacing > 0) {
        command += ';' + std::to_string(data->spacing);
    }
    char reply[kIndentReplySize] = {};
    int rc = sendCommand(command.c_str(), reply, sizeof reply, timeoutMs);
    if (rc < 0) {
        return rc;
    }
    if (!nuvReplyIsOk(reply)) {
        return NUVARA_RC_EUNDEFINED;
    }
    std::memset(reply, 0, sizeof reply);
    rc = sendCommand("Sindent", reply, sizeof reply, timeoutMs);
    if (rc < 0) {
        return rc;
    }
    return nuvReplyIsOk(reply) ? NUVARA_RC_OK : NUVARA_RC_EUNDEFINED;
}

int NuvConnection::login(const char*, const char*)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
        << "login"
        << " authentication is only supported with HTTP connections";
    return NUVARA_RC_EUNSUPPORTED;
}

int NuvConnection::logout()
{
    NUV_LOG(kLogger, Poco::Message::PRIO_WARNING)
        << "logout"
        << " authentication is only supported with HTTP connections";
    return NUVARA_RC_EUNSUPPORTED;
}

} // namespace nuvara
