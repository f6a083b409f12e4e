#include "interslice/com/ComManagerFactory.h"
#include "interslice/com/object/ObjectManagerFactory.h"
#include <nuvcore/slice/IInSliceEntryPoint.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Reads the in-object and stores a result, as a slice handler does.
class EchoEntryPoint : public nuvcore::slice::IInSliceEntryPoint
{
public:
    explicit EchoEntryPoint(nuvcore::IObjectManager* registry) : registry_(registry) {}
    int Push(nuvcore::slice::SliceMethodType, const std::string& inObjectId,
             const std::string& outObjectId) override
    {
        Poco::Any* in = nullptr;
        Poco::Any* out = nullptr;
        if (registry_->Get(inObjectId, &in) != 0 || registry_->Get(outObjectId, &out) != 0)
            return 1;
        *out = Poco::AnyCast<int*>(*in);
        return 0;
    }
    void InterruptCommunication() override {}
    int Initialize(interslice::com::IComProxy*) override { return 0; }

private:
    nuvcore::IObjectManager* registry_;
};

struct Bus
{
    Bus()
        : registry(interslice::com::object::ObjectManagerFactory::Build(
              interslice::com::object::RegisteredObjectProviderType_Map, nullptr, nullptr)),
          bus(interslice::com::ComManagerFactory::Build(interslice::com::ComManagerType_Default, nullptr,
                                                        nullptr)),
          slice(registry.get())
    {
        registry->Initialize();
        bus->Initialize();
        bus->AddItem("PrintSlice", &slice);
    }
    std::unique_ptr<nuvcore::IObjectManager> registry;
    std::unique_ptr<interslice::com::IComManager> bus;
    EchoEntryPoint slice;
};

Bus& sharedBus()
{
    static Bus bus;
    return bus;
}

// One whole inter-slice call: register the in- and out-objects, push,
// read the result, unregister both.
void BM_BusCall(benchmark::State& state)
{
    Bus& bus = sharedBus();
    int input = 42;
    for (auto _ : state) {
        Poco::Any in(&input), out;
        std::string inId, outId;
        bus.registry->Register(&in, &inId);
        bus.registry->Register(&out, &outId);
        int answer = bus.bus->Push("PrintSlice", nuvcore::slice::PrintSlice_GetJobsList, inId, outId);
        benchmark::DoNotOptimize(answer);
        bus.registry->Unregister(outId);
        bus.registry->Unregister(inId);
    }
}
BENCHMARK(BM_BusCall)->Threads(1)->Threads(16)->UseRealTime();

} // namespace
