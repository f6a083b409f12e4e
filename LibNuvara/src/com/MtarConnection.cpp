/*
 * Talks to the printer in framed messages: a two-byte code, a four-byte length and then the data,
 * answered by a header of the same layout. getRequest fetches a whole record and readRecordByte
 * picks one byte out of it, while setRequest changes one byte by reading the record, patching it
 * and writing it back. passThrough wraps escape commands in the same frame. Exchanges made of
 * several reads and writes keep holdExchange's token until they return, and setRequest also
 * reserves the printer first. The record getters sit on getRequest, and getInfo and getStatus turn
 * their records into the library's general answers.
 */
#include <nuvara/com/MtarConnection.h>

#include "com/info/PrinterOptions.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/MtarHwStatus.h>
#include <nuvara/com/info/PrinterInfo.h>

#include <nuvcore/Log.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

// Every write and every read of an exchange.
constexpr int kExchangeTimeoutMs = 30000;
// What a set request holds the printer for.
constexpr int kSetReservationMs = 5000;

// Macros rather than functions, so that __FILE__ and __LINE__ name the line that logs and not a
// helper.
#define MTAR_LOG(priority, ...)                                                                              \
    ::nuvcore::LogMessage(kLogger, Poco::Message::priority, __FILE__, __LINE__).log(__VA_ARGS__)
#define MTAR_DUMP(priority, text, data, length)                                                              \
    ::nuvcore::LogMessage(kLogger, Poco::Message::priority, __FILE__, __LINE__).dump((text), (data), (length))

// Reads the length from bytes 2 to 5 of a header, most significant byte first: 00 00 01 2C gives
// 256 + 44 = 300. The header must have at least six readable bytes.
unsigned long lengthOf(const char* header)
{
    // Through unsigned char, because a plain char of 0x80 or more may be negative and its sign
    // bits would spill over the higher bytes of the sum.
    const auto* bytes = reinterpret_cast<const unsigned char*>(header);
    return (static_cast<unsigned long>(bytes[2]) << 24) | (static_cast<unsigned long>(bytes[3]) << 16) |
           (static_cast<unsigned long>(bytes[4]) << 8) | static_cast<unsigned long>(bytes[5]);
}

// The inverse of lengthOf. It leaves the code in bytes 0 and 1 alone, and a length above 32 bits
// would lose its upper part, which is why getRequest checks the size before calling it.
void putLength(char* header, unsigned long length)
{
    header[2] = static_cast<char>((length >> 24) & 0xFF);
    header[3] = static_cast<char>((length >> 16) & 0xFF);
    header[4] = static_cast<char>((length >> 8) & 0xFF);
    header[5] = static_cast<char>(length & 0xFF);
}

// Compares exactly two bytes, so neither side needs a terminator and the length bytes behind the
// code play no part.
bool sameCode(const char* a, const char* b)
{
    return a[0] == b[0] && a[1] == b[1];
}

// Keeps a byte such as 0x9C from being sign-extended when it is logged as a number.
unsigned byteOf(char c)
{
    return static_cast<unsigned char>(c);
}

} // namespace

std::unique_ptr<MtarConnection> MtarConnection::build(std::unique_ptr<MtarConnectionIo> io)
{
    // Without an io object there is nothing to talk through, and mark(), model() and getInfo() use
    // it without testing for null, so no connection is made.
    if (!io) {
        return nullptr;
    }
    return std::make_unique<MtarConnection>(std::move(io));
}

MtarConnection::MtarConnection(std::unique_ptr<MtarConnectionIo> io) : Connection(std::move(io)) {}

MtarConnection::~MtarConnection() = default;

// The static_cast holds because the constructor accepts nothing but an MtarConnectionIo for the
// base class to keep.
MtarConnectionIo* MtarConnection::mtarIo() const
{
    return static_cast<MtarConnectionIo*>(io());
}

// --- Binary requests ------------------------------------------------------------

