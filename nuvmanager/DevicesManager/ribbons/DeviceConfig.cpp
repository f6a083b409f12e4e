#include "DeviceConfig.h"

#include "RibbonConfig.h"

#include <nuvcommon/Brand.h>
#include <nuvcommon/RibbonNames.h>

#include <utility>

using R = nuvara::Ribbon;

DeviceConfig::RibbonTable DeviceConfig::_ribbons;

namespace {

// Frees the table's objects when the program ends; defined after the table,
// so it goes first.
struct RibbonTableRelease
{
    ~RibbonTableRelease() { DeviceConfig::freeRibbonConfigs(DeviceConfig::_ribbons); }
};
const RibbonTableRelease release;

// The printer-description code without its family prefix: what follows the
// first "_" ("RM_KBLACK_R" gives "KBLACK_R"), the whole code without one.
QByteArray nameOfCode(const std::string& code)
{
    const std::size_t cut = code.find('_');
    return QByteArray::fromStdString(cut == std::string::npos ? code : code.substr(cut + 1));
}

RibbonReal* makeRibbon(nuvara_model_e model, const nuvara::Ribbon& ribbon)
{
    auto* real = new RibbonReal(model, ribbon.attributes, ribbon.duplexes, ribbon.type,
                                nameOfCode(ribbon.gpdCode).constData());
    for (const auto& [type, config] : ribbon.configs) {
        const bool isDefault = type == ribbon.defaultConfig;
        auto* made = new RibbonConfig(config.duplex, type, config.rectoAttributes, config.versoAttributes,
                                      real, isDefault);
        real->_configs.insert(type, made);
        if (isDefault) {
            real->_defaultConfig = made;
        }
    }
    return real;
}

// The unknown ribbon: taken for a colour ribbon on both faces on the Brisca
// and the Montaro 2, for a black one elsewhere.
RibbonReal* makeUnknownRibbon(nuvara_model_e model)
{
    auto* real = new RibbonReal(model, 0, 0, R::UNKNOWN, "");
    const bool colour = model == NUVARA_MODEL_BRISCA || model == NUVARA_MODEL_MONTARO2;
    auto* config = new RibbonConfig(colour ? R::DUPLEX_CC : R::DUPLEX_MM, R::Config::NONE, 1, 1, real, true);
    real->_configs.insert(R::Config::NONE, config);
    real->_defaultConfig = config;
    return real;
}

} // namespace

DeviceConfig::RibbonTable getRibbonConfigs()
{
    DeviceConfig::RibbonTable table;
    for (const nuvara_model_e model : Brand::kModels) {
        DeviceConfig::ModelRibbons& ribbons = table[model];
        for (const auto& [type, ribbon] : Brand::getRibbons(model)) {
            if (type != R::UNKNOWN) {
                ribbons.insert(type, makeRibbon(model, ribbon));
            }
        }
        ribbons.insert(R::UNKNOWN, makeUnknownRibbon(model));
    }
    return table;
}

void DeviceConfig::initRibbonConfig()
{
    RibbonTable fresh = getRibbonConfigs();
    freeRibbonConfigs(_ribbons);
    _ribbons = std::move(fresh);
}

void DeviceConfig::freeRibbonConfigs(RibbonTable& table)
{
    for (const ModelRibbons& ribbons : std::as_const(table)) {
        qDeleteAll(ribbons);
    }
    table.clear();
}

QString DeviceConfig::RibbonToString(nuvara::Ribbon::Type type)
{
    return ribbonTypeNames().value(type);
}

QString DeviceConfig::ConfigRibbonToString(nuvara::Ribbon::Config::Type type)
{
    return ribbonConfigNames().value(type);
}
