#pragma once

#include <nuvcore/IObjectManager.h>
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/slice/SliceDevice_Info_BaseObject.h>
#include <nuvcore/slice/SliceDevice_SettingsRules_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_ClaimObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_OpenObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_SendObject.h>
#include <nuvcore/slice/SlicesDevices_Opt_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Status_BaseObject.h>
#include <nuvcore/slice/SlicesResource_BaseObject.h>
#include <nuvcore/slice/SlicesResource_WriteObject.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nuvara {
class NuvHwStatus;
}
namespace nuvcore {
class Bundle;
}
namespace nuvcore::type {
enum class DeviceStatusEnum : std::int32_t;
}
namespace nuvcore::device {
class IDeviceStatus;
}

// One typed function per inter-slice method. Each registers the in-object
// and an empty out-object in `registry`, pushes the method through `caller`
// (blocking until the callee returns), takes the result on answer 0 and
// unregisters both. They answer the slice's answer, or 1 when the registry
// or the caller is missing or a registration is refused (nothing pushed).
// A result of another type than expected throws Poco::BadCastException.
namespace interslice::com::helper {

using Registry = nuvcore::IObjectManager;
using Caller = nuvcore::slice::IOutSliceEntryPoint;

int DeviceMclOpen(Registry* registry, Caller* caller, nuvcore::slice::SlicesDevices_Mcl_OpenObject* in);
int DeviceMclClose(Registry* registry, Caller* caller, nuvcore::slice::SlicesDevices_Mcl_BaseObject* in);
int DeviceMclClaim(Registry* registry, Caller* caller, nuvcore::slice::SlicesDevices_Mcl_ClaimObject* in);
int DeviceMclRelease(Registry* registry, Caller* caller, nuvcore::slice::SlicesDevices_Mcl_BaseObject* in);
// The answer's bytes are inserted before those already in *answer; 1
// without a push when answer is null.
int DeviceMclSend(Registry* registry, Caller* caller, nuvcore::slice::SlicesDevices_Mcl_SendObject* in,
                  std::vector<unsigned char>* answer);
int DeviceMclGetHardwareStatus(Registry* registry, Caller* caller,
                               nuvcore::slice::SlicesDevices_Mcl_BaseObject* in, nuvara::NuvHwStatus* status);
int DeviceStatusRefresh(Registry* registry, Caller* caller,
                        nuvcore::slice::SlicesDevices_Status_BaseObject* in);
// On 0, *status is the new status map the Device slice built; the caller
// owns it and its entries. The answer object is freed.
int DeviceStatusGet(Registry* registry, Caller* caller, nuvcore::slice::SlicesDevices_Status_BaseObject* in,
                    std::map<nuvcore::type::DeviceStatusEnum, nuvcore::device::IDeviceStatus*>** status);
int DeviceInfColRefresh(Registry* registry, Caller* caller, nuvcore::slice::SliceDevice_Info_BaseObject* in);
// *present is false unless the slice answers 0 with true.
int DeviceOptionIsPresent(Registry* registry, Caller* caller,
                          nuvcore::slice::SlicesDevices_Opt_BaseObject* in, bool* present);
int DeviceSettingsRulesApply(Registry* registry, Caller* caller,
                             nuvcore::slice::SliceDevice_SettingsRules_BaseObject* in);
// On 0, *bundle is a new bundle the caller owns.
int ResourceRead(Registry* registry, Caller* caller, nuvcore::slice::SlicesResource_BaseObject* in,
                 nuvcore::Bundle** bundle);
// On 0, *resourceId holds the stored resource's id.
int ResourceWrite(Registry* registry, Caller* caller, nuvcore::slice::SlicesResource_WriteObject* in,
                  std::string* resourceId);
// The Resource slice fills the caller's set.
int ResourceGetTargetsList(Registry* registry, Caller* caller, std::set<std::string>* targets);
// On 0, *devices is a new map (printer key to device data) the caller owns
// with its inner maps.
int DevicesGetList(Registry* registry, Caller* caller,
                   std::map<std::string, std::map<std::string, std::string>*>** devices);
// DeviceSlice.State_Get of the printer named *name: on 0, *state is the new
// text map the Device slice answered ("MajorState", "MinorState"), owned by
// the caller, or null when it answered no map.
int DeviceStateGet(Registry* registry, Caller* caller, std::string* name,
                   std::map<std::string, std::string>** state);
// PrintSlice.GetUnexpectedEvent of the printer named *name: on 0, *event is
// the new text the Print slice answered, owned by the caller, or null when it
// answered no text.
int PrintGetUnexpectedEvent(Registry* registry, Caller* caller, std::string* name, std::string** event);
// The printer's non-empty "Id" from its device data into *printerId (0);
// otherwise 1, *printerId unchanged and a warning logged.
int getPrinterID(Registry* registry, Caller* caller, std::string* printerName, std::string* printerId);

} // namespace interslice::com::helper
