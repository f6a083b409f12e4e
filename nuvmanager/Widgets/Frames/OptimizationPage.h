#pragma once

#include "GenericSettingPage.h"

class OptimizationPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit OptimizationPage(DeviceHandler& handler, QWidget* parent = nullptr);
};
