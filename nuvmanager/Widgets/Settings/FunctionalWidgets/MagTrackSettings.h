#pragma once

#include "FunctionalWidget.h"

#include <QList>
#include <QMap>

class DeviceHandler;
class NuvQCheckBox;
class NuvQComboBox;
class QLabel;

// The encoding format of each of the three magnetic tracks (GMagT1Encoding
// to GMagT3Encoding, the formats the printer's model allows), and the
// automatic detection of the formats (UIMagTrackSettingMode), which hides
// the per-track choices. Every detection value asks the three tracks again.
// Values from the printer never send anything. Advanced display only. GUI
// thread.
class MagTrackSettings : public FunctionalWidget
{
    Q_OBJECT

public:
    MagTrackSettings(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    // The formats of a track, by setting value.
    static const QMap<int, const char*> trackEncodingTexts;

    NuvQCheckBox* automaticDetection() const { return _automatic; }
    QLabel* trackLabel(int track) const { return _labels.value(track - 1, nullptr); }
    NuvQComboBox* trackCombo(int track) const { return _combos.value(track - 1, nullptr); }

public slots:
    void GetUIMagTrackSettingMode(const GenericInfos& infos) override;
    void GetGMagT1Encoding(const GenericInfos& infos) override;
    void GetGMagT2Encoding(const GenericInfos& infos) override;
    void GetGMagT3Encoding(const GenericInfos& infos) override;

private:
    void _deliverTrack(const GenericInfos& infos, int track);

    DeviceHandler& _handler;
    NuvQCheckBox* _automatic = nullptr;
    // Tracks 1 to 3 at 0 to 2.
    QList<QLabel*> _labels;
    QList<NuvQComboBox*> _combos;
    QList<QList<int>> _allowed;
};
