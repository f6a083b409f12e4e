#pragma once

#include <nuvservice/slice/server/request/IRequestSupervisor.h>
#include <nuvservice/slice/server/request/RequestConstants.h>

#include <Poco/JSON/Object.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace sliceServer {

struct JsonRequestHandlers;

// One JSON-RPC request of a connection: gathers its bytes, finds where it
// ends (its outer braces balance; braces inside JSON strings do not count),
// offers the parsed object to the SDK request handler, then to the internal
// request handler, and writes its own error replies
// ({"error":"<code>","id":...,"jsonrpc":"2.0","message":...}) for text that
// does not parse, a handler that throws, or a request no handler takes. Used
// by one connection thread; takes no lock. The completion scan keeps its
// place between calls, so every byte is scanned once however the request is
// split.
class JsonRequestSupervisor : public IRequestSupervisor
{
public:
    // The largest request accepted: 64 MiB. A request that grows past it is
    // refused with -32600 (IsRequestOversized).
    static constexpr std::size_t kMaxRequestSize = 64u * 1024u * 1024u;

    // Provider and entry point are not owned and must outlive the supervisor.
    // Over TCP (overTcp) the internal slice calls and the add-on service are
    // not offered: such requests are answered -32601.
    JsonRequestSupervisor(nuvcore::transversal::IProviderTransversalObject* provider,
                          nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                          const std::map<std::string, std::string>& properties, bool overTcp = false);
    // The same over handlers shared with the other requests of the connection.
    explicit JsonRequestSupervisor(std::shared_ptr<JsonRequestHandlers> handlers);
    ~JsonRequestSupervisor() override;
    JsonRequestSupervisor(const JsonRequestSupervisor&) = delete;
    JsonRequestSupervisor& operator=(const JsonRequestSupervisor&) = delete;

    void PushData(const char* data, size_t length) override;
    const std::string& GetData() const override;
    // True once a "{" or "[" was received anywhere in the bytes.
    bool IsRpcRequestTypeValid() override;
    // True once the first "{" ... "}" at depth 0 closed; *length is the count
    // of bytes from the first byte up to and including that "}".
    bool IsRpcRequestComplete(int* length) override;
    // Never throws an exception derived from std::exception. Once the request
    // is parsed its bytes are let go (GetData is then empty); GetRemainder
    // still gives what followed them.
    void ProcessRpcRequest(int length, std::string* reply) override;
    // True once the request passed kMaxRequestSize before it completed (or
    // completed past it); *reply is then the -32600 reply with an empty id.
    bool IsRequestOversized(std::string* reply) override;
    std::string GetRemainder(int length) const override;
    // Handed on to the request services.
    void SetPeer(const RequestPeer& peer) override;
    // Handed on to the internal request handler.
    void ReplyNotDelivered() override;

private:
    // Scans the bytes not yet scanned.
    void _scan();
    void _ReplyError(const Poco::JSON::Object* request, RequestConstants::Error error, std::string* reply);
    // Keeps what followed the first `count` bytes and frees the request's text.
    void _keepRemainder(std::size_t count);

    std::string buffer_;
    // Once the request is parsed, its bytes are let go and what followed
    // them is kept here.
    bool processed_ = false;
    std::string remainder_;
    std::shared_ptr<JsonRequestHandlers> handlers_;

    // Completion scan state, kept between calls.
    std::size_t scanned_ = 0;
    long depth_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
    std::size_t completeLength_ = 0; // 0 while incomplete
};

} // namespace sliceServer
