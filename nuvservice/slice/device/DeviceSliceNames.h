#pragma once

#include <array>
#include <map>
#include <string>

namespace slice::device {

// The fixed texts of the Device slice's text and string-map forms: reply
// texts, string-map keys, the info-collection names and the name of the
// device status that each status flag reports. Built before main() and only
// read afterwards.
class DeviceSliceNames
{
public:
    static constexpr const char* kAnswerOk = "OK";
    static constexpr const char* kAnswerTrue = "true";
    static constexpr const char* kAnswerFalse = "false";

    static constexpr const char* kKeyName = "Name";
    static constexpr const char* kKeyClientId = "ClientID";
    static constexpr const char* kKeySessionTimeout = "SessionTimeout";
    static constexpr const char* kKeyInfoCollectionId = "InfoCollectionID";
    static constexpr const char* kKeyMajorState = "MajorState";
    static constexpr const char* kKeyMinorState = "MinorState";

    // The name of the status flags that report no device status of their own.
    static constexpr const char* kUndefinedStatus = "DSE_UNDEFINED";
    static constexpr int kStatusFlagCount = 256;

    // Device-status name of each status flag (0 to 255).
    static const std::array<std::string, kStatusFlagCount>& StatusFlagNames();
    // Info-collection name to number (no number 2).
    static const std::map<std::string, int>& InfoCollections();
};

} // namespace slice::device
