#include "nuvprint/print/job/monitor/checkpoint/common/ActionSteps.h"

#include "nuvprint/print/util/Utils.h"
#include <nuvcore/MemTrace.h>
#include <nuvcore/device/IDeviceStatus.h>

#include <Poco/Any.h>

namespace nuvprint::job::monitor::checkpoint::steps {

std::map<std::string, std::string>* checkpointMap(const CheckpointActionContext& context)
{
    if (context.checkpointData == nullptr)
        return nullptr;
    auto* const* map = Poco::AnyCast<std::map<std::string, std::string>*>(context.checkpointData);
    return map != nullptr ? *map : nullptr;
}

bool isRaised(const DeviceStatusMap* status, int value)
{
    if (status == nullptr)
        return false;
    auto found = status->find(static_cast<nuvcore::type::DeviceStatusEnum>(value));
    return found != status->end() && found->second != nullptr && found->second->IsRaised();
}

void StatusMapDeleter::operator()(DeviceStatusMap* map) const
{
    if (map == nullptr)
        return;
    for (auto& [status, entry] : *map) {
        nuvcore::MemTrace::free(typeid(entry), entry);
        delete entry;
    }
    nuvcore::MemTrace::free(typeid(map), map);
    delete map;
}

OwnedStatusMap readDeviceStatus(const CheckpointActionContext& context)
{
    nuvcore::slice::SlicesDevices_Status_BaseObject in;
    in.printerName = printerName(context);
    util::DeviceStatusRefresh(context.objectManager, context.slicePoint, &in);
    DeviceStatusMap* map = nullptr;
    if (util::DeviceStatusGet(context.objectManager, context.slicePoint, &in, &map) != 0)
        return nullptr;
    return OwnedStatusMap(map);
}

bool printReservation(const CheckpointActionContext& context, nuvcore::type::DeviceTypeEnum family,
                      const std::vector<unsigned char>& request, const std::vector<unsigned char>& answer)
{
    if (context.checkpointData == nullptr)
        return false;
    switch (family) {
    case nuvcore::type::DeviceTypeEnum::DT_NUVARA:
        return true;
    case nuvcore::type::DeviceTypeEnum::DT_MONTARO:
        return exchange(context, request, 5000, &answer);
    default:
        return false;
    }
}

bool mclRelease(const CheckpointActionContext& context)
{
    nuvcore::slice::SlicesDevices_Mcl_BaseObject in;
    if (!sessionClientId(context, &in.clientId))
        return false;
    in.printerName = printerName(context);
    return util::DeviceMclRelease(context.objectManager, context.slicePoint, &in) == 0;
}

bool mclClose(const CheckpointActionContext& context)
{
    nuvcore::slice::SlicesDevices_Mcl_BaseObject in;
    if (!sessionClientId(context, &in.clientId))
        return false;
    in.printerName = printerName(context);
    return util::DeviceMclClose(context.objectManager, context.slicePoint, &in) == 0;
}

} // namespace nuvprint::job::monitor::checkpoint::steps
