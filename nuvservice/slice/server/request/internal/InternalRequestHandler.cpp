/*
 * Answers the JSON-RPC requests of one client by running them as slice calls. ProcessRequest()
 * checks the header, hands method and params to _ExecuteRequest(), and builds a reply from
 * whatever comes back, failures included. In between, the params become an in-object, the guards
 * for TCP switching and unsupervised printers run, and the call is pushed through the out entry
 * point with registered object ids. The handler remembers the connection's print job across
 * requests, so that ReplyNotDelivered() can remove it when the client is gone.
 */
#include "slice/server/request/internal/InternalRequestHandler.h"

#include "slice/ErrorCode.h"
#include "slice/print/JobCardRecord.h"
#include "slice/server/request/JsonRpcReply.h"
#include "slice/server/request/SliceCallObjects.h"
#include "slice/server/request/internal/InternalObjectSerializer.h"
#include "slice/server/tcp/TcpServer.h"

#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/print/Global.h>
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/slice/SliceNames.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/DeviceSliceManager.h>

#include <Poco/Exception.h>

#include <map>
#include <vector>

namespace sliceServer {

namespace {

// The format must take exactly one text argument.
void logLine(Poco::Message::Priority priority, const char* format, const std::string& text)
{
    nuvcore::LogMessage("NuvService", priority, __FILE__, __LINE__).log(format, text);
}

// True for a member that is present, not null and a JSON string; a numeric "id" such as 7
// therefore makes the request invalid.
bool isStringMember(const Poco::JSON::Object& request, const char* key)
{
    return request.has(key) && !request.isNull(key) && request.get(key).isString();
}

// Switching TCP requests on, or moving them to another address: what opens
// the service to the network, root's alone.
bool opensTcp(nuvcore::slice::SliceMethodType method, const Poco::Any& in)
{
    using TextMap = std::map<std::string, std::string>;
    if (method == nuvcore::slice::ServerSlice_StartRequestTcpServer)
        return true;
    // The type test also covers an empty in-object, so the cast below is reached with a matching
    // map pointer only.
    if (method != nuvcore::slice::ServerSlice_SetRequestTcpParam || in.type() != typeid(TextMap*))
        return false;
    const TextMap* map = Poco::AnyCast<TextMap*>(in);
    auto key = map == nullptr ? TextMap::const_iterator() : map->find("Key");
    return map != nullptr && key != map->end() && key->second == TcpServer::kAddressKey;
}

} // namespace

InternalRequestHandler::InternalRequestHandler(nuvcore::transversal::IProviderTransversalObject* provider,
                                               nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                                               const std::map<std::string, std::string>& properties,
                                               bool overTcp)
    : provider_(provider), outEntryPoint_(outEntryPoint),
      serializer_(std::make_unique<InternalObjectSerializer>(provider, std::map<std::string, std::string>())),
      overTcp_(overTcp)
{
    (void)properties;
    // The registry is needed for each slice call; while it is null, _ExecuteRequest() answers
    // kInternalError instead of calling.
    if (provider_ != nullptr)
        registry_ = static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    // Paired with the MemTrace::free in the destructor, which has to name the same type and
    // pointer.
    nuvcore::MemTrace::alloc(typeid(InternalObjectSerializer*), serializer_.get());
    nuvcore::LifeLine::construct(typeid(*this), this);
}

InternalRequestHandler::~InternalRequestHandler()
{
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    // Recorded before the reset, while serializer_ still gives the pointer that was traced.
    nuvcore::MemTrace::free(typeid(InternalObjectSerializer*), serializer_.get());
    serializer_.reset();
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

// Fills *header after all checks have passed, so a request refused as invalid leaves it empty.
// "params" may be missing, but when present it must be an object.
RequestConstants::Error InternalRequestHandler::_DeserializeRequestHeader(const Poco::JSON::Object& request,
                                                                          RequestHeader* header)
{
    try {
        if (!isStringMember(request, "jsonrpc") || request.getValue<std::string>("jsonrpc") != "2.0")
            return RequestConstants::kInvalidRequest;
        if (!isStringMember(request, "method") || !isStringMember(request, "id"))
            return RequestConstants::kInvalidRequest;
        Poco::JSON::Object::Ptr params;
        if (request.has("params")) {
            params = request.getObject("params");
            if (params.isNull())
                return RequestConstants::kInvalidRequest;
        }
        (*header)["method"] = request.getValue<std::string>("method");
        (*header)["id"] = request.getValue<std::string>("id");
        // Kept as text because the serializer parses its params itself; with no "params" the key
        // stays out and later reads as empty text.
        if (!params.isNull())
            (*header)["params"] = compactJson(*params);
        return RequestConstants::kNoError;
    } catch (const Poco::Exception& error) {
        logLine(Poco::Message::PRIO_WARNING,
                "[TRMXSlServer] [JsonRequestSupervisor::DeserializeRpcRequest] [fail] [%s]",
                error.displayText());
        return RequestConstants::kParseError;
    }
}

std::string InternalRequestHandler::_GetRequestHeaderValue(const RequestHeader& header,
                                                           RpcRequestHeaderValueKey which)
{
    // A missing key reads as empty text, and unlike operator[] the lookup adds nothing to the
    // header.
    auto value = [&](const char* key) {
        auto it = header.find(key);
        return it == header.end() ? std::string() : it->second;
    };
    switch (which) {
    case SliceName: {
        std::string slice, method;
        // A method name that cannot be split gives an empty slice name rather than an error.
        return splitMethodName(value("method"), &slice, &method) ? slice : std::string();
    }
    case Method:
        return value("method");
    case Params:
        return value("params");
    }
    return std::string();
}

// The order of the steps matters: each refusal comes before Push(), so a refused request has no
// effect in a slice. *result receives the content on success and may receive details on a
// cancelled print job.
RequestConstants::Error InternalRequestHandler::_ExecuteRequest(const std::string& slice,
                                                                const std::string& method,
                                                                std::string* params,
                                                                Poco::SharedPtr<Poco::JSON::Object> result)
{
    logLine(Poco::Message::PRIO_INFORMATION,
            "[TRMXSlServer] [JsonRequestSupervisor::ExecuteRpcRequest] [serviceId.methodId: %s]", method);
    nuvcore::slice::SliceMethodType methodId{};
    // A handler made for TCP runs no method at all: whatever the name, the answer is
    // kMethodNotFound.
    if (overTcp_ || !nuvcore::slice::findSliceMethodId(method, &methodId))
        return RequestConstants::kMethodNotFound;
    if (registry_ == nullptr || outEntryPoint_ == nullptr)
        return RequestConstants::kInternalError;

    // Declared before the first step that allocates, so each return below, and an exception from
    // the serializer, frees the objects.
    SliceCallObjects call(registry_);
    if (serializer_->Deserialize(params, &call.in) != InternalObjectSerializer::kConverted)
        return RequestConstants::kInvalidParams;
    // Needs the deserialized in-object, since for the parameter method it is the "Key" entry that
    // decides.
    if (opensTcp(methodId, call.in) && !peer_.isRoot()) {
        logLine(Poco::Message::PRIO_WARNING,
                "[TRMXSlServer] [JsonRequestSupervisor::ExecuteRpcRequest] [TCP requests are switched on by "
                "root only] [%s]",
                peer_.text());
        return RequestConstants::kInvalidParams;
    }
    // Tested before registering, so the Print slice never sees a job refused here.
    if (methodId == nuvcore::slice::PrintSlice_AddJob && refusesUnsupervised(call.in))
        return RequestConstants::kDeviceNotSupervised;
    if (!call.registerBoth())
        return RequestConstants::kInternalError;

    const int serviceCode = outEntryPoint_->Push(slice, methodId, call.inId, call.outId);
    // Must run while call still owns both objects and before the error returns: a failed call can
    // also change which job is held, and addCardsPrinted() below relies on the CUPS id noted here.
    heldJob_.note(methodId, call.in, call.out, serviceCode);
    RequestConstants::Error error = RequestConstants::kInternalError;
    // A service code without a translation is reported as kInternalError.
    if (!RequestConstants::translate(serviceCode, &error))
        return RequestConstants::kInternalError;
    if (error != RequestConstants::kNoError) {
        if (serviceCode == nuvcore::ErrorCode::kPrintJobCanceled) {
            // The slice's details go in first; the card count set afterwards wins if both use the
            // same key.
            addCancelDetails(call.out, result);
            if (methodId == nuvcore::slice::PrintSlice_PrintFace)
                addCardsPrinted(result, true);
        }
        return error;
    }
    if (serializer_->Serialize(&call.out, result) != InternalObjectSerializer::kConverted)
        return RequestConstants::kInternalError;
    // Added after Serialize(), as an extra member next to the content. For AddJob the CUPS id was
    // noted a moment ago from its own params.
    if (methodId == nuvcore::slice::PrintSlice_AddJob || methodId == nuvcore::slice::PrintSlice_PrintFace)
        addCardsPrinted(result, false);
    return RequestConstants::kNoError;
}

// Refuses only on positive knowledge: a missing map, device manager, device name or device lets
// the job through to the slice.
bool InternalRequestHandler::refusesUnsupervised(const Poco::Any& in) const
{
    using TextMap = std::map<std::string, std::string>;
    const TextMap* map = !in.empty() && in.type() == typeid(TextMap*) ? Poco::AnyCast<TextMap*>(in) : nullptr;
    auto* devices =
        provider_ == nullptr
            ? nullptr
            : static_cast<slice::device::DeviceSliceManager*>(provider_->GetItem("DeviceSliceManager"));
    if (map == nullptr || devices == nullptr)
        return false;
    const auto name = map->find(nuvcore::print::Global::_cstIJobDataManagerKeyDeviceName);
    const std::shared_ptr<slice::device::DeviceManager> device =
        name == map->end() ? nullptr : devices->GetDevice(name->second);
    // A printer whose supervision is not settled yet (the service has just
    // found it) may still be taken: such a job waits for the supervision.
    if (device == nullptr || !device->IsKnownUnsupervised())
        return false;
    // The job would only wait for a supervision that does not come; its
    // sender (the CUPS back end) cancels it with the reason.
    logLine(
        Poco::Message::PRIO_WARNING,
        "[TRMXSlServer] [JsonRequestSupervisor::ExecuteRpcRequest] [%s is not supervised: print job refused]",
        name->second);
    return true;
}

// Adds the number of cards recorded as printed for the held job's CUPS id; a job without such an
// id gets no member.
void InternalRequestHandler::addCardsPrinted(Poco::SharedPtr<Poco::JSON::Object> result, bool asText) const
{
    using slice::print::JobCardRecord;
    if (heldJob_.jobUuid().empty() || result.isNull())
        return;
    // Beside the job id or the face's answer, a key of its own: a caller
    // that does not name its CUPS job reads the answer as it always has. The
    // record is written before the answer leaves: what it holds is what a
    // run of the job again goes on after.
    const std::optional<JobCardRecord::Entry> record = JobCardRecord::Read(heldJob_.jobUuid());
    // No record counts as 0, so the member is present even for a job that has printed nothing.
    const int printed = record ? static_cast<int>(record->printed) : 0;
    // With 3 cards printed, a cancel's error data carries "3" like its other text values, and a
    // successful result carries the number 3.
    if (asText)
        result->set(JobCardRecord::kPrintedCardsAnswerKey, std::to_string(printed));
    else
        result->set(JobCardRecord::kPrintedCardsAnswerKey, printed);
}

void InternalRequestHandler::addCancelDetails(const Poco::Any& out,
                                              Poco::SharedPtr<Poco::JSON::Object> result)
{
    using TextMap = std::map<std::string, std::string>;
    const TextMap* map =
        !out.empty() && out.type() == typeid(TextMap*) ? Poco::AnyCast<TextMap*>(out) : nullptr;
    // A cancel whose out-object is missing or is no text map is answered without details.
    if (map == nullptr || result.isNull())
        return;
    // The error's "data" member (JSON-RPC leaves it to the server): a caller
    // that reads only the code reads the cancel as it always has.
    for (const auto& [key, value] : *map)
        result->set(key, value);
}

// Builds the reply text. A failed reply gets "error" and a successful one "result", never both;
// headerFailed matters only together with failed.
std::string InternalRequestHandler::_SerializeReplyHeader(const ReplyHeader& header,
                                                          Poco::SharedPtr<Poco::JSON::Object> result,
                                                          bool headerFailed, bool failed)
{
    auto value = [&](const char* key) {
        auto it = header.find(key);
        return it == header.end() ? std::string() : it->second;
    };
    Poco::JSON::Object reply;
    if (failed) {
        Poco::JSON::Object::Ptr error = new Poco::JSON::Object;
        // stoi() needs the decimal text that setError() stores, so a failed reply must have passed
        // through setError() first.
        error->set("code", std::stoi(value("code")));
        error->set("message", value("message"));
        // An empty result adds no "data", so an error without details has just its code and
        // message.
        if (!result.isNull() && result->size() > 0)
            error->set("data", Poco::JSON::Object::Ptr(result));
        // When the header was refused there is no id to repeat, and JSON-RPC asks for null in that
        // case.
        reply.set("error", error);
        if (headerFailed)
            reply.set("id", Poco::Dynamic::Var());
        else
            reply.set("id", value("id"));
    } else {
        reply.set("id", value("id"));
        if (result.isNull())
            reply.set("result", Poco::Dynamic::Var());
        else
            reply.set("result", Poco::JSON::Object::Ptr(result));
    }
    reply.set("jsonrpc", "2.0");
    return compactJson(reply);
}

// Call it when a reply from ProcessRequest() could not be handed to the client. With no job held
// it does nothing, and a second call finds the job already forgotten.
void InternalRequestHandler::ReplyNotDelivered()
{
    heldJob_.drop(registry_, outEntryPoint_);
}

// Returns true on each path; success or failure is told by the JSON in *reply alone.
bool InternalRequestHandler::ProcessRequest(const Poco::JSON::Object& request, std::string* reply)
{
    // Sets code and message together, the two entries _SerializeReplyHeader() reads for a failed
    // reply.
    auto setError = [](ReplyHeader* header, RequestConstants::Error error) {
        (*header)["code"] = std::to_string(error);
        std::string message;
        RequestConstants::message(error, &message);
        (*header)["message"] = message;
    };
    RequestHeader requestHeader;
    const RequestConstants::Error headerError = _DeserializeRequestHeader(request, &requestHeader);
    if (headerError != RequestConstants::kNoError) {
        ReplyHeader replyHeader = requestHeader;
        setError(&replyHeader, headerError);
        *reply = _SerializeReplyHeader(replyHeader, nullptr, true, true);
        return true;
    }
    ReplyHeader replyHeader;
    try {
        // One object serves both outcomes: it becomes "result" on success and "data" on an error,
        // if something was put into it.
        Poco::SharedPtr<Poco::JSON::Object> result = new Poco::JSON::Object;
        // A local copy, because the serializer takes its params through a non-const pointer.
        std::string params = _GetRequestHeaderValue(requestHeader, Params);
        const RequestConstants::Error error =
            _ExecuteRequest(_GetRequestHeaderValue(requestHeader, SliceName),
                            _GetRequestHeaderValue(requestHeader, Method), &params, result);
        // Set before the outcome is examined, since both kinds of reply repeat the request's id.
        replyHeader["id"] = requestHeader["id"];
        if (error != RequestConstants::kNoError) {
            setError(&replyHeader, error);
            *reply = _SerializeReplyHeader(replyHeader, result, false, true);
        } else {
            *reply = _SerializeReplyHeader(replyHeader, result, false, false);
        }
    } catch (const Poco::Exception&) {
        // Malformed params and map values without text arrive here as Poco exceptions. The reply
        // header is started afresh, and the partly filled result is left out of the answer.
        replyHeader.clear();
        setError(&replyHeader, RequestConstants::kInternalError);
        replyHeader["id"] = requestHeader["id"];
        *reply = _SerializeReplyHeader(replyHeader, nullptr, false, true);
    }
    return true;
}

} // namespace sliceServer
