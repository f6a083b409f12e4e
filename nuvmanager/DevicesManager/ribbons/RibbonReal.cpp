#include "RibbonReal.h"

#include "RibbonConfig.h"

using R = nuvara::Ribbon;
using A = nuvara::ribbon::Attribute;

const QMap<nuvara::Ribbon::Type, QString> RibbonReal::_toMarketingName{
    {R::YMCKO, "YMCKO"},
    {R::KO, "KO"},
    {R::YMCKOS, "HALF YMCKO"},
    {R::YMCKOK, "YMCKOK"},
    {R::YMCKOS13, "SHORT YMCKO"},
    {R::YMCKOKS13, "SHORT YMCKOK"},
    {R::YMCKOKOS, "HALF YMCKOKO"},
    {R::SOKO, "SOKO"},
    {R::YMCKOO, "YMCKOO"},
    {R::SO, "SO"},
    {R::HOLO, "HOLO"},
    {R::KBLACK, "BLACK"},
    {R::KBLUE, "BLUE"},
    {R::KGREEN, "GREEN"},
    {R::KRED, "RED"},
    {R::KWHITE, "WHITE"},
    {R::KMETALGOLD, "METAL GOLD"},
    {R::KMETALSILVER, "METAL SILVER"},
    {R::KSCRATCH, "SCRATCH OFF"},
    {R::KWAX, "BLACKFLEX"},
    {R::KSIGNATURE, "SIGNATURE"},
    {R::KPREMIUM, "BLACK PRIME"},
    {R::KRMS, "BLACK RMS"},
    {R::YMCK, "YMCK"},
    {R::YMCKK, "YMCKK"},
    {R::YMCFK, "YMCFK"},
    {R::YMCKH, "YMCKH"},
    {R::YMCKI, "YMCKI"},
    {R::YMCKKI, "YMCKKI"},
    {R::YMCKS, "HALF YMCK"},
    {R::YMCKKS, "HALF YMCKK"},
    {R::KBLACK_R, "BLACK"},
};

RibbonReal::RibbonReal(nuvara_model_e model, int attributes, int duplexes, nuvara::Ribbon::Type type,
                       const char* name)
    : _type(type), _duplex(0), _model(model)
{
    if (type == R::UNKNOWN) {
        _name = kUnknownName;
        _marketingName = kUnknownName;
        return;
    }
    _duplex = duplexes;
    _hasBlack = (attributes & A::BLACK) != 0;
    _isColor = (attributes & A::MONO) == 0;
    _hasOverlay = (attributes & A::OVERLAY) != 0;
    _hasSecondOverlay = (attributes & A::SECOND_OVERLAY) != 0;
    _isShort = (attributes & A::SHORT_PANEL) != 0;
    _hasHolo = (attributes & A::HOLO) != 0;
    _hasInhibitor = (attributes & A::INHIBITOR) != 0;
    _hasUV = (attributes & A::UV) != 0;
    _name = QString::fromUtf8(name ? name : "");
    _marketingName = _toMarketingName.value(type);
}

RibbonReal::~RibbonReal()
{
    qDeleteAll(_configs);
}
