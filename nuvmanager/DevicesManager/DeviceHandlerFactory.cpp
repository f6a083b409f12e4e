/*
 * Turns the numeric model code in a discovered printer's record into a new handler object. A
 * switch picks one instantiation of a small template as a function pointer, and a single call at
 * the end passes the four arguments on. Nothing is built while the model is being chosen, so an
 * unlisted code costs no allocation and comes back as null.
 */
#include "DeviceHandlerFactory.h"

#include "DeviceHandlerBrisca.h"
#include "DeviceHandlerCorvel2.h"
#include "DeviceHandlerHolma.h"
#include "DeviceHandlerJrvoAccess.h"
#include "DeviceHandlerJrvoDuplex.h"
#include "DeviceHandlerJrvoFlex.h"
#include "DeviceHandlerKiosk.h"
#include "DeviceHandlerQTX200.h"
#include "DeviceHandlerQTX300.h"
#include "DeviceHandlerRukla.h"
#include "DeviceHandlerTalmo2Classic.h"
#include "DeviceHandlerTalmo2Expert.h"
#include "DeviceHandlerTavikEssential.h"

namespace {

// Gives the handler constructors one plain function signature, so that each fits the same pointer
// type. Handler must derive from DeviceHandler, be concrete and have a public constructor taking
// these four parameters, or the instantiation does not compile.
template <typename Handler>
DeviceHandler* made(const DeviceOfflineInfos& infos, bool serviceRunning,
                    QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                    DeviceComStrategy::ComStrategy strategy)
{
    return new Handler(infos, serviceRunning, managerHandlers, strategy);
}

} // namespace

DeviceHandler*
DeviceHandlerFactory::newDeviceHandler(const DeviceOfflineInfos& infos, bool serviceRunning,
                                       QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                                       DeviceComStrategy::ComStrategy strategy)
{
    using Maker =
        DeviceHandler* (*)(const DeviceOfflineInfos&, bool, QMap<GenericInfos::InfosType, InfosHandler*>&,
                           DeviceComStrategy::ComStrategy);
    // Stays null unless a case sets it; the test before the call relies on that.
    Maker maker = nullptr;
    // Between 22 and 51, the codes 30, 33, 34, 44, 46 and 48 have no case and reach the default.
    switch (static_cast<int>(infos._model)) {
    case 22: // a badge printer of another brand
    case 26: // Holma100
    case 27: // Holma200
    case 28: // Holma100X and Holma200X of another brand
    case 29:
        maker = made<DeviceHandlerHolma>;
        break;
    case 23:
        maker = made<DeviceHandlerJrvoAccess>;
        break;
    case 24:
        maker = made<DeviceHandlerJrvoFlex>;
        break;
    case 25:
        maker = made<DeviceHandlerJrvoDuplex>;
        break;
    case 31:
        maker = made<DeviceHandlerTavikEssential>;
        break;
    case 32: // Tavik Prime
        maker = made<DeviceHandlerKiosk>;
        break;
    case 35: // Corvel 2, and 37 to 42 its variants of other brands
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
        maker = made<DeviceHandlerCorvel2>;
        break;
    case 36:
        maker = made<DeviceHandlerRukla>;
        break;
    case 43:
        maker = made<DeviceHandlerQTX300>;
        break;
    case 45: // Brisca
    case 47: // Montaro 2
        maker = made<DeviceHandlerBrisca>;
        break;
    case 49:
        maker = made<DeviceHandlerTalmo2Classic>;
        break;
    case 50:
        maker = made<DeviceHandlerTalmo2Expert>;
        break;
    case 51:
        maker = made<DeviceHandlerQTX200>;
        break;
    default:
        break;
    }
    // Calling through a null pointer would be undefined behaviour, hence the test. Code 41 ends as
    // a DeviceHandlerCorvel2, code 44 as null.
    return maker != nullptr ? maker(infos, serviceRunning, managerHandlers, strategy) : nullptr;
}
