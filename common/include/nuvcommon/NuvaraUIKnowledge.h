#pragma once

#include <nuvcommon/DeviceStateTables.h>

#include <QString>

// The pictures of the printer models and the icons of the major states.
// Any thread.
class NuvaraUIKnowledge
{
public:
    // Writes the resource path of the model's picture into `icon`: with a
    // laminator the lamination picture, else with an LCD or for a
    // retransfer printer the LCD picture, else the indicator lights one. A
    // model without a code gets the pattern with an empty code. Always true.
    static bool getPrinterIcon(const QString& modelName, bool hasLcd, bool hasLamination, bool isRetransfer,
                               QString& icon);
    // Writes the icon of a major state into `icon`; false, and `icon`
    // unchanged, for any other value.
    static bool getStatusIcon(nuvcore::type::DeviceMajorStateEnum state, QString& icon);
};
