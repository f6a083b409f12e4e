#include "TestSliceEntryPoint.h"

#include "IObjectManager.h"
#include "Log.h"
#include "SystemPaths.h"
#include "bundle/Bundle.h"
#include "interslice/com/IComProxy.h"
#include "slice/SlicesResource_BaseObject.h"
#include "slice/SlicesResource_WriteObject.h"
#include "transversal/ITransversalObjectProvider.h"
#include "type/dictionary/StringStringDictionary.h"

#include <set>

#include <nuvtest/ServiceStandIn.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

void logCall(const std::string& slice, const std::string& call)
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_INFORMATION, __FILE__, __LINE__)
        .log("[TestSlice] [%s] [%s]", slice, call);
}

// Rule values are small numbers; anything else in the script is ignored.
constexpr int kMaxRuleValue = 600000;

} // namespace

std::string TestSliceEntryPoint::defaultScriptPath()
{
    return nuvcore::SystemPaths::resolve("/opt/nuvara/etc", "nuvservice-testslices.script");
}

bool TestSliceEntryPoint::scriptHas(const std::string& scriptPath, const std::string& sliceName,
                                    const std::string& rule)
{
    std::ifstream script(scriptPath);
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string slice, word;
        if ((words >> slice >> word) && slice == sliceName && word == rule)
            return true;
    }
    return false;
}

TestSliceEntryPoint::TestSliceEntryPoint(std::string sliceName, const std::string& scriptPath,
                                         nuvcore::transversal::ITransversalObjectProvider* provider)
    : provider_(provider), name_(std::move(sliceName))
{
    std::ifstream script(scriptPath);
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string slice, rule;
        int method = 0, value = 0;
        if (!(words >> slice >> rule) || slice != name_)
            continue;
        if (rule == "fail-initialize") {
            failInitialize_ = true;
        } else if (rule == "probe-bus") {
            probeBus_ = true;
        } else if (rule == "printer") {
            std::string printer, id;
            if (words >> printer >> id)
                printers_[printer] = id;
        } else if ((words >> method >> value) && value >= 0 && value <= kMaxRuleValue) {
            if (rule == "answer")
                answers_[method] = value;
            else if (rule == "delay")
                delaysMs_[method] = value;
        }
    }
    logCall(name_, "created");
}

TestSliceEntryPoint::~TestSliceEntryPoint()
{
    requestSocket_.reset();
    logCall(name_, "deleted");
}

int TestSliceEntryPoint::Initialize(interslice::com::IComProxy* proxy)
{
    logCall(name_, "Initialize");
    if (probeBus_ && proxy != nullptr) {
        for (const char* target : {"DevicesSlice", "ResourceSlice", "PrintSlice", "DeviceSlice",
                                   "ReportingSlice", "ServerSlice"}) {
            const int answer = proxy->Push(target, nuvcore::slice::TrivialSlice_Echo, "", "");
            logCall(name_, std::string("bus ") + target + " " + std::to_string(answer));
        }
    }
    if (failInitialize_ || proxy == nullptr)
        return 1;
    proxy_ = proxy;
    if (name_ == "ServerSlice") {
        try {
            requestSocket_ = std::make_unique<nuvtest::ServiceStandIn>(
                nuvcore::SystemPaths::resolve("/var/run"), "Trmx2Server00");
            // Logged at trace priority, so that a test sees the log level change.
            requestSocket_->handle("ECHO.Echo", [](const nuvtest::ServiceRequest&) {
                nuvcore::LogMessage("NuvService", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
                    .log("[TestSlice] [ServerSlice] [ECHO.Echo]");
                return nuvtest::ServiceAnswer::result("Are you running ?");
            });
        } catch (const std::exception&) {
            return 1;
        }
    }
    return 0;
}

void TestSliceEntryPoint::InterruptCommunication()
{
    logCall(name_, "InterruptCommunication");
}

int TestSliceEntryPoint::Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
                              const std::string& outObjectId)
{
    logCall(name_, "Push " + std::to_string(method) + " in=" + inObjectId + " out=" + outObjectId);
    if (auto delay = delaysMs_.find(method); delay != delaysMs_.end())
        std::this_thread::sleep_for(std::chrono::milliseconds(delay->second));
    if (auto answer = answers_.find(method); answer != answers_.end())
        return answer->second;
    const int own = answerOwnMethod(method, inObjectId, outObjectId);
    return own < 0 ? 0 : own;
}

