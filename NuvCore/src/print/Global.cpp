#include <nuvcore/print/Global.h>

#include <iterator>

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

namespace {

using E = nuvcore::type::UnexpectedEventEnum;
using A = nuvcore::type::ActionEventTypeEnum;

std::map<E, std::string> unexpectedEventNames()
{
    return {
        {E::NONE, "NONE"},
        {E::PRINTER_OFFLINE, "PRINTER_OFFLINE"},
        {E::PRINTER_SUPERVISION_UNINITIALIZED, "PRINTER_SUPERVISION_UNINITIALIZED"},
        {E::PRINTER_SUPERVISION_INITIALIZING, "PRINTER_SUPERVISION_INITIALIZING"},
        {E::PRINTER_STATUS_DISABLED, "PRINTER_STATUS_DISABLED"},
        {E::PRINTER_NOT_SUPERVISED, "PRINTER_NOT_SUPERVISED"},
        {E::BUSY, "BUSY"},
        {E::INTERNALERROR, "INTERNALERROR"},
        {E::PRINT_RESULT_RAW_DATA_NOT_SYNCH, "PRINT_RESULT_RAW_DATA_NOT_SYNCH"},
        {E::SPOOLER_JOB_DELETION, "SPOOLER_JOB_DELETION"},
        {E::INF_LAMI_TEMP_NOT_READY, "INF_LAMI_TEMP_NOT_READY"},
        {E::INF_LAMINATE_LOW, "INF_LAMINATE_LOW"},
        {E::INF_LAMINATE_UNKNOWN, "INF_LAMINATE_UNKNOWN"},
        {E::INF_LAMI_CLEANING, "INF_LAMI_CLEANING"},
        {E::DEF_LAMI_COVER_OPEN, "DEF_LAMI_COVER_OPEN"},
        {E::DEF_LAMI_HOPPER_FULL, "DEF_LAMI_HOPPER_FULL"},
        {E::DEF_LAMINATE_END, "DEF_LAMINATE_END"},
        {E::DEF_LAMINATE_UNSUPPORTED, "DEF_LAMINATE_UNSUPPORTED"},
        {E::DEF_NO_LAMINATE, "DEF_NO_LAMINATE"},
        {E::ERR_LAMI_COVER_OPEN, "ERR_LAMI_COVER_OPEN"},
        {E::ERR_LAMI_MECHANICAL, "ERR_LAMI_MECHANICAL"},
        {E::ERR_LAMI_TEMPERATURE, "ERR_LAMI_TEMPERATURE"},
        {E::ERR_LAMINATE, "ERR_LAMINATE"},
        {E::ERR_LAMINATE_END, "ERR_LAMINATE_END"},
        {E::CFG_EXTENDED_RESOLUTION, "CFG_EXTENDED_RESOLUTION"},
        {E::CFG_FLIP, "CFG_FLIP"},
        {E::CFG_MAGNETIC, "CFG_MAGNETIC"},
        {E::INF_CLEAN_2ND_PASS, "INF_CLEAN_2ND_PASS"},
        {E::INF_CLEAN_LAST_OUTWARRANTY, "INF_CLEAN_LAST_OUTWARRANTY"},
        {E::INF_CLEANING, "INF_CLEANING"},
        {E::INF_CLEANING_ADVANCED, "INF_CLEANING_ADVANCED"},
        {E::INF_CLEANING_REQUIRED, "INF_CLEANING_REQUIRED"},
        {E::INF_FEEDER_NEAR_EMPTY, "INF_FEEDER_NEAR_EMPTY"},
        {E::INF_HEATING, "INF_HEATING"},
        {E::INF_RIBBON_LOW, "INF_RIBBON_LOW"},
        {E::INF_SLEEP_MODE_FULL, "INF_SLEEP_MODE_FULL"},
        {E::INF_UNKNOWN_RIBBON1, "INF_UNKNOWN_RIBBON1"},
        {E::INF_UNKNOWN_RIBBON2, "INF_UNKNOWN_RIBBON2"},
        {E::INF_WRONG_ZONE_ALERT, "INF_WRONG_ZONE_ALERT"},
        {E::INF_WRONG_ZONE_RIBBON, "INF_WRONG_ZONE_RIBBON"},
        {E::INF_WRONG_ZONE_EXPIRED, "INF_WRONG_ZONE_EXPIRED"},
        {E::DEF_CARD_ON_EJECT, "DEF_CARD_ON_EJECT"},
        {E::DEF_COOLING, "DEF_COOLING"},
        {E::DEF_COVER_OPEN, "DEF_COVER_OPEN"},
        {E::DEF_FEEDER_EMPTY, "DEF_FEEDER_EMPTY"},
        {E::DEF_FEEDER_OPEN, "DEF_FEEDER_OPEN"},
        {E::DEF_HOPPER_FULL, "DEF_HOPPER_FULL"},
        {E::DEF_NO_RIBBON, "DEF_NO_RIBBON"},
        {E::DEF_POWER_SUPPLY, "DEF_POWER_SUPPLY"},
        {E::DEF_PRINTER_LOCKED, "DEF_PRINTER_LOCKED"},
        {E::DEF_RECEPTACLE_OPEN, "DEF_RECEPTACLE_OPEN"},
        {E::DEF_REJECT_BOX_FULL, "DEF_REJECT_BOX_FULL"},
        {E::DEF_REMOVE_RIBBON, "DEF_REMOVE_RIBBON"},
        {E::DEF_RIBBON_ENDED, "DEF_RIBBON_ENDED"},
        {E::DEF_UNSUPPORTED_RIBBON, "DEF_UNSUPPORTED_RIBBON"},
        {E::DEF_WAIT_CARD, "DEF_WAIT_CARD"},
        {E::ERR_BAD_RIBBON, "ERR_BAD_RIBBON"},
        {E::ERR_BLANK_TRACK, "ERR_BLANK_TRACK"},
        {E::ERR_CARD_ON_EJECT, "ERR_CARD_ON_EJECT"},
        {E::ERR_COVER_OPEN, "ERR_COVER_OPEN"},
        {E::ERR_FEATURE, "ERR_FEATURE"},
        {E::ERR_FEEDER_ERROR, "ERR_FEEDER_ERROR"},
        {E::ERR_FEEDER_OPEN, "ERR_FEEDER_OPEN"},
        {E::ERR_HEAD_TEMP, "ERR_HEAD_TEMP"},
        {E::ERR_HOPPER_FULL, "ERR_HOPPER_FULL"},
        {E::ERR_MAGNETIC_DATA, "ERR_MAGNETIC_DATA"},
        {E::ERR_MECHANICAL, "ERR_MECHANICAL"},
        {E::ERR_NO_CARD_INSERTED, "ERR_NO_CARD_INSERTED"},
        {E::ERR_NO_OPTION, "ERR_NO_OPTION"},
        {E::ERR_READ_MAGNETIC, "ERR_READ_MAGNETIC"},
        {E::ERR_REJECT_BOX_FULL, "ERR_REJECT_BOX_FULL"},
        {E::ERR_RIBBON_ENDED, "ERR_RIBBON_ENDED"},
        {E::ERR_RIBBON_ERROR, "ERR_RIBBON_ERROR"},
        {E::ERR_WRITE_MAGNETIC, "ERR_WRITE_MAGNETIC"},
        {E::DEF_NO_CLEAR, "DEF_NO_CLEAR"},
        {E::DEF_CLEAR_UNSUPPORTED, "DEF_CLEAR_UNSUPPORTED"},
        {E::DEF_REJECT_BOX_COVER_OPEN, "DEF_REJECT_BOX_COVER_OPEN"},
        {E::ERR_REJECT_BOX_COVER_OPEN, "ERR_REJECT_BOX_COVER_OPEN"},
        {E::ERR_RET_TEMPERATURE, "ERR_RET_TEMPERATURE"},
        {E::ERR_CLEAR_ERROR, "ERR_CLEAR_ERROR"},
        {E::DEF_CLEAR_ENDED, "DEF_CLEAR_ENDED"},
        {E::ERR_CLEAR_ENDED, "ERR_CLEAR_ENDED"},
        {E::ERR_BAD_CLEAR, "ERR_BAD_CLEAR"},
        {E::INF_CLEAR_UNKNOWN, "INF_CLEAR_UNKNOWN"},
        {E::INF_CLEAR_LOW, "INF_CLEAR_LOW"},
        {E::INF_WRONG_ZONE_CLEAR, "INF_WRONG_ZONE_CLEAR"},
        {E::INF_WRONG_ZONE_CLEAR_ALERT, "INF_WRONG_ZONE_CLEAR_ALERT"},
        {E::INF_WRONG_ZONE_CLEAR_EXPIRED, "INF_WRONG_ZONE_CLEAR_EXPIRED"},
        {E::MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH, "MONTARO_PRINT_RESULT_RAW_DATA_NOT_SYNCH"},
        {E::MONTARO_PRINT_ENABLE_RAW_DATA_NOT_SYNCH, "MONTARO_PRINT_ENABLE_RAW_DATA_NOT_SYNCH"},
        {E::MONTARO_LAMINATION_RESULT_RAW_DATA_NOT_SYNCH, "MONTARO_LAMINATION_RESULT_RAW_DATA_NOT_SYNCH"},
        {E::MONTARO_SPE_ERROR_WARNING, "MONTARO_SPE_ERROR_WARNING"},
        {E::MONTARO_SPE_LAMI_ERROR_WARNING, "MONTARO_SPE_LAMI_ERROR_WARNING"},
        {E::MONTARO_LAM_WAIT_CARD_INSERTION, "MONTARO_LAM_WAIT_CARD_INSERTION"},
        {E::MONTARO_LAM_WAIT_CARD_INSERTION_PASSED_ONCE, "MONTARO_LAM_WAIT_CARD_INSERTION_PASSED_ONCE"},
        {E::MONTARO_DEF_FEEDER_EMPTY, "MONTARO_DEF_FEEDER_EMPTY"},
        {E::MONTARO_ERR_FEEDER_EMPTY, "MONTARO_ERR_FEEDER_EMPTY"},
        {E::MONTARO_DEF_COVER_OPEN, "MONTARO_DEF_COVER_OPEN"},
        {E::MONTARO_ERR_COVER_OPEN, "MONTARO_ERR_COVER_OPEN"},
        {E::MONTARO_DEF_TEMP_TOOLOW, "MONTARO_DEF_TEMP_TOOLOW"},
        {E::MONTARO_DEF_RIBBON_ENDED, "MONTARO_DEF_RIBBON_ENDED"},
        {E::MONTARO_ERR_RIBBON_ENDED, "MONTARO_ERR_RIBBON_ENDED"},
        {E::MONTARO_DEF_RIBBON_ERROR, "MONTARO_DEF_RIBBON_ERROR"},
        {E::MONTARO_ERR_RIBBON_ERROR, "MONTARO_ERR_RIBBON_ERROR"},
        {E::MONTARO_DEF_FILM_ENDED, "MONTARO_DEF_FILM_ENDED"},
        {E::MONTARO_ERR_FILM_ENDED, "MONTARO_ERR_FILM_ENDED"},
        {E::MONTARO_DEF_FILM_ERROR, "MONTARO_DEF_FILM_ERROR"},
        {E::MONTARO_ERR_FILM_ERROR, "MONTARO_ERR_FILM_ERROR"},
        {E::MONTARO_DEF_RIBBON_FILM_ENDED, "MONTARO_DEF_RIBBON_FILM_ENDED"},
        {E::MONTARO_ERR_RIBBON_FILM_ENDED, "MONTARO_ERR_RIBBON_FILM_ENDED"},
        {E::MONTARO_ERR_CARD_JAM, "MONTARO_ERR_CARD_JAM"},
        {E::MONTARO_ERR_SERVICE_CALL, "MONTARO_ERR_SERVICE_CALL"},
        {E::MONTARO_ERR_READ_MAGNETIC, "MONTARO_ERR_READ_MAGNETIC"},
        {E::MONTARO_ERR_WRITE_MAGNETIC, "MONTARO_ERR_WRITE_MAGNETIC"},
        {E::MONTARO_ERR_IC_ERROR, "MONTARO_ERR_IC_ERROR"},
        {E::MONTARO_INF_UNKNOWN_RIBBON, "MONTARO_INF_UNKNOWN_RIBBON"},
        {E::MONTARO_ERR_MANUAL_REQUIRED, "MONTARO_ERR_MANUAL_REQUIRED"},
        {E::MONTARO_OPT_MAGNETIC, "MONTARO_OPT_MAGNETIC"},
        {E::MONTARO_OPT_MAGNETIC_JIS2, "MONTARO_OPT_MAGNETIC_JIS2"},
    };
}

template <typename K, typename V>
std::map<V, K> inverted(const std::map<K, V>& map)
{
    std::map<V, K> inverse;
    for (const auto& [key, value] : map)
        inverse.emplace(value, key);
    return inverse;
}

} // namespace

const std::map<E, std::string> Global::_CstUnexpectedEventMapping = unexpectedEventNames();
const std::map<std::string, E> Global::_CstUnexpectedEventMappingInv = inverted(unexpectedEventNames());

const std::pair<A, std::string> Global::typeActionEventTypeMapping[3] = {
    {A::CANCEL, "CANCEL"},
    {A::OK, "OK"},
    {A::RETRY, "RETRY"},
};
const std::map<A, std::string> Global::_CstActionEventTypeMapping(std::begin(typeActionEventTypeMapping),
                                                                  std::end(typeActionEventTypeMapping));
const std::pair<std::string, A> Global::typeActionEventTypeMappingInv[3] = {
    {"CANCEL", A::CANCEL},
    {"OK", A::OK},
    {"RETRY", A::RETRY},
};
const std::map<std::string, A>
    Global::_CstActionEventTypeMappingInv(std::begin(typeActionEventTypeMappingInv),
                                          std::end(typeActionEventTypeMappingInv));

} // namespace nuvcore::print
