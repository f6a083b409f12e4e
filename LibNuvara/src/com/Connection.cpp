#include <nuvara/com/Connection.h>

#include "com/SessionLocker.h"
#include "com/io/NuvDriverConnectionIo.h"
#include "com/usb/MtarUsbConnectionIo.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/DeviceFinder.h>
#include <nuvara/com/MtarConnection.h>
#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/io/CommandMask.h>
#include <nuvara/com/io/MtarConnectionIo.h>
#include <nuvara/com/io/NuvConnectionIo.h>
#include <nuvara/utils/FileUtils.h>

#include <nuvcore/Log.h>

#include <Poco/Exception.h>
#include <Poco/URI.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <stdexcept>
#include <vector>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

// A text-protocol command holds the printer for itself only this long.
constexpr int kCommandSessionMs = 5000;

// The first Montaro model of the model table.
constexpr int kFirstMontaroModel = 44;

constexpr int kProbeTimeoutMs = 30000;
constexpr std::size_t kProbeReplySize = 128;

// The Montaro identity request: 0x1C 'n' with an empty body.
constexpr char kMontaroProbe[] = {'\x1C', '\x6E', '\x00', '\x00', '\x00', '\x00'};

std::string textOf(const char* data, std::size_t length)
{
    return data != nullptr ? std::string(data, length) : std::string();
}

// The family word of a URI query: the first of "type", "model" or "modelId"
// decides ("model" and "modelId" only exist for the text family).
std::string familyWordOf(const Poco::URI& uri)
{
    for (const auto& [key, value] : uri.getQueryParameters()) {
        if (key == "type") {
            return value;
        }
        if (key == Connection::URI_MODEL_NAME || key == Connection::URI_MODEL_ID) {
            return "nuvara";
        }
    }
    return std::string();
}

// A Montaro connection over the URI's channel when the printer answers the
// user-settings get with length 0 as a Montaro printer (at least a header
// beginning 1C 'n'); returned closed. A text printer closes without
// answering.
std::unique_ptr<Connection> probeMontaro(const std::string& uri)
{
    std::unique_ptr<MtarConnection> connection = MtarConnection::build(MtarConnectionIo::build(uri));
    if (!connection || !connection->open()) {
        return nullptr;
    }
    char reply[kProbeReplySize] = {};
    const int rc =
        connection->sendCommand(kMontaroProbe, sizeof kMontaroProbe, reply, sizeof reply, kProbeTimeoutMs);
    connection->close();
    if (rc >= 6 && reply[0] == kMontaroProbe[0] && reply[1] == kMontaroProbe[1]) {
        return connection;
    }
    return nullptr;
}

// The channel of a detected Montaro printer: its printing-system device URI
// names the printer (a USB URI, or a socket URI for a network queue); only a
// record without a URI falls back on its name.
std::unique_ptr<MtarConnectionIo> montaroIoFor(const Device& device)
{
    const std::string& uri = device.uri();
    if (uri.rfind("socket://", 0) == 0) {
        return MtarConnectionIo::build(uri);
    }
    return std::make_unique<MtarUsbConnectionIo>(uri.empty() ? device.name() : uri);
}

// A text-protocol connection over the URI's channel when the printer answers
// "Rok" with "OK"; returned closed.
std::unique_ptr<Connection> probeText(const std::string& uri)
{
    std::unique_ptr<NuvConnection> connection = NuvConnection::build(NuvConnectionIo::build(uri));
    if (!connection || !connection->open()) {
        return nullptr;
    }
    char reply[kProbeReplySize] = {};
    const int rc = connection->sendCommand("Rok", reply, sizeof reply, kProbeTimeoutMs);
    connection->close();
    if (rc >= 2 && std::strncmp(reply, "OK", 2) == 0) {
        return connection;
    }
    return nullptr;
}

} // namespace

const std::string Connection::URI_MODEL_NAME = "model";
const std::string Connection::URI_MODEL_ID = "modelId";
const std::string Connection::URI_DISABLE_STATUS = "disableStatus";

bool Connection::nameIsUri(const std::string& name)
{
    static const std::regex uri("^[a-z]+://.+");
    return std::regex_search(name, uri);
}

