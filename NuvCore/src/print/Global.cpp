#include "print/Global.h"

namespace nuvcore::print {

const std::string Global::_cstIJobDataManagerKeyDeviceName = "DeviceName";
const std::string Global::_cstIJobDataManagerKeyTRMXJobId = "TRMXJobId";
const std::string Global::_cstIJobDataManagerKeyOsJobId = "OsJobId";
const std::string Global::JOB_COMPUTER_NAME = "ComputerName";
const std::string Global::JOB_USER_NAME = "UserName";
const std::string Global::JOB_DOCUMENT_NAME = "DocumentName";
const std::string Global::JOB_DRIVER_NAME = "DriverName";
const std::string Global::JOB_ADDITIONAL_INFO1 = "Info1";
const std::string Global::JOB_ADDITIONAL_INFO2 = "Info2";
const std::string Global::JOB_UE_DESCRIPTION = "UnexpectedEventDescription";

const std::string Global::RIBBON_LOW_COUNTER = "ribbonLowCounter";
const std::string Global::FEEDER_NEAR_EMPTY_COUNTER = "feederNearEmptyCounter";
const std::string Global::WRONG_ZONE_ALERT_COUNTER = "wrongZoneAlertCounter";
const std::string Global::WRONG_ZONE_RIBBON_COUNTER = "wrongZoneRibbonCounter";
const std::string Global::UNKNOWN_RIBBON2_COUNTER = "unknownRibbon2Counter";
const std::string Global::CLEANNIN_ADVANCED_COUNTER = "cleanningAdvCounter";
const std::string Global::CLEANNING_COUNTER = "cleanningCounter";
const std::string Global::CLEAN_2nd_PASS_COUNTER = "clean2ndPassCounter";
const std::string Global::LAMINATE_LOW_COUNTER = "laminateLowCounter";
const std::string Global::POWER_SUPPLY_DEF_COUNTER = "powerSupplyCounter";
const std::string Global::WRONG_ZONE_CLEAR_ALERT_COUNTER = "wrongZoneClearAlertCounter";
const std::string Global::WRONG_ZONE_CLEAR_COUNTER = "wrongZoneClearCounter";
const std::string Global::CLEAR_LOW_COUNTER = "clearLowCounter";
const std::string Global::LAMI_CLEANING_COUNTER = "lamiCleaningCounter";
const std::string Global::RIBBON_LOW_PERIOD = "ribbonLowPeriod";
const std::string Global::FEEDER_NEAR_EMPTY_PERIOD = "feederNearEmptyPeriod";
const std::string Global::LAMINATE_LOW_PERIOD = "laminateLowPeriod";
const std::string Global::POWER_SUPPLY_DEF_PERIOD = "powerSupplyPeriod";
const std::string Global::CLEAR_LOW_PERIOD = "clearLowPeriod";
const std::string Global::UE_BUNDLE_VALUES_SEP = "=";
const std::string Global::UE_BUNDLE_KEYS_SEP = ";";
const std::string Global::UE_BUNDLE_ID_PREFIX = "$INT_UE_COUNTER_ID_";

} // namespace nuvcore::print
