#pragma once

// Ribbon values for a printer's ribbon handler, shared by the libFuzzer
// harness and the unit test that replays its corpus. The first byte picks
// the model; then each step is a byte that picks a setting (or one of the
// state setters) and two bytes of a signed value, most of them outside the
// ribbon table: ribbon types, configuration ids, duplex types, overlay and
// UV choices no printer sends. Each value is delivered twice (the first
// delivery of a setting only initialises it). After each step the
// configuration in force must belong to the current ribbon and every
// setting written must carry a value: a broken rule aborts. The front
// overlay management, which writes the preferences file, is left out.

#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "DeviceLink.h"
#include "InfosHandlerContainer.h"
#include "NuvRequest.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonReal.h"
#include "SettingInfos.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace nuvmanagerfuzz {

// A printer without infos handlers: the handler's writes and asks reach
// nothing, its requests are released at once.
class UnboundRibbonPrinter : public DeviceLink
{
public:
    void addRequestToThread(NuvRequest* request) override { delete request; }
    QString getDeviceName() const override { return QStringLiteral("P"); }
    const InfosHandlerContainer& getInfosHandlerContainer() const override { return _container; }
    bool isSettingSupported(GenericInfos::InfosType type) const override
    {
        return _container.isInfoSupported(type);
    }
    QList<GenericInfos::InfosType> getSupportedInfosHandlerToCreate() const override { return {}; }

private:
    InfosHandlerContainer _container;
};

inline void ribbonValues(const uint8_t* data, size_t size)
{
    static const bool tableReady = [] {
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
        return true;
    }();
    (void)tableReady;
    if (size == 0) {
        return;
    }
    // The six models with ribbons and one without.
    const nuvara_model_e models[] = {
        NUVARA_MODEL_CORVEL_2, NUVARA_MODEL_BRISCA, NUVARA_MODEL_TALMO_2_CLASSIC, NUVARA_MODEL_TALMO_2_EXPERT,
        NUVARA_MODEL_QTX300,   NUVARA_MODEL_QTX200, NUVARA_MODEL_HOLMA100};
    DeviceOfflineInfos record;
    record._deviceID = QStringLiteral("P");
    record._model = models[data[0] % std::size(models)];
    QMap<GenericInfos::InfosType, InfosHandler*> none;
    const std::unique_ptr<DeviceHandler> device(
        DeviceHandlerFactory::newDeviceHandler(record, false, none, DeviceComStrategy::NuvManager));
    if (!device) {
        std::abort();
    }
    device->initSupportedRibbon();
    UnboundRibbonPrinter printer;
    RibbonHandler handler(printer, *device);
    bool emptyWrite = false;
    for (const auto& [type, signal] : ConnectedQObject::_setSettingFunc.asKeyValueRange()) {
        (void)type;
        QObject::connect(&handler, signal, &handler, [&emptyWrite](const NuvVariant& value) {
            emptyWrite |= value.toString().isEmpty();
        });
    }

    for (size_t next = 1; next + 3 <= size; next += 3) {
        const int value = static_cast<int16_t>(static_cast<uint16_t>(data[next + 1] | (data[next + 2] << 8)));
        for (int delivery = 0; delivery < 2; ++delivery) {
            switch (data[next] % 14) {
            case 0: {
                UIRibbonModeSettingInfos s;
                s._enumValue = value;
                handler.GetUIRibbonMode(s);
                break;
            }
            case 1: {
                GRibbonTypeSettingInfos s;
                s._enumValue = value;
                handler.GetGRibbonType(s);
                break;
            }
            case 2: {
                DuplexSettingInfos s;
                s._enumValue = value;
                handler.GetDuplex(s);
                break;
            }
            case 3: {
                GDuplexTypeSettingInfos s;
                s._enumValue = value;
                handler.GetGDuplexType(s);
                break;
            }
            case 4: {
                IGDuplexPresetSettingInfos s;
                s._value = value;
                handler.GetIGDuplexPreset(s);
                break;
            }
            case 5: {
                GPrintingModeSettingInfos s;
                s._enumValue = value;
                handler.GetGPrintingMode(s);
                break;
            }
            case 6: {
                RibbonInfos infos;
                infos._type = value;
                handler.GetRibbonInfos(infos);
                break;
            }
            case 7: {
                Varnish_FApplicationIdSettingInfos s;
                s._value = value;
                handler.GetVarnish_FApplicationId(s);
                break;
            }
            case 8: {
                Varnish_BApplicationIdSettingInfos s;
                s._value = value;
                handler.GetVarnish_BApplicationId(s);
                break;
            }
            case 9: {
                Uv_BUvDesignSettingInfos s;
                s._value = value;
                handler.GetUv_BUvDesign(s);
                break;
            }
            case 10:
                (void)handler.setRibbonType(nuvara::Ribbon::Type(value));
                break;
            case 11:
                (void)handler.setDetectedRibbonType(nuvara::Ribbon::Type(value));
                break;
            case 12:
                handler.setAutoRibbon((value & 1) != 0);
                break;
            default:
                (void)handler.setCurrentDuplexID(nuvara::Ribbon::Config::Type(value));
                break;
            }
        }
        const RibbonConfig* config = handler.getCurrentRibbonConfig();
        if (config != nullptr && config->getRibbonType() != handler.getRibbonType()) {
            std::abort();
        }
        if (handler.getCurrentRibbon() == nullptr && config != nullptr) {
            std::abort();
        }
        if (handler.isConfigValid() && handler.getCurrentRibbon() == nullptr) {
            std::abort();
        }
        if (emptyWrite) {
            std::abort();
        }
    }
}

} // namespace nuvmanagerfuzz
