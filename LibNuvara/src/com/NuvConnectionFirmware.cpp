#include <nuvara/com/NuvConnection.h>

#include "com/SessionLocker.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvFirmware.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/utils/Timeout.h>
#include <nuvcore/Clock.h>

#include <nuvcore/Log.h>

#include <chrono>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr int kStatusMs = 30000;
constexpr auto kPollPause = std::chrono::milliseconds(250);
// A printer that another session holds answers -11 until that session ends;
// the write is tried again after this pause rather than at once.
constexpr auto kBusyPause = std::chrono::milliseconds(250);
constexpr int kSrvOffWatchMs = 2000;
constexpr std::uint32_t kCfgLaminatorOnly = 4;
// Room for any version text: a reply cut to the buffer would never match a
// version of more than a few characters.
constexpr std::size_t kCheckReplyMax = 64;

std::string remaining(const Timeout& t)
{
    return "Timeout(" + std::to_string(t.remainingMs()) + "ms)";
}

bool expired(const Timeout& t)
{
    return t.remainingMs() <= 0;
}

// The display kinds: one command under a held session, then the display's
// restart is followed until its version check passes.
int lcdFirmwareUpdate(NuvConnection& connection, const NuvFirmware& firmware, int timeoutMs)
{
    NuvHwStatus status;
    const bool laminator = connection.getStatus(&status, Connection::STATUS_MODE_CACHED, kStatusMs) == 0 &&
                           status.isOn(NUVARA_CFG_LAMINATOR);
    const Timeout deadline = firmware.resolveTimeout(laminator, timeoutMs);
    NuvConnectionIo& io = *connection.nuvIo();
    const int sessionTimeout = io.ioSessionTimeout();
    io.ioSetSessionTimeout(static_cast<int>(deadline.remainingMs() / 1000));
    SessionLocker locker(connection, 0, 5000);
    if (!locker.isReserved()) {
        io.ioSetSessionTimeout(sessionTimeout);
        return locker.errorCode();
    }
    const std::vector<unsigned char>& command = firmware.dfCommand();
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "[FwUpdate - LCD]cmd start (size=" << command.size() << ", timeout=" << remaining(deadline) << ")";
    char reply[kCheckReplyMax] = {};
    int rc = connection.sendCommand(reinterpret_cast<const char*>(command.data()), command.size(), reply,
                                    sizeof reply, *deadline);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "[FwUpdate - LCD] cmd end (rc=" << rc << ", timeout=" << remaining(deadline) << ")";
    io.ioSetSessionTimeout(sessionTimeout);
    if (rc <= 0) {
        return rc;
    }

    int phase = 0;
    while (phase != 3 && rc > 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "[FwUpdate - LCD] state=" << phase << " timeout=" << remaining(deadline);
        NuvHwStatus s;
        if (phase == 0) {
            if (connection.getStatus(&s, Connection::STATUS_MODE_CACHED, kStatusMs) != 0 ||
                s.isOn(NUVARA_INF_UPDATING_FIRMWARE)) {
                phase = 1;
            }
        } else if (phase == 1) {
            if (connection.reopen() &&
                connection.getStatus(&s, Connection::STATUS_MODE_CACHED, kStatusMs) == 0 &&
                !s.isOn(NUVARA_INF_UPDATING_FIRMWARE)) {
                nuvcore::Clock::sleepFor(std::chrono::milliseconds(laminator ? 5000 : 2000));
                phase = 2;
            }
        } else {
            const bool reopened = connection.reopen();
            if (firmware.checkCommand().empty()) {
                rc = 0;
                phase = 3;
            } else if (reopened) {
                connection.getStatus(&s, Connection::STATUS_MODE_CACHED, kStatusMs);
                const std::string check = "Clcd;" + firmware.checkCommand();
                char version[kCheckReplyMax] = {};
                if (connection.sendCommand(check.c_str(), version, sizeof version, *deadline) > 0) {
                    phase = 3;
                    if (firmware.isCheckReplyOk(version, false) ||
                        (firmware.type() == 4 && firmware.isCheckReplyOk(version, true))) {
                        rc = 0;
                    } else {
                        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "LCD firmware not accepted by device";
                        rc = NUVARA_RC_EPARAMS;
                    }
                }
            }
        }
        if (rc > 0 && expired(deadline)) {
            rc = NUVARA_RC_ETIMEOUT;
        }
        if (phase != 3 && rc > 0) {
            nuvcore::Clock::sleepFor(kPollPause);
        }
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "[FwUpdate - LCD] update finished (rc=" << rc << ")";
    return rc;
}

} // namespace

