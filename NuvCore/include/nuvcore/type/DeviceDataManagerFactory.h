#pragma once

#include <string>

namespace nuvcore::type {

// The keys and values of a printer's device data (a StringStringDictionary
// filled by the Devices slice). Case-sensitive texts.
class DeviceDataManagerFactory
{
public:
    static const std::string _cstIDeviceDataKeyType;
    static const std::string _cstIDeviceDataKeyURI;
    static const std::string _cstIDeviceDataKeyPType;
    static const std::string _cstIDeviceDataKeyPName;
    static const std::string _cstIDeviceDataKeyId;
    static const std::string _cstIDeviceDataKeyDrvName;
    static const std::string _cstIDeviceDataKeyLclPName;
    static const std::string _cstIDeviceDataKeyName;
    static const std::string _cstIDeviceDataKeyDisplayName;
    static const std::string _cstIDeviceDataKeyManagedModeState;

    static const std::string _cstIDeviceDataKeyTypeValueUnknown;
    static const std::string _cstIDeviceDataKeyTypeValueTrivial;
    static const std::string _cstIDeviceDataKeyTypeValueStdNuvara;
    static const std::string _cstIDeviceDataKeyTypeValueMontaro;
    static const std::string _cstIDeviceDataKeyPTypeValueUnknown;
    static const std::string _cstIDeviceDataKeyPTypeValueUSB;
    static const std::string _cstIDeviceDataKeyPTypeValueIP;
    static const std::string _cstIDeviceDataKeyPTypeValueFILE;
    static const std::string _cstIDeviceDataKeyManagedModeStateStateValueEnabled;
    static const std::string _cstIDeviceDataKeyManagedModeStateStateValueDisabled;
};

} // namespace nuvcore::type
