#pragma once

#include "GenericSettingPage.h"

// In its minimal form: an empty page with its id and option flag.
class MagneticEncodingPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit MagneticEncodingPage(DeviceHandler& handler, QWidget* parent = nullptr);
};
