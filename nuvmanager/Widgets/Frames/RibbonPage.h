#pragma once

#include "GenericSettingPage.h"

class RibbonPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit RibbonPage(DeviceHandler& handler, QWidget* parent = nullptr);
};
