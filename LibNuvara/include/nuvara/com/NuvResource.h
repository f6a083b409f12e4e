#pragma once

#include <nuvcore/bundle/ResourceReply.h>
#include <nuvcore/bundle/ResourceRequest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace nuvara {

class NuvService;

// The device library's handle on one instance (one printer) of the service's
// resource store: named byte blocks that one party deposits and another
// takes. Each operation is one request on the service's resource socket
// through the service client, on a connection of its own; nothing is kept
// between operations and no lock is taken.
//
// Time-outs are milliseconds (0 means 30000) and bound the whole request.
// Failures (service not reachable, broken or short reply, a non-zero return
// code of the service) are reported by the result alone; only create and
// remove log, and only for a non-zero return code.
class NuvResource
{
public:
    // The bundle type of raw resource data.
    static constexpr std::uint32_t kResourceBundleType = 16;
    // The longest data a created resource can carry: its bundle's u32 total
    // length counts the 8-byte header.
    static constexpr std::uint32_t kMaxCreateLength = UINT32_MAX - 8;

    // `service` is not owned and must outlive this object.
    NuvResource(const NuvService& service, const std::string& instanceName);
    virtual ~NuvResource();

    const std::string& instanceName() const { return _instanceName; }

    // Stores `length` bytes under `resourceId`, wrapped as one raw-data
    // bundle. False when the request failed or the service refused it (a zero
    // length sends a header-only bundle, which the service refuses), and for
    // null data with a non-zero length or a length past kMaxCreateLength
    // (nothing sent).
    bool create(const std::string& resourceId, const unsigned char* data, unsigned int length, int timeout);
    // True when the service answers that the resource is there; a failed
    // request reads as a missing resource.
    bool exists(const std::string& resourceId, int timeout);
    // The same question with the failed request told apart: 1 the resource
    // is there, 0 the service answered that it is not, -1 no answer.
    int existence(const std::string& resourceId, int timeout);
    // The stored data. With a null buffer: its size, nothing copied. With a
    // buffer: min(stored size, size) bytes copied (no NUL added) and that
    // count returned, so the result never exceeds the buffer. -1 on failure.
    int read(const std::string& resourceId, unsigned char* buffer, unsigned int size, int timeout);
    bool remove(const std::string& resourceId, int timeout);

    // The request record all zero but its type, instance name and id (each
    // cut to 220 bytes, unterminated when it fills them); the reply cleared.
    void _initRequest(nuvcore::ResourceRequest& request, nuvcore::ResourceReply& reply,
                      nuvcore::ResourceRequestType type, const std::string& resourceId) const;
    // `bundle` becomes length + 8 bytes: u32 length + 8, u32 16, the data.
    // `length` must not exceed kMaxCreateLength.
    static void _makeBundle(std::vector<unsigned char>& bundle, const unsigned char* data,
                            std::uint32_t length);

private:
    const NuvService& _service;
    std::string _instanceName;
};

} // namespace nuvara
