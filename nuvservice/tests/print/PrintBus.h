#pragma once

// The Print slice on a bus of its own, in this process: a Devices slice that
// knows the printers' families, the Resource slice's in-memory stand-in, an
// observer slice that keeps the job events it gets, and recording language
// monitors and processors for the jobs (one journal for all of them).

#include <nuvcore/bundle/BufferBundleEncoder.h>
#include <nuvcore/print/IJobEvent.h>
#include <nuvcore/slice/SlicesResource_WriteObject.h>
#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/interslice/com/ComManager.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>
#include <nuvservice/slice/PrintSliceEntryPoint.h>
#include <nuvtest/FamilyDevicesSlice.h>
#include <nuvtest/JobJournal.h>
#include <nuvtest/RecordingJobProcessor.h>
#include <nuvtest/RecordingLanguageMonitor.h>
#include <nuvtest/TestResourceStore.h>

#include <Poco/Any.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace printtest {

using TextMap = std::map<std::string, std::string>;
using Bytes = std::vector<unsigned char>;

// The Resource slice: TestResourceStore's answers, and every method pushed.
class StoreSlice : public nuvtest::ForwardingSlice
{
public:
    StoreSlice(nuvcore::IObjectManager* registry, std::shared_ptr<nuvtest::JobJournal> journal)
        : registry_(registry), journal_(std::move(journal))
    {
    }
    // Journals "resource <method> <id>" for the id methods (62 to 64).
    int Push(nuvcore::slice::SliceMethodType method, const std::string& inId,
             const std::string& outId) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            methods_.push_back(static_cast<int>(method));
        }
        Poco::Any* in = nullptr;
        if (registry_->Get(inId, &in) == 0 && in->type() == typeid(const std::string*))
            journal_->add("resource " + std::to_string(static_cast<int>(method)) + " " +
                          *Poco::AnyCast<const std::string*>(*in));
        return store.answer("ResourceSlice", method, registry_, inId, outId);
    }
    using nuvtest::ForwardingSlice::Push;
    std::vector<int> methods() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return methods_;
    }

    TestResourceStore store;

private:
    nuvcore::IObjectManager* registry_;
    std::shared_ptr<nuvtest::JobJournal> journal_;
    mutable std::mutex mutex_;
    std::vector<int> methods_;
};

// An observer of job events: keeps "<method> <type> <printer> <job id>" per
// event and answers `answer`.
class ObserverSlice : public nuvtest::ForwardingSlice
{
public:
    explicit ObserverSlice(nuvcore::IObjectManager* registry) : registry_(registry) {}
    int Push(nuvcore::slice::SliceMethodType method, const std::string& inId, const std::string&) override
    {
        Poco::Any* in = nullptr;
        std::string entry = std::to_string(static_cast<int>(method));
        if (registry_->Get(inId, &in) == 0 && in->type() == typeid(nuvcore::print::IJobEvent*)) {
            auto* event = Poco::AnyCast<nuvcore::print::IJobEvent*>(*in);
            entry += " " + std::to_string(static_cast<int>(event->getType())) + " " + event->getDeviceName();
            if (event->getPrintJobTaskData() != nullptr)
                entry += " " + event->getPrintJobTaskData()->getValue("TRMXJobId", "");
        }
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(entry);
        return answer;
    }
    using nuvtest::ForwardingSlice::Push;
    std::vector<std::string> events() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }

    int answer = 0;

private:
    nuvcore::IObjectManager* registry_;
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
};

// A bundle record of the type over the payload.
inline nuvcore::Bundle* makeBundle(nuvcore::Bundle::Type type, const Bytes& payload)
{
    nuvcore::BufferBundleEncoder encoder(false);
    Bytes copy = payload;
    if (!encoder.digest(type, copy.data(), static_cast<unsigned int>(copy.size())))
        return nullptr;
    return new nuvcore::Bundle(encoder.buffer, encoder.size, nuvcore::Bundle::Destructibility::Owned);
}

// Driver options: each key and value followed by a zero byte.
inline Bytes optionsPayload(const std::vector<std::pair<std::string, std::string>>& settings)
{
    Bytes payload;
    for (const auto& [key, value] : settings) {
        payload.insert(payload.end(), key.begin(), key.end());
        payload.push_back(0);
        payload.insert(payload.end(), value.begin(), value.end());
        payload.push_back(0);
    }
    return payload;
}

