#pragma once

#include "GenericSettingPage.h"

// In its minimal form: an empty page with its id and option flag.
class LaminationPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit LaminationPage(DeviceHandler& handler, QWidget* parent = nullptr);
};
