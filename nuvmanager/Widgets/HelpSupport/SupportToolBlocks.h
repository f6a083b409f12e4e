#pragma once

#include "FunctionalWidget.h"

class DeviceHandler;

// The minimal form a maintenance, test or diagnostic tool of the help pages
// keeps until it is built: a titled block bound to its printer, with the
// display level and the displayable answer that the pages and the tree rely
// on. GUI thread.
class SupportToolBlock : public FunctionalWidget
{
    Q_OBJECT

public:
    SupportToolBlock(DeviceHandler& handler, const char* title, int displayLevel, QWidget* parent);
};
