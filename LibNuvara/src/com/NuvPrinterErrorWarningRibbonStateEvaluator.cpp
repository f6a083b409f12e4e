#include "com/NuvPrinterErrorWarningRibbonStateEvaluator.h"

#include <nuvara/com/DeviceState.h>

namespace nuvara {

using Event = nuvcore::type::UnexpectedEventEnum;

MinorState NuvPrinterErrorWarningRibbonStateEvaluator::evaluate(const DeviceState& state) const
{
    if (state.type() != NUVARA_TYPE_NUVARA) {
        return MinorState::PRINTER_UNKNOWN;
    }
    const HardwareStatus& status = state.hwStatus();
    // An empty or open feeder does not stop a card that is already inside.
    const bool cardInside = status.isOn(NUVARA_INF_CARD_FLIP) || status.isOn(NUVARA_INF_CARD_CONTACTLESS) ||
                            status.isOn(NUVARA_INF_CARD_SMART) || status.isOn(NUVARA_INF_CARD_PRINT);
    if (status.isOn(NUVARA_ERR_FEEDER_ERROR)) {
        return MinorState::ERR_FEEDER_ERROR;
    }
    if (status.isOn(NUVARA_ERR_FEEDER_OPEN)) {
        return MinorState::ERR_FEEDER_OPEN;
    }
    if (status.isOn(NUVARA_WAR_REMOVE_RIBBON)) {
        return MinorState::DEF_REMOVE_RIBBON;
    }
    if (status.isOn(NUVARA_ERR_MECHANICAL)) {
        return MinorState::ERR_MECHANICAL;
    }
    if (status.isOn(NUVARA_ERR_RIBBON_ENDED)) {
        return MinorState::ERR_RIBBON_ENDED;
    }
    if (status.isOn(NUVARA_ERR_CLEAR_ENDED)) {
        return MinorState::ERR_CLEAR_ENDED;
    }
    if (status.isOn(NUVARA_ERR_RIBBON_ERROR)) {
        return MinorState::ERR_RIBBON_ERROR;
    }
    if (status.isOn(NUVARA_ERR_CLEAR_ERROR)) {
        return MinorState::ERR_CLEAR_ERROR;
    }
    if (status.isOn(NUVARA_ERR_COVER_OPEN)) {
        return MinorState::ERR_COVER_OPEN;
    }
    if (status.isOn(NUVARA_ERR_HEAD_TEMP)) {
        return MinorState::ERR_HEAD_TEMP;
    }
    if (status.isOn(NUVARA_ERR_RET_TEMPERATURE)) {
        return MinorState::ERR_RET_TEMPERATURE;
    }
    if (status.isOn(NUVARA_ERR_HOPPER_FULL)) {
        return MinorState::ERR_HOPPER_FULL;
    }
    if (status.isOn(NUVARA_ERR_REJECT_BOX_FULL)) {
        return MinorState::ERR_REJECT_BOX_FULL;
    }
    if (status.isOn(NUVARA_ERR_CARD_ON_EJECT)) {
        return MinorState::ERR_CARD_ON_EJECT;
    }
    if (status.isOn(NUVARA_ERR_REJECT_BOX_COVER_OPEN)) {
        return MinorState::ERR_REJECT_BOX_COVER_OPEN;
    }
    if (status.isOn(NUVARA_ERR_BLANK_TRACK)) {
        return MinorState::ERR_BLANK_TRACK;
    }
    if (status.isOn(NUVARA_ERR_MAGNETIC_DATA)) {
        return MinorState::ERR_MAGNETIC_DATA;
    }
    if (status.isOn(NUVARA_ERR_READ_MAGNETIC)) {
        return MinorState::ERR_READ_MAGNETIC;
    }
    if (status.isOn(NUVARA_ERR_WRITE_MAGNETIC)) {
        return MinorState::ERR_WRITE_MAGNETIC;
    }
    if (status.isOn(NUVARA_WAR_HOPPER_FULL)) {
        return MinorState::DEF_HOPPER_FULL;
    }
    if (status.isOn(NUVARA_WAR_REJECT_BOX_FULL)) {
        return MinorState::DEF_REJECT_BOX_FULL;
    }
    if (status.isOn(NUVARA_WAR_REJECT_BOX_COVER_OPEN)) {
        return MinorState::DEF_REJECT_BOX_COVER_OPEN;
    }
    if (status.isOn(NUVARA_WAR_CARD_ON_EJECT)) {
        return MinorState::DEF_CARD_ON_EJECT;
    }
    if (status.isOn(NUVARA_WAR_COOLING)) {
        return MinorState::DEF_COOLING;
    }
    if (status.isOn(NUVARA_WAR_COVER_OPEN)) {
        return MinorState::DEF_COVER_OPEN;
    }
    if (status.isOn(NUVARA_WAR_UNSUPPORTED_RIBBON)) {
        return MinorState::DEF_UNSUPPORTED_RIBBON;
    }
    if (status.isOn(NUVARA_WAR_CLEAR_UNSUPPORTED)) {
        return MinorState::DEF_CLEAR_UNSUPPORTED;
    }
    if (status.isOn(NUVARA_WAR_NO_RIBBON)) {
        return MinorState::DEF_NO_RIBBON;
    }
    if (status.isOn(NUVARA_WAR_NO_CLEAR)) {
        return MinorState::DEF_NO_CLEAR;
    }
    if (status.isOn(NUVARA_WAR_RIBBON_ENDED)) {
        return MinorState::DEF_RIBBON_ENDED;
    }
    if (status.isOn(NUVARA_WAR_CLEAR_END)) {
        return MinorState::DEF_CLEAR_ENDED;
    }
    if (status.isOn(NUVARA_WAR_WAIT_CARD)) {
        return MinorState::DEF_WAIT_CARD;
    }
    if (status.isOn(NUVARA_WAR_FEEDER_EMPTY) && !cardInside) {
        return MinorState::DEF_FEEDER_EMPTY;
    }
    if (status.isOn(NUVARA_WAR_FEEDER_OPEN) && status.isOn(NUVARA_CFG_FEED_BY_FEEDER) && !cardInside) {
        return MinorState::DEF_FEEDER_OPEN;
    }
    if (status.isOn(NUVARA_WAR_PRINTER_LOCKED)) {
        return MinorState::DEF_PRINTER_LOCKED;
    }
    if (status.isOn(NUVARA_INF_UNKNOWN_RIBBON) && state.isOn(Event::INF_UNKNOWN_RIBBON1)) {
        return MinorState::INF_UNKNOWN_RIBBON1;
    }
    if (status.isOn(NUVARA_INF_UNKNOWN_RIBBON) && state.isOn(Event::INF_UNKNOWN_RIBBON2)) {
        return MinorState::INF_UNKNOWN_RIBBON2;
    }
    if (status.isOn(NUVARA_INF_CLEAR_UNKNOWN) && state.isOn(Event::INF_CLEAR_UNKNOWN)) {
        return MinorState::INF_CLEAR_UNKNOWN;
    }
    if (status.isOn(NUVARA_INF_WRONG_ZONE_ALERT)) {
        return MinorState::INF_WRONG_ZONE_ALERT;
    }
    if (status.isOn(NUVARA_INF_WRONG_ZONE_CLEAR_ALERT)) {
        return MinorState::INF_WRONG_ZONE_CLEAR_ALERT;
    }
    if (status.isOn(NUVARA_INF_WRONG_ZONE_RIBBON) && !cardInside) {
        return MinorState::INF_WRONG_ZONE_RIBBON;
    }
    if (status.isOn(NUVARA_INF_WRONG_ZONE_CLEAR)) {
        return MinorState::INF_WRONG_ZONE_CLEAR;
    }
    if (status.isOn(NUVARA_INF_WRONG_ZONE_EXPIRED)) {
        return MinorState::INF_WRONG_ZONE_EXPIRED;
    }
    if (status.isOn(NUVARA_INF_WRONG_ZONE_CLEAR_EXPIRED)) {
        return MinorState::INF_WRONG_ZONE_CLEAR_EXPIRED;
    }
    if (status.isOn(NUVARA_ERR_BAD_RIBBON) && !status.isOn(NUVARA_INF_WRONG_ZONE_EXPIRED)) {
        return MinorState::ERR_BAD_RIBBON;
    }
    if (status.isOn(NUVARA_ERR_BAD_CLEAR) && !status.isOn(NUVARA_INF_WRONG_ZONE_CLEAR_EXPIRED)) {
        return MinorState::ERR_BAD_CLEAR;
    }
    return MinorState::PRINTER_UNKNOWN;
}

} // namespace nuvara
