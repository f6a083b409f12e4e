#include <nuvara/com/NuvFirmware.h>

#include <nuvara/utils/FileUtils.h>
#include <nuvcore/Log.h>

#include <cstdio>
#include <cstring>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr std::size_t kMinSize = 20;

bool startsWith(const unsigned char* data, std::size_t size, std::size_t offset, const char* text)
{
    const std::size_t n = std::strlen(text);
    return offset + n <= size && std::memcmp(data + offset, text, n) == 0;
}

// "%04hX" of the big-endian 16-bit number at `offset`; false past the end.
bool hexAt(const unsigned char* data, std::size_t size, std::size_t offset, std::string* out)
{
    if (offset + 2 > size) {
        return false;
    }
    char text[8];
    std::snprintf(text, sizeof text, "%04hX",
                  static_cast<unsigned short>((data[offset] << 8) | data[offset + 1]));
    *out = text;
    return true;
}

unsigned short littleEndianAt(const unsigned char* data, std::size_t offset)
{
    return static_cast<unsigned short>(data[offset] | (data[offset + 1] << 8));
}

} // namespace

NuvFirmware::NuvFirmware(const std::string& path)
{
    std::vector<char> bytes;
    if (!FileUtils::readFile(path, &bytes)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Failed to read firmware file";
        return;
    }
    _init(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

NuvFirmware::NuvFirmware(const unsigned char* data, std::size_t size)
{
    if (data == nullptr || size == 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "No firmware data to send";
        return;
    }
    _init(data, size);
}

bool NuvFirmware::_readHeader(const unsigned char* data, std::size_t size)
{
    const bool isAcc = startsWith(data, size, 0, "acc;");
    const bool oldHeader = startsWith(data, size, 3, ";VEZ") || startsWith(data, size, 7, ";VEZ") || isAcc;
    _hasNewHeader = !oldHeader;
    if (_hasNewHeader) {
        // Three little-endian numbers at 15, 17 and 19: the last ends at 21.
        if (size < 21) {
            return false;
        }
        char text[24];
        std::snprintf(text, sizeof text, "%hu.%hu.%hu", littleEndianAt(data, 15), littleEndianAt(data, 17),
                      littleEndianAt(data, 19));
        _type = 1;
        _checkCommand = "Rfv";
        _checkReply = text;
        return true;
    }
    if (startsWith(data, size, 0, "L01;")) {
        _type = 2;
        _checkCommand = "Rck";
        return hexAt(data, size, 14, &_checkReply);
    }
    if (startsWith(data, size, 0, "lcd;") || startsWith(data, size, 0, "LCD;")) {
        _type = 3;
        _checkCommand = "Rck";
        return hexAt(data, size, 14, &_checkReply);
    }
    if (startsWith(data, size, 0, "pkg;lcd;") || startsWith(data, size, 0, "pkg;LCD;")) {
        _type = 4;
        _checkCommand = "Rck";
        return hexAt(data, size, 18, &_checkReply) && hexAt(data, size, 18 + (size - 4) / 2, &_checkReply2);
    }
    if (startsWith(data, size, 0, "img;")) {
        _type = 5;
        _checkCommand = "Rbmp";
        if (size < 45) {
            return false;
        }
        _checkReply.assign(reinterpret_cast<const char*>(data + 36), 9);
        return true;
    }
    if (isAcc) {
        _type = 6;
        return true;
    }
    _type = 1;
    _checkCommand = "Rck";
    return hexAt(data, size, 14, &_checkReply);
}

void NuvFirmware::_init(const unsigned char* data, std::size_t size)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_INFORMATION) << "Firmware size is " << size;
    // A file that ends before the fields its kind reads is refused like one
    // that is shorter than any header: no field is read past the end.
    if (size < kMinSize || !_readHeader(data, size)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "File is too small to be a valid firmware update";
        _type = 0;
        _hasNewHeader = true;
        _checkCommand.clear();
        _checkReply.clear();
        _checkReply2.clear();
        return;
    }

    const std::string head = "\x1b"
                             "Df;" +
                             std::to_string(size) + ";";
    unsigned char checksum = 0;
    for (std::size_t i = 0; i < size; ++i) {
        checksum ^= data[i];
    }
    _dfCommand.reserve(head.size() + size + 3);
    _dfCommand.assign(head.begin(), head.end());
    _dfCommand.insert(_dfCommand.end(), data, data + size);
    _dfCommand.push_back(';');
    _dfCommand.push_back(checksum);
    _dfCommand.push_back('\r');

    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "[FwUpdate] NuvFirmware init finished: "
        << "_type=" << _type << ", _hasNewHeader=" << (_hasNewHeader ? 1 : 0)
        << ", _checkCommand=" << _checkCommand << ", _checkReply=" << _checkReply
        << ", _checkReply2=" << _checkReply2;
}

bool NuvFirmware::isCheckReplyOk(const std::string& reply, bool second) const
{
    const std::string& expected = second ? _checkReply2 : _checkReply;
    if (reply == expected) {
        return true;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
        << "[FwUpdate] reply check failed: checkSecondReply=" << (second ? 1 : 0) << ", expected=" << expected
        << ", reply=" << reply << " (_type=" << _type << ", _hasNewHeader=" << (_hasNewHeader ? 1 : 0)
        << ", _checkCommand=" << _checkCommand << ")";
    return false;
}

bool NuvFirmware::isLcd() const
{
    return _type >= 3 && _type <= 6;
}

bool NuvFirmware::isCfg() const
{
    return _type == 7;
}

Timeout NuvFirmware::resolveTimeout(bool hasLaminator, int timeoutMs) const
{
    if (timeoutMs != 0) {
        return Timeout(timeoutMs);
    }
    int ms = 240000;
    switch (_type) {
    case 5:
        ms = hasLaminator ? 1500000 : 480000;
        break;
    case 4:
        ms = hasLaminator ? 600000 : 240000;
        break;
    case 3:
        ms = hasLaminator ? 480000 : 240000;
        break;
    default:
        break;
    }
    return Timeout(ms);
}

} // namespace nuvara
