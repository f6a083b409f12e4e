#pragma once

// A ribbon with a fluorescent (F) panel for the Brisca, whose ribbon table
// offers none yet: a YMCFK ribbon with three configurations, F on both faces
// (77, the default), on the front only (78), and the YMC_FK one (79, F on the
// front). Made before the printer's handler (which copies the table), removed
// again with the object.
#include "DeviceConfig.h"
#include "RibbonConfig.h"
#include "RibbonReal.h"

#include <nuvara/utils/ribbons/RibbonAttribute.h>

#include <tuple>

namespace framestest {

class UvRibbonOfTheModel
{
public:
    UvRibbonOfTheModel()
    {
        using A = nuvara::ribbon::Attribute;
        _ribbon = new RibbonReal(NUVARA_MODEL_BRISCA, 0, nuvara::Ribbon::DUPLEX_CC,
                                 nuvara::Ribbon::Type(1002), "YMCFK");
        for (const auto& [type, front, back] :
             {std::tuple{77, true, true}, std::tuple{78, true, false}, std::tuple{79, true, false}}) {
            _ribbon->_configs.insert(
                nuvara::Ribbon::Config::Type(type),
                new RibbonConfig(nuvara::Ribbon::DUPLEX_CC, nuvara::Ribbon::Config::Type(type),
                                 front ? int(A::UV) : 0, back ? int(A::UV) : 0, _ribbon, type == 77));
        }
        _ribbon->_defaultConfig = _ribbon->_configs.value(nuvara::Ribbon::Config::Type(77));
        DeviceConfig::_ribbons[NUVARA_MODEL_BRISCA].insert(nuvara::Ribbon::Type(1002), _ribbon);
    }
    ~UvRibbonOfTheModel()
    {
        DeviceConfig::_ribbons[NUVARA_MODEL_BRISCA].remove(nuvara::Ribbon::Type(1002));
        delete _ribbon;
    }
    UvRibbonOfTheModel(const UvRibbonOfTheModel&) = delete;
    UvRibbonOfTheModel& operator=(const UvRibbonOfTheModel&) = delete;

private:
    RibbonReal* _ribbon;
};

} // namespace framestest
