#pragma once

#include "FunctionalWidget.h"

class DeviceHandler;

// The support-report block at the bottom of the printer details. Its report
// tools come with the help pages; until then it is an empty block bound to
// its printer.
class SaveMailTo : public FunctionalWidget
{
    Q_OBJECT

public:
    SaveMailTo(DeviceHandler& handler, QWidget* parent);
};
