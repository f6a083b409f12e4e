#pragma once

#include "GenericSettingPage.h"

// In its minimal form: an empty page with its id and option flag.
class RewritePage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit RewritePage(DeviceHandler& handler, QWidget* parent = nullptr);
};
