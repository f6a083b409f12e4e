#include "TestSliceEntryPoint.h"

#include "IObjectManager.h"
#include "Log.h"
#include "SystemPaths.h"
#include "interslice/com/IComProxy.h"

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

TestSliceEntryPoint::TestSliceEntryPoint(std::string sliceName, const std::string& scriptPath)
    : name_(std::move(sliceName))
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
    return 0;
}

int TestSliceEntryPoint::Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
                              const std::string& inObjectId, const std::string& outObjectId)
{
    return proxy_ == nullptr ? 1 : proxy_->Push(sliceName, method, inObjectId, outObjectId);
}
