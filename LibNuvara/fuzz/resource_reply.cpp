// libFuzzer harness of the resource socket's reply record: the input is what
// the service writes back, the 228-byte record and its data. Any read past
// the input, or data taken beyond the announced size or the limit, fails.

#include <nuvara/com/NuvService.h>
#include <nuvcore/bundle/ResourceReply.h>

#include "FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<unsigned char> bytes(data, data + size);
    nuvcore::ResourceReply reply{};
    std::vector<unsigned char> received;
    if (nuvara::NuvService::decodeResourceReply(bytes.data(), bytes.size(), &reply, &received)) {
        fuzzsupport::require(received.size() == reply.dataSize &&
                             reply.dataSize <= nuvcore::ResourceReply::kMaxDataSize &&
                             sizeof reply + received.size() <= size);
    } else {
        fuzzsupport::require(received.empty());
    }
    return 0;
}