std::unique_ptr<Connection> Connection::build(const std::string& nameOrUri, nuvara_open_mode_e mode)
{
    if (!nameIsUri(nameOrUri)) {
        const Device device = DeviceFinder::findOne(nameOrUri);
        if (device.isEmpty()) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "no printer named " << nameOrUri;
            return nullptr;
        }
        return build(device, mode);
    }
    if (mode == NUVARA_OPEN_MODE_SUPERVISED) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "open with uri and mode SUPERVISED is not supported";
        return nullptr;
    }
    Poco::URI uri;
    std::string family;
    try {
        uri = Poco::URI(nameOrUri);
        family = familyWordOf(uri);
    } catch (const Poco::Exception& e) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "invalid printer uri " << nameOrUri << ": " << e.displayText();
        return nullptr;
    }
    const std::string& scheme = uri.getScheme();
    if (scheme == "http" || scheme == "https") {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "HTTP connections are not supported in this version of the libnuvara";
        return nullptr;
    }
    if (family == "nuvara" || scheme == "secure" || scheme == "model") {
        return NuvConnection::build(NuvConnectionIo::build(nameOrUri));
    }
    if (family == "montaro") {
        return MtarConnection::build(MtarConnectionIo::build(nameOrUri));
    }
    if (std::unique_ptr<Connection> montaro = probeMontaro(nameOrUri)) {
        return montaro;
    }
    return probeText(nameOrUri);
}

std::unique_ptr<Connection> Connection::build(const Device& device, nuvara_open_mode_e mode)
{
    if (mode == NUVARA_OPEN_MODE_SUPERVISED && !device.isKvd2()) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "open with mode SUPERVISED is not supported for this printer model";
        return nullptr;
    }
    if (static_cast<int>(device.model()) == kFirstMontaroModel) {
        return MtarConnection::build(montaroIoFor(device));
    }
    if (device.model() == NUVARA_MODEL_INVALIDMODEL) {
        return nullptr;
    }
    return NuvConnection::build(std::make_unique<NuvDriverConnectionIo>(device, mode));
}

Connection::Connection(std::unique_ptr<ConnectionIo> io) : _io(std::move(io))
{
    if (!_io) {
        throw std::invalid_argument("_io can't be NULL");
    }
}

Connection::~Connection() = default;

int Connection::reservePrinter(unsigned short sessionId, int timeoutMs, bool force)
{
    return _io->ioReservePrinter(sessionId, timeoutMs, force);
}

int Connection::releasePrinter(bool force)
{
    return _io->ioReleasePrinter(force);
}

bool Connection::open()
{
    return _io->ioOpen();
}

void Connection::close()
{
    _io->ioClose();
}

bool Connection::reopen()
{
    _io->ioClose();
    return _io->ioOpen();
}

bool Connection::isOpen() const
{
    return _io->ioIsOpen();
}

