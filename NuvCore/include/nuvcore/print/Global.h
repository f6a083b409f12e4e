#pragma once

#include <nuvcore/type/ActionEventTypeEnum.h>
#include <nuvcore/type/UnexpectedEventEnum.h>

#include <map>
#include <string>
#include <utility>

namespace nuvcore::print {

// The keys of a print job's data and of the per-printer record of periodical
// unexpected events ("key=value;" for each entry, under a resource id made of
// UE_BUNDLE_ID_PREFIX and the printer's name), and the names of the
// unexpected events and of the answers to them, as clients see and send them
// (byte-wise, case-sensitive). Built before main() and read-only afterwards.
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

    static const std::map<nuvcore::type::UnexpectedEventEnum, std::string> _CstUnexpectedEventMapping;
    static const std::map<std::string, nuvcore::type::UnexpectedEventEnum> _CstUnexpectedEventMappingInv;
    static const std::pair<nuvcore::type::ActionEventTypeEnum, std::string> typeActionEventTypeMapping[3];
    static const std::map<nuvcore::type::ActionEventTypeEnum, std::string> _CstActionEventTypeMapping;
    static const std::pair<std::string, nuvcore::type::ActionEventTypeEnum> typeActionEventTypeMappingInv[3];
    static const std::map<std::string, nuvcore::type::ActionEventTypeEnum> _CstActionEventTypeMappingInv;
};

} // namespace nuvcore::print
