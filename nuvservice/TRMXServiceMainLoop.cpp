#include "TRMXService.h"

#include "LogManager.h"
#include "ServiceStopSignal.h"
#include "StopDeadline.h"
#include "TelemetryManager.h"
#include "interslice/com/ComManagerFactory.h"
#include "interslice/com/object/ObjectManagerFactory.h"
#include "slice/ErrorCode.h"
#include "slice/server/request/sdk/AddOnService.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/slice/SliceNames.h>
#include <nuvcore/transversal/TransversalObjectProviderFactory.h>
#include <nuvservice/interslice/com/IComManager.h>
#include <nuvservice/slice/SliceEntryPointFactory.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include <unistd.h>

namespace {

using nuvcore::ErrorCode;

// The service's own lines, with the line of the statement that wrote them.
#define SERVICE_LOG(priority, text) nuvcore::LogMessage("NuvService", priority, __FILE__, __LINE__).log(text)

template <typename T>
void traceAlloc(T* object)
{
    if (object != nullptr)
        nuvcore::MemTrace::alloc(typeid(T*), object);
}

template <typename T>
void traceFree(T* object)
{
    nuvcore::MemTrace::free(typeid(T*), object);
}

// Pushes a method with an empty in-object id and a registered empty
// out-object straight to an entry point; frees the text result on 0.
int pushDirect(nuvcore::IObjectManager* registry, slice::ISliceEntryPoint* entryPoint,
               nuvcore::slice::SliceMethodType method)
{
    if (registry == nullptr || entryPoint == nullptr)
        return ErrorCode::kFailed;
    Poco::Any out;
    std::string outId;
    if (registry->Register(&out, &outId) != 0)
        return ErrorCode::kFailed;
    const int answer = static_cast<nuvcore::slice::IInSliceEntryPoint*>(entryPoint)->Push(method, "", outId);
    if (answer == 0)
        registry->Delete(&out);
    registry->Unregister(outId);
    return answer;
}

// The service ends within this time of its stop's signal, whatever its
// printers do (see StopDeadline).
constexpr std::chrono::seconds kStopDeadline{9};

struct SliceSlot
{
    slice::SliceComManagerType type;
    const char* creating;
    const char* error;
    const std::string& name;
    bool registeredAtOnce;
    slice::ISliceEntryPoint* entryPoint = nullptr;
};

} // namespace

