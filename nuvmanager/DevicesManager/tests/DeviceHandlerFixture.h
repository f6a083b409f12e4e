/*
 * Turns a class name into a live handler that tests can query without a printer. handlerOf picks a
 * model number, either the caller's or the one modelOf finds in its table, and recordOf wraps it
 * in a minimal offline record. The name then decides the route: three names get a local subclass,
 * and any other goes to the factory, which sees only the record and not the name.
 */
#pragma once

// The handler of every class by its name without the "DeviceHandler"
// prefix: the model handlers through the factory, the three bases through
// subclasses that only fill in what the bases leave open.
#include "DeviceHandlerD2T2.h"
#include "DeviceHandlerFactory.h"
#include "DeviceHandlerRT.h"

#include <QMap>

#include <cstring>
#include <memory>

namespace devicehandlertest {

// The classes in the order the capability table has them.
inline constexpr const char* kClasses[] = {
    "DeviceHandler", "D2T2",         "Rukla",  "Holma",          "JrvoAccess",
    "JrvoDuplex",    "JrvoFlex",     "Kiosk",  "TavikEssential", "Corvel2",
    "Talmo2Classic", "Talmo2Expert", "QTX200", "QTX300",         "RT",
    "Brisca"};

// A model the factory builds each model handler for.
inline int modelOf(const char* name)
{
    const struct
    {
        const char* name;
        int model;
    } models[] = {{"Rukla", 36},         {"Holma", 26},        {"JrvoAccess", 23},     {"JrvoDuplex", 25},
                  {"JrvoFlex", 24},      {"Kiosk", 32},        {"TavikEssential", 31}, {"Corvel2", 35},
                  {"Talmo2Classic", 49}, {"Talmo2Expert", 50}, {"QTX200", 51},         {"QTX300", 43},
                  {"Brisca", 45}};
    for (const auto& m : models) {
        // Compares the text, since == on two const char* would compare addresses.
        if (std::strcmp(m.name, name) == 0) {
            return m.model;
        }
    }
    // Reached by "DeviceHandler", "D2T2" and "RT", which have no row, and by any misspelt name.
    return 0;
}

inline std::unique_ptr<DeviceOfflineInfos> recordOf(int model)
{
    auto infos = std::make_unique<DeviceOfflineInfos>();
    infos->_name = QStringLiteral("P");
    infos->_model = static_cast<nuvara_model_e>(model);
    return infos;
}

// Overrides nothing, so it only compiles for a Base with no pure virtual method left.
template <typename Base>
class Bare : public Base
{
public:
    explicit Bare(const DeviceOfflineInfos& infos, QMap<GenericInfos::InfosType, InfosHandler*>& handlers)
        : Base(infos, false, handlers, DeviceComStrategy::NuvManager)
    {
    }
};

class BareDeviceHandler : public DeviceHandler
{
public:
    explicit BareDeviceHandler(const DeviceOfflineInfos& infos,
                               QMap<GenericInfos::InfosType, InfosHandler*>& handlers)
        : DeviceHandler(infos, false, handlers, DeviceComStrategy::NuvManager)
    {
    }
    int getOutputForParallelMode() const override { return 0; }
    QStringList getGraphicalCards() const override { return {}; }
};

inline std::unique_ptr<DeviceHandler> handlerOf(const char* name, int model = 0)
{
    // Static because the handlers take the map by non-const reference and the returned one
    // outlives this call; every handler built here shares it.
    static QMap<GenericInfos::InfosType, InfosHandler*> none;
    // A nonzero model wins over the table: "Kiosk" alone gives 32, while "Kiosk" with 35 asks the
    // factory for model 35.
    const std::unique_ptr<DeviceOfflineInfos> record = recordOf(model != 0 ? model : modelOf(name));
    const DeviceOfflineInfos& infos = *record;
    if (std::strcmp(name, "DeviceHandler") == 0) {
        return std::make_unique<BareDeviceHandler>(infos, none);
    }
    if (std::strcmp(name, "D2T2") == 0) {
        return std::make_unique<Bare<DeviceHandlerD2T2>>(infos, none);
    }
    if (std::strcmp(name, "RT") == 0) {
        return std::make_unique<Bare<DeviceHandlerRT>>(infos, none);
    }
    // The factory hands back a raw pointer, which the caller owns from here on.
    return std::unique_ptr<DeviceHandler>(
        DeviceHandlerFactory::newDeviceHandler(infos, false, none, DeviceComStrategy::NuvManager));
}

} // namespace devicehandlertest
