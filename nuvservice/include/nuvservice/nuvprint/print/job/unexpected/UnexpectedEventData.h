#pragma once

#include <nuvcore/type/ActionEventTypeEnum.h>
#include <nuvcore/type/UnexpectedEventEnum.h>

#include <cstdint>
#include <map>
#include <vector>

namespace nuvcore::type {
// Defined with its values by the Device slice; only the number is used here.
enum class DeviceStatusEnum : std::int32_t;
} // namespace nuvcore::type

namespace nuvprint::job::unexpected {

// What the service knows of one kind of unexpected event on one printer
// family: how it is raised, tested, answered and recovered.
class UnexpectedEventData
{
public:
    using Event = nuvcore::type::UnexpectedEventEnum;
    using Action = nuvcore::type::ActionEventTypeEnum;
    using Status = nuvcore::type::DeviceStatusEnum;

    UnexpectedEventData(Event kind, bool filterable, bool autoRecoverable,
                        std::uint32_t autoRecoverablePeriod, bool periodical, std::uint32_t counter,
                        Status deviceStatus, bool testStatusRaised, bool lcdActions,
                        bool retryWithCurrentCard, std::vector<Action> actions);

    Event getUnexpectedEvent() const { return kind_; }
    bool isFilterable() const { return filterable_; }
    bool isAutoRecoverable() const { return autoRecoverable_; }
    // Seconds since the event's stamp in the printer's record; 0: at once.
    std::uint32_t getAutoRecoverablePeriod() const { return autoRecoverablePeriod_; }
    bool isPeriodical() const { return periodical_; }
    // The value the event's counter must hold for the event to be raised.
    std::uint32_t getCounter() const { return counter_; }
    // The device status standing for the event's condition; 0: none.
    Status toDeviceStatus() const { return deviceStatus_; }
    // True: the condition stands while the status is raised; false: while it is not.
    bool hasTestStatusRaised() const { return testStatusRaised_; }
    // The printer's own panel answers the event.
    bool hasLcdActions() const { return lcdActions_; }
    bool hasRetryActionAfterCardPrintWithCurrentCard() const { return retryWithCurrentCard_; }
    // The answers offered, in the order offered.
    std::vector<Action> getActionsList() const { return actions_; }
    bool hasAction(Action action) const;

private:
    Event kind_;
    bool filterable_;
    bool autoRecoverable_;
    std::uint32_t autoRecoverablePeriod_;
    bool periodical_;
    std::uint32_t counter_;
    Status deviceStatus_;
    bool testStatusRaised_;
    bool lcdActions_;
    bool retryWithCurrentCard_;
    std::vector<Action> actions_;
};

using UnexpectedEventDataMap = std::map<nuvcore::type::UnexpectedEventEnum, UnexpectedEventData>;

// The standard family's definitions.
extern const UnexpectedEventDataMap _CstUnexpectedEventDataMapping;
// The Montaro family's definitions.
extern const UnexpectedEventDataMap _CstMontaroUnexpectedEventDataMapping;
// The standard family's LCD buttons: the status raised while each answer's button is pressed, and back.
extern const std::map<nuvcore::type::ActionEventTypeEnum, nuvcore::type::DeviceStatusEnum>
    _CstLcdActionStatusMapping;
extern const std::map<nuvcore::type::DeviceStatusEnum, nuvcore::type::ActionEventTypeEnum>
    _CstLcdActionStatusMappingInv;

// The device type of the Montaro family; every other type reads the standard table.
constexpr int MontaroDeviceType = 3;

// The table of a job's device type.
const UnexpectedEventDataMap& definitionsFor(int deviceType);
// The row of `kind` in the table of `deviceType`; null when the table has none.
const UnexpectedEventData* findDefinition(int deviceType, nuvcore::type::UnexpectedEventEnum kind);

} // namespace nuvprint::job::unexpected