bool MtarConnection::getRequest(const char* code, unsigned long size, char* data, unsigned long* replySize)
{
    // Refused before anything is sent. The record getters rely on this for their own null check,
    // since they pass their pointer straight on.
    if (code == nullptr || data == nullptr) {
        return false;
    }
    // The header has four bytes for the length. The test matters where unsigned long is 64 bits
    // wide; with 32 bits it cannot be true.
    if (size > std::numeric_limits<std::uint32_t>::max()) {
        MTAR_LOG(PRIO_ERROR, "getRequest: %?d bytes cannot be asked for", size);
        return false;
    }
    char header[kHeaderSize] = {code[0], code[1], 0, 0, 0, 0};
    putLength(header, size);
    MTAR_DUMP(PRIO_DEBUG, "getRequest: header=", header, sizeof header);

    // The header, its reply and the data come and go as one exchange.
    const std::shared_ptr<void> exchange = holdExchange();
    // The time limit counts per transfer and not per exchange: header, reply and data may take up
    // to 30 seconds each, 90 in the worst case.
    if (write(header, sizeof header, kExchangeTimeoutMs) != static_cast<int>(sizeof header)) {
        return false;
    }
    char reply[kHeaderSize] = {};
    if (read(reply, sizeof reply, kExchangeTimeoutMs) != static_cast<int>(sizeof reply)) {
        return false;
    }
    // The announced length is handed to the caller before the reply is judged. With a size of 60
    // and a reply announcing 64 bytes the request fails, yet *replySize is 64. If the header
    // itself cannot be exchanged, *replySize keeps its old value.
    const unsigned long length = lengthOf(reply);
    if (replySize != nullptr) {
        *replySize = length;
    }
    MTAR_DUMP(PRIO_DEBUG, "getRequest: printer replied with header", reply, sizeof reply);
    MTAR_LOG(PRIO_DEBUG, "getRequest: expected data size is %?d bytes", length);

    int got = 0;
    // A reply announcing more than the caller's record holds is refused
    // before anything is read into the record.
    if (sameCode(reply, code) && length <= size) {
        // An empty record counts as success without a read. A reply shorter than asked for
        // succeeds too and fills just the start of data, so a caller that needs the rest must look
        // at *replySize.
        got = length == 0 ? 0 : read(data, length, kExchangeTimeoutMs);
        if (got >= 0 && static_cast<unsigned long>(got) == length) {
            MTAR_LOG(PRIO_DEBUG, "getRequest: SUCCESS - printer replied %?d bytes", got);
            return true;
        }
    }
    // Reached for a wrong code, an oversized reply and a short or failed read alike. A negative
    // read result is logged as 0 bytes.
    MTAR_LOG(PRIO_ERROR, "getRequest: ERROR - printer replied with header {%?X %?X} and %?d bytes",
             byteOf(reply[0]), byteOf(reply[1]), std::max(got, 0));
    return false;
}