int TRMXService::_mainLoop()
{
    // The Qt application comes first: the file watchers of the log and
    // telemetry managers need it, and the stop pipe is read by its loop, so a
    // SIGTERM during start-up (the 1000 ms wait included) still ends in the
    // shutdown below.
    std::vector<std::string> arguments = argv();
    std::vector<char*> argPointers;
    for (std::string& argument : arguments)
        argPointers.push_back(argument.data());
    argPointers.push_back(nullptr);
    int argCount = static_cast<int>(arguments.size());
    QCoreApplication qt(argCount, argPointers.data());
    ServiceStopSignal stopSignal;

    auto* logManager = new LogManager(this);
    logManager->start(console_);
    if (TelemetryManager* telemetry = TelemetryManager::getInstance(this))
        telemetry->start();
    SERVICE_LOG(Poco::Message::PRIO_INFORMATION, "[TRMXSvc] [TRMXService::main] [Starting TRMX Service]");

    int startup = 0;
    // The error line of the step that failed, for standard error.
    std::string failure;
    nuvcore::IObjectManager* registry = nullptr;
    const std::map<std::string, std::string> parameters;
    namespace names = nuvcore::slice::sliceNames;
    SliceSlot slices[] = {
        {slice::SliceComManagerType_Devices,
         "[TRMXSvc] [TRMXService::main] [Creating DevicesSliceEntryPoint]",
         "[TRMXSvc] [TRMXService::main] [Error creating DevicesSliceEntryPoint]", names::DevicesSlice, true},
        {slice::SliceComManagerType_Resource,
         "[TRMXSvc] [TRMXService::main] [Creating ResourceSliceEntryPoint]",
         "[TRMXSvc] [TRMXService::main] [Error creating ResourceSliceEntryPoint]", names::ResourceSlice,
         false},
        {slice::SliceComManagerType_Print, "[TRMXSvc] [TRMXService::main] [Creating PrintSliceEntryPoint]",
         "[TRMXSvc] [TRMXService::main] [Error creating PrintSliceEntryPoint]", names::PrintSlice, true},
        {slice::SliceComManagerType_Device, "[TRMXSvc] [TRMXService::main] [Creating DeviceSliceEntryPoint]",
         "[TRMXSvc] [TRMXService::main] [Error creating DeviceSliceEntryPoint]", names::DeviceSlice, false},
        {slice::SliceComManagerType_Reporting,
         "[TRMXSvc] [TRMXService::main] [Creating ReportingSliceEntryPoint]",
         "[TRMXSvc] [TRMXService::main] [Error creating ReportingSliceEntryPoint]", names::ReportingSlice,
         false},
        {slice::SliceComManagerType_Server, "[TRMXSvc] [TRMXService::main] [Creating ServerSliceEntryPoint]",
         "[TRMXSvc] [TRMXService::main] [Error creating ServerSliceEntryPoint]", names::ServerSlice, false},
    };
    SliceSlot& devices = slices[0];
    SliceSlot& resource = slices[1];
    SliceSlot& print = slices[2];
    SliceSlot& device = slices[3];
    SliceSlot& reporting = slices[4];
    SliceSlot& server = slices[5];

    // How far the start-up got decides where the shutdown begins.
    enum class Reached
    {
        Nothing,
        Provider,
        Registry,
        Bus,
        Slices
    } reached = Reached::Nothing;

    // The allocator holds no state of its own, so there is nothing to create
    // or destroy; the step keeps its log line.
    SERVICE_LOG(Poco::Message::PRIO_TRACE, "[TRMXSvc] [TRMXService::main] [Creating memory allocator]");
    if (startup == 0) {
        SERVICE_LOG(Poco::Message::PRIO_TRACE,
                    "[TRMXSvc] [TRMXService::main] [Creating TransversalObjectProvider]");
        std::map<std::string, std::string> providerParameters;
        provider_ = nuvcore::transversal::TransversalObjectProviderFactory::Build(&providerParameters);
        traceAlloc(provider_);
        reached = Reached::Provider;
        if (provider_ == nullptr || provider_->Initialize() != 0) {
            SERVICE_LOG(Poco::Message::PRIO_ERROR,
                        "[TRMXSvc] [TRMXService::main] [Error creating TransversalObjectProvider]");
            failure = "[TRMXSvc] [TRMXService::main] [Error creating TransversalObjectProvider]";
            startup = kExitStartupFailed;
        }
    }
    if (startup == 0) {
        SERVICE_LOG(Poco::Message::PRIO_TRACE,
                    "[TRMXSvc] [TRMXService::main] [Creating RegisteredObjectProvider]");
        std::map<std::string, std::string> registryParameters;
        registry = interslice::com::object::ObjectManagerFactory::Build(
            interslice::com::object::RegisteredObjectProviderType_Map, provider_, &registryParameters);
        traceAlloc(registry);
        reached = Reached::Registry;
        if (registry == nullptr || registry->Initialize() != 0) {
            SERVICE_LOG(Poco::Message::PRIO_ERROR,
                        "[TRMXSvc] [TRMXService::main] [Error creating RegisteredObjectProvider]");
            failure = "[TRMXSvc] [TRMXService::main] [Error creating RegisteredObjectProvider]";
            startup = kExitStartupFailed;
        }
    }
    if (startup == 0) {
        SERVICE_LOG(
            Poco::Message::PRIO_TRACE,
            "[TRMXSvc] [TRMXService::main] [Adding RegisteredObjectProvider to TransversalObjectProvider]");
        if (provider_->AddItem("RegisteredObjectProvider", registry) != 0) {
            SERVICE_LOG(Poco::Message::PRIO_ERROR,
                        "[TRMXSvc] [TRMXService::main] [Error adding "
                        "InterSliceComObjectListManager to TransversalObjectProvider]");
            failure = "[TRMXSvc] [TRMXService::main] [Error adding "
                      "InterSliceComObjectListManager to TransversalObjectProvider]";
            startup = kExitStartupFailed;
        }
    }
    if (startup == 0) {
        SERVICE_LOG(Poco::Message::PRIO_TRACE, "[TRMXSvc] [TRMXService::main] [Creating ComManager]");
        bus_ = interslice::com::ComManagerFactory::Build(interslice::com::ComManagerType_Default, provider_,
                                                         &parameters);
        traceAlloc(bus_);
        reached = Reached::Bus;
        if (bus_ == nullptr || bus_->Initialize() != 0) {
            SERVICE_LOG(Poco::Message::PRIO_ERROR,
                        "[TRMXSvc] [TRMXService::main] [Error creating ComManager]");
            failure = "[TRMXSvc] [TRMXService::main] [Error creating ComManager]";
            startup = kExitStartupFailed;
        } else {
            provider_->AddItem("ComManager", bus_);
        }
    }
    if (startup == 0) {
        reached = Reached::Slices;
        for (SliceSlot& slot : slices) {
            SERVICE_LOG(Poco::Message::PRIO_TRACE, slot.creating);
            slot.entryPoint = slice::SliceEntryPointFactory::Build(slot.type, provider_, &parameters);
            traceAlloc(slot.entryPoint);
            const bool up = slot.entryPoint != nullptr &&
                            static_cast<nuvcore::slice::IInSliceEntryPoint*>(slot.entryPoint)
                                    ->Initialize(static_cast<interslice::com::IComProxy*>(bus_)) == 0;
            if (!up) {
                SERVICE_LOG(Poco::Message::PRIO_ERROR, slot.error);
                failure = slot.error;
                startup = kExitStartupFailed;
                break;
            }
            if (slot.registeredAtOnce)
                bus_->AddItem(slot.name, slot.entryPoint);
        }
    }
    if (reached == Reached::Slices && startup == 0) {
        for (SliceSlot* slot : {&resource, &device, &reporting, &server})
            bus_->AddItem(slot->name, slot->entryPoint);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        if (pushDirect(registry, devices.entryPoint, nuvcore::slice::DevicesSlice_Start) != 0) {
            failure = "Printer detection did not start";
            startup = kExitStartupFailed;
        }
    }
    if (reached == Reached::Slices) {
        SERVICE_LOG(Poco::Message::PRIO_TRACE,
                    "[TRMXSvc] [TRMXService::_registerForServiceStop] Registering SIGTERM signal");
        if (startup == 0 && stopSignal.valid()) {
            QSocketNotifier notifier(stopSignal.readFd(), QSocketNotifier::Read);
            QObject::connect(&notifier, &QSocketNotifier::activated, &qt, [&] {
                stopSignal.consume();
                SERVICE_LOG(
                    Poco::Message::PRIO_INFORMATION,
                    "[TRMXSvc] [TRMXService::_serviceCtrlHandler] SIGTERM Received, exiting service...");
                QCoreApplication::quit();
            });
            QCoreApplication::exec();
        }

        // Error priority: the line is written out before the process ends.
        std::optional<StopDeadline> deadline;
        deadline.emplace(kStopDeadline, [] {
            SERVICE_LOG(Poco::Message::PRIO_ERROR,
                        "[TRMXSvc] [TRMXService::main] [The stop did not end within 9 s: the service ends "
                        "now, its jobs and printers left as a kill leaves them]");
            ::_exit(0);
        });
        SERVICE_LOG(Poco::Message::PRIO_TRACE,
                    "[TRMXSvc] [TRMXService::main] [Interrupt processing: starting]");
        auto removeAndDelete = [&](SliceSlot& slot) {
            if (slot.entryPoint == nullptr)
                return;
            bus_->RemoveItem(slot.name);
            traceFree(slot.entryPoint);
            delete slot.entryPoint;
            slot.entryPoint = nullptr;
        };
        // The print jobs first: the Server slice's end waits for the requests
        // in progress, and a job's face waits for its printer (an event, a
        // printer switched off) until its stop. Past it a job finishes at
        // most the card the printer is taking, and is left as a kill leaves it.
        if (print.entryPoint != nullptr)
            static_cast<nuvcore::slice::IInSliceEntryPoint*>(print.entryPoint)->InterruptCommunication();
        // Add-on programs still running would hold their connections open.
        sliceServer::AddOnService::stopAllPrograms(2000);
        removeAndDelete(server);
        for (SliceSlot* slot : {&reporting, &device}) {
            if (slot->entryPoint != nullptr)
                static_cast<nuvcore::slice::IInSliceEntryPoint*>(slot->entryPoint)->InterruptCommunication();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        SERVICE_LOG(Poco::Message::PRIO_TRACE,
                    "[TRMXSvc] [TRMXService::main] [Interrupt processing: end of waiting period]");
        if (startup == 0) {
            // The Devices slice is stopped whatever the Device slice answers
            // about its print observer.
            pushDirect(registry, device.entryPoint, nuvcore::slice::DeviceSlice_PrintObserver_Stop);
            pushDirect(registry, devices.entryPoint, nuvcore::slice::DevicesSlice_Stop);
        }
        for (SliceSlot* slot : {&reporting, &print, &device, &resource, &devices})
            removeAndDelete(*slot);
        // What is left of the stop asks nothing of a printer.
        deadline.reset();
    }
    if (reached >= Reached::Bus) {
        traceFree(bus_);
        delete bus_;
        bus_ = nullptr;
    }
    if (reached >= Reached::Registry) {
        traceFree(registry);
        delete registry;
    }
    if (reached >= Reached::Provider) {
        traceFree(provider_);
        delete provider_;
        provider_ = nullptr;
    }
    // Every slice that read the telemetry switch is gone.
    TelemetryManager::release();
    SERVICE_LOG(Poco::Message::PRIO_INFORMATION, "[TRMXSvc] [TRMXService::main] [Stopping TRMX Service]");
    traceFree(logManager);
    delete logManager;
    if (startup != 0) {
        // The last bracketed part of the error line is what went wrong.
        const std::size_t open = failure.rfind('[');
        const std::string why = open == std::string::npos ? failure : failure.substr(open + 1);
        std::fprintf(stderr, "%s: the service could not start: %s (details in the service log)\n",
                     commandName().c_str(), why.substr(0, why.rfind(']')).c_str());
    }
    return startup;
}
