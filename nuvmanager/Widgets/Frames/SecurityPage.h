#pragma once

#include "GenericSettingPage.h"

class SecurityPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit SecurityPage(DeviceHandler& handler, QWidget* parent = nullptr);
};
