/*
 * Turns what the enumerators report into Device objects, either as a whole list or as the one with
 * a given name. The calls without an enumerator list use a process-wide list built once, then go
 * enumerator by enumerator and description by description; null entries and descriptions without a
 * known model are dropped. A full search can then filter by model and, if asked, query the
 * devices' services to settle each supervised flag. The order of the enumerators and of their
 * descriptions decides the order of the result and which device wins a name search.
 */
#include <nuvara/com/DeviceFinder.h>

#include "com/cups/CupsDeviceEnumerator.h"
#include <nuvara/com/NuvService.h>
#include <nuvara/com/cups/CupsLib.h>

#include <nuvcore/Log.h>

#include <Poco/Any.h>
#include <Poco/Dynamic/Var.h>
#include <Poco/JSON/Object.h>
#include <Poco/String.h>

#include <algorithm>
#include <exception>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

// The model of a description: its driver name first, then its USB product
// with the USB ids; 0 when the table knows neither.
nuvara_model_e modelOf(const DeviceDesc& desc)
{
    nuvara_model_e model = Device::findModel(desc.driverName, -1);
    if (model == NUVARA_MODEL_INVALIDMODEL) {
        model = Device::findModel(desc.product, desc.vid, desc.pid);
    }
    return model;
}

// The "major" member of one printer of a GetInfos reply, as text; empty when
// the member is not an object, has no "major" or one that is no text.
std::string majorOf(const Poco::Dynamic::Var& member)
{
    // The type is tested first because extract throws when the Var holds another type.
    if (member.type() != typeid(Poco::JSON::Object::Ptr)) {
        return {};
    }
    const Poco::JSON::Object::Ptr printer = member.extract<Poco::JSON::Object::Ptr>();
    if (printer.isNull() || !printer->has("major")) {
        return {};
    }
    try {
        const Poco::Dynamic::Var major = printer->get("major");
        // Converting an empty Var throws, so a JSON null is answered here. Other scalars do
        // convert: a number 3 comes back as the text "3".
        if (major.isEmpty()) {
            return {};
        }
        return major.convert<std::string>();
    } catch (const std::exception&) {
        return {};
    }
}

// Marks the devices that one service's reply lists as supervised; false when
// the reply is not the object of printers it should be.
bool markFromReply(const Poco::Any& result, std::vector<Device>& devices)
{
    if (result.type() != typeid(Poco::JSON::Object::Ptr)) {
        return false;
    }
    const Poco::JSON::Object::Ptr printers = Poco::AnyCast<Poco::JSON::Object::Ptr>(result);
    if (printers.isNull()) {
        return false;
    }
    // For a reply such as {"A": {"major": "READY"}, "B": {"major": "OFF"}} only A is marked. Flags
    // are only ever raised here, so devices the reply leaves out keep the value they had.
    for (const auto& entry : *printers) {
        const std::string major = majorOf(entry.second);
        if (major.empty() || major == "OFF") {
            continue;
        }
        const std::string& printerName = entry.first;
        const auto device = std::find_if(devices.begin(), devices.end(),
                                         [&printerName](const Device& d) { return d.name() == printerName; });
        if (device != devices.end()) {
            device->setSupervised(true);
        }
    }
    return true;
}

} // namespace

DeviceFinder::EnumeratorList DeviceFinder::makeEnumerators(const CupsLib& cups)
{
    EnumeratorList list;
    // Without CUPS the list stays empty; findAll then returns no devices and findOne an empty
    // Device.
    if (cups.isAvailable()) {
        list.push_back(std::make_shared<CupsDeviceEnumerator>());
    }
    return list;
}

// CUPS availability is tested during the first call only; a later change is not noticed while the
// process runs.
const DeviceFinder::EnumeratorList& DeviceFinder::enumerators()
{
    // A function-local static: built exactly once, whichever thread comes first.
    static const EnumeratorList list = makeEnumerators(CupsLib::get());
    return list;
}

std::vector<Device> DeviceFinder::findAll()
{
    // An empty model list means no filter, and false leaves the supervised flags as makeDevice set
    // them.
    return findAll(enumerators(), {}, false);
}

