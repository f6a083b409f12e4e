#pragma once

#include "GenericSettingPage.h"

// In its minimal form: an empty page with its id and option flag.
class OverlayPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit OverlayPage(DeviceHandler& handler, QWidget* parent = nullptr);
};
