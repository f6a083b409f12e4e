#pragma once

#include <nuvara/c/nuvara_settings.h>
#include <nuvservice/interslice/com/helper/SliceCalls.h>

#include <map>
#include <string>
#include <vector>

// What the job monitor, the checkpoint actions and the unexpected-event
// code use to reach outside it. No state; every call runs to completion on
// the caller's thread, the bus calls synchronously.
namespace nuvprint::util {

using Registry = nuvcore::IObjectManager;
using Caller = nuvcore::slice::IOutSliceEntryPoint;
using DeviceStatusMap = std::map<nuvcore::type::DeviceStatusEnum, nuvcore::device::IDeviceStatus*>;

// Typed calls of the Device slice: 0, or 1 (a registration refused, the
// slice or its handler missing, the session refused), 21 (unknown printer),
// 22, 23, 25, 33, 37, 41 as the Device slice answers them. The caller's
// answer argument is left untouched on failure.
unsigned int DeviceMclOpen(Registry* registry, Caller* caller,
                           nuvcore::slice::SlicesDevices_Mcl_OpenObject* in);
unsigned int DeviceMclClose(Registry* registry, Caller* caller,
                            nuvcore::slice::SlicesDevices_Mcl_BaseObject* in);
unsigned int DeviceMclClaim(Registry* registry, Caller* caller,
                            nuvcore::slice::SlicesDevices_Mcl_ClaimObject* in);
unsigned int DeviceMclRelease(Registry* registry, Caller* caller,
                              nuvcore::slice::SlicesDevices_Mcl_BaseObject* in);
// The answer bytes go in front of those already in *answer; 1 without a
// push when answer is null.
unsigned int DeviceMclSend(Registry* registry, Caller* caller,
                           nuvcore::slice::SlicesDevices_Mcl_SendObject* in,
                           std::vector<unsigned char>* answer);
unsigned int DeviceStatusRefresh(Registry* registry, Caller* caller,
                                 nuvcore::slice::SlicesDevices_Status_BaseObject* in);
// On 0 the caller owns the new map in *status and its entries.
unsigned int DeviceStatusGet(Registry* registry, Caller* caller,
                             nuvcore::slice::SlicesDevices_Status_BaseObject* in, DeviceStatusMap** status);
unsigned int DeviceInfColRefresh(Registry* registry, Caller* caller,
                                 nuvcore::slice::SliceDevice_Info_BaseObject* in);
// *present is false unless the Device slice answers true.
unsigned int DeviceOptionIsPresent(Registry* registry, Caller* caller,
                                   nuvcore::slice::SlicesDevices_Opt_BaseObject* in, bool* present);
unsigned int DeviceSettingsRulesApply(Registry* registry, Caller* caller,
                                      nuvcore::slice::SliceDevice_SettingsRules_BaseObject* in);

// The unexpected-event record of a printer: "key=value;" entries in key
// order, one bundle of type 15 under "$INT_UE_COUNTER_ID_" + printer key in
// the Resource slice's permanent storage.

// Parses a payload from its end; never replaces an entry already in *map
// (a key given twice keeps its last value). False for a null argument or an
// entry without "=", the entries after it being kept.
bool buildMapForUnexpectedEventBundle(std::string* text, std::map<std::string, std::string>* map);
// 0 read and parsed; 1 an empty or malformed record; else the Resource
// slice's code (77 when the printer has no record yet).
unsigned int readUnexpectedEventBundle(Registry* registry, Caller* caller, std::string printerKey,
                                       std::map<std::string, std::string>* map);
// 0 stored; 1 for an empty map or a failed encoding; else the Resource
// slice's code.
unsigned int writeUnexpectedEventBundle(Registry* registry, Caller* caller, std::string printerKey,
                                        std::map<std::string, std::string> map);

// The setting's value through the settings library, or the empty text.
std::string getValueFromNuvSettings(std::string printerName, nuvsettings_key_e key);

// True when CUPS lists the job of the queue as canceled (IPP state 7);
// false when the queue cannot be listed.
bool isJobInDeletingState(std::string* queueName, unsigned int jobId);
// True when CUPS lists the job of the queue as processing (IPP state 5):
// its back end runs; false when the queue cannot be listed.
bool isJobProcessing(std::string* queueName, unsigned int jobId);
// Cancels the job at once (cancelDirectly), or only when CUPS lists it
// among the queue's completed jobs. Results are not looked at.
void deleteJobFromSpooler(std::string* queueName, unsigned int jobId, bool cancelDirectly);

} // namespace nuvprint::util