// Changes one byte of a printer record and leaves its other bytes as the printer reported them.
// Both codes must point to at least two bytes, and getCode to a full header, because it is sent as
// it stands.
bool MtarConnection::setRequest(const char* getCode, const char* setCode, int index, char value)
{
    if (getCode == nullptr || setCode == nullptr) {
        return false;
    }
    // The reservation comes before the exchange is held. If it is refused, nothing has been taken
    // and nothing needs releasing.
    if (reservePrinter(0, kSetReservationMs, false) < 0) {
        MTAR_LOG(PRIO_DEBUG, "setRequest: %s", std::string("ERROR"));
        return false;
    }

    bool ok = false;
    // The record read and written back is one exchange: no other request
    // comes between them.
    const std::shared_ptr<void> exchange = holdExchange();
    MTAR_LOG(PRIO_DEBUG, "setRequest: get initial data buffer from the printer");
    MTAR_DUMP(PRIO_DEBUG, "setRequest: getHeader=", getCode, kHeaderSize);
    const int written = write(getCode, kHeaderSize, kExchangeTimeoutMs);
    char reply[kHeaderSize] = {};
    // A reply is awaited only after a complete write; otherwise replied stays 0 and the log below
    // shows w and r as they were.
    const int replied =
        written == static_cast<int>(kHeaderSize) ? read(reply, sizeof reply, kExchangeTimeoutMs) : 0;
    if (written != static_cast<int>(kHeaderSize) || replied != static_cast<int>(kHeaderSize) ||
        !sameCode(reply, getCode)) {
        MTAR_LOG(PRIO_DEBUG, "setRequest: getHeader failed w=%?d, r=%?d", written, replied);
        MTAR_DUMP(PRIO_DEBUG, "setRequest: replyHeader=", reply, sizeof reply);
    } else {
        const unsigned long length = lengthOf(reply);
        // The record is read into a buffer of the largest record the
        // protocol has; a reply announcing more is not a record of it.
        char request[kHeaderSize + kMtarLargestRecord] = {};
        // The record lies directly behind the space for the header, so that header and data can
        // later go out in a single write.
        char* record = request + kHeaderSize;
        int got = 0;
        // The sign is tested first, since a negative index would turn into a huge unsigned value
        // in the cast. An empty record has no valid index and is refused here as well.
        const bool indexInside = index >= 0 && static_cast<unsigned long>(index) < length;
        if (indexInside && length <= kMtarLargestRecord) {
            got = read(record, length, kExchangeTimeoutMs);
        }
        // Nothing is written back unless the whole record arrived; a partial one would overwrite
        // the printer's remaining bytes with zeros from the buffer.
        if (!indexInside || length > kMtarLargestRecord || got < 0 ||
            static_cast<unsigned long>(got) != length) {
            MTAR_DUMP(PRIO_DEBUG, "setRequest: replyHeader=", reply, sizeof reply);
            MTAR_LOG(PRIO_DEBUG, "setRequest: idx=%?d < dataSize=%?d && r=%?d == dataSize ?", index, length,
                     got);
        } else {
            request[0] = setCode[0];
            request[1] = setCode[1];
            // The length is copied in its wire form from the reply, so the record goes back with
            // exactly the size the printer gave it.
            std::memcpy(request + 2, reply + 2, 4);
            record[index] = value;
            MTAR_LOG(PRIO_DEBUG, "setRequest: update data buffer at [%?d] with value '%?d'", index,
                     static_cast<int>(value));
            // For a record of 60 bytes this is 6 + 60 = 66. The unused tail of the buffer is not
            // sent.
            const std::size_t total = kHeaderSize + length;
            const int sent = write(request, total, kExchangeTimeoutMs);
            char setReply[kHeaderSize] = {};
            const int answered =
                sent == static_cast<int>(total) ? read(setReply, sizeof setReply, kExchangeTimeoutMs) : 0;
            // Success needs the complete write, a full reply header and the set code echoed in it.
            // The length in that reply is not looked at.
            ok = sent == static_cast<int>(total) && answered == static_cast<int>(kHeaderSize) &&
                 sameCode(setReply, setCode);
            MTAR_LOG(PRIO_DEBUG, "w=%?d r=%?d", sent, answered);
            MTAR_DUMP(PRIO_DEBUG, "replyHeader=", setReply, sizeof setReply);
        }
    }

    // Every path after a successful reservation comes through here. A new early return above would
    // leave the printer reserved. The exchange is still held at this point and ends when the
    // method returns.
    releasePrinter(false);
    MTAR_LOG(PRIO_DEBUG, "setRequest: %s", std::string(ok ? "SUCCESS" : "ERROR"));
    return ok;
}

// --- Records --------------------------------------------------------------------

