#pragma once

// Bundles stored in the service's Resource slice over its resource socket,
// as the CUPS back end stores a job's bundles before it hands their ids to
// the Print slice.

// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvara/com/NuvResource.h>

#include <nuvara/com/NuvService.h>
#include <nuvcore/bundle/BundleRecord.h>
#include <nuvcore/bundle/ResourceRequest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace nuvtest {

// Stores one bundle of `type` for `printer` through the resource socket of
// the request socket `pipe` (its name under /var/run of the service's root,
// without ".sock"): the id the service gave it, empty on failure. Blocks up
// to 10 s for the answer.
inline std::string storeBundle(const std::string& pipe, const std::string& printer, std::uint32_t type,
                               const std::string& payload)
{
    nuvcore::ResourceRequest request{};
    if (printer.size() >= sizeof(request.instanceName))
        return std::string();
    nuvara::NuvService client;
    client.setUrl("/var/run/" + pipe + ".sock");
    std::vector<unsigned char> bundle(nuvcore::BundleRecord::kHeaderSize + payload.size());
    nuvcore::BundleRecord::writeHeader(bundle.data(), static_cast<unsigned int>(payload.size()), type);
    std::memcpy(bundle.data() + nuvcore::BundleRecord::kHeaderSize, payload.data(), payload.size());
    request.requestType = nuvcore::RESOURCE_CREATE;
    std::memcpy(request.instanceName, printer.data(), printer.size());
    request.dataSize = static_cast<std::uint32_t>(bundle.size());
    nuvcore::ResourceReply reply{};
    if (!client.sendRequest(request, &reply, bundle.data(), nullptr, 10000) || reply.returnCode != 0)
        return std::string();
    return std::string(reply.resourceId, strnlen(reply.resourceId, sizeof(reply.resourceId)));
}

} // namespace nuvtest
