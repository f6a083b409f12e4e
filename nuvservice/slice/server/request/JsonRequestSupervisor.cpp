/*
 * Gathers the bytes of a JSON-RPC request, finds where its object ends, has it answered and keeps
 * what followed. PushData appends to a buffer that a resumable brace scan reads for the
 * completeness and size checks. ProcessRpcRequest then parses the given length and offers the
 * object to the SDK handler, then to the internal one, with an error reply when neither takes it
 * or an exception is thrown. After a successful parse the buffer is emptied and GetRemainder
 * serves the saved tail instead.
 */
#include <nuvservice/slice/server/request/JsonRequestSupervisor.h>

#include "slice/server/request/JsonRequestHandlers.h"
#include "slice/server/request/JsonRpcReply.h"
#include "slice/server/request/LargeJsonStrings.h"
#include "slice/server/request/internal/InternalRequestHandler.h"
#include "slice/server/request/sdk/SdkRequestHandler.h"

#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/transversal/ITransversalObjectProvider.h>

#include <Poco/JSON/Parser.h>

#include <algorithm>
#include <exception>
#include <sstream>

namespace sliceServer {

JsonRequestSupervisor::JsonRequestSupervisor(nuvcore::transversal::IProviderTransversalObject* provider,
                                             nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                                             const std::map<std::string, std::string>& properties,
                                             bool overTcp)
    : JsonRequestSupervisor(
          std::make_shared<JsonRequestHandlers>(provider, outEntryPoint, properties, overTcp))
{
}

JsonRequestSupervisor::JsonRequestSupervisor(std::shared_ptr<JsonRequestHandlers> handlers)
    : handlers_(std::move(handlers))
{
    nuvcore::LifeLine::construct(typeid(*this), this);
}

JsonRequestSupervisor::~JsonRequestSupervisor()
{
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    handlers_.reset();
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

void JsonRequestSupervisor::PushData(const char* data, size_t length)
{
    if (data != nullptr && length > 0)
        buffer_.append(data, length);
}

const std::string& JsonRequestSupervisor::GetData() const
{
    return buffer_;
}

bool JsonRequestSupervisor::IsRpcRequestTypeValid()
{
    return buffer_.find_first_of("{[") != std::string::npos;
}

// Resumes at scanned_, so data arriving in pieces is read once, and stops at the first complete
// object, leaving later bytes unread. For {"a":"}"} the brace inside the string is skipped and the
// last one, met at depth 1, sets completeLength_ to 9. Bytes ahead of the object count towards
// that length.
void JsonRequestSupervisor::_scan()
{
    // Strings are only followed inside the object: a stray quote before the
    // first "{" must not hide the request's braces.
    while (completeLength_ == 0 && scanned_ < buffer_.size()) {
        const char byte = buffer_[scanned_++];
        if (inString_) {
            if (escaped_)
                escaped_ = false;
            else if (byte == '\\')
                escaped_ = true;
            else if (byte == '"')
                inString_ = false;
        } else if (byte == '{') {
            ++depth_;
        } else if (byte == '}') {
            if (depth_ == 1)
                completeLength_ = scanned_;
            --depth_;
        } else if (byte == '"' && depth_ > 0) {
            inString_ = true;
        }
    }
}

bool JsonRequestSupervisor::IsRpcRequestComplete(int* length)
{
    _scan();
    // False also for a complete request over the limit, where waiting for more data would not
    // help; IsRequestOversized tells the two cases apart.
    if (completeLength_ == 0 || completeLength_ > kMaxRequestSize)
        return false;
    if (length != nullptr)
        *length = static_cast<int>(completeLength_);
    return true;
}

bool JsonRequestSupervisor::IsRequestOversized(std::string* reply)
{
    _scan();
    // Once the end is known only the request itself is measured, so bytes of a following one do
    // not count; a length equal to the limit passes.
    const bool oversized =
        completeLength_ != 0 ? completeLength_ > kMaxRequestSize : buffer_.size() > kMaxRequestSize;
    if (oversized && reply != nullptr)
        _ReplyError(nullptr, RequestConstants::kInvalidRequest, reply);
    return oversized;
}

std::string JsonRequestSupervisor::GetRemainder(int length) const
{
    // Once processed_ is set the buffer is empty and the tail was cut at the length given to
    // ProcessRpcRequest, so the argument here is ignored.
    if (processed_)
        return remainder_;
    if (length < 0)
        return buffer_;
    const std::size_t start = static_cast<std::size_t>(length);
    return start >= buffer_.size() ? std::string() : buffer_.substr(start);
}

void JsonRequestSupervisor::SetPeer(const RequestPeer& peer)
{
    handlers_->sdk->SetPeer(peer);
    handlers_->internal->SetPeer(peer);
}

void JsonRequestSupervisor::ReplyNotDelivered()
{
    handlers_->internal->ReplyNotDelivered();
}

void JsonRequestSupervisor::ProcessRpcRequest(int length, std::string* reply)
{
    if (reply == nullptr)
        return;
    // A negative length counts as 0 and one past the end is cut to the buffer, which keeps the
    // substr calls in range.
    const std::size_t count = length < 0 ? 0 : std::min(static_cast<std::size_t>(length), buffer_.size());
    Poco::JSON::Object::Ptr request;
    try {
        {
            // The parser's own copies of the text go with it, before the request is answered.
            Poco::JSON::Parser parser;
            LargeJsonStrings large;
            std::string compact;
            Poco::Dynamic::Var parsed;
            if (large.setAside(std::string_view(buffer_.data(), count), &compact)) {
                // The long values are out of the text: its bytes go before
                // the rest is parsed.
                _keepRemainder(count);
                parsed = parser.parse(compact);
                std::string().swap(compact);
                // Must come before the handlers see the request, or they would find markers in
                // place of the long values.
                large.restore(parsed);
            } else {
                // Usually the request is all that was gathered: parsed in place, not copied.
                parsed =
                    count == buffer_.size() ? parser.parse(buffer_) : parser.parse(buffer_.substr(0, count));
            }
            // Throws for a top-level array, which ends in the internal error reply. The shared
            // pointer keeps the object alive after the parser is gone.
            request = parsed.extract<Poco::JSON::Object::Ptr>();
        }
        // Parsed, the request's bytes are no longer needed while it is
        // answered: only what followed it is kept.
        if (!processed_)
            _keepRemainder(count);
        if (request.isNull())
            throw Poco::JSON::JSONException("not an object");
        if (handlers_->sdk->ProcessRequest(*request, reply))
            return;
        if (handlers_->internal->ProcessRequest(*request, reply))
            return;
        _ReplyError(request.get(), RequestConstants::kInvalidRequest, reply);
    } catch (const std::exception&) {
        // If parsing failed, request is still null and the reply's id is empty; if a handler
        // threw, the request's own id is sent back.
        _ReplyError(request.get(), RequestConstants::kInternalError, reply);
    }
}

// Needs count within the buffer, since substr throws beyond it. The tail is copied first; the swap
// then gives the memory back, which clear need not do.
void JsonRequestSupervisor::_keepRemainder(std::size_t count)
{
    remainder_ = buffer_.substr(count);
    std::string().swap(buffer_);
    processed_ = true;
}

void JsonRequestSupervisor::_ReplyError(const Poco::JSON::Object* request, RequestConstants::Error error,
                                        std::string* reply)
{
    Poco::JSON::Object answer;
    answer.set("error", std::to_string(error));
    std::string id;
    if (request != nullptr && request->has("id"))
        id = jsonRpcIdText(request->get("id"), 2);
    answer.set("id", id);
    answer.set("jsonrpc", "2.0");
    std::string message;
    // The result can be ignored: an unknown code leaves the text empty.
    RequestConstants::message(error, &message);
    answer.set("message", message);
    *reply = compactJson(answer);
}

std::unique_ptr<IRequestSupervisor>
makeJsonRequestSupervisor(nuvcore::transversal::ITransversalObjectProvider* provider,
                          nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                          const std::map<std::string, std::string>& parameters)
{
    return makeJsonRequestSupervisor(provider, outEntryPoint, parameters, false);
}

std::unique_ptr<IRequestSupervisor>
makeJsonRequestSupervisor(nuvcore::transversal::ITransversalObjectProvider* provider,
                          nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                          const std::map<std::string, std::string>& parameters, bool overTcp)
{
    // Goes through the constructor that builds handlers of its own, so supervisors made here share
    // none.
    return std::make_unique<JsonRequestSupervisor>(provider, outEntryPoint, parameters, overTcp);
}

} // namespace sliceServer
