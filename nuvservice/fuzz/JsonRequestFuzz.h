#pragma once

// The body of the JSON-RPC request harness, shared by the libFuzzer harness
// and the corpus replay of the unit tests. Input: the first byte seeds the
// chunk sizes, the rest is the bytes a connection receives. The bytes go to a
// request supervisor in chunks and at once; both must agree on where the
// request ends, every reply must be a JSON-RPC reply, and nothing may stay
// registered. Every params object of the request also goes through the
// object serializer and back, and the request parses to the same object (or
// fails alike) with its string values set aside from the parser.

#include "slice/server/request/JsonRpcReply.h"
#include "slice/server/request/LargeJsonStrings.h"
#include "slice/server/request/internal/InternalObjectSerializer.h"
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/slice/server/request/JsonRequestSupervisor.h>
#include <nuvtest/CountingObjectManager.h>

#include <Poco/Exception.h>
#include <Poco/JSON/Parser.h>
#include <Poco/JSON/Stringifier.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace reqfuzz {

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The Server slice's outbound side: every slice "answers" by reading its
// in-object and writing an out-object of a form chosen by the method number.
// A reply is a JSON-RPC 2.0 object with an id and either a result or an error.
inline void requireJsonRpcReply(const std::string& reply)
{
    Poco::JSON::Parser parser;
    Poco::JSON::Object::Ptr object = parser.parse(reply).extract<Poco::JSON::Object::Ptr>();
    require(!object.isNull());
    require(object->getValue<std::string>("jsonrpc") == "2.0");
    require(object->has("id"));
    require(object->has("result") != object->has("error"));
}

class FakeBus : public nuvcore::slice::IOutSliceEntryPoint
{
public:
    explicit FakeBus(nuvcore::IObjectManager* registry) : registry_(registry) {}

    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method, const std::string& inId,
             const std::string& outId) override
    {
        Poco::Any* in = nullptr;
        Poco::Any* out = nullptr;
        require(registry_->Get(inId, &in) == 0 && in != nullptr);
        require(registry_->Get(outId, &out) == 0 && out != nullptr && out->empty());
        if (sliceName == "TrivialSlice")
            return 1;
        using TextMap = std::map<std::string, std::string>;
        switch (static_cast<int>(method) % 8) {
        case 0:
            *out = new std::string("true");
            return 0;
        case 1:
            *out = new std::vector<std::string>{"a"};
            return 0;
        case 2:
            *out = new TextMap{{"a", "1"}};
            return 0;
        case 3:
            *out = new std::map<std::string, std::vector<std::string>*>{{"k", new std::vector<std::string>}};
            return 0;
        case 4:
            *out = new std::map<std::string, TextMap*>{{"k", new TextMap{{"a", "1"}}}};
            return 0;
        case 5:
            *out = new std::map<std::string, Poco::Any>{{"a", Poco::Any(static_cast<int>(method))}};
            return 0;
        case 6:
            return static_cast<int>(method);
        default:
            *out = new std::string("written before a failure");
            return 21;
        }
    }

private:
    nuvcore::IObjectManager* registry_;
};

class Harness
{
public:
    Harness() : provider_(nullptr), bus_(&provider_, nullptr), slices_(&registry_)
    {
        provider_.Initialize();
        bus_.Initialize();
        provider_.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry_));
        provider_.AddItem("ComManager", static_cast<interslice::com::IComManager*>(&bus_));
    }

    void run(const std::uint8_t* data, std::size_t size)
    {
        if (size == 0)
            return;
        unsigned seed = data[0];
        const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

        sliceServer::JsonRequestSupervisor whole(&provider_, &slices_, {}, seed & 1);
        whole.PushData(bytes.data(), bytes.size());
        int wholeLength = -1;
        const bool wholeComplete = whole.IsRpcRequestComplete(&wholeLength);

        sliceServer::JsonRequestSupervisor chunked(&provider_, &slices_, {}, seed & 1);
        std::size_t at = 0;
        bool complete = false;
        int length = -1;
        while (at < bytes.size()) {
            seed = seed * 1103515245u + 12345u;
            const std::size_t chunk = std::min<std::size_t>(1 + (seed >> 16) % 17, bytes.size() - at);
            chunked.PushData(bytes.data() + at, chunk);
            at += chunk;
            int now = -1;
            const bool done = chunked.IsRpcRequestComplete(&now);
            require(!complete || (done && now == length));
            if (done && !complete) {
                complete = true;
                length = now;
                require(static_cast<std::size_t>(length) <= at);
            }
        }
        require(complete == wholeComplete && length == (complete ? wholeLength : -1));
        require(chunked.GetData() == bytes);
        if (!complete)
            return;
        require(chunked.GetRemainder(length) == bytes.substr(static_cast<std::size_t>(length)));

        std::string reply;
        chunked.ProcessRpcRequest(length, &reply);
        checkReply(reply);
        require(registry_.registered() == 0);
        serializeParams(bytes.substr(0, static_cast<std::size_t>(length)));
        parseWithValuesSetAside(bytes);
    }

private:
    // What the parser makes of `text`, or "error".
    static std::string parsed(const std::string& text, sliceServer::LargeJsonStrings* large)
    {
        try {
            Poco::JSON::Parser parser;
            Poco::Dynamic::Var value = parser.parse(text);
            if (large != nullptr)
                large->restore(value);
            std::ostringstream out;
            Poco::JSON::Stringifier::stringify(value, out, 0, 0, Poco::JSON_WRAP_STRINGS);
            return out.str();
        } catch (const std::exception&) {
            return "error";
        }
    }

    static void parseWithValuesSetAside(const std::string& text)
    {
        sliceServer::LargeJsonStrings large(1);
        std::string compact;
        if (!large.setAside(text, &compact))
            return;
        const std::string expected = parsed(text, nullptr);
        require(parsed(compact, &large) == expected);
    }

    static void checkReply(const std::string& reply) { requireJsonRpcReply(reply); }

    void serializeParams(const std::string& text)
    {
        Poco::JSON::Object::Ptr request;
        try {
            Poco::JSON::Parser parser;
            request = parser.parse(text).extract<Poco::JSON::Object::Ptr>();
        } catch (const Poco::Exception&) {
            return;
        }
        if (request.isNull() || request->getObject("params").isNull())
            return;
        std::string params = sliceServer::compactJson(*request->getObject("params"));
        Poco::Any in;
        if (serializer_.Deserialize(&params, &in) != 0) {
            require(in.empty());
            return;
        }
        Poco::SharedPtr<Poco::JSON::Object> result = new Poco::JSON::Object;
        require(serializer_.Serialize(&in, result) == 0);
        registry_.Delete(&in);
        // What the serializer wrote reads back as the same object.
        std::string again = sliceServer::compactJson(*result);
        Poco::Any second;
        require(serializer_.Deserialize(&again, &second) == 0);
        Poco::SharedPtr<Poco::JSON::Object> secondResult = new Poco::JSON::Object;
        require(serializer_.Serialize(&second, secondResult) == 0);
        registry_.Delete(&second);
        require(sliceServer::compactJson(*secondResult) == again);
    }

    nuvcore::transversal::TransversalObjectProvider provider_;
    nuvtest::CountingObjectManager registry_;
    interslice::com::ComManager bus_;
    FakeBus slices_;
    sliceServer::InternalObjectSerializer serializer_{nullptr, {}};
};

inline void fuzzOne(const std::uint8_t* data, std::size_t size)
{
    static Harness harness;
    harness.run(data, size);
}

} // namespace reqfuzz
