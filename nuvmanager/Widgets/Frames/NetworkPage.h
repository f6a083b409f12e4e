#pragma once

#include "GenericSettingPage.h"

class NetworkPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit NetworkPage(DeviceHandler& handler, QWidget* parent = nullptr);
};
