#pragma once

#include "FunctionalWidget.h"

#include <nuvara/c/nuvara_device_types.h>

class BlackDotThresholdSlider;
class DeviceHandler;
class QLabel;
class QPushButton;

// The black dot threshold row: the level from which a black dot of the
// image is printed with the K panel, with a restore button and the level
// shown as its RGB grey value (255 minus the level). The range and the
// default, which the restore button puts back, are the model's; a model
// whose table lacks the setting, or gives fewer than two allowed values,
// gets 1 to 255 and 249. It binds nothing
// itself: the black block feeds it and sends thresholdChanged on. GUI
// thread.
class BlackDotThresholdWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    BlackDotThresholdWidget(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    // Puts the slider on the level; the slider delivers it at once.
    void setThreshold(int threshold);
    void setThreshold(int minimum, int maximum, int value);
    int getThreshold() const;
    // Names the slider, the label and the widget from the prefix.
    void setObjectsName(const QString& prefix);

    BlackDotThresholdSlider* slider() const { return _slider; }
    QLabel* valueLabel() const { return _valueLabel; }
    QPushButton* restoreButton() const { return _restoreButton; }

signals:
    void thresholdChanged(int v);

protected slots:
    void resetBlkDotValue();
    void onSliderValueChanged(int v);

private:
    void _showLevel(int level);

    BlackDotThresholdSlider* _slider = nullptr;
    QLabel* _valueLabel = nullptr;
    QPushButton* _restoreButton = nullptr;
    nuvara_model_e _model;
    int _default = 0;
};
