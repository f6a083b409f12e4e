#pragma once

#include "GenericSettingPage.h"

// In its minimal form: an empty page with its id and option flag.
class RetransfertPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit RetransfertPage(DeviceHandler& handler, QWidget* parent = nullptr);
};
