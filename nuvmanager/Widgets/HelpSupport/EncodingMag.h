#pragma once

#include "SupportToolBlocks.h"

// Displayable exactly when the last DeviceInfos reported a magnetic encoder
// (not before the first).
class EncodingMag : public SupportToolBlock
{
    Q_OBJECT

public:
    EncodingMag(DeviceHandler& handler, QWidget* parent);
    bool isDisplayable() const override { return _magnetic; }

public slots:
    void GetDeviceInfos(const GenericInfos& gi) override;

private:
    bool _magnetic = false;
};
