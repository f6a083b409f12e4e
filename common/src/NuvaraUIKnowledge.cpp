/*
 * Chooses resource paths for printer pictures and status icons, handing the path back through the
 * icon parameter and success through the return value.
 */
#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvaraUIKnowledge.h>

bool NuvaraUIKnowledge::getPrinterIcon(const QString& modelName, bool hasLcd, bool hasLamination,
                                       bool isRetransfer, QString& icon)
{
    // The laminator comes before the LCD.
    const char* pattern = ":/images/printers/%1_LED-side-1.png";
    if (hasLamination) {
        pattern = ":/images/printers/%1_lamination.png";
    } else if (hasLcd || isRetransfer) {
        // A retransfer printer gets the LCD picture even when hasLcd is false.
        pattern = ":/images/printers/%1_LCD-side-1.png";
    }
    icon = QString::fromLatin1(pattern).arg(modelCode(modelName));
    return true;
}

bool NuvaraUIKnowledge::getStatusIcon(nuvcore::type::DeviceMajorStateEnum state, QString& icon)
{
    switch (state) {
    case nuvcore::type::OFF:
        icon = ":/icons/statusOffline.png";
        return true;
    case nuvcore::type::READY:
        icon = ":/icons/greenTick.png";
        return true;
    case nuvcore::type::WARNING:
        icon = ":/icons/statusWarning.png";
        return true;
    case nuvcore::type::ERROR:
        icon = ":/icons/redCross.png";
        return true;
    }
    // There is no default case, so a state outside the four ends here with icon left as the caller
    // passed it. The result has to be checked before icon is used.
    return false;
}
