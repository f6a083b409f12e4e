// libFuzzer harness of the service client's reply handling: the input is
// what the service writes back, fed to the reply framer in two pieces (split
// at the first byte's value), then the framed text is parsed and decoded as
// the reply to request "1". Nothing may throw, read past the input, or make
// an error reply pass for success.

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvService.h>
#include <nuvara/com/NuvServiceReplyFramer.h>

#include <Poco/JSON/Object.h>

#include "FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using fuzzsupport::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<char> bytes(data, data + size);
    nuvara::NuvServiceReplyFramer framer;
    const std::size_t first = size == 0 ? 0 : static_cast<unsigned char>(bytes[0]) % (size + 1);
    framer.feed(bytes.data(), first);
    const nuvara::NuvServiceReplyFramer::State state = framer.feed(bytes.data() + first, size - first);
    require(framer.length() <= size);
    if (state != nuvara::NuvServiceReplyFramer::State::Complete) {
        return 0;
    }
    static const nuvara::NuvService service;
    Poco::JSON::Object reply;
    if (!service.parse(std::string(bytes.data(), framer.length()), &reply)) {
        return 0;
    }
    Poco::Any result;
    const int rc = service.decodeReply(reply, "1", &result);
    if (reply.has("error")) {
        require(rc != NUVARA_RC_OK);
    }
    return 0;
}
