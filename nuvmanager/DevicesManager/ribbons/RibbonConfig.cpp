#include "RibbonConfig.h"

#include "RibbonReal.h"

#include <algorithm>
#include <iterator>

using R = nuvara::Ribbon;
using A = nuvara::ribbon::Attribute;

namespace {

bool has(int mask, A attribute)
{
    return (mask & attribute) != 0;
}

// The ribbons whose panel prints in place of the black one: it is named
// after the ribbon's marketing name.
constexpr R::Type kNamedBlackPanels[] = {
    R::HOLO,         R::KBLACK,   R::KBLUE, R::KGREEN,     R::KRED, R::KWHITE,   R::KMETALGOLD,
    R::KMETALSILVER, R::KSCRATCH, R::KWAX,  R::KSIGNATURE, R::KRMS, R::KBLACK_R,
};

} // namespace

RibbonConfig::RibbonConfig(nuvara::Ribbon::Duplex duplex, nuvara::Ribbon::Config::Type type, int rectoMask,
                           int versoMask, RibbonReal* ribbon, bool isDefault)
    : _rectoMask(rectoMask), _versoMask(versoMask), _isDefault(isDefault), _ribbon(ribbon), _duplex(duplex),
      _configType(type)
{
}

nuvara::Ribbon::Type RibbonConfig::getRibbonType() const
{
    return _ribbon ? _ribbon->_type : R::UNKNOWN;
}

bool RibbonConfig::isShort() const
{
    return _ribbon && _ribbon->_isShort;
}

bool RibbonConfig::isRectoColor() const
{
    return _duplex == R::DUPLEX_CC || _duplex == R::DUPLEX_CM;
}

bool RibbonConfig::isVersoColor() const
{
    return _duplex == R::DUPLEX_CC || _duplex == R::DUPLEX_MC;
}

bool RibbonConfig::isRectoK() const
{
    return has(_rectoMask, A::BLACK);
}

bool RibbonConfig::isVersoK() const
{
    return has(_versoMask, A::BLACK);
}

bool RibbonConfig::isRectoOverlay() const
{
    return has(_rectoMask, A::OVERLAY);
}

bool RibbonConfig::isVersoOverlay() const
{
    return has(_versoMask, A::OVERLAY);
}

bool RibbonConfig::isRectoDoubleOverlay() const
{
    return has(_rectoMask, A::SECOND_OVERLAY);
}

bool RibbonConfig::isVersoDoubleOverlay() const
{
    return has(_versoMask, A::SECOND_OVERLAY);
}

bool RibbonConfig::isRectoHolo() const
{
    return has(_rectoMask, A::HOLO);
}

bool RibbonConfig::isVersoHolo() const
{
    return has(_versoMask, A::HOLO);
}

bool RibbonConfig::isRectoInhibitor() const
{
    return has(_rectoMask, A::INHIBITOR);
}

bool RibbonConfig::isVersoInhibitor() const
{
    return has(_versoMask, A::INHIBITOR);
}

bool RibbonConfig::isRectoUV() const
{
    return has(_rectoMask, A::UV);
}

bool RibbonConfig::isVersoUV() const
{
    return has(_versoMask, A::UV);
}

QString RibbonConfig::getKString() const
{
    if (!_ribbon) {
        return "K";
    }
    if (_ribbon->_type == R::UNKNOWN) {
        // The badge printers' unknown ribbon prints white.
        const nuvara_model_e model = _ribbon->_model;
        const bool badge = model == NUVARA_MODEL_JARVO_ACCESS || model == NUVARA_MODEL_JARVO_FLEX ||
                           model == NUVARA_MODEL_JARVO_DUPLEX;
        return badge ? "WHITE" : "K";
    }
    const auto named = std::find(std::begin(kNamedBlackPanels), std::end(kNamedBlackPanels), _ribbon->_type);
    return named == std::end(kNamedBlackPanels) ? QString("K") : RibbonReal::_toMarketingName.value(*named);
}

QString RibbonConfig::getYMCString(bool shortForm) const
{
    if (shortForm && _ribbon) {
        switch (_ribbon->_type) {
        case R::YMCKOS:
        case R::YMCKOKOS:
        case R::YMCKS:
        case R::YMCKKS:
            return "halfYMC";
        case R::YMCKOS13:
        case R::YMCKOKS13:
            return "thirdYMC";
        default:
            break;
        }
    }
    return "YMC";
}

QString RibbonConfig::faceLabel(bool color, int mask, bool blackIsS, bool shortForm) const
{
    QString label;
    if (color) {
        label += getYMCString(shortForm);
    }
    if (has(mask, A::UV)) {
        label += "F";
    }
    if (has(mask, A::BLACK)) {
        label += blackIsS ? QString("S") : getKString();
    }
    if (has(mask, A::OVERLAY)) {
        label += "O";
    }
    if (has(mask, A::SECOND_OVERLAY)) {
        label += "O";
    }
    if (has(mask, A::INHIBITOR)) {
        label += "I";
    }
    return label;
}

QString RibbonConfig::getRectoLabel(bool shortForm) const
{
    const R::Type type = getRibbonType();
    return faceLabel(isRectoColor(), _rectoMask, type == R::SO || type == R::SOKO, shortForm);
}

// The "SOKO" ribbon prints "SO" on the front and "KO" on the back.
QString RibbonConfig::getVersoLabel(bool shortForm) const
{
    return faceLabel(isVersoColor(), _versoMask, getRibbonType() == R::SO, shortForm);
}
