#pragma once

// The emulated printers of the settings blocks with the model ribbon table
// loaded as at start-up, the emulator's control channel, and the printer's
// real ribbon handler fed by the test: cut off from the infos handlers, so
// that only the deliveries a test makes reach it and nothing it writes
// reaches the printer.
#include "DeviceConfig.h"
#include "EmulatedPrinterSet.h"
#include "InfosHandler.h"
#include "RibbonHandler.h"
#include "SettingInfos.h"

#include <nuvemu/ControlChannel.h>

#include <InfosClasses.h>

#include <memory>
#include <string>

namespace blockstest {

class RibbonBlocksTest : public EmulatedPrinterSet
{
protected:
    static void SetUpTestSuite()
    {
        EmulatedPrinterSet::SetUpTestSuite();
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
    }
    void TearDown() override
    {
        for (const PrinterKind& kind : {kCorvel2, kBrisca}) {
            (void)control(kind, "reply reset");
        }
        EmulatedPrinterSet::TearDown();
    }

    static std::string control(const PrinterKind& kind, const std::string& line)
    {
        return nuvemu::ControlChannel::execute(emulatorOf(kind).printer(), line);
    }

    // The ribbon handler of `handler`, heard by nobody but the test.
    static RibbonHandler& cutOff(DeviceHandler& handler)
    {
        RibbonHandler& ribbon = *handler.getRibbonHandler();
        for (auto it = ConnectedQObject::_getSettingFunc.cbegin();
             it != ConnectedQObject::_getSettingFunc.cend(); ++it) {
            if (InfosHandler* infos = handler.getInfosHandlerContainer().getInfosHandler(it.key())) {
                QObject::disconnect(infos, nullptr, &ribbon, nullptr);
                QObject::disconnect(&ribbon, nullptr, infos, nullptr);
            }
        }
        return ribbon;
    }

    template <typename Setting>
    static std::unique_ptr<Setting> enumSetting(int value)
    {
        auto setting = std::make_unique<Setting>();
        setting->_enumValue = value;
        setting->_enumDefaultValue = value;
        setting->_valueKnown = true;
        setting->_defaultKnown = true;
        return setting;
    }
    template <typename Setting>
    static std::unique_ptr<Setting> intSetting(int value, int defaultValue)
    {
        auto setting = std::make_unique<Setting>();
        setting->_value = value;
        setting->_defaultValue = defaultValue;
        setting->_valueKnown = true;
        setting->_defaultKnown = true;
        return setting;
    }
    static std::unique_ptr<RibbonInfos> ribbonInfos(int type)
    {
        auto infos = std::make_unique<RibbonInfos>();
        infos->_type = type;
        return infos;
    }
    static std::unique_ptr<StatusInfos> status(bool on)
    {
        auto infos = std::make_unique<StatusInfos>();
        infos->_majorState = on ? 1 : 0;
        infos->_statusValid = true;
        return infos;
    }

    // Brings the ribbon handler to automatic selection of `ribbon` with the
    // configuration `config` and the duplex switch given. Each setting it
    // takes as not yet initialised gets its initialising delivery first.
    static void feedRibbon(RibbonHandler& handler, int ribbon, int config, int duplexType, bool duplex)
    {
        for (int i = 0; i < 2; ++i) {
            handler.GetUIRibbonMode(*enumSetting<UIRibbonModeSettingInfos>(1));
            handler.GetGRibbonType(*enumSetting<GRibbonTypeSettingInfos>(ribbon));
            handler.GetDuplex(*enumSetting<DuplexSettingInfos>(duplex ? 1 : 0));
            handler.GetGDuplexType(*enumSetting<GDuplexTypeSettingInfos>(duplexType));
            handler.GetIGDuplexPreset(*intSetting<IGDuplexPresetSettingInfos>(config, config));
            handler.GetGPrintingMode(*enumSetting<GPrintingModeSettingInfos>(0));
        }
        handler.GetRibbonInfos(*ribbonInfos(ribbon));
    }
};

} // namespace blockstest