int NuvConnection::firmwareUpdate(const char* data, std::size_t size, int timeoutMs)
{
    const NuvFirmware firmware(reinterpret_cast<const unsigned char*>(data), size);
    const std::vector<unsigned char>& command = firmware.dfCommand();
    if (command.empty()) {
        return NUVARA_RC_EPARAMS;
    }
    if (firmware.isLcd()) {
        return lcdFirmwareUpdate(*this, firmware, timeoutMs);
    }

    NuvHwStatus status;
    const bool laminator =
        getStatus(&status, STATUS_MODE_CACHED, kStatusMs) == 0 && status.isOn(NUVARA_CFG_LAMINATOR);
    const nuvara_model_e startModel = nuvIo()->model();
    const bool srv = io()->isSrvIo();

    MajorState major = MajorState::OFF;
    MinorState minor = MinorState::PRINTER_STATUS_DISABLED;
    if (srv && getState(&major, &minor) == 0 && major == MajorState::OFF) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }

    const Timeout deadline = firmware.resolveTimeout(laminator, timeoutMs);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "[FwUpdate] write start (size=" << command.size() << ", timeout=" << remaining(deadline) << ")";
    const char* bytes = reinterpret_cast<const char*>(command.data());
    int n = nuvIo()->ioWriteExt(bytes, command.size(), true, true, *deadline);
    while (n == NUVARA_RC_SESSION_EBUSY) {
        nuvcore::Clock::sleepFor(kBusyPause);
        n = nuvIo()->ioWriteExt(bytes, command.size(), true, true, *deadline);
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "[FwUpdate] write end (n=" << n << ", timeout=" << remaining(deadline) << ")";

    if (n >= 0 && static_cast<std::size_t>(n) != command.size()) {
        return -1;
    }
    if (n < 0) {
        if (!srv) {
            return n;
        }
        // Through the service the link may drop under the write because the
        // printer already went down to flash.
        bool wentOff = false;
        const Timeout watch{std::chrono::milliseconds(kSrvOffWatchMs)};
        while (!expired(watch)) {
            if (getState(&major, &minor) == 0 && major == MajorState::OFF) {
                wentOff = true;
                break;
            }
            nuvcore::Clock::sleepFor(kPollPause);
        }
        if (!wentOff) {
            return n;
        }
    }

    int rc = NUVARA_RC_ETIMEOUT;
    const bool lamThroughSrv = firmware.type() == 2 && srv;
    bool useClamPrefix = false;
    int phase = 0;
    while (phase != 3 && !expired(deadline)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "[FwUpdate] state=" << phase << " timeout=" << remaining(deadline)
            << ", useClamPrefix=" << (useClamPrefix ? 1 : 0);
        if (phase == 0) {
            NuvHwStatus s;
            if (getStatus(&s, STATUS_MODE_CACHED, kStatusMs) != 0 || s.isOn(NUVARA_INF_UPDATING_FIRMWARE) ||
                (s.isOn(NUVARA_CFG_R02) && lamThroughSrv)) {
                phase = 1;
            }
        } else if (phase == 1) {
            if (startModel == 52) {
                rc = 0;
                phase = 3;
            } else {
                NuvHwStatus s;
                if (reopen() && getStatus(&s, STATUS_MODE_CACHED, kStatusMs) == 0 &&
                    !s.isOn(NUVARA_INF_UPDATING_FIRMWARE)) {
                    useClamPrefix = firmware.type() == 2 &&
                                    !(s.cfg() == kCfgLaminatorOnly && s.isOn(NUVARA_CFG_LAMINATOR));
                    phase = 2;
                }
            }
        } else {
            const bool reopened = reopen();
            if (firmware.checkCommand().empty()) {
                rc = 0;
                phase = 3;
            } else if (reopened) {
                const std::string check = (useClamPrefix ? "Clam;1;" : "") + firmware.checkCommand();
                char reply[kCheckReplyMax] = {};
                const int r = sendCommand(check.c_str(), reply, sizeof reply, *deadline);
                if (r > 0 && std::strcmp(reply, "OK") != 0) {
                    phase = 3;
                    if (firmware.isCheckReplyOk(reply, false)) {
                        rc = 0;
                    } else {
                        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "firmware not accepted by device";
                        rc = NUVARA_RC_EPARAMS;
                    }
                }
            }
        }
        if (phase != 3) {
            nuvcore::Clock::sleepFor(kPollPause);
        }
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "[FwUpdate] update finished (rc=" << rc << ")";
    return rc;
}

} // namespace nuvara
