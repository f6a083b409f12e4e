#pragma once

#include "NuvSliderWidget.h"

// The black dot threshold's slider: its inner slider is named
// "blackDotThresholdSlider", which the style sheet draws as a white-to-black
// gradient.
class BlackDotThresholdSlider : public NuvSliderWidget
{
    Q_OBJECT

public:
    BlackDotThresholdSlider(int minimum = 1, int maximum = 20, int value = 10, QWidget* parent = nullptr);
    BlackDotThresholdSlider(SliderType type, int minimum, int maximum, int value, QWidget* parent = nullptr);
    BlackDotThresholdSlider(const QString& lowText, const QString& highText, int minimum, int maximum,
                            int value, QWidget* parent = nullptr);

private:
    void _nameSlider();
};
