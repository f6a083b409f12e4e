/*
 * Puts one fixed object name on the inner slider from every constructor, so the style sheet rule
 * finds it whichever way the widget was built.
 */
#include "BlackDotThresholdSlider.h"

BlackDotThresholdSlider::BlackDotThresholdSlider(int minimum, int maximum, int value, QWidget* parent)
    : NuvSliderWidget(minimum, maximum, value, parent)
{
    _nameSlider();
}

BlackDotThresholdSlider::BlackDotThresholdSlider(SliderType type, int minimum, int maximum, int value,
                                                 QWidget* parent)
    : NuvSliderWidget(type, minimum, maximum, value, parent)
{
    _nameSlider();
}

BlackDotThresholdSlider::BlackDotThresholdSlider(const QString& lowText, const QString& highText, int minimum,
                                                 int maximum, int value, QWidget* parent)
    : NuvSliderWidget(lowText, highText, minimum, maximum, value, parent)
{
    _nameSlider();
}

// The name goes on the inner slider, so an owner may rename the outer widget without losing the
// gradient.
void BlackDotThresholdSlider::_nameSlider()
{
    slider()->setObjectName(QStringLiteral("blackDotThresholdSlider"));
}
