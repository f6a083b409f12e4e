#include <nuvcore/type/DeviceDataManagerFactory.h>

namespace nuvcore::type {

const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyType = "Type";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyURI = "URI";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyPType = "PortType";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyPName = "PortName";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyId = "Id";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyDrvName = "DriverName";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyLclPName = "LclPortName";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyName = "Name";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyDisplayName = "DisplayName";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyManagedModeState = "ManagedModeState";

const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyTypeValueUnknown = "Unknown";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyTypeValueTrivial = "Trivial";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyTypeValueStdNuvara = "StdNuvara";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyTypeValueMontaro = "Montaro";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyPTypeValueUnknown = "Unknown";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyPTypeValueUSB = "USB";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyPTypeValueIP = "IP";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyPTypeValueFILE = "FILE";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyManagedModeStateStateValueEnabled = "Enabled";
const std::string DeviceDataManagerFactory::_cstIDeviceDataKeyManagedModeStateStateValueDisabled = "Disabled";

} // namespace nuvcore::type
