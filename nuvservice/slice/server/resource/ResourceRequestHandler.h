#pragma once

#include "slice/server/resource/IpcConnectionHandle.h"
#include "slice/server/resource/ResourceRequestHeader.h"
#include "slice/server/resource/ResourceRequestReply.h"

#include <cstdint>
#include <string>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::transversal {
class ITransversalObjectProvider;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}

namespace sliceServer {

// One request of the resource socket: reads the header (and a write's data),
// carries it out on the Resource slice over the bus and sends the reply.
// Codes: 0 done; 1 write without a printer for the instance name; 2 read or
// delete refused; 4 write without data; 5 write of no valid bundle; 6 write
// refused; 7 data not received, announced beyond kMaxDataSize, no object
// registry, or an empty stored bundle. One thread.
class ResourceRequestHandler
{
public:
    // The most data a write may announce; checked before anything is
    // allocated or read.
    static constexpr std::uint32_t kMaxDataSize = 64u * 1024u * 1024u;

    ResourceRequestHandler(IpcConnectionHandle connection,
                           nuvcore::transversal::ITransversalObjectProvider* provider,
                           nuvcore::slice::IOutSliceEntryPoint* outEntryPoint, bool logRequests);

    // True when the request was answered and the connection can carry the
    // next one; false when the header could not be read, its type is unknown,
    // the answer could not be sent, or the request left the stream unusable
    // (oversized or unread data, after its answer).
    bool processResourceRequest();

private:
    bool _processResourceWriteRequest();
    bool _processResourceReadRequest();
    bool _processResourceDeleteRequest();
    // The printer id of the instance name, "" when there is none.
    std::string _getPrinterID();
    // Sends a reply header without data; whether it went, logged with prefix.
    bool _reply(const char* prefix, const std::string& id, std::uint32_t code);
    nuvcore::IObjectManager* _registry() const;

    IpcConnectionHandle connection_;
    nuvcore::transversal::ITransversalObjectProvider* provider_;
    nuvcore::slice::IOutSliceEntryPoint* outEntryPoint_;
    bool logRequests_;
    ResourceRequestHeader header_;
    ResourceRequestReply reply_;
};

} // namespace sliceServer
