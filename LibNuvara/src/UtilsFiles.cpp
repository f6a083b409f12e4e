#include "Utils.h"

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/utils/FileAclUtils.h>

#include <nuvcore/Log.h>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

} // namespace

int Utils::hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool Utils::setFileAcls(const std::string& path)
{
    return FileAclUtils::setFileAcls(path);
}

bool Utils::createFolder(const std::string& path, unsigned gid)
{
    return FileAclUtils::createFolder(path, static_cast<gid_t>(gid));
}

bool Utils::createEmptyFile(const std::string& path, unsigned gid)
{
    return FileAclUtils::createEmptyFile(path, static_cast<gid_t>(gid));
}

bool Utils::createLink(const std::string& target, const std::string& link)
{
    return FileAclUtils::createLink(target, link);
}

int Utils::convertHexStrToNuvbuf(const std::string& hexStr, char* buffer, int bufferSize)
{
    const std::size_t capacity = bufferSize > 0 ? static_cast<std::size_t>(bufferSize) : 0;
    if (hexStr.size() / 2 > capacity) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "hexStr length exceeds buf_size";
        return NUVARA_RC_EPARAMS;
    }
    if (hexStr.size() % 2 != 0 || (buffer == nullptr && !hexStr.empty())) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Hex string ill-formatted";
        return NUVARA_RC_EPARAMS;
    }
    for (std::size_t i = 0; i < hexStr.size(); i += 2) {
        const int high = hexDigit(hexStr[i]);
        const int low = hexDigit(hexStr[i + 1]);
        if (high < 0 || low < 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Hex string ill-formatted";
            return NUVARA_RC_EPARAMS;
        }
        buffer[i / 2] = static_cast<char>(high * 16 + low);
    }
    return static_cast<int>(hexStr.size() / 2);
}

int Utils::convertNuvbufToHexStr(const char* data, std::size_t size, std::string& out)
{
    if (data == nullptr && size != 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Nuvbuf to hex conversion failure occured";
        return NUVARA_RC_EPARAMS;
    }
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out.reserve(out.size() + size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return 0;
}

} // namespace nuvara
