/*
 * Shows the threshold as a slider, a restore button and a grey value, with the range taken from
 * the settings table of the printer's model. The slider is the sole holder of the current level. A
 * change it reports, whether from the operator, the restore button or setThreshold, passes through
 * onSliderValueChanged, which rewrites the label and then emits thresholdChanged.
 */
#include "BlackDotThresholdWidget.h"

#include "BlackDotThresholdSlider.h"
#include "DeviceHandler.h"

#include <nuvara/settings/AllSettings.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

namespace {

// The global definition of the setting, for a model table that lacks it.
constexpr int kMinimum = 1;
constexpr int kMaximum = 255;
constexpr int kDefault = 249;

// Text that is not a whole decimal number counts as 0: "255" gives 255, "abc" gives 0.
int decimalOrZero(const std::string& text)
{
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

BlackDotThresholdWidget::BlackDotThresholdWidget(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, nullptr, parent), _model(handler.getModel())
{
    // The row has to exist before the connects below. As the slider is built with its level
    // already set, no thresholdChanged leaves during construction.
    BlackDotThresholdWidget::setupWidget();
    connect(_restoreButton, &QPushButton::clicked, this, &BlackDotThresholdWidget::resetBlkDotValue);
    connect(_slider, &NuvSliderWidget::valueChanged, this, &BlackDotThresholdWidget::onSliderValueChanged);
}

void BlackDotThresholdWidget::setupWidget()
{
    int minimum = kMinimum;
    int maximum = kMaximum;
    int level = kDefault;
    const nuvara::SettingsMap& table = nuvara::AllSettings::ByModel(_model);
    // The front setting's entry serves either side, since the widget is not told which side it
    // stands for.
    const auto entry = table.find(NUVSETTINGS_KEY_IFBlackLevelValue);
    if (entry != table.end() && entry->second.GetAllowedValues().size() >= 2) {
        minimum = decimalOrZero(entry->second.GetAllowedValues()[0]);
        maximum = decimalOrZero(entry->second.GetAllowedValues()[1]);
        level = entry->second.GetDefaultIntValue();
    }
    // Kept for the restore button. The setThreshold that takes a range changes the slider's limits
    // but leaves this level as it is.
    _default = level;

    _slider = new BlackDotThresholdSlider(minimum, maximum, level, this);
    _slider->setObjectName(QStringLiteral("frontBlackDotThresholdSlider"));
    _slider->setFixedWidth(255);
    _slider->spinBox()->setMinimumWidth(50);
    _valueLabel = new QLabel(this);
    _valueLabel->setContentsMargins(8, 0, 0, 0);
    _showLevel(level);
    _restoreButton = new QPushButton(this);
    _restoreButton->setObjectName(QStringLiteral("restoreButtonCOLOR"));
    // The same restore picture as the monochrome block's threshold row.
    _restoreButton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    _restoreButton->setFixedSize(30, 30);

    auto* row = new QHBoxLayout();
    row->addWidget(_slider);
    row->addWidget(_restoreButton);
    row->addWidget(_valueLabel);
    // Item 2 is the label: it takes the spare width, which keeps the slider and the button
    // together on its left.
    row->setStretch(2, 1);
    mainLayout()->addLayout(row);
}

void BlackDotThresholdWidget::translateUi()
{
    // The text holds a number, so it is built again from the current level. The null check covers
    // a call made before the row exists.
    if (_slider != nullptr) {
        _showLevel(_slider->getValue());
    }
}

void BlackDotThresholdWidget::setThreshold(int threshold)
{
    _slider->setValue(threshold);
}

void BlackDotThresholdWidget::setThreshold(int minimum, int maximum, int value)
{
    _slider->setValues(minimum, maximum, value);
}

int BlackDotThresholdWidget::getThreshold() const
{
    return _slider->getValue();
}

void BlackDotThresholdWidget::setObjectsName(const QString& prefix)
{
    _slider->setObjectName(prefix + QStringLiteral("Slider"));
    _valueLabel->setObjectName(prefix + QStringLiteral("Label"));
    setObjectName(prefix + QStringLiteral("Widget"));
}

void BlackDotThresholdWidget::resetBlkDotValue()
{
    _slider->setValue(_default);
}

void BlackDotThresholdWidget::onSliderValueChanged(int v)
{
    _showLevel(v);
    emit thresholdChanged(v);
}

// A higher level means a darker grey: 249 shows 6 and 255 shows 0.
void BlackDotThresholdWidget::_showLevel(int level)
{
    _valueLabel->setText(
        QCoreApplication::translate("BlackDotThresholdWidget", "RGB value: %1").arg(255 - level));
}
