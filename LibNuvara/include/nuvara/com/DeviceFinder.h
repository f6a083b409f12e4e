#pragma once

#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/DeviceEnumerator.h>

#include <memory>
#include <string>
#include <vector>

namespace nuvara {

class CupsLib;

// Lists the printers this computer can reach and finds one by name.
//
// The finder asks every enumerator of the process for its descriptions, keeps
// those whose model the model table knows, and lets each description build its
// Device record. Nothing is cached: every call enumerates afresh (a CUPS
// request per call) and builds its own result. Printer names compare byte for
// byte. Nothing throws; a printer that cannot be described or whose model is
// unknown is simply not listed.
//
// Safe to call from several threads at once: the enumerator list is built once
// per process, on first use, and only read afterwards.
class DeviceFinder
{
public:
    using EnumeratorList = std::vector<std::shared_ptr<DeviceEnumerator>>;

    DeviceFinder() = delete;

    // The process's enumerators, built on first use: the CUPS queue
    // enumerator when the CUPS library loaded, nothing otherwise. Never built
    // again, so a process without CUPS keeps an empty list.
    static const EnumeratorList& enumerators();
    // The list that the first use builds for this loader.
    static EnumeratorList makeEnumerators(const CupsLib& cups);

    // The devices of every enumerator, in list order; supervised flags as the
    // descriptions set them.
    static std::vector<Device> findAll();
    static std::vector<Device> findAll(const DeviceEnumerator& enumerator);
    // Restricted to `models` when it is not empty; with `complete`, the
    // supervised flags are asked of the supervision services (one
    // "SUPERVISION.GetInfos" per device that no earlier reply has marked, and
    // none at all when no found printer is marked as managed).
    static std::vector<Device> findAll(const std::vector<nuvara_model_e>& models, bool complete);
    // The same over a given list of enumerators.
    static std::vector<Device> findAll(const EnumeratorList& enumerators,
                                       const std::vector<nuvara_model_e>& models, bool complete);

    // The first device whose name, trimmed of surrounding white space, equals
    // `name` exactly (the asked name is not trimmed); an empty Device when
    // none. Asks no service.
    static Device findOne(const std::string& name);
    static Device findOne(const std::string& name, const DeviceEnumerator& enumerator);
    static Device findOne(const std::string& name, const EnumeratorList& enumerators);

    // Clears every supervised flag, then sets those of the devices that a
    // supervision service lists with a major state other than "OFF".
    static void completeSupervision(std::vector<Device>& devices);
};

} // namespace nuvara
