#include <nuvara/utils/ribbons/Ribbons.h>

#include <algorithm>

namespace nuvara {

namespace {

const Ribbon& emptyRibbon()
{
    static const Ribbon empty;
    return empty;
}

// Walks in ascending type order, so the first match wins.
template <typename Match>
Ribbons::Catalogue::const_iterator findFirst(Match match)
{
    const Ribbons::Catalogue& catalogue = Ribbons::allRibbons();
    return std::find_if(catalogue.begin(), catalogue.end(),
                        [&match](const auto& entry) { return match(entry.second); });
}

Ribbon copyOrEmpty(Ribbons::Catalogue::const_iterator it)
{
    return it == Ribbons::allRibbons().end() ? Ribbon() : it->second;
}

const Ribbon& referenceOrEmpty(Ribbons::Catalogue::const_iterator it)
{
    return it == Ribbons::allRibbons().end() ? emptyRibbon() : it->second;
}

} // namespace

Ribbons::Catalogue::const_iterator Ribbons::itByType(Ribbon::Type type)
{
    // The catalogue is keyed by the ribbons' own types.
    return allRibbons().find(type);
}

Ribbons::Catalogue::const_iterator Ribbons::itByGpdCode(const std::string& code)
{
    return findFirst([&code](const Ribbon& ribbon) { return ribbon.gpdCode == code; });
}

bool Ribbons::exists(Ribbon::Type type)
{
    return itByType(type) != allRibbons().end();
}

bool Ribbons::exists(const std::string& code)
{
    return itByGpdCode(code) != allRibbons().end();
}

Ribbon Ribbons::findByType(Ribbon::Type type)
{
    return copyOrEmpty(itByType(type));
}

Ribbon Ribbons::findByGpdCode(const std::string& code)
{
    return copyOrEmpty(itByGpdCode(code));
}

Ribbon Ribbons::getByString(const std::string& name)
{
    return copyOrEmpty(findFirst([&name](const Ribbon& ribbon) { return ribbon.name == name; }));
}

const Ribbon& Ribbons::getByType(Ribbon::Type type)
{
    return referenceOrEmpty(itByType(type));
}

const Ribbon& Ribbons::getByGpdCode(const std::string& code)
{
    return referenceOrEmpty(itByGpdCode(code));
}

// A Kivra-family printer answers "Rr;a" with one of these names, exactly as
// written: lower case but for the word after "k ", one blank after the "k".
Ribbon::Type Ribbons::kivraNameToType(const std::string& name)
{
    static const std::map<std::string, Ribbon::Type> types = {
        {"ymcko", Ribbon::YMCKO},
        {"ymckos", Ribbon::YMCKOS},
        {"ymckos13", Ribbon::YMCKOS13},
        {"ymckok", Ribbon::YMCKOK},
        {"k Black", Ribbon::KBLACK},
        {"ko", Ribbon::KO},
        {"k Blue", Ribbon::KBLUE},
        {"k Green", Ribbon::KGREEN},
        {"k Red", Ribbon::KRED},
        {"k White", Ribbon::KWHITE},
        {"k Gold", Ribbon::KMETALGOLD},
        {"k Silver", Ribbon::KMETALSILVER},
        {"k Scratch", Ribbon::KSCRATCH},
        {"k Signature", Ribbon::KSIGNATURE},
        {"h", Ribbon::HOLO},
    };
    const auto it = types.find(name);
    return it == types.end() ? Ribbon::UNKNOWN : it->second;
}

// The ribbon command of a KIV2 printer ("Pr;" and this name) uses short names
// for the monochrome ribbons, unlike the names the printer reports.
const std::string& Ribbons::kivraRibbonCmdName(Ribbon::Type type)
{
    static const std::map<Ribbon::Type, std::string> names = {
        {Ribbon::YMCKO, "ymcko"},   {Ribbon::YMCKOS, "ymckos"},  {Ribbon::YMCKOS13, "ymckos13"},
        {Ribbon::YMCKOK, "ymckok"}, {Ribbon::KBLACK, "k"},       {Ribbon::KO, "ko"},
        {Ribbon::KBLUE, "kbl"},     {Ribbon::KGREEN, "kgr"},     {Ribbon::KRED, "kr"},
        {Ribbon::KWHITE, "kw"},     {Ribbon::KMETALGOLD, "kgo"}, {Ribbon::KMETALSILVER, "ksi"},
        {Ribbon::KSCRATCH, "ksc"},  {Ribbon::KSIGNATURE, "ksg"}, {Ribbon::HOLO, "h"},
    };
    static const std::string none;
    const auto it = names.find(type);
    return it == names.end() ? none : it->second;
}

} // namespace nuvara
