#pragma once

// Puts a printer's ribbon handler on a ribbon configuration of its model
// that fits a test's needs, as the printer's answers would: the duplex
// switch and the printing mode delivered (each handler takes its first
// deliveries as initialisation only), then the ribbon and its configuration,
// announced with onConfigChanged.
#include "DeviceHandler.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonReal.h"

#include <InfosClasses.h>

namespace ribbonchoice {

inline void deliverDuplex(RibbonHandler& ribbons, bool duplex)
{
    for (int i = 0; i < 3; ++i) {
        DuplexSettingInfos infos;
        infos._valueKnown = true;
        infos._defaultKnown = true;
        infos._enumValue = duplex ? 1 : 0;
        ribbons.GetDuplex(infos);
    }
}

// 1: the rewrite printing mode.
inline void deliverPrintingMode(RibbonHandler& ribbons, int mode)
{
    for (int i = 0; i < 3; ++i) {
        GPrintingModeSettingInfos infos;
        infos._valueKnown = true;
        infos._defaultKnown = true;
        infos._enumValue = mode;
        ribbons.GetGPrintingMode(infos);
    }
}

// The configuration in force once one that fits is chosen, null when the
// model has none.
template <typename Fits>
const RibbonConfig* useConfig(DeviceHandler& handler, bool duplex, Fits fits)
{
    RibbonHandler& ribbons = *handler.getRibbonHandler();
    deliverDuplex(ribbons, duplex);
    for (RibbonReal* ribbon : ribbons.getModelRibbons()) {
        for (RibbonConfig* config : ribbon->_configs) {
            if (config == nullptr || config->getRibbonType() == -1 || !fits(*config)) {
                continue;
            }
            ribbons.setAutoRibbon(false);
            ribbons.setRibbonType(config->getRibbonType());
            ribbons.setCurrentDuplexID(config->_configType);
            const RibbonConfig* current = ribbons.getCurrentRibbonConfig();
            if (current != nullptr && current->getRibbonType() != -1 && fits(*current)) {
                emit ribbons.onConfigChanged();
                return current;
            }
        }
    }
    return nullptr;
}

// No ribbon known: a type the model lacks.
inline bool useNoRibbon(DeviceHandler& handler)
{
    RibbonHandler& ribbons = *handler.getRibbonHandler();
    ribbons.setAutoRibbon(false);
    ribbons.setRibbonType(nuvara::Ribbon::Type(-1));
    const RibbonConfig* none = ribbons.getCurrentRibbonConfig();
    return none == nullptr || none->getRibbonType() == -1;
}

} // namespace ribbonchoice