int TestSliceEntryPoint::answerOwnMethod(nuvcore::slice::SliceMethodType method,
                                         const std::string& inObjectId, const std::string& outObjectId)
{
    const bool devices = name_ == "DevicesSlice" && method == nuvcore::slice::DevicesSlice_GetDeviceData;
    const bool resource = name_ == "ResourceSlice" &&
                          method >= nuvcore::slice::ResourceSlice_Resource_Write &&
                          method <= nuvcore::slice::ResourceSlice_Resource_GetTargetsList;
    if (!devices && !resource)
        return -1;
    auto* registry =
        provider_ == nullptr
            ? nullptr
            : static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    if (registry == nullptr)
        return 1;
    Poco::Any* in = nullptr;
    Poco::Any* out = nullptr;
    if (!inObjectId.empty())
        registry->Get(inObjectId, &in);
    if (!outObjectId.empty())
        registry->Get(outObjectId, &out);
    try {
        if (devices) {
            if (in == nullptr || out == nullptr || Poco::AnyCast<std::string*>(*in) == nullptr)
                return 1;
            auto printer = printers_.find(*Poco::AnyCast<std::string*>(*in));
            if (printer == printers_.end())
                return 21;
            auto* data = new nuvcore::type::dictionary::StringStringDictionary;
            data->add("Name", printer->first);
            data->add("Id", printer->second);
            *out = data;
            return 0;
        }
        return resourceMethod(method, in, out);
    } catch (const Poco::BadCastException&) {
        return 1;
    }
}

int TestSliceEntryPoint::resourceMethod(nuvcore::slice::SliceMethodType method, Poco::Any* in, Poco::Any* out)
{
    std::lock_guard<std::mutex> guard(resourcesLock_);
    switch (method) {
    case nuvcore::slice::ResourceSlice_Resource_Write: {
        auto* write =
            in == nullptr ? nullptr : Poco::AnyCast<nuvcore::slice::SlicesResource_WriteObject*>(*in);
        if (write == nullptr || write->bundle == nullptr || write->bundle->isUndefined())
            return 1;
        if (!write->isResourceIdDefined)
            write->resourceId = "RES" + std::to_string(nextResource_++);
        auto stored = resources_.find(write->resourceId);
        if (stored != resources_.end() && !write->isUpdateAllowed)
            return 1;
        StoredResource& slot = resources_[write->resourceId];
        slot.target = write->target;
        slot.bundle.reset(write->bundle);
        if (out != nullptr)
            *out = new std::string(write->resourceId);
        return 0;
    }
    case nuvcore::slice::ResourceSlice_Resource_Read: {
        auto* base = in == nullptr ? nullptr : Poco::AnyCast<nuvcore::slice::SlicesResource_BaseObject*>(*in);
        if (base == nullptr || out == nullptr)
            return 1;
        auto stored = resources_.find(base->resourceId);
        if (stored == resources_.end())
            return 1;
        *out = stored->second.bundle->clone();
        return 0;
    }
    case nuvcore::slice::ResourceSlice_Resource_Delete: {
        auto* id = in == nullptr ? nullptr : Poco::AnyCast<std::string*>(*in);
        if (id == nullptr)
            return 1;
        return resources_.erase(*id) == 1 ? 0 : 1;
    }
    case nuvcore::slice::ResourceSlice_Resource_GetTargetsList: {
        auto* targets = in == nullptr ? nullptr : Poco::AnyCast<std::set<std::string>*>(*in);
        if (targets == nullptr)
            return 1;
        for (const auto& [id, resource] : resources_)
            targets->insert(resource.target);
        return 0;
    }
    default:
        return 1;
    }
}

int TestSliceEntryPoint::Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
                              const std::string& inObjectId, const std::string& outObjectId)
{
    return proxy_ == nullptr ? 1 : proxy_->Push(sliceName, method, inObjectId, outObjectId);
}
