#pragma once

#include "GenericSettingPage.h"

class Coercivity;
class MagTrackSettings;

// The "Magnetic" page, in the advanced display only: the track formats and
// the coercivity blocks of the printer's magnetic encoder, each built only
// when the printer supports its settings; the set is fixed at
// construction. The page is offered while the printer's device infos
// report a magnetic encoder.
class MagneticEncodingPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit MagneticEncodingPage(DeviceHandler& handler, QWidget* parent = nullptr);

    MagTrackSettings* magTrackSettings() const { return _magTrackSettings; }
    Coercivity* coercivity() const { return _coercivity; }

public slots:
    void GetDeviceInfos(const GenericInfos& infos) override;

private:
    MagTrackSettings* _magTrackSettings = nullptr;
    Coercivity* _coercivity = nullptr;
};