std::vector<Device> DeviceFinder::findAll(const DeviceEnumerator& enumerator)
{
    std::vector<Device> devices;
    for (const std::shared_ptr<DeviceDesc>& desc : enumerator.enumerate()) {
        if (!desc) {
            continue;
        }
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
            << "findAll: found device vid=" << desc->vid << " pid=" << desc->pid
            << " driverName=" << desc->driverName << " name=" << desc->name;
        const nuvara_model_e model = modelOf(*desc);
        // An unknown model costs only this description; the remaining ones are still examined.
        if (model == NUVARA_MODEL_INVALIDMODEL) {
            continue;
        }
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "findAll: found " << Device::toString(model, true);
        devices.push_back(desc->makeDevice(model));
    }
    return devices;
}

std::vector<Device> DeviceFinder::findAll(const std::vector<nuvara_model_e>& models, bool complete)
{
    return findAll(enumerators(), models, complete);
}

std::vector<Device> DeviceFinder::findAll(const EnumeratorList& list,
                                          const std::vector<nuvara_model_e>& models, bool complete)
{
    std::vector<Device> devices;
    for (const std::shared_ptr<DeviceEnumerator>& enumerator : list) {
        if (!enumerator) {
            continue;
        }
        std::vector<Device> found = findAll(*enumerator);
        devices.insert(devices.end(), std::make_move_iterator(found.begin()),
                       std::make_move_iterator(found.end()));
    }
    // Filtering keeps the order of the remaining devices. An empty list selects every model, not
    // none.
    if (!models.empty()) {
        devices.erase(std::remove_if(devices.begin(), devices.end(),
                                     [&](const Device& d) {
                                         return std::find(models.begin(), models.end(), d.model()) ==
                                                models.end();
                                     }),
                      devices.end());
    }
    // This runs after the filter, so devices that were filtered out neither trigger requests nor
    // get asked.
    if (complete) {
        completeSupervision(devices);
    }
    return devices;
}

void DeviceFinder::completeSupervision(std::vector<Device>& devices)
{
    // The flags found on entry serve only as a hint whether asking is worthwhile. All are cleared
    // before the first request, so a flag that is set at the end was confirmed by a reply.
    bool anyManaged = false;
    for (Device& device : devices) {
        anyManaged = anyManaged || device.isSupervised();
        device.setSupervised(false);
    }
    // With no flag set on entry no service is contacted, and all devices stay unsupervised.
    if (!anyManaged) {
        return;
    }
    // Devices may name different services (their own address, or their
    // brand's default); a device that an earlier reply marked is not asked.
    for (std::size_t i = 0; i < devices.size(); ++i) {
        // With devices A, B and C, if A's reply lists A and B, then B is skipped and C is asked
        // next. The worst case is one request per device.
        if (devices[i].isSupervised()) {
            continue;
        }
        const NuvService service(devices[i]);
        Poco::Any result;
        // A failed request leaves the device unmarked, though a later device's reply may still
        // list it.
        if (service.sendRequest(&result, "SUPERVISION.GetInfos", false, nullptr) != 0) {
            continue;
        }
        // The result can be ignored: a malformed reply marks nothing and the loop moves on to the
        // next device.
        markFromReply(result, devices);
    }
}

Device DeviceFinder::findOne(const std::string& name)
{
    return findOne(name, enumerators());
}

Device DeviceFinder::findOne(const std::string& name, const EnumeratorList& list)
{
    for (const std::shared_ptr<DeviceEnumerator>& enumerator : list) {
        if (!enumerator) {
            continue;
        }
        // The first non-empty device ends the search, so later enumerators are not run at all.
        Device device = findOne(name, *enumerator);
        if (!device.isEmpty()) {
            return device;
        }
    }
    return Device();
}

Device DeviceFinder::findOne(const std::string& name, const DeviceEnumerator& enumerator)
{
    for (const std::shared_ptr<DeviceDesc>& desc : enumerator.enumerate()) {
        if (!desc) {
            continue;
        }
        // A queue name may be reported with blanks around it (the C locale's
        // isspace set, which Poco::trim drops).
        const std::string descName = Poco::trim(desc->name);
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
            << "findOne: found device vid=" << desc->vid << " pid=" << desc->pid
            << " driverName=" << desc->driverName << " name=" << descName;
        // Only the reported name is trimmed. The comparison is exact and case-sensitive, so a
        // requested name with blanks around it matches nothing.
        if (descName != name) {
            continue;
        }
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "findOne: name is matching";
        const nuvara_model_e model = modelOf(*desc);
        // A matching name with an unknown model does not end the search; a later description of
        // the same name can still be returned.
        if (model == NUVARA_MODEL_INVALIDMODEL) {
            continue;
        }
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "findOne: found " << Device::toString(model, true);
        return desc->makeDevice(model);
    }
    return Device();
}

} // namespace nuvara
