#pragma once

#include "GenericSettingPage.h"

// In its minimal form: an empty page with its id and option flag.
class NoTransferPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit NoTransferPage(DeviceHandler& handler, QWidget* parent = nullptr);
};
