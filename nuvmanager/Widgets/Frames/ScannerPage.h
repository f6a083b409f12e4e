#pragma once

#include "GenericSettingPage.h"

class ScannerPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit ScannerPage(DeviceHandler& handler, QWidget* parent = nullptr);
};
