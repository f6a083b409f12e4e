/*
 * Describes one way to print a ribbon on both sides, with a separate attribute mask for recto and
 * verso, and answers bit queries on them.
 */
#include <nuvara/utils/ribbons/Ribbon.h>

namespace nuvara {

Ribbon::Config::Config() : Config(NONE, Ribbon::UNKNOWN, "", NoDuplex, 0, 0) {}

Ribbon::Config::Config(Type type, Ribbon::Type ribbonType, const char* label, Duplex duplex,
                       int rectoAttributes, int versoAttributes)
    : type(type), ribbonType(ribbonType), label(label ? label : ""), duplex(duplex),
      rectoAttributes(rectoAttributes), versoAttributes(versoAttributes)
{
}

bool Ribbon::Config::isValid() const
{
    return type != NONE;
}

bool Ribbon::Config::rectoHas(ribbon::Attribute attribute) const
{
    return (attribute & ~rectoAttributes) == 0;
}

bool Ribbon::Config::versoHas(ribbon::Attribute attribute) const
{
    return (attribute & ~versoAttributes) == 0;
}

bool Ribbon::Config::has(ribbon::Attribute attribute) const
{
    // One side must hold all the asked bits by itself: with recto 1 and verso 2, asking 3 is false
    // although both bits occur.
    return rectoHas(attribute) || versoHas(attribute);
}

bool Ribbon::Config::has(Duplex duplex) const
{
    return (duplex & ~this->duplex) == 0;
}

} // namespace nuvara