bool MtarConnection::getPrinterStatusInfo(MtarStatusInfo* info)
{
    // A shorter reply also succeeds and leaves the end of *info untouched, with no size reported.
    // Zero the record beforehand, as resetPrinter does.
    return getRequest(kGetStatusInfoCmd, sizeof(MtarStatusInfo), reinterpret_cast<char*>(info), nullptr);
}

// Sends the same command as getPrinterStatusInfo, with the size chosen by the caller and the
// announced length returned through replySize.
bool MtarConnection::getPrinterStatusInfo2(MtarStatusInfo2* info, unsigned long size,
                                           unsigned long* replySize)
{
    // The caller's record holds 60 bytes whatever it asks for.
    if (size > sizeof(MtarStatusInfo2)) {
        size = sizeof(MtarStatusInfo2);
    }
    return getRequest(kGetStatusInfoCmd, size, reinterpret_cast<char*>(info), replySize);
}

bool MtarConnection::getPrinterSense(MtarSenseInfo* info)
{
    return getRequest(kGetSenseCmd, sizeof(MtarSenseInfo), reinterpret_cast<char*>(info), nullptr);
}

bool MtarConnection::getPrinterSense(MtarSenseInfo* info, unsigned long size, unsigned long* replySize)
{
    // Capped for the same reason as in getPrinterStatusInfo2: a larger size would let getRequest
    // write past the end of *info.
    if (size > sizeof(MtarSenseInfo)) {
        size = sizeof(MtarSenseInfo);
    }
    return getRequest(kGetSenseCmd, size, reinterpret_cast<char*>(info), replySize);
}

bool MtarConnection::getPrinterSystemInfo(MtarSystemInfo* info)
{
    return getRequest(kGetSystemInfoCmd, sizeof(MtarSystemInfo), reinterpret_cast<char*>(info), nullptr);
}

bool MtarConnection::getServiceSettings(MtarServiceSettings* settings)
{
    return getRequest(kGetServiceSettingsCmd, sizeof(MtarServiceSettings), reinterpret_cast<char*>(settings),
                      nullptr);
}

bool MtarConnection::getRibbonFilmCardSettings(MtarRibbonFilmCardSettings* settings)
{
    return getRequest(kGetRibbonFilmCardSettingsCmd, sizeof(MtarRibbonFilmCardSettings),
                      reinterpret_cast<char*>(settings), nullptr);
}

// Replaces the whole record, where setRequest changes one byte of it. The structure is sent as it
// lies in memory, so its layout must stay that of the printer's record. No reservation is made
// here.
bool MtarConnection::setServiceSettings(const MtarServiceSettings& settings)
{
    char header[kHeaderSize] = {kSetServiceSettingsCmd[0], kSetServiceSettingsCmd[1], 0, 0, 0, 0};
    putLength(header, sizeof settings);
    const std::shared_ptr<void> exchange = holdExchange();
    int n = write(header, sizeof header, kExchangeTimeoutMs);
    MTAR_LOG(PRIO_DEBUG, "setServiceSettings: sending header, n=%?d", n);
    // After a short write the method gives up without waiting for a reply.
    if (n != static_cast<int>(sizeof header)) {
        return false;
    }
    n = write(reinterpret_cast<const char*>(&settings), sizeof settings, kExchangeTimeoutMs);
    MTAR_LOG(PRIO_DEBUG, "setServiceSettings: sending data, n=%?d", n);
    if (n != static_cast<int>(sizeof settings)) {
        return false;
    }
    char reply[kHeaderSize] = {};
    n = read(reply, sizeof reply, kExchangeTimeoutMs);
    MTAR_LOG(PRIO_DEBUG, "setServiceSettings: reading reply, n=%?d", n);
    MTAR_DUMP(PRIO_DEBUG, "kSetServiceSettingsCmd -> ", kSetServiceSettingsCmd, kHeaderSize);
    MTAR_DUMP(PRIO_DEBUG, "header                 -> ", reply, sizeof reply);
    return n == static_cast<int>(kHeaderSize) && sameCode(reply, kSetServiceSettingsCmd);
}

