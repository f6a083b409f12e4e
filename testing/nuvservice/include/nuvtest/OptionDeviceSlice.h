#pragma once

#include <nuvcore/IObjectManager.h>
#include <nuvcore/slice/SlicesDevices_Opt_BaseObject.h>
#include <nuvtest/ForwardingSlice.h>

#include <Poco/Any.h>

#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nuvtest {

// A Device slice on the real bus that answers only the option query: true
// for the (printer, option) pairs it was given, `answer` in place of 0 when
// set; every other method answers 1, as a slice without a handler does.
class OptionDeviceSlice : public ForwardingSlice
{
public:
    explicit OptionDeviceSlice(nuvcore::IObjectManager* registry) : registry_(registry) {}

    int Push(nuvcore::slice::SliceMethodType method, const std::string& inId,
             const std::string& outId) override
    {
        if (method != nuvcore::slice::DeviceSlice_Opt_IsPresent)
            return 1;
        Poco::Any* in = nullptr;
        Poco::Any* out = nullptr;
        if (registry_->Get(inId, &in) != 0 || registry_->Get(outId, &out) != 0)
            return 23;
        auto* query = Poco::AnyCast<nuvcore::slice::SlicesDevices_Opt_BaseObject*>(*in);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queries.push_back(query->printerName + " " + query->optionName);
        }
        if (answer != 0)
            return answer;
        *out = new bool(options.count({query->printerName, query->optionName}) != 0);
        return 0;
    }
    using ForwardingSlice::Push;

    std::set<std::pair<std::string, std::string>> options;
    int answer = 0;
    std::vector<std::string> queries;

private:
    nuvcore::IObjectManager* registry_;
    std::mutex mutex_;
};

} // namespace nuvtest
