#pragma once

#include <string>

namespace nuvcore::print {

// The keys of a print job's data and of the per-printer record of periodical
// unexpected events ("key=value;" for each entry, under a resource id made of
// UE_BUNDLE_ID_PREFIX and the printer's name).
class Global
{
public:
    static const std::string _cstIJobDataManagerKeyDeviceName;
    static const std::string _cstIJobDataManagerKeyTRMXJobId;
    static const std::string _cstIJobDataManagerKeyOsJobId;
    static const std::string JOB_COMPUTER_NAME;
    static const std::string JOB_USER_NAME;
    static const std::string JOB_DOCUMENT_NAME;
    static const std::string JOB_DRIVER_NAME;
    static const std::string JOB_ADDITIONAL_INFO1;
    static const std::string JOB_ADDITIONAL_INFO2;
    static const std::string JOB_UE_DESCRIPTION;

    static const std::string RIBBON_LOW_COUNTER;
    static const std::string FEEDER_NEAR_EMPTY_COUNTER;
    static const std::string WRONG_ZONE_ALERT_COUNTER;
    static const std::string WRONG_ZONE_RIBBON_COUNTER;
    static const std::string UNKNOWN_RIBBON2_COUNTER;
    static const std::string CLEANNIN_ADVANCED_COUNTER;
    static const std::string CLEANNING_COUNTER;
    static const std::string CLEAN_2nd_PASS_COUNTER;
    static const std::string LAMINATE_LOW_COUNTER;
    static const std::string POWER_SUPPLY_DEF_COUNTER;
    static const std::string WRONG_ZONE_CLEAR_ALERT_COUNTER;
    static const std::string WRONG_ZONE_CLEAR_COUNTER;
    static const std::string CLEAR_LOW_COUNTER;
    static const std::string LAMI_CLEANING_COUNTER;
    static const std::string RIBBON_LOW_PERIOD;
    static const std::string FEEDER_NEAR_EMPTY_PERIOD;
    static const std::string LAMINATE_LOW_PERIOD;
    static const std::string POWER_SUPPLY_DEF_PERIOD;
    static const std::string CLEAR_LOW_PERIOD;
    static const std::string UE_BUNDLE_VALUES_SEP;
    static const std::string UE_BUNDLE_KEYS_SEP;
    static const std::string UE_BUNDLE_ID_PREFIX;
};

} // namespace nuvcore::print
