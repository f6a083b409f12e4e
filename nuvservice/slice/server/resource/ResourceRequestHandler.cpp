// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvcore/bundle/ResourceReply.h>

#include "slice/server/resource/ResourceRequestHandler.h"

#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/bundle/Allocator.h>
#include <nuvcore/bundle/Bundle.h>
#include <nuvcore/bundle/ResourceRequest.h>
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/slice/SliceNames.h>
#include <nuvcore/transversal/ITransversalObjectProvider.h>
#include <nuvservice/interslice/com/helper/SliceCalls.h>

#include <memory>

namespace sliceServer {

namespace {

using Code = nuvcore::ResourceReply::Code;

constexpr const char* kWritePrefix = "[SliceServer] [ResourceRequestHandler::_processResourceWriteRequest] ";
constexpr const char* kReadPrefix = "[SliceServer] [ResourceRequestHandler::_processResourceReadRequest] ";
constexpr const char* kDeletePrefix =
    "[SliceServer] [ResourceRequestHandler::_processResourceDeleteRequest] ";

nuvcore::LogStream line(Poco::Message::Priority priority, int sourceLine)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, sourceLine).log();
}

static_assert(ResourceRequestHandler::kMaxDataSize == nuvcore::ResourceReply::kMaxDataSize,
              "a write may carry what a reply may");

} // namespace

ResourceRequestHandler::ResourceRequestHandler(IpcConnectionHandle connection,
                                               nuvcore::transversal::ITransversalObjectProvider* provider,
                                               nuvcore::slice::IOutSliceEntryPoint* outEntryPoint,
                                               bool logRequests)
    : connection_(std::move(connection)), provider_(provider), outEntryPoint_(outEntryPoint),
      logRequests_(logRequests)
{
}

nuvcore::IObjectManager* ResourceRequestHandler::_registry() const
{
    if (provider_ == nullptr)
        return nullptr;
    return static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
}

bool ResourceRequestHandler::processResourceRequest()
{
    if (!connection_.read || !connection_.send || !connection_.read(header_.buffer(), header_.size())) {
        line(Poco::Message::PRIO_TRACE, __LINE__)
            << "[SliceServer] [ResourceRequestHandler::processResourceRequest] [Unable to read <start "
               "connection "
               "message>]";
        return false;
    }
    if (logRequests_) {
        nuvcore::LogMessage("/ResourceLogger", Poco::Message::PRIO_INFORMATION, __FILE__, __LINE__).log()
            << header_.toStr();
    }
    switch (header_.requestType()) {
    case nuvcore::RESOURCE_READ:
    case nuvcore::RESOURCE_EXISTS:
        return _processResourceReadRequest();
    case nuvcore::RESOURCE_CREATE:
    case nuvcore::RESOURCE_WRITE:
        return _processResourceWriteRequest();
    case nuvcore::RESOURCE_DELETE:
        return _processResourceDeleteRequest();
    default:
        return false;
    }
}

bool ResourceRequestHandler::_reply(const char* prefix, const std::string& id, std::uint32_t code)
{
    if (connection_.send(reply_.get(id, code, 0))) {
        line(Poco::Message::PRIO_TRACE, __LINE__) << prefix << "[Reply succesfully sent]";
        return true;
    }
    line(Poco::Message::PRIO_WARNING, __LINE__) << prefix << "[No reply sent]";
    return false;
}

std::string ResourceRequestHandler::_getPrinterID()
{
    std::string name = header_.instanceName();
    std::string id;
    if (interslice::com::helper::getPrinterID(_registry(), outEntryPoint_, &name, &id) != 0 || id.empty()) {
        line(Poco::Message::PRIO_WARNING, __LINE__)
            << "[SliceServer] [ResourceRequestHandler::_getPrinterID] [Unable to get the printer ID]";
        return "";
    }
    return id;
}

