#pragma once

// The resource socket's request path over bytes in memory: the input is the
// byte stream of one connection (request headers, each followed by its data),
// handled request after request by ResourceRequestHandler against an
// in-process bus whose Devices and Resource slices are a TestResourceStore
// ("Brisca" is a known printer). Every answer must be a whole reply record
// with a known code, followed by exactly the data it announces; nothing is
// read beyond the input. Shared by the libFuzzer harness and the corpus
// replay test.

// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvcore/bundle/ResourceReply.h>

#include "slice/server/resource/ResourceRequestHandler.h"
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>
#include <nuvtest/TestResourceStore.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace resourcefuzz {

// The registry and the slices' store, made afresh for each input so that no
// input depends on the ones before it; every call of the handler goes
// straight to the store (other methods answer 0, as the test slices' do).
class Bus : public nuvcore::slice::IOutSliceEntryPoint
{
public:
    Bus() : provider_(nullptr), registry_(nullptr)
    {
        provider_.Initialize();
        registry_.Initialize();
        provider_.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry_));
        store_.addPrinter("Brisca", "4711");
    }

    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
             const std::string& inObjectId, const std::string& outObjectId) override
    {
        const int answer = store_.answer(sliceName, method, &registry_, inObjectId, outObjectId);
        return answer < 0 ? 0 : answer;
    }

    nuvcore::transversal::TransversalObjectProvider* provider() { return &provider_; }

private:
    nuvcore::transversal::TransversalObjectProvider provider_;
    interslice::com::object::MapObjectManager registry_;
    TestResourceStore store_;
};

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Checks that `out` is a sequence of whole replies.
inline void checkReplies(const std::string& out)
{
    std::size_t at = 0;
    while (at < out.size()) {
        require(out.size() - at >= sizeof(nuvcore::ResourceReply));
        nuvcore::ResourceReply reply{};
        std::memcpy(&reply, out.data() + at, sizeof(reply));
        require(reply.returnCode <= 7 && reply.returnCode != 3);
        at += sizeof(reply);
        require(out.size() - at >= reply.dataSize);
        at += reply.dataSize;
    }
}

// Runs one connection's bytes through the handler; the number of requests answered.
inline int fuzzOne(const std::uint8_t* data, std::size_t size)
{
    Bus bus;
    std::size_t at = 0;
    std::string out;
    sliceServer::IpcConnectionHandle connection{[&](unsigned char* into, unsigned long length) {
                                                    if (into == nullptr || length == 0 || size - at < length)
                                                        return false;
                                                    std::memcpy(into, data + at, length);
                                                    at += length;
                                                    return true;
                                                },
                                                [&](const std::string& bytes) {
                                                    out += bytes;
                                                    return true;
                                                }};
    int answered = 0;
    for (;;) {
        sliceServer::ResourceRequestHandler handler(connection, bus.provider(), &bus, false);
        if (!handler.processResourceRequest())
            break;
        ++answered;
    }
    require(at <= size);
    checkReplies(out);
    return answered;
}

} // namespace resourcefuzz