bool MtarConnection::setRibbonFilmCardSettings(const MtarRibbonFilmCardSettings&)
{
    return false;
}

// Fetches a whole record to return one of its bytes; *value is written on success only. recordSize
// must not exceed kMtarLargestRecord, as getRequest checks the reply against recordSize and not
// against the buffer here.
bool MtarConnection::readRecordByte(const char* getCode, std::size_t recordSize, std::size_t index,
                                    std::uint8_t* value)
{
    char record[kMtarLargestRecord] = {};
    unsigned long replied = 0;
    if (!getRequest(getCode, recordSize, record, &replied)) {
        return false;
    }
    // A short reply does not carry the byte: what is in the buffer there is
    // not the printer's.
    if (replied <= index) {
        MTAR_LOG(PRIO_ERROR, "reply of %?d bytes does not reach byte %?d", replied, index);
        return false;
    }
    *value = static_cast<std::uint8_t>(record[index]);
    return true;
}

// --- Pass-through commands ---------------------------------------------------------

int MtarConnection::passThrough(const char* command, std::size_t length, char* reply)
{
    // Header 1C 'P' with the length of ESC and the command, then both.
    char request[kHeaderSize + 1 + 16] = {'\x1C', 'P', 0, 0, 0, 0, '\x1B'};
    // The buffer has room for 16 command bytes behind header and ESC; a longer command is cut to
    // that.
    length = std::min(length, sizeof request - kHeaderSize - 1);
    // ESC counts as data. For "E5,0." the length field is 5 + 1 = 6 and the request is 6 + 6 = 12
    // bytes long.
    putLength(request, length + 1);
    std::memcpy(request + kHeaderSize + 1, command, length);
    return sendCommand(request, kHeaderSize + 1 + length, reply, kHeaderSize, kExchangeTimeoutMs);
}

// Stricter than passThrough alone: besides a full reply header, its second byte must repeat the
// 'P' of the request.
bool MtarConnection::passThroughAccepted(const char* command, std::size_t length)
{
    char reply[kHeaderSize] = {};
    return passThrough(command, length, reply) == static_cast<int>(kHeaderSize) && reply[1] == 'P';
}

// --- Connection -----------------------------------------------------------------------

nuvara_type_e MtarConnection::type() const
{
    return NUVARA_TYPE_MONTARO;
}

// Fills *info from two independent reads. If one fails, the fields of the other are still filled,
// but the result is an error. The cache argument is not used.
int MtarConnection::getInfo(PrinterInfo* info, nuvara_cache_e)
{
    if (info == nullptr) {
        return NUVARA_RC_EUNDEFINED;
    }
    MtarSystemInfo system{};
    unsigned long replied = 0;
    // The fields taken end with the serial number; a shorter reply is not a
    // system information record.
    const bool systemRead =
        getRequest(kGetSystemInfoCmd, sizeof system, reinterpret_cast<char*>(&system), &replied) &&
        replied >= offsetof(MtarSystemInfo, serialNumber) + sizeof system.serialNumber;
    if (systemRead) {
        // Name, mark and model come from the io object and not from the printer's record.
        info->name = mtarIo()->name();
        info->mark = mtarIo()->mark();
        info->model = mtarIo()->model();
        info->type = NUVARA_TYPE_MONTARO;
        info->modelId = 0;
        // The sizes are given explicitly because the arrays need not end in a zero byte. Padding
        // in them therefore stays in the strings.
        info->firmwareVersion = std::string(system.firmwareVersion1, sizeof system.firmwareVersion1) + "." +
                                std::string(system.firmwareVersion2, sizeof system.firmwareVersion2);
        info->serialNumber = std::string(system.serialNumber, sizeof system.serialNumber);
    }

    MtarHwStatus status;
    const bool statusRead = getStatus(&status, STATUS_MODE_CACHED, kExchangeTimeoutMs) == NUVARA_RC_OK;
    // On failure the options in *info keep the values the caller had there.
    if (statusRead) {
        setOptionsFromStatus(*info, status);
    }

    // Fixed capabilities, set even when both reads failed.
    info->insertionCaps = NUVARA_INTRAY_FEEDER | NUVARA_INTRAY_MANUALANDCMD;
    info->ejectionCaps = NUVARA_OUTTRAY_STANDARD | NUVARA_OUTTRAY_STANDARDSTANDBY | NUVARA_OUTTRAY_ERROR |
                         NUVARA_OUTTRAY_ERRORSTANDBY;
    info->rejectionCaps = info->ejectionCaps;
    return systemRead && statusRead ? NUVARA_RC_OK : NUVARA_RC_EUNDEFINED;
}