int Connection::sendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax,
                            int timeoutMs)
{
    auto* nuvIo = type() == NUVARA_TYPE_NUVARA ? dynamic_cast<NuvConnectionIo*>(_io.get()) : nullptr;
    if (nuvIo != nullptr) {
        int rc = 0;
        SessionLocker locker(*nuvIo, 0, kCommandSessionMs);
        if (locker.isReserved()) {
            rc = _io->ioSendCommand(cmd, cmdLen, reply, replyMax, timeoutMs);
        } else {
            rc = locker.errorCode();
            if (reply != nullptr && replyMax > 0) {
                reply[0] = '\0';
            }
        }
        // The masked copies of the command (a whole firmware file on some
        // downloads) and of the reply are only made for a trace line.
        if (nuvcore::Log::get(kLogger).passes(Poco::Message::PRIO_TRACE)) {
            const std::string command = textOf(cmd, cmdLen);
            NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
                << "sendCommand(cmd=" << maskCommand(command) << ", timeout=" << timeoutMs << ") -> " << rc;
            NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
                << "  rep="
                << (reply != nullptr && replyMax > 0
                        ? maskReply(command, std::string_view(reply, strnlen(reply, replyMax)))
                        : "");
        }
        return rc;
    }

    const int rc = _io->ioSendCommand(cmd, cmdLen, reply, replyMax, timeoutMs);
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "sendCommand(timeout=" << timeoutMs << ") -> " << rc;
    if (nuvcore::Log::get(kLogger).passes(Poco::Message::PRIO_TRACE)) {
        const std::string command = textOf(cmd, cmdLen);
        if (!command.empty()) {
            const std::string shown = maskCommand(command);
            nuvcore::LogMessage(kLogger, Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
                .dump("  cmd=", shown.data(), shown.size());
        }
        if (rc > 0 && reply != nullptr) {
            const std::size_t length = std::min(static_cast<std::size_t>(rc), replyMax);
            const std::string shown = maskReply(command, std::string_view(reply, length));
            nuvcore::LogMessage(kLogger, Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
                .dump("  rep=", shown.data(), shown.size());
        }
    }
    return rc;
}

int Connection::sendCommand(const char* cmd, char* reply, std::size_t replyMax, int timeoutMs)
{
    return sendCommand(cmd, cmd != nullptr ? std::strlen(cmd) : 0, reply, replyMax, timeoutMs);
}

int Connection::read(char* buf, std::size_t max, int timeoutMs)
{
    return _io->ioRead(buf, max, timeoutMs);
}

int Connection::write(const char* buf, std::size_t n, int timeoutMs)
{
    return _io->ioWrite(buf, n, timeoutMs);
}

std::shared_ptr<void> Connection::holdExchange()
{
    return _io->holdExchange();
}

int Connection::getOpenMode(nuvara_open_mode_e* mode) const
{
    if (mode == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    *mode = _io->isSrvIo() ? NUVARA_OPEN_MODE_SUPERVISED : NUVARA_OPEN_MODE_DIRECT;
    return NUVARA_RC_OK;
}

ConnectionIo* Connection::io() const
{
    return _io.get();
}

int Connection::getRibbonType()
{
    return -1;
}

int Connection::firmwareUpdate(const std::string& path, int timeoutMs)
{
    std::vector<char> data;
    if (!FileUtils::readFile(path, &data)) {
        return NUVARA_RC_EUNDEFINED;
    }
    return firmwareUpdate(data.data(), data.size(), timeoutMs);
}

int Connection::getEvent(std::string*)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_WARNING) << "getEvent is not available for this connection";
    return NUVARA_RC_EUNSUPPORTED;
}

int Connection::setEvent(const std::string&, nuvara_service_action_e)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_WARNING) << "setEvent is not available for this connection";
    return NUVARA_RC_EUNSUPPORTED;
}

// Operations that a family cannot do.
int Connection::setInputTray(nuvara_intray_e, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getInputTray(nuvara_intray_e*, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::setOutputTray(nuvara_outtray_e, bool, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getOutputTray(nuvara_outtray_e*, bool, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::setCardPosition(nuvara_pos_e, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getMagCoercivity(nuvara_mag_coercivity_e*, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::setMagCoercivity(nuvara_mag_coercivity_e, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::writeMagTracks(nuvara_mag_tracks_s*, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::readMagTracks(nuvara_mag_tracks_s*, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::firmwareUpdate(const char*, std::size_t, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::setBezelBehavior(int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getBezelBehavior(int*)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::setBezelDelay(int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getBezelDelay(int*)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::setBezelOffset(int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getBezelOffset(int*)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::setFeeder(int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getFeeder(int*)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getTimeToAutoShutdown()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::setTimeToAutoShutdown(unsigned short)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::shutdown()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getTimeToStandby()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::setTimeToStandby(unsigned short)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::flipCard()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getUnlockTime()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::setUnlockTime(unsigned short)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::unlockPrinter()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::lockPrinter()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::lockEnable()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::lockDisable()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::lockIsEnabled(bool*)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::lisquelEnable()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::lisquelDisable()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::lisquelSetPasses(unsigned char)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::lisquelGetPasses()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::lisquelIsEnabled(bool*)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::cleanSequence(nuvara_clean_sequence_e, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getPCSCList(nuvara_pcsc_encoder_s*, std::size_t, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getPCSCStatus(nuvara_pcsc_status_s*, std::size_t, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getPCSCEncoderStatus(unsigned short, nuvara_pcsc_status_s*, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getPCSCAtr(unsigned short, char (*)[33], int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::waitCardPresent(unsigned short, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::waitCardAbsent(unsigned short, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::connectPCSC(unsigned short, nuvara_pcsc_protocol_e, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::sendPCSCApdu(unsigned short, char*, std::size_t, char*, std::size_t, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::disconnectPCSC(unsigned short, nuvara_pcsc_disposition_e, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getIndentOffset()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getIndentSpacing()
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::execIndent(nuvara_indent_data_s*, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::getParallelMode(bool*, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::setParallelMode(bool, int)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::login(const char*, const char*)
{
    return NUVARA_RC_EUNSUPPORTED;
}
int Connection::logout()
{
    return NUVARA_RC_EUNSUPPORTED;
}

} // namespace nuvara
