#pragma once

#include "GenericSettingPage.h"

class GraphicalOptionsPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit GraphicalOptionsPage(DeviceHandler& handler, QWidget* parent = nullptr);
    // Expands the colour sections of both sides; counted until they exist.
    void toggleDDMColors() { ++_colourToggles; }
    int colourToggles() const { return _colourToggles; }

private:
    int _colourToggles = 0;
};
