#pragma once

#include <nuvcore/IObjectManager.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvtest/ForwardingSlice.h>

#include <Poco/Any.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace nuvtest {

// A Devices slice that knows printers by name with their family ("Type":
// "StdNuvara", "Montaro", "Trivial", ...) and answers DevicesSlice.GetDeviceData
// (15) with their device data ("Name", "Type", "Id"; 18 for a printer it does
// not know). Every asked name is kept.
class FamilyDevicesSlice : public ForwardingSlice
{
public:
    explicit FamilyDevicesSlice(nuvcore::IObjectManager* registry) : registry_(registry) {}

    void addPrinter(const std::string& name, const std::string& type)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        printers_[name] = type;
    }
    std::vector<std::string> asked() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return asked_;
    }

    int Push(nuvcore::slice::SliceMethodType method, const std::string& inId,
             const std::string& outId) override
    {
        if (method != nuvcore::slice::DevicesSlice_GetDeviceData)
            return 1;
        Poco::Any* in = nullptr;
        Poco::Any* out = nullptr;
        if (registry_->Get(inId, &in) != 0 || registry_->Get(outId, &out) != 0 ||
            in->type() != typeid(std::string*))
            return 17;
        const std::string& name = *Poco::AnyCast<std::string*>(*in);
        std::lock_guard<std::mutex> lock(mutex_);
        asked_.push_back(name);
        auto printer = printers_.find(name);
        if (printer == printers_.end())
            return 18;
        auto* data = new nuvcore::type::dictionary::StringStringDictionary;
        data->add("Name", name);
        data->add("Type", printer->second);
        data->add("Id", name + "-ID");
        *out = data;
        return 0;
    }
    using ForwardingSlice::Push;

private:
    nuvcore::IObjectManager* registry_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> printers_;
    std::vector<std::string> asked_;
};

} // namespace nuvtest
