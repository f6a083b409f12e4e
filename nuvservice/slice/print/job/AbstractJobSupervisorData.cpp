// The job supervisor's data: bundles built from raw data or read from the
// Resource slice, the bundle list of the document and its resources.

#include "slice/print/job/AbstractJobSupervisor.h"

#include "slice/ErrorCode.h"
#include "slice/print/collect/IJobDataCollector.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/bundle/BufferBundleEncoder.h>
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/util/bmp/BmpReader.h>
#include <nuvprn/bundle/Bundle.h>
#include <nuvprn/processor/IJobProcessor.h>

#include <Poco/Any.h>
#include <Poco/Mutex.h>

#include <map>
#include <memory>
#include <mutex>

namespace slice::print::job {

using nuvcore::ErrorCode;

namespace {

using Type = nuvcore::Bundle::Type;

// Bundle types without an enumerator of their own in nuvcore::Bundle.
constexpr Type kPublicDevmode = static_cast<Type>(3);
constexpr Type kTextRectangle = static_cast<Type>(6);
constexpr Type kUv = static_cast<Type>(17);

// The caller passes its own __LINE__, so a log entry points at the statement that reports and not
// at this helper.
nuvcore::LogStream line(Poco::Message::Priority priority, int sourceLine)
{
    return nuvcore::LogMessage("NuvService", priority, __FILE__, sourceLine).log();
}

// Types of which a document keeps every bundle, in arrival order: the
// processor holds on to each of them until the document ends.
bool keepsEvery(Type type)
{
    // Two SetOverlay calls in one document therefore leave two OVERLAY entries in the list, while
    // two SetOptions calls leave one OPTIONS entry, the later one. A type whose bundles the
    // processor keeps using has to be named here, or AddBundleToBundleList frees the earlier
    // bundle under it.
    return type == nuvcore::Bundle::OVERLAY || type == nuvcore::Bundle::BLACK ||
           type == nuvcore::Bundle::COLOR_PROFILE || type == kUv;
}

// The processor's view of the record the bundle holds.
nuvprn::bundle::Bundle* viewOf(nuvcore::Bundle& bundle)
{
    // getBuffer() points at the payload, just past the record's header, and null means that the
    // bundle holds no record. That case is handled first, since stepping back from a null pointer
    // would give a meaningless address.
    unsigned char* payload = bundle.getBuffer();
    if (payload == nullptr) {
        return new nuvprn::bundle::Bundle(nullptr, 0, nuvprn::bundle::Bundle::INVALID);
    }
    // The view starts kHeaderSize bytes before the payload and is longer by the same amount: a
    // payload of 100 bytes gives a view of 100 + kHeaderSize bytes. It points into the bundle's
    // memory without copying it, so the bundle has to outlive the view.
    return new nuvprn::bundle::Bundle(payload - nuvcore::Bundle::kHeaderSize,
                                      bundle.getSize() + nuvcore::Bundle::kHeaderSize,
                                      nuvprn::bundle::Bundle::BORROWED);
}

} // namespace

// The common end of the raw and the resource path: setRawData and setImgRawData arrive through
// deliverEncoded, setByResource comes directly. All of them call it from inside guarded(), on
// which the unprotected use of the list, the processor and the collector relies.
int AbstractJobSupervisor::deliver(Type type, Processor target, JobBundleContext* context)
{
    using Bundle = nuvprn::bundle::Bundle;
    using Collector = collect::IJobDataCollector;
    // Per kind of data: the processor's operation and what the collector is
    // told when the processor accepts the bundle.
    struct Route
    {
        int (nuvprn::processor::IJobProcessor::*take)(Bundle*);
        // Null for data the collector does not follow, as with the colour profile. The lambdas
        // capture nothing, which is what lets them convert to this plain function pointer.
        void (*tell)(Collector&, Bundle*);
    };
    // Built once, on the first call, and shared by all supervisors, so a route must not hold
    // anything that belongs to one document.
    static const std::map<Processor, Route> routes = {
        {Processor::Options,
         {&nuvprn::processor::IJobProcessor::setOptions, [](Collector& c, Bundle* b) { c.setOptions(b); }}},
        {Processor::PublicDevmode,
         {&nuvprn::processor::IJobProcessor::setPublicDevMode,
          [](Collector& c, Bundle* b) { c.setPublicDevMode(b); }}},
        {Processor::MagneticData,
         {&nuvprn::processor::IJobProcessor::addMagneticData,
          [](Collector& c, Bundle*) { c.incrMagneticData(); }}},
        {Processor::Passthrough,
         {&nuvprn::processor::IJobProcessor::addPassthroughData,
          [](Collector& c, Bundle*) { c.incrPassthrough(); }}},
        {Processor::TextRectangle,
         {&nuvprn::processor::IJobProcessor::addTextRectangle,
          [](Collector& c, Bundle*) { c.incrTextRectangle(); }}},
        {Processor::Bitmap,
         {&nuvprn::processor::IJobProcessor::setBitmap, [](Collector& c, Bundle*) { c.incrFaceBitmap(); }}},
        {Processor::Overlay,
         {&nuvprn::processor::IJobProcessor::setOverlay, [](Collector& c, Bundle*) { c.incrOverlay(); }}},
        {Processor::Black,
         {&nuvprn::processor::IJobProcessor::setBlack, [](Collector& c, Bundle*) { c.incrBlack(); }}},
        {Processor::ColorProfile, {&nuvprn::processor::IJobProcessor::setColorProfile, nullptr}},
        {Processor::Uv,
         {&nuvprn::processor::IJobProcessor::setUv, [](Collector& c, Bundle*) { c.incrUv(); }}},
    };
    // at() throws for a target without a route, so a new Processor enumerator needs its entry in
    // the table above.
    const Route& route = routes.at(target);
    context->view = viewOf(*context->bundle);
    // Listed before the processor sees it: from here the list owns the context, and a refused
    // bundle, or one that finds no processor, is still freed and its resource released when the
    // list is dropped. Callers must not free the context after an error.
    AddBundleToBundleList(type, context);
    if (processor_ == nullptr) {
        return ErrorCode::kFailed;
    }
    const int result = (processor_->*route.take)(context->view);
    // Only accepted data reaches the collector, so a refused overlay does not raise the overlay
    // count.
    if (result == 0 && jobDataCollector_ != nullptr && route.tell != nullptr) {
        route.tell(*jobDataCollector_, context->view);
    }
    if (result == ErrorCode::kFailed) {
        // The processor's plain refusal of the data: as the service's code 1
        // it would reach the client as a request that could not be parsed.
        line(Poco::Message::PRIO_WARNING, __LINE__)
            << "[SlicePrint] [AbstractJobSupervisor::deliver] [deviceName: " << deviceName_
            << "] [the print-data processor refused bundle type " << static_cast<int>(type) << "]";
        return ErrorCode::kPrintProcessingError;
    }
    // Any other answer, 0 for success included, goes back to the caller unchanged.
    return result;
}

int AbstractJobSupervisor::deliverEncoded(const char* operation, Type type, Processor target,
                                          nuvcore::BufferBundleEncoder& encoder, bool encoded)
{
    if (!encoded) {
        line(Poco::Message::PRIO_ERROR, __LINE__)
            << "[SlicePrint] [AbstractJobSupervisor::" << operation << "] [deviceName: " << deviceName_
            << "] [cannot encode bundle raw data buffer]";
        return ErrorCode::kPrintError;
    }
    auto* context = new JobBundleContext;
    // The bundle is created as owner of the encoder's buffer, which is why the encoding must have
    // succeeded before this point. The context then carries the bundle to the list, and dropEntry
    // deletes it there.
    context->bundle =
        new nuvcore::Bundle(encoder.buffer, encoder.size, nuvcore::Bundle::Destructibility::Owned);
    return deliver(type, target, context);
}

int AbstractJobSupervisor::setRawData(const char* operation, Type type, Processor target, unsigned char* data,
                                      unsigned int length, int track)
{
    // The encoding runs inside the guarded work too, so a call in the wrong state is turned down
    // before anything is allocated. The lambda may capture by reference because its result is
    // returned from this very call.
    return guarded(operation, State::DocStarted, [&] {
        nuvcore::BufferBundleEncoder encoder(false);
        // A negative track selects the record without a track number. SetMagneticData with track 2
        // reaches the first digest() with 2; SetOptions passes -1 and takes the second. Track 0
        // counts as a real track.
        const bool encoded = track >= 0
                                 ? encoder.digest(type, static_cast<unsigned char>(track), data, length)
                                 : encoder.digest(type, data, length);
        return deliverEncoded(operation, type, target, encoder, encoded);
    });
}

int AbstractJobSupervisor::setImgRawData(const char* operation, unsigned char* data, unsigned int size,
                                         Type type)
{
    // The bundle type alone decides the processor's operation, so the two cannot disagree. A type
    // other than the three image types is refused before guarded() is entered, whatever the
    // document's state.
    Processor target = Processor::Bitmap;
    if (type == nuvcore::Bundle::OVERLAY) {
        target = Processor::Overlay;
    } else if (type == nuvcore::Bundle::BLACK) {
        target = Processor::Black;
    } else if (type != nuvcore::Bundle::BITMAP) {
        return ErrorCode::kFailed;
    }
    return guarded(operation, State::DocStarted, [&]() -> int {
        // The reader refuses pixels that lie past `size` before it copies any.
        nuvcore::util::bmp::BmpReader image;
        // Null data is tested first, so the reader never gets it. Both failures end in the same
        // log entry and kPrintError, and nothing has been added to the list by then.
        if (data == nullptr || !image.load(data, size)) {
            line(Poco::Message::PRIO_ERROR, __LINE__)
                << "[SlicePrint] [AbstractJobSupervisor::" << operation << "] [deviceName: " << deviceName_
                << "] [Unable to get bitamp data]";
            return ErrorCode::kPrintError;
        }
        nuvcore::BufferBundleEncoder encoder(false);
        // The record is made from the decoded raster and its dimensions, not from the BMP file as
        // it came in. The reader owns the raster, so it has to stay in scope while the encoder
        // works.
        const bool encoded =
            encoder.digest(type, image.raster, image.imageSize, static_cast<unsigned int>(image.width),
                           static_cast<unsigned int>(image.height), image.bitsPerPixel);
        return deliverEncoded(operation, type, target, encoder, encoded);
    });
}

int AbstractJobSupervisor::setByResource(const char* operation, Type type, Processor target,
                                         const std::string* resourceId, bool autoDelete)
{
    return guarded(operation, State::DocStarted, [&]() -> int {
        nuvcore::Bundle* bundle = nullptr;
        // The id is tested before it is dereferenced. When GetBundleWithLock fails there is no
        // bundle to free here, so returning at once leaves nothing behind.
        if (resourceId == nullptr || !GetBundleWithLock(*resourceId, &bundle)) {
            line(Poco::Message::PRIO_WARNING, __LINE__)
                << "[SlicePrint] [AbstractJobSupervisor::" << operation << "] [deviceName: " << deviceName_
                << "] [resource cannot be read]";
            return ErrorCode::kPrintError;
        }
        auto* context = new JobBundleContext;
        context->bundle = bundle;
        // These fields tell dropEntry to give back the read lock and, with autoDelete, to delete
        // the resource. The id is copied because the caller's string need not last until the
        // document ends, which is when the lock is usually released.
        context->fromResource = true;
        context->autoDelete = autoDelete;
        context->resourceId = *resourceId;
        return deliver(type, target, context);
    });
}

int AbstractJobSupervisor::SetOptions(unsigned char* data, unsigned int length)
{
    return setRawData("SetOptions", nuvcore::Bundle::OPTIONS, Processor::Options, data, length, -1);
}

int AbstractJobSupervisor::SetOptionsByResource(const std::string* resourceId, bool autoDelete)
{
    return setByResource("SetOptionsByResource", nuvcore::Bundle::OPTIONS, Processor::Options, resourceId,
                         autoDelete);
}

int AbstractJobSupervisor::SetBitmap(unsigned char* data, unsigned int length)
{
    return setImgRawData("SetBitmap", data, length, nuvcore::Bundle::BITMAP);
}

int AbstractJobSupervisor::SetOverlay(unsigned char* data, unsigned int length)
{
    return setImgRawData("SetOverlay", data, length, nuvcore::Bundle::OVERLAY);
}

int AbstractJobSupervisor::SetOverlayByResource(const std::string* resourceId, bool autoDelete)
{
    return setByResource("SetOverlayByResource", nuvcore::Bundle::OVERLAY, Processor::Overlay, resourceId,
                         autoDelete);
}

int AbstractJobSupervisor::SetBlack(unsigned char* data, unsigned int length)
{
    return setImgRawData("SetBlack", data, length, nuvcore::Bundle::BLACK);
}

int AbstractJobSupervisor::SetUv(unsigned char*, unsigned int)
{
    // Answers without entering guarded(), so the result is the same in every state and the lock is
    // not taken. UV data is accepted through SetUvByResource only.
    return ErrorCode::kFailed;
}

int AbstractJobSupervisor::SetBlackByResource(const std::string* resourceId, bool autoDelete)
{
    return setByResource("SetBlackByResource", nuvcore::Bundle::BLACK, Processor::Black, resourceId,
                         autoDelete);
}

int AbstractJobSupervisor::SetUvByResource(const std::string* resourceId, bool autoDelete)
{
    return setByResource("SetUvByResource", kUv, Processor::Uv, resourceId, autoDelete);
}

int AbstractJobSupervisor::SetBitmapByResource(const std::string* resourceId, bool autoDelete)
{
    return setByResource("SetBitmapByResource", nuvcore::Bundle::BITMAP, Processor::Bitmap, resourceId,
                         autoDelete);
}

int AbstractJobSupervisor::SetMagneticData(unsigned char track, unsigned char* data, unsigned int length)
{
    // The track is an unsigned char and so never negative once widened to int; it cannot be
    // mistaken for the -1 that stands for "no track".
    return setRawData("SetMagneticData", nuvcore::Bundle::MAGNETIC_TRACK, Processor::MagneticData, data,
                      length, track);
}

int AbstractJobSupervisor::SetMagneticDataByResource(const std::string* resourceId, bool autoDelete)
{
    return setByResource("SetMagneticDataByResource", nuvcore::Bundle::MAGNETIC_TRACK,
                         Processor::MagneticData, resourceId, autoDelete);
}

int AbstractJobSupervisor::SetPassthroughData(unsigned char* data, unsigned int length)
{
    return setRawData("SetPassthroughData", nuvcore::Bundle::PASSTHROUGH, Processor::Passthrough, data,
                      length, -1);
}

int AbstractJobSupervisor::SetPassthroughDataByResource(const std::string* resourceId, bool autoDelete)
{
    return setByResource("SetPassthroughDataByResource", nuvcore::Bundle::PASSTHROUGH, Processor::Passthrough,
                         resourceId, autoDelete);
}

int AbstractJobSupervisor::SetTextRectangleByResource(const std::string* resourceId, bool autoDelete)
{
    return setByResource("SetTextRectangleByResource", kTextRectangle, Processor::TextRectangle, resourceId,
                         autoDelete);
}

int AbstractJobSupervisor::SetPublicDevmode(unsigned char*, unsigned int)
{
    // guarded() still checks the state first, so a supervisor that is not initialised or is busy
    // answers with that code instead of kPrintError.
    return guarded("SetPublicDevmode", State::DocStarted, [] { return ErrorCode::kPrintError; });
}

int AbstractJobSupervisor::SetPublicDevmodeByResource(const std::string* resourceId, bool autoDelete)
{
    return setByResource("SetPublicDevmodeByResource", kPublicDevmode, Processor::PublicDevmode, resourceId,
                         autoDelete);
}

int AbstractJobSupervisor::SetColorProfile(unsigned char* data, unsigned int length)
{
    return setRawData("SetColorProfile", nuvcore::Bundle::COLOR_PROFILE, Processor::ColorProfile, data,
                      length, -1);
}

int AbstractJobSupervisor::SetColorProfileByResource(const std::string* resourceId, bool autoDelete)
{
    return setByResource("SetColorProfileByResource", nuvcore::Bundle::COLOR_PROFILE, Processor::ColorProfile,
                         resourceId, autoDelete);
}

void AbstractJobSupervisor::AddBundleToBundleList(Type type, JobBundleContext* context)
{
    // For the types not kept in full the list holds at most one entry, which is why a single
    // find() is enough although the container is a multimap.
    if (!keepsEvery(type)) {
        auto present = bundleList_.find(type);
        if (present != bundleList_.end()) {
            JobBundleContext* replaced = present->second;
            // The new context takes over the slot before the old one is dropped, so the list never
            // points at a freed context.
            present->second = context;
            dropEntry(replaced, "[SlicePrint] [AbstractJobSupervisor::AddBundleToBundleList]");
            return;
        }
    }
    bundleList_.emplace(type, context);
}

void AbstractJobSupervisor::dropEntry(JobBundleContext* context, const char* deleteWarning)
{
    // The view goes before the bundle whose memory it points into. The resource's lock is released
    // only after the bundle read under it has been freed, and the deletion comes after the
    // release.
    delete context->view;
    delete context->bundle;
    if (context->fromResource) {
        ReleaseBundleWriteLock(context->resourceId);
        // The deletion happens inside the condition, and the test of deleteWarning comes last: a
        // null text silences the warning but does not prevent the deletion. A failed deletion is
        // only logged, and the entry is freed all the same.
        if (context->autoDelete && !DeleteBundle(context->resourceId) && deleteWarning != nullptr) {
            line(Poco::Message::PRIO_WARNING, __LINE__)
                << deleteWarning << " [deviceName: " << deviceName_ << "] [resource cannot be deleted]";
        }
    }
    delete context;
}

void AbstractJobSupervisor::ResetBundlesList()
{
    // dropEntry leaves the list itself alone, so iterating is fine here. The entries dangle until
    // clear() removes them, and a second call then finds an empty list and does nothing.
    for (auto& [type, context] : bundleList_) {
        dropEntry(context, "[SlicePrint] [AbstractJobSupervisor::ResetBundleList]");
    }
    bundleList_.clear();
}

// The slice call takes ids, not objects: the arguments are registered, their ids pushed, and both
// registrations are withdrawn again whatever the answer was. The lock, release and delete helpers
// below all go through here.
int AbstractJobSupervisor::pushResource(nuvcore::slice::SliceMethodType method, const std::string& resourceId,
                                        Poco::Any* out)
{
    if (objectRegistry_ == nullptr || outSliceEntryPoint_ == nullptr) {
        return ErrorCode::kFailed;
    }
    // The Any holds a pointer to the caller's string and not a copy, so the string must stay alive
    // until the in-object is unregistered.
    Poco::Any in(&resourceId);
    std::string inId;
    std::string outId;
    if (objectRegistry_->Register(&in, &inId) != 0) {
        return ErrorCode::kFailed;
    }
    if (out != nullptr && objectRegistry_->Register(out, &outId) != 0) {
        // The in-object is already registered at this point and would stay in the registry if the
        // second registration failed without this call.
        objectRegistry_->Unregister(inId);
        return ErrorCode::kFailed;
    }
    const int result = outSliceEntryPoint_->Push("ResourceSlice", method, inId, outId);
    if (out != nullptr) {
        objectRegistry_->Unregister(outId);
    }
    objectRegistry_->Unregister(inId);
    return result;
}

bool AbstractJobSupervisor::GetBundleWithLock(const std::string& resourceId, nuvcore::Bundle** bundle)
{
    Poco::Any out;
    // A failed push returns without a release, as no lock is taken to be held then.
    if (pushResource(nuvcore::slice::ResourceSlice_Resource_ReadWithLock, resourceId, &out) != 0) {
        return false;
    }
    *bundle = !out.empty() && out.type() == typeid(nuvcore::Bundle*) ? Poco::AnyCast<nuvcore::Bundle*>(out)
                                                                     : nullptr;
    // Reached when the read succeeded but the answer is empty, of another type than a Bundle
    // pointer, or a null pointer. The type is compared before the cast, so a foreign object gives
    // null instead of an exception.
    if (*bundle == nullptr) {
        // A read that gave nothing to print keeps no lock either.
        ReleaseBundleWriteLock(resourceId);
        return false;
    }
    return true;
}

bool AbstractJobSupervisor::ReleaseBundleWriteLock(const std::string& resourceId)
{
    // Despite the method's name this ends the lock taken by ReadWithLock. dropEntry and
    // GetBundleWithLock ignore the result, so a failed release goes unreported.
    return pushResource(nuvcore::slice::ResourceSlice_Resource_ReleaseReadWithLock, resourceId, nullptr) == 0;
}

bool AbstractJobSupervisor::DeleteBundle(const std::string& resourceId)
{
    return pushResource(nuvcore::slice::ResourceSlice_Resource_Delete, resourceId, nullptr) == 0;
}

} // namespace slice::print::job