// A whole BMP file: 54-byte header, then rows of `bits` per pixel padded to
// four bytes, every byte `fill`. `declaredOffset` (0: 54) is written as the
// pixels' offset.
inline Bytes bmpFile(unsigned width, unsigned height, unsigned bits, unsigned char fill,
                     unsigned declaredOffset = 0)
{
    const unsigned row = (width * bits / 8 + 3) / 4 * 4;
    Bytes file(54 + std::size_t{row} * height, fill);
    auto put32 = [&file](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(file.size()));
    put32(6, 0);
    put32(10, declaredOffset != 0 ? declaredOffset : 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    file[26] = 1;
    file[27] = 0;
    file[28] = static_cast<unsigned char>(bits);
    file[29] = 0;
    put32(30, 0);
    put32(34, row * height);
    for (std::size_t at = 38; at < 54; ++at)
        file[at] = 0;
    return file;
}

// Stores the bundle in the Resource stand-in (which takes it); its id, "" when refused.
inline std::string storeIn(StoreSlice& resources, nuvcore::IObjectManager& registry, nuvcore::Bundle* bundle)
{
    nuvcore::slice::SlicesResource_WriteObject write;
    write.bundle = bundle;
    Poco::Any in(&write);
    Poco::Any out;
    std::string inId, outId;
    registry.Register(&in, &inId);
    registry.Register(&out, &outId);
    const int result = resources.store.answer("ResourceSlice", nuvcore::slice::ResourceSlice_Resource_Write,
                                              &registry, inId, outId);
    registry.Unregister(inId);
    registry.Unregister(outId);
    registry.Delete(&out);
    return result == 0 ? write.resourceId : std::string();
}

class PrintBus
{
public:
    PrintBus()
        : provider(nullptr), registry(nullptr), bus(nullptr, nullptr),
          journal(std::make_shared<nuvtest::JobJournal>()), devices(&registry), resources(&registry, journal),
          observer(&registry), caller()
    {
        provider.Initialize();
        registry.Initialize();
        provider.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry));
        bus.Initialize();
        for (nuvtest::ForwardingSlice* slice :
             std::initializer_list<nuvtest::ForwardingSlice*>{&devices, &resources, &observer, &caller})
            slice->Initialize(&bus);
        bus.AddItem("DevicesSlice", &devices);
        bus.AddItem("ResourceSlice", &resources);
        bus.AddItem("ReportingSlice", &observer);
        bus.AddItem("DeviceSlice", &caller);
        devices.addPrinter("P", "StdNuvara");
        devices.addPrinter("Q", "StdNuvara");
        devices.addPrinter("M", "Montaro");
        devices.addPrinter("T", "Trivial");
        devices.addPrinter("U", "Unknown");
    }
    ~PrintBus()
    {
        if (print)
            bus.RemoveItem("PrintSlice");
        print.reset();
        for (const char* name : {"DevicesSlice", "ResourceSlice", "ReportingSlice", "DeviceSlice"})
            bus.RemoveItem(name);
    }

    // Recording monitors and processors; no detected printers.
    slice::print::job::JobParts parts()
    {
        slice::print::job::JobParts parts;
        std::shared_ptr<nuvtest::JobJournal> shared = journal;
        parts.monitor = [shared](nuvcore::type::DeviceTypeEnum type,
                                 nuvcore::transversal::IProviderTransversalObject*) {
            shared->add("monitor built " + std::to_string(static_cast<int>(type)));
            return new nuvtest::RecordingLanguageMonitor(shared);
        };
        parts.processor = [shared](int type, int family) {
            shared->add("processor built " + std::to_string(type) + " " + std::to_string(family));
            return new nuvtest::RecordingJobProcessor(shared);
        };
        parts.detectedModel = [](const std::string&) { return 0; };
        return parts;
    }

    // Builds, initialises and registers the Print slice; its Initialize answer.
    int start()
    {
        print = std::make_unique<slice::PrintSliceEntryPoint>(&provider, parts());
        const int result = print->Initialize(&bus);
        bus.AddItem("PrintSlice", print.get());
        return result;
    }

    // Pushes a Print slice method; the answer stays in *out (free it with release()).
    int push(int method, Poco::Any in, Poco::Any* out)
    {
        std::string inId, outId;
        registry.Register(&in, &inId);
        registry.Register(out, &outId);
        const int result =
            bus.Push("PrintSlice", static_cast<nuvcore::slice::SliceMethodType>(method), inId, outId);
        registry.Unregister(inId);
        registry.Unregister(outId);
        return result;
    }
    // The text answer of a method (freed here); "" when none.
    std::string text(int method, Poco::Any in, int* result)
    {
        Poco::Any out;
        *result = push(method, std::move(in), &out);
        std::string answer;
        if (!out.empty() && out.type() == typeid(std::string*))
            answer = *Poco::AnyCast<std::string*>(out);
        registry.Delete(&out);
        return answer;
    }
    std::string answer(int method, TextMap map, int* result) { return text(method, Poco::Any(&map), result); }
    std::string answer(int method, std::string name, int* result)
    {
        return text(method, Poco::Any(&name), result);
    }
    int call(int method, TextMap map)
    {
        int result = 0;
        text(method, Poco::Any(&map), &result);
        return result;
    }
    int call(int method, std::string name)
    {
        int result = 0;
        text(method, Poco::Any(&name), &result);
        return result;
    }
    // AddJob for the printer; the job id ("" when refused).
    std::string addJob(const std::string& printer, int* result, TextMap more = {})
    {
        more["DeviceName"] = printer;
        return text(nuvcore::slice::PrintSlice_AddJob, Poco::Any(&more), result);
    }
    // Stores the bundle in the Resource stand-in; its id.
    std::string store(nuvcore::Bundle* bundle) { return storeIn(resources, registry, bundle); }
    // The journal entries that start with `prefix`.
    std::vector<std::string> entries(const std::string& prefix) const
    {
        std::vector<std::string> kept;
        for (const std::string& entry : journal->entries())
            if (entry.rfind(prefix, 0) == 0)
                kept.push_back(entry);
        return kept;
    }

    nuvcore::transversal::TransversalObjectProvider provider;
    interslice::com::object::MapObjectManager registry;
    interslice::com::ComManager bus;
    std::shared_ptr<nuvtest::JobJournal> journal;
    nuvtest::FamilyDevicesSlice devices;
    StoreSlice resources;
    ObserverSlice observer;
    nuvtest::ForwardingSlice caller;
    std::unique_ptr<slice::PrintSliceEntryPoint> print;
};

} // namespace printtest
