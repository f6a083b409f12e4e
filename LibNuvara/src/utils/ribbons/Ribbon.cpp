/*
 * Holds one ribbon's identity, its attribute and duplex bits and the configurations it offers. The
 * constructor cuts the shared configuration table down to the ribbon's own type, keepOnly can
 * narrow it further, and findDefaultConfig looks up the default in what is left.
 */
#include <nuvara/utils/ribbons/Ribbon.h>

#include <algorithm>

namespace nuvara {

namespace {

// Built on first use rather than at static initialisation, so that another
// unit's static initialiser may already translate duplex names.
const std::map<std::string, Ribbon::Duplex>& duplexNames()
{
    static const std::map<std::string, Ribbon::Duplex> names = {
        {"NoDuplex", Ribbon::NoDuplex},   {"DUPLEX_CC", Ribbon::DUPLEX_CC}, {"DUPLEX_CM", Ribbon::DUPLEX_CM},
        {"DUPLEX_MC", Ribbon::DUPLEX_MC}, {"DUPLEX_MM", Ribbon::DUPLEX_MM},
    };
    return names;
}

} // namespace

Ribbon::Ribbon() : Ribbon(UNKNOWN, "", "", 0, 0, Config::NONE, {}) {}

Ribbon::Ribbon(Type type, const char* name, const char* gpdCode, int attributes, int duplexes,
               Config::Type defaultConfig, const std::map<Config::Type, Config>& configs)
    : type(type), name(name ? name : ""), gpdCode(gpdCode ? gpdCode : ""), attributes(attributes),
      duplexes(duplexes), defaultConfig(defaultConfig), configs(configs)
{
    // The catalogue hands every ribbon the one table of all configurations.
    std::erase_if(this->configs, [type](const auto& entry) { return entry.second.ribbonType != type; });
}

bool Ribbon::isValid() const
{
    return type != UNKNOWN;
}

// A default that is absent, or that keepOnly removed, yields an empty Config whose isValid is
// false.
Ribbon::Config Ribbon::findDefaultConfig() const
{
    const auto it = configs.find(defaultConfig);
    return it == configs.end() ? Config() : it->second;
}

bool Ribbon::has(ribbon::Attribute attribute) const
{
    // Every asked bit must be present: with attributes 5, asking 4 leaves 0 and passes, asking 6
    // leaves 2 and fails; asking 0 passes.
    return (attribute & ~attributes) == 0;
}

bool Ribbon::has(Duplex duplex) const
{
    return (duplex & ~duplexes) == 0;
}

// An empty list removes every configuration; defaultConfig is left unchanged.
void Ribbon::keepOnly(const std::list<Config::Type>& types)
{
    std::erase_if(configs, [&types](const auto& entry) {
        return std::find(types.begin(), types.end(), entry.second.type) == types.end();
    });
}

Ribbon::Duplex Ribbon::duplexFromString(const std::string& name)
{
    const auto& names = duplexNames();
    const auto it = names.find(name);
    // An unknown name and NoDuplex itself give the same result.
    return it == names.end() ? NoDuplex : it->second;
}

const char* Ribbon::duplexToString(Duplex duplex)
{
    for (const auto& [name, value] : duplexNames()) {
        if (value == duplex)
            return name.c_str();
    }
    // Two duplexes combined have no name.
    return nullptr;
}

} // namespace nuvara
