#include <nuvara/com/NuvResource.h>

#include <nuvara/com/NuvService.h>
#include <nuvcore/Log.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace nuvara {

namespace {

void copyText(char* field, std::size_t fieldSize, const std::string& text)
{
    const std::size_t count = std::min(text.size(), fieldSize);
    std::memcpy(field, text.data(), count);
    std::memset(field + count, 0, fieldSize - count);
}

void put32(unsigned char* bytes, std::uint32_t value)
{
    bytes[0] = static_cast<unsigned char>(value);
    bytes[1] = static_cast<unsigned char>(value >> 8);
    bytes[2] = static_cast<unsigned char>(value >> 16);
    bytes[3] = static_cast<unsigned char>(value >> 24);
}

} // namespace

NuvResource::NuvResource(const NuvService& service, const std::string& instanceName)
    : _service(service), _instanceName(instanceName)
{
}

NuvResource::~NuvResource() = default;

void NuvResource::_initRequest(nuvcore::ResourceRequest& request, nuvcore::ResourceReply& reply,
                               nuvcore::ResourceRequestType type, const std::string& resourceId) const
{
    std::memset(&request, 0, sizeof request);
    std::memset(&reply, 0, sizeof reply);
    request.requestType = type;
    copyText(request.instanceName, sizeof request.instanceName, _instanceName);
    copyText(request.resourceId, sizeof request.resourceId, resourceId);
}

void NuvResource::_makeBundle(std::vector<unsigned char>& bundle, const unsigned char* data,
                              std::uint32_t length)
{
    bundle.resize(static_cast<std::size_t>(length) + 8);
    put32(bundle.data(), length + 8);
    put32(bundle.data() + 4, kResourceBundleType);
    if (length != 0) {
        std::memcpy(bundle.data() + 8, data, length);
    }
}

bool NuvResource::create(const std::string& resourceId, const unsigned char* data, unsigned int length,
                         int timeout)
{
    if (length > kMaxCreateLength || (data == nullptr && length != 0)) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "NuvResource#create: no data or data too long for a resource (" << length << " bytes)";
        return false;
    }
    nuvcore::ResourceRequest request;
    nuvcore::ResourceReply reply;
    _initRequest(request, reply, nuvcore::RESOURCE_CREATE, resourceId);
    std::vector<unsigned char> bundle;
    _makeBundle(bundle, data, length);
    request.dataSize = length + 8;

    if (!_service.sendRequest(request, &reply, bundle.data(), nullptr, timeout)) {
        return false;
    }
    if (reply.returnCode != 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "NuvResource#create: error with returnCode=" << reply.returnCode;
        return false;
    }
    return true;
}

bool NuvResource::exists(const std::string& resourceId, int timeout)
{
    return existence(resourceId, timeout) == 1;
}

int NuvResource::existence(const std::string& resourceId, int timeout)
{
    nuvcore::ResourceRequest request;
    nuvcore::ResourceReply reply;
    _initRequest(request, reply, nuvcore::RESOURCE_EXISTS, resourceId);
    if (!_service.sendRequest(request, &reply, nullptr, nullptr, timeout)) {
        return -1;
    }
    return reply.returnCode == 0 ? 1 : 0;
}

int NuvResource::read(const std::string& resourceId, unsigned char* buffer, unsigned int size, int timeout)
{
    nuvcore::ResourceRequest request;
    nuvcore::ResourceReply reply;
    _initRequest(request, reply, nuvcore::RESOURCE_READ, resourceId);
    std::vector<unsigned char> data;
    if (!_service.sendRequest(request, &reply, nullptr, &data, timeout) || reply.returnCode != 0) {
        return -1;
    }
    // The service client bounds the data it takes; the count must still fit the result.
    if (data.size() > static_cast<std::size_t>(INT_MAX)) {
        return -1;
    }
    if (buffer == nullptr) {
        return static_cast<int>(data.size());
    }
    // The callers size their buffer for what they expect (a status block);
    // more stored data is neither copied nor reported past it.
    const std::size_t copied = std::min<std::size_t>(data.size(), size);
    if (copied != 0) {
        std::memcpy(buffer, data.data(), copied);
    }
    return static_cast<int>(copied);
}

bool NuvResource::remove(const std::string& resourceId, int timeout)
{
    nuvcore::ResourceRequest request;
    nuvcore::ResourceReply reply;
    _initRequest(request, reply, nuvcore::RESOURCE_DELETE, resourceId);
    if (!_service.sendRequest(request, &reply, nullptr, nullptr, timeout)) {
        return false;
    }
    if (reply.returnCode != 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "NuvResource#remove: error with returnCode=" << reply.returnCode;
        return false;
    }
    return true;
}

} // namespace nuvara
