#include "nuvprint/print/job/monitor/checkpoint/common/DeviceUnexpectedEventPeriodActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/ActionSteps.h"
#include "nuvprint/print/util/Utils.h"
#include <nuvcore/print/Global.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventData.h>

#include <cstdlib>
#include <sstream>

namespace nuvprint::job::monitor::checkpoint::common {

using nuvcore::print::Global;
using nuvcore::type::UnexpectedEventEnum;

namespace {

constexpr unsigned int kRecordMissing = 77;
constexpr int kStandardFamily = 2;

// The target of a warning's counter; false when the standard table lacks it.
bool targetOf(UnexpectedEventEnum event, std::string* target)
{
    const auto* definition = nuvprint::job::unexpected::findDefinition(kStandardFamily, event);
    if (definition == nullptr)
        return false;
    *target = std::to_string(definition->getCounter());
    return true;
}

} // namespace

const std::vector<DeviceUnexpectedEventPeriodActionHandler::CounterRow>&
DeviceUnexpectedEventPeriodActionHandler::counterRows()
{
    static const std::vector<CounterRow> rows = {
        {&Global::UNKNOWN_RIBBON2_COUNTER, UnexpectedEventEnum::INF_UNKNOWN_RIBBON2, 92},
        {&Global::FEEDER_NEAR_EMPTY_COUNTER, UnexpectedEventEnum::INF_FEEDER_NEAR_EMPTY, 162},
        {&Global::RIBBON_LOW_COUNTER, UnexpectedEventEnum::INF_RIBBON_LOW, 93},
        {&Global::WRONG_ZONE_ALERT_COUNTER, UnexpectedEventEnum::INF_WRONG_ZONE_ALERT, 108},
        {&Global::WRONG_ZONE_RIBBON_COUNTER, UnexpectedEventEnum::INF_WRONG_ZONE_RIBBON, 102},
        {&Global::CLEANNIN_ADVANCED_COUNTER, UnexpectedEventEnum::INF_CLEANING_ADVANCED, 101},
        {&Global::CLEANNING_COUNTER, UnexpectedEventEnum::INF_CLEANING, 95},
        {&Global::LAMI_CLEANING_COUNTER, UnexpectedEventEnum::INF_LAMI_CLEANING, 180},
        {&Global::CLEAN_2nd_PASS_COUNTER, UnexpectedEventEnum::INF_CLEAN_2ND_PASS, 99},
        {&Global::LAMINATE_LOW_COUNTER, UnexpectedEventEnum::INF_LAMINATE_LOW, 22},
        {&Global::POWER_SUPPLY_DEF_COUNTER, UnexpectedEventEnum::DEF_POWER_SUPPLY, 113},
        {&Global::WRONG_ZONE_CLEAR_ALERT_COUNTER, UnexpectedEventEnum::INF_WRONG_ZONE_CLEAR_ALERT, 189},
        {&Global::WRONG_ZONE_CLEAR_COUNTER, UnexpectedEventEnum::INF_WRONG_ZONE_CLEAR, 188},
        {&Global::CLEAR_LOW_COUNTER, UnexpectedEventEnum::INF_CLEAR_LOW, 184},
    };
    return rows;
}

const std::vector<const std::string*>& DeviceUnexpectedEventPeriodActionHandler::creationOrder()
{
    static const std::vector<const std::string*> keys = {
        &Global::RIBBON_LOW_COUNTER,
        &Global::FEEDER_NEAR_EMPTY_COUNTER,
        &Global::WRONG_ZONE_ALERT_COUNTER,
        &Global::WRONG_ZONE_RIBBON_COUNTER,
        &Global::UNKNOWN_RIBBON2_COUNTER,
        &Global::CLEANNIN_ADVANCED_COUNTER,
        &Global::CLEANNING_COUNTER,
        &Global::CLEAN_2nd_PASS_COUNTER,
        &Global::LAMINATE_LOW_COUNTER,
        &Global::POWER_SUPPLY_DEF_COUNTER,
        &Global::WRONG_ZONE_CLEAR_ALERT_COUNTER,
        &Global::WRONG_ZONE_CLEAR_COUNTER,
        &Global::CLEAR_LOW_COUNTER,
        &Global::LAMI_CLEANING_COUNTER,
    };
    return keys;
}

DeviceUnexpectedEventPeriodActionHandler::DeviceUnexpectedEventPeriodActionHandler(
    nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger, ICheckpointActionHandler* next)
    : AbstractDeviceUnexpectedEventRecordActionHandler(deviceType, trigger, next)
{
}

void DeviceUnexpectedEventPeriodActionHandler::update(unsigned int readResult, Record& record,
                                                      const std::string& printerKey,
                                                      CheckpointActionContext& context,
                                                      const DeviceStatusMap& status)
{
    if (readResult == 0) {
        const std::string ribbonMode =
            util::getValueFromNuvSettings(steps::printerName(context), NUVSETTINGS_KEY_UIRibbonMode);
        if (!updateCounters(record, ribbonMode, status)) {
            logLine(context, "UE_Counter bundle contains invalid data");
            record.clear();
        }
    } else if (readResult == kRecordMissing) {
        createRecord(record);
    } else {
        return;
    }
    save(record, printerKey, context);
}

bool DeviceUnexpectedEventPeriodActionHandler::updateCounters(Record& record, const std::string& ribbonMode,
                                                              const DeviceStatusMap& status) const
{
    for (const CounterRow& row : counterRows()) {
        std::string target;
        const auto entry = status.find(static_cast<nuvcore::type::DeviceStatusEnum>(row.status));
        if (entry == status.end() || !targetOf(row.event, &target))
            return false;
        bool holds = steps::isRaised(&status, row.status);
        if (row.key == &Global::UNKNOWN_RIBBON2_COUNTER)
            holds = holds && ribbonMode == "0";
        std::string& value = record[*row.key];
        if (!holds)
            value = target;
        else if (value != target)
            value = std::to_string(std::atoi(value.c_str()) + 1);
    }
    return true;
}

void DeviceUnexpectedEventPeriodActionHandler::createRecord(Record& record) const
{
    std::ostringstream text;
    for (const std::string* key : creationOrder()) {
        std::string target;
        for (const CounterRow& row : counterRows())
            if (row.key == key && targetOf(row.event, &target))
                text << *key << Global::UE_BUNDLE_VALUES_SEP << target << Global::UE_BUNDLE_KEYS_SEP;
    }
    std::string payload = text.str();
    if (!util::buildMapForUnexpectedEventBundle(&payload, &record))
        record.clear();
}

} // namespace nuvprint::job::monitor::checkpoint::common