int MtarConnection::getRibbonInfo(ColorRibbonInfo*, nuvara_cache_e)
{
    return NUVARA_RC_EUNDEFINED;
}

int MtarConnection::getRibbonInfo(RetransferFilmInfo*, nuvara_cache_e)
{
    return NUVARA_RC_EUNDEFINED;
}

int MtarConnection::getCleaningInfo(CleaningInfo*, nuvara_cache_e)
{
    return NUVARA_RC_EUNDEFINED;
}

int MtarConnection::getNetworkInterfaceInfo(NetworkInterfaceInfo*, nuvara_network_interface_type_e)
{
    return NUVARA_RC_EUNDEFINED;
}

int MtarConnection::getStatus(HardwareStatus* status, StatusMode, int)
{
    // The type is asked before the cast, so null or another printer's status object ends as ENOCOM
    // without any traffic.
    auto* montaro = status != nullptr && status->type() == NUVARA_TYPE_MONTARO
                        ? dynamic_cast<MtarHwStatus*>(status)
                        : nullptr;
    if (montaro == nullptr) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    MtarStatusInfo2 info{};
    MtarSenseInfo sense{};
    unsigned long replied = 0;
    // The order matters: sense is not requested if the status failed, and setData sees the two
    // records only after both were read. They start zeroed, so bytes a short reply does not carry
    // are 0.
    if (!getPrinterStatusInfo2(&info, sizeof info, &replied) ||
        !getPrinterSense(&sense, sizeof sense, &replied) || !montaro->setData(info, sense)) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    return NUVARA_RC_OK;
}

int MtarConnection::statusEnable()
{
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Montaro: statusEnable not implemented";
    return NUVARA_RC_EUNSUPPORTED;
}

// The caller owns the new object. It is the kind getStatus expects to fill.
HardwareStatus* MtarConnection::allocStatusPtr()
{
    return new MtarHwStatus();
}

int MtarConnection::getState(MajorState* major, MinorState* minor)
{
    // The outputs are cleared although the call is unsupported, so a caller that ignores the
    // result does not read leftovers.
    if (major != nullptr) {
        *major = static_cast<MajorState>(0);
    }
    if (minor != nullptr) {
        *minor = static_cast<MinorState>(0);
    }
    return NUVARA_RC_EUNSUPPORTED;
}

nuvara_mark_e MtarConnection::mark()
{
    return mtarIo()->mark();
}

nuvara_model_e MtarConnection::model()
{
    return mtarIo()->model();
}

int MtarConnection::getMagCoercivity(nuvara_mag_coercivity_e*, int)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "mag not implemented yet";
    return NUVARA_RC_EUNDEFINED;
}

int MtarConnection::setMagCoercivity(nuvara_mag_coercivity_e, int)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "mag not implemented yet";
    return NUVARA_RC_EUNDEFINED;
}

// The limit resetPrinter falls back on when its caller gives no positive timeout.
int MtarConnection::resetWaitLimitSeconds() const
{
    return kResetWaitLimitSeconds;
}

} // namespace nuvara