bool ResourceRequestHandler::_processResourceWriteRequest()
{
    std::string id = header_.resourceId();
    const std::uint32_t size = header_.dataSize();
    if (size == 0)
        return _reply(kWritePrefix, id, Code::NO_DATA);
    if (size > kMaxDataSize) {
        // The data is neither allocated nor read, so the stream cannot carry
        // another request: the connection ends after the answer.
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << kWritePrefix << "[Data size too large] [" << size << " bytes, at most " << kMaxDataSize << "]";
        _reply(kWritePrefix, id, Code::DATA_NOT_RECEIVED);
        return false;
    }
    unsigned char* data = nuvcore::Allocator::alloc(size);
    if (data == nullptr || !connection_.read(data, size)) {
        nuvcore::Allocator::dealloc(data);
        line(Poco::Message::PRIO_ERROR, __LINE__) << kWritePrefix << "[Failed to read bundle data]";
        // What is left of the data would be read as the next header.
        _reply(kWritePrefix, id, Code::DATA_NOT_RECEIVED);
        return false;
    }
    line(Poco::Message::PRIO_TRACE, __LINE__)
        << "[SliceServer] [ResourceRequestHandler::_processResourceWriteRequest] [nuvcore::Bundle received - "
           "start "
           "processing]";
    auto bundle = std::make_unique<nuvcore::Bundle>(data, size, nuvcore::Bundle::Destructibility::Owned);
    const bool undefined = bundle->isUndefined();
    if (bundle->getPower() != nuvcore::Bundle::Destructibility::Owned)
        nuvcore::Allocator::dealloc(data); // an undefined bundle leaves its bytes to the caller
    if (undefined) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SliceServer] [ResourceRequestHandler::_processResourceWriteRequest] [Invalid "
               "nuvcore::Bundle]";
    }
    const std::string printerId = _getPrinterID();
    if (printerId.empty()) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SliceServer] [ResourceRequestHandler::_processResourceWriteRequest] [Invalid "
               "nuvcore::Bundle]";
        return _reply(kWritePrefix, id, Code::NO_INSTANCE);
    }
    if (undefined)
        return _reply(kWritePrefix, id, Code::INVALID_BUNDLE);
    nuvcore::IObjectManager* registry = _registry();
    nuvcore::slice::SlicesResource_WriteObject write;
    write.resourceId = id;
    write.target = printerId;
    write.isResourceIdDefined = !id.empty();
    write.isPersistent = false;
    write.isUpdateAllowed = header_.requestType() == nuvcore::RESOURCE_WRITE;
    write.bundle = bundle.get();
    std::string storedId;
    if (registry == nullptr ||
        interslice::com::helper::ResourceWrite(registry, outEntryPoint_, &write, &storedId) != 0) {
        line(Poco::Message::PRIO_ERROR, __LINE__) << kWritePrefix << "[Write resource failed]";
        return _reply(kWritePrefix, id, Code::STORE_FAILED);
    }
    bundle.release(); // the Resource slice keeps it
    if (!storedId.empty())
        id = storedId;
    else if (!write.resourceId.empty())
        id = write.resourceId;
    return _reply(kWritePrefix, id, Code::OK);
}

bool ResourceRequestHandler::_processResourceReadRequest()
{
    const std::string id = header_.resourceId();
    nuvcore::IObjectManager* registry = _registry();
    if (registry == nullptr)
        return _reply(kReadPrefix, id, Code::DATA_NOT_RECEIVED);
    nuvcore::slice::SlicesResource_BaseObject base;
    base.resourceId = id;
    nuvcore::Bundle* answered = nullptr;
    if (interslice::com::helper::ResourceRead(registry, outEntryPoint_, &base, &answered) != 0) {
        line(Poco::Message::PRIO_TRACE, __LINE__) << kReadPrefix << "[Read resource failed]";
        return _reply(kReadPrefix, id, Code::NO_RESOURCE);
    }
    std::unique_ptr<nuvcore::Bundle> bundle(answered);
    if (bundle == nullptr || bundle->getBuffer() == nullptr || bundle->getSize() == 0) {
        line(Poco::Message::PRIO_ERROR, __LINE__) << kReadPrefix << "[Invalid resource bundle]";
        return _reply(kReadPrefix, id, Code::DATA_NOT_RECEIVED);
    }
    std::string data;
    if (header_.requestType() == nuvcore::RESOURCE_READ)
        data.assign(reinterpret_cast<const char*>(bundle->getBuffer()), bundle->getSize());
    bundle.reset();
    if (!connection_.send(reply_.get(id, Code::OK, data.size()))) {
        line(Poco::Message::PRIO_WARNING, __LINE__) << kReadPrefix << "[No reply sent]";
        return false;
    }
    if (data.empty()) {
        line(Poco::Message::PRIO_TRACE, __LINE__) << kReadPrefix << "[No data to send for request]";
        return true;
    }
    if (!connection_.send(data)) {
        line(Poco::Message::PRIO_ERROR, __LINE__) << kReadPrefix << "[Partial reply sent]";
        return false;
    }
    line(Poco::Message::PRIO_TRACE, __LINE__) << kReadPrefix << "[Reply succesfully sent]";
    return true;
}

bool ResourceRequestHandler::_processResourceDeleteRequest()
{
    const std::string id = header_.resourceId();
    nuvcore::IObjectManager* registry = _registry();
    if (registry == nullptr || outEntryPoint_ == nullptr)
        return _reply(kDeletePrefix, id, Code::DATA_NOT_RECEIVED);
    std::string resourceId = id;
    Poco::Any in(&resourceId);
    std::string inId;
    if (registry->Register(&in, &inId) != 0)
        return _reply(kDeletePrefix, id, Code::DATA_NOT_RECEIVED);
    const int answer = outEntryPoint_->Push(nuvcore::slice::sliceNames::ResourceSlice,
                                            nuvcore::slice::ResourceSlice_Resource_Delete, inId, "");
    registry->Unregister(inId);
    return _reply(kDeletePrefix, id, answer == 0 ? Code::OK : Code::NO_RESOURCE);
}

} // namespace sliceServer
