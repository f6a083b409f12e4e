#pragma once

#include "ConnectedQWidget.h"

class DeviceHandler;

// The graphical test-card chooser, in its minimal form until its own page is
// built: an empty panel that can ask its dialog to close.
class GraphicalCardWidget : public ConnectedQWidget
{
    Q_OBJECT

public:
    explicit GraphicalCardWidget(DeviceHandler& handler, QWidget* parent = nullptr);

signals:
    void closeGraphicalCardDialog();
};
