#include <nuvara/com/NuvConnection.h>

#include "com/SessionLocker.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvHwStatus.h>

#include <nuvcore/Log.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace nuvara {

namespace {

constexpr int kCommandMs = 30000;
constexpr int kStatusReadMs = 30000;
constexpr int kSessionMs = 5000;

const std::map<int, std::string> bezelBehaviorCodes{{1, "R"}, {2, "N"}, {3, "D"}};
const std::map<int, std::string> feederCodes{{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"},
                                             {5, "A"}, {6, "B"}, {7, "C"}, {8, "D"}};

// The reply of a setter that the printer confirms with "OK".
int okReplyCode(int rc, const char* reply)
{
    if (rc <= 0) {
        return rc;
    }
    return nuvReplyIsOk(reply) ? NUVARA_RC_OK : NUVARA_RC_PRINTER_EREPLY;
}

} // namespace

int NuvConnection::_isBezelAvailable()
{
    NuvHwStatus status;
    const int rc = getStatus(&status, STATUS_MODE_CACHED, kStatusReadMs);
    if (rc != 0) {
        return rc;
    }
    return status.isOn(NUVARA_CFG_BEZEL) ? NUVARA_RC_OK : NUVARA_RC_EUNSUPPORTED;
}

int NuvConnection::_sendSetting(const std::string& command)
{
    char reply[16] = {};
    const int rc = sendCommand(command.c_str(), reply, sizeof reply, kCommandMs);
    return okReplyCode(rc, reply);
}

int NuvConnection::_readDecimalSetting(const char* command, int* value)
{
    char reply[16] = {};
    const int rc = sendCommand(command, reply, sizeof reply, kCommandMs);
    if (rc <= 0) {
        return rc;
    }
    *value = std::atoi(reply);
    return NUVARA_RC_OK;
}

int NuvConnection::setBezelBehavior(int behavior)
{
    const auto it = bezelBehaviorCodes.find(behavior);
    if (it == bezelBehaviorCodes.end()) {
        return NUVARA_RC_EPARAMS;
    }
    if (const int rc = _isBezelAvailable(); rc != 0) {
        return rc;
    }
    return _sendSetting("Pbc;A;" + it->second);
}

int NuvConnection::getBezelBehavior(int* behavior)
{
    if (behavior == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    *behavior = 0;
    if (const int rc = _isBezelAvailable(); rc != 0) {
        return rc;
    }
    char reply[16] = {};
    const int rc = sendCommand("Rbc;A", reply, sizeof reply, kCommandMs);
    if (rc <= 0) {
        return rc;
    }
    for (const auto& [value, letter] : bezelBehaviorCodes) {
        if (letter == reply) {
            *behavior = value;
        }
    }
    return NUVARA_RC_OK;
}

int NuvConnection::setBezelDelay(int delay)
{
    if (delay < 5 || delay > 100) {
        return NUVARA_RC_EPARAMS;
    }
    if (const int rc = _isBezelAvailable(); rc != 0) {
        return rc;
    }
    return _sendSetting("Pbc;D;" + std::to_string(delay));
}

int NuvConnection::getBezelDelay(int* delay)
{
    if (delay == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    if (const int rc = _isBezelAvailable(); rc != 0) {
        return rc;
    }
    return _readDecimalSetting("Rbc;D", delay);
}

int NuvConnection::setBezelOffset(int offset)
{
    if (offset < 17 || offset > 68) {
        return NUVARA_RC_EPARAMS;
    }
    if (const int rc = _isBezelAvailable(); rc != 0) {
        return rc;
    }
    return _sendSetting("Pleb;" + std::to_string(offset));
}

int NuvConnection::getBezelOffset(int* offset)
{
    if (offset == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    if (const int rc = _isBezelAvailable(); rc != 0) {
        return rc;
    }
    return _readDecimalSetting("Rleb", offset);
}

int NuvConnection::setFeeder(int feeder)
{
    SessionLocker session(*this, 0, kSessionMs);
    if (!session.isReserved()) {
        return session.errorCode();
    }
    const auto it = feederCodes.find(feeder);
    if (it == feederCodes.end()) {
        return NUVARA_RC_EPARAMS;
    }
    char reply[32] = {};
    if (feeder >= 5) {
        const int rc = sendCommand(("Lipi;" + it->second).c_str(), reply, sizeof reply, kCommandMs);
        if (rc < 0) {
            return rc;
        }
        if (nuvReplyIsErr(reply)) {
            return NUVARA_RC_EUNSUPPORTED;
        }
    }
    std::memset(reply, 0, sizeof reply);
    const int rc = sendCommand(("Pkc;M;" + it->second).c_str(), reply, sizeof reply, kCommandMs);
    if (rc <= 0) {
        return rc;
    }
    if (nuvReplyIsErr(reply)) {
        return NUVARA_RC_EUNSUPPORTED;
    }
    return nuvReplyIsOk(reply) ? NUVARA_RC_OK : rc;
}

int NuvConnection::getFeeder(int* feeder)
{
    if (feeder == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    *feeder = 0;
    char reply[16] = {};
    const int rc = sendCommand("Rkc;M", reply, sizeof reply, kCommandMs);
    if (rc <= 0) {
        return rc;
    }
    if (nuvReplyIsErr(reply)) {
        return NUVARA_RC_EUNSUPPORTED;
    }
    for (const auto& [value, code] : feederCodes) {
        if (code[0] == reply[0]) {
            *feeder = value;
        }
    }
    return NUVARA_RC_OK;
}

int NuvConnection::getTimeToAutoShutdown()
{
    char reply[16] = {};
    int rc = sendCommand("Rsdc;1", reply, sizeof reply, kCommandMs);
    if (rc <= 0) {
        return rc;
    }
    if (std::strcmp(reply, "D") == 0) {
        return 0;
    }
    std::memset(reply, 0, sizeof reply);
    rc = sendCommand("Rsdc;2", reply, sizeof reply, kCommandMs);
    return rc <= 0 ? rc : std::atoi(reply);
}

int NuvConnection::setTimeToAutoShutdown(unsigned short seconds)
{
    if (seconds == 0) {
        return _sendSetting("Psdc;D");
    }
    if (seconds < 300 || seconds > 7200) {
        return NUVARA_RC_EPARAMS;
    }
    return _sendSetting("Psdc;E;" + std::to_string(seconds));
}

int NuvConnection::shutdown()
{
    return _sendSetting("Psdc;Force");
}

int NuvConnection::getTimeToStandby()
{
    char reply[16] = {};
    if (nuvIo()->ioIsBrisca()) {
        int rc = sendCommand("Rst;1", reply, sizeof reply, kCommandMs);
        if (rc < 1) {
            return rc;
        }
        if (std::strcmp(reply, "D") == 0) {
            return 0;
        }
        std::memset(reply, 0, sizeof reply);
        rc = sendCommand("Rst;2", reply, sizeof reply, kCommandMs);
        return rc < 1 ? rc : std::atoi(reply);
    }
    const int rc = sendCommand("Rst", reply, sizeof reply, kCommandMs);
    return rc < 1 ? NUVARA_RC_EUNDEFINED : std::atoi(reply);
}

int NuvConnection::setTimeToStandby(unsigned short seconds)
{
    if (seconds != 0 && (seconds < 60 || seconds > 3600)) {
        return NUVARA_RC_EPARAMS;
    }
    return _sendSetting("Pst;" + std::to_string(seconds));
}

int NuvConnection::flipCard()
{
    if (!_isOptionPresent(NUVARA_CFG_FLIP)) {
        return NUVARA_RC_EUNSUPPORTED;
    }
    char reply[32] = {};
    int rc = sendCommand("Ss", reply, sizeof reply, kCommandMs);
    if (rc <= 0) {
        return rc;
    }
    std::memset(reply, 0, sizeof reply);
    rc = sendCommand("Sv", reply, sizeof reply, kCommandMs);
    if (rc <= 0) {
        return rc;
    }
    return std::strcmp(reply, "OPTION NOT AVAILABLE") == 0 ? NUVARA_RC_EUNSUPPORTED : NUVARA_RC_OK;
}

int NuvConnection::_sendLockCommand(const char* name, const char* value, char* reply)
{
    if (!_isOptionPresent(NUVARA_CFG_LOCK)) {
        return NUVARA_RC_EUNSUPPORTED;
    }
    if (name == nullptr || name[0] == '\0') {
        return NUVARA_RC_EPARAMS;
    }
    std::string command = std::string("Clock;") + name;
    if (value != nullptr) {
        command += std::string(";") + value;
    }
    const int rc = sendCommand(command.c_str(), reply, kLockReplySize, kCommandMs);
    return rc < 0 ? rc : 0;
}

int NuvConnection::getUnlockTime()
{
    char reply[kLockReplySize] = {};
    const int rc = _sendLockCommand("UnlockTime", nullptr, reply);
    return rc != 0 ? rc : std::atoi(reply);
}

int NuvConnection::setUnlockTime(unsigned short seconds)
{
    if (seconds < 1 || seconds > 4094) {
        return NUVARA_RC_EPARAMS;
    }
    return _lockSetting("UnlockTime", std::to_string(seconds).c_str());
}

int NuvConnection::_lockSetting(const char* name, const char* value)
{
    char reply[kLockReplySize] = {};
    const int rc = _sendLockCommand(name, value, reply);
    return rc != 0 ? rc : (nuvReplyIsOk(reply) ? 0 : NUVARA_RC_PRINTER_EREPLY);
}

int NuvConnection::unlockPrinter()
{
    return _lockSetting("Unlock", nullptr);
}
int NuvConnection::lockPrinter()
{
    return _lockSetting("Unlock", "0");
}
int NuvConnection::lockEnable()
{
    return _lockSetting("enable", "1");
}
int NuvConnection::lockDisable()
{
    return _lockSetting("enable", "0");
}

int NuvConnection::lockIsEnabled(bool* enabled)
{
    if (enabled == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    *enabled = false;
    char reply[kLockReplySize] = {};
    const int rc = _sendLockCommand("enable", nullptr, reply);
    *enabled = rc == 0 && std::strcmp(reply, "1") == 0;
    return rc;
}

int NuvConnection::_lisquelCommand(const std::string& command, char* reply)
{
    if (!_isOptionPresent(NUVARA_CFG_LISQ)) {
        return NUVARA_RC_EUNSUPPORTED;
    }
    return sendCommand(command.c_str(), reply, kLisquelReplySize, kCommandMs);
}

int NuvConnection::lisquelEnable()
{
    char reply[kLisquelReplySize] = {};
    return okReplyCode(_lisquelCommand("Plisq;E", reply), reply);
}

int NuvConnection::lisquelDisable()
{
    char reply[kLisquelReplySize] = {};
    return okReplyCode(_lisquelCommand("Plisq;D", reply), reply);
}

int NuvConnection::lisquelSetPasses(unsigned char passes)
{
    if (passes > 100) {
        return NUVARA_RC_EPARAMS;
    }
    char reply[kLisquelReplySize] = {};
    return okReplyCode(_lisquelCommand("Plisq;P;" + std::to_string(passes), reply), reply);
}

int NuvConnection::lisquelGetPasses()
{
    char reply[kLisquelReplySize] = {};
    const int rc = _lisquelCommand("Rlisq;P", reply);
    return rc <= 0 ? rc : std::atoi(reply);
}

int NuvConnection::lisquelIsEnabled(bool* enabled)
{
    if (enabled == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    char reply[kLisquelReplySize] = {};
    const int rc = _lisquelCommand("Rlisq;M", reply);
    if (rc > 0) {
        *enabled = std::strcmp(reply, "E") == 0;
    }
    return rc;
}

} // namespace nuvara
