#pragma once

#include "GenericSettingPage.h"

class UvPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit UvPage(DeviceHandler& handler, QWidget* parent = nullptr);
};
