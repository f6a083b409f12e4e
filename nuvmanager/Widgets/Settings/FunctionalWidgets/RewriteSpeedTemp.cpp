/*
 * Builds four sliders, speed and temperature for printing and for erasing, and links them to the
 * rewrite settings of one face or of both. Printer values enter through the Get slots, which pass
 * a slider and a back flag to showValue, where readingOf chooses between default and current. User
 * changes leave through the connections made by connectFace. The management setting is only read,
 * to show or hide the erasing column. When a front block takes on the back face, both faces share
 * the same sliders, so the last delivery shown wins.
 */
#include "RewriteSpeedTemp.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QBoxLayout>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr int kWriteOnly = 0;
constexpr int kSpeedMinimum = 1;
constexpr int kSpeedMaximum = 10;
constexpr int kTemperatureMinimum = 1;
constexpr int kTemperatureMaximum = 20;
// Holds until the printer's values arrive: the top of the speed range 1 to 10, and the middle of
// the temperature range 1 to 20.
constexpr int kStartValue = 10;

// The back settings a front block writing both faces binds.
const G::InfosType kBackSettings[] = {
    G::IT_BRwManagementSettingInfos,          G::IT_BRwPrintingSpeedSettingInfos,
    G::IT_BRwPrintingTemperatureSettingInfos, G::IT_BRwErasingSpeedSettingInfos,
    G::IT_BRwErasingTemperatureSettingInfos,
};

} // namespace

const QMap<G::InfosType, int> RewriteSpeedTempFront::_requestedSettings = {
    {G::IT_FRwErasingSpeedSettingInfos, 7},        {G::IT_FRwErasingTemperatureSettingInfos, 7},
    {G::IT_FRwManagementSettingInfos, 5},          {G::IT_FRwPrintingSpeedSettingInfos, 7},
    {G::IT_FRwPrintingTemperatureSettingInfos, 7},
};

const QMap<G::InfosType, int> RewriteSpeedTempBack::_requestedSettings = {
    {G::IT_BRwErasingSpeedSettingInfos, 7},        {G::IT_BRwErasingTemperatureSettingInfos, 7},
    {G::IT_BRwManagementSettingInfos, 5},          {G::IT_BRwPrintingSpeedSettingInfos, 7},
    {G::IT_BRwPrintingTemperatureSettingInfos, 7},
};

// The sliders must exist before the derived constructors connect them, so the setup runs here. The
// qualified calls name this class's own versions, the ones a constructor reaches in any case.
RewriteSpeedTemp::RewriteSpeedTemp(DeviceHandler& handler, RewriteFaces faces, QWidget* parent)
    : FunctionalWidget(handler, "RewriteSpeedTemp", "Speed and temperature", parent), _handler(handler),
      _faces(faces)
{
    _advancedOnly = 1;
    RewriteSpeedTemp::setupWidget();
    RewriteSpeedTemp::translateUi();
}

void RewriteSpeedTemp::setupWidget()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    mainLayout()->addLayout(row);

    _speedLabel = new NuvQLabel(this, "Speed", "");
    _temperatureLabel = new NuvQLabel(this, "Temperature", "");
    _printingHeader = new NuvQLabel(this, "Printing", "");
    _erasureHeader = new NuvQLabel(this, "Erasure", "");
    _printingSpeed = new NuvSliderWidget(kSpeedMinimum, kSpeedMaximum, kStartValue);
    _printingSpeed->setObjectName(QStringLiteral("printingSpeedSlider"));
    _erasingSpeed = new NuvSliderWidget(kSpeedMinimum, kSpeedMaximum, kStartValue);
    _erasingSpeed->setObjectName(QStringLiteral("erasureSpeedSlider"));
    _printingTemperature = new NuvSliderWidget(kTemperatureMinimum, kTemperatureMaximum, kStartValue);
    _printingTemperature->setObjectName(QStringLiteral("printingTemperatureSlider"));
    _erasingTemperature = new NuvSliderWidget(kTemperatureMinimum, kTemperatureMaximum, kStartValue);
    _erasingTemperature->setObjectName(QStringLiteral("erasureTemperatureSlider"));

    QWidget* grid = createGridSection(
        {
            {{nullptr, Qt::AlignLeft}, {_printingHeader, Qt::AlignCenter}, {_erasureHeader, Qt::AlignCenter}},
            {{_speedLabel, Qt::AlignLeft},
             {_printingSpeed, Qt::AlignCenter},
             {_erasingSpeed, Qt::AlignCenter}},
            {{_temperatureLabel, Qt::AlignLeft},
             {_printingTemperature, Qt::AlignCenter},
             {_erasingTemperature, Qt::AlignCenter}},
        },
        16, 24);
    grid->setParent(this);
    row->addWidget(grid);
    row->addStretch(1);
}

void RewriteSpeedTemp::translateUi()
{
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    for (NuvQLabel* label : {_speedLabel, _temperatureLabel, _printingHeader, _erasureHeader}) {
        if (label != nullptr) {
            label->translateUi();
        }
    }
}

// The setter is passed as a pointer to a ConnectedQWidget signal, so one lambda serves all eight
// settings. The returned handles let followBothFaces drop the back connections later without
// touching the front ones.
QList<QMetaObject::Connection> RewriteSpeedTemp::connectFace(bool back)
{
    const auto write = [this](NuvSliderWidget* slider, void (ConnectedQWidget::*set)(const NuvVariant&)) {
        return connect(slider, &NuvSliderWidget::valueChanged, this,
                       [this, set](int value) { emit(this->*set)(NuvVariant(value)); });
    };
    if (back) {
        return {write(_printingSpeed, &ConnectedQWidget::SetBRwPrintingSpeed),
                write(_erasingSpeed, &ConnectedQWidget::SetBRwErasingSpeed),
                write(_printingTemperature, &ConnectedQWidget::SetBRwPrintingTemperature),
                write(_erasingTemperature, &ConnectedQWidget::SetBRwErasingTemperature)};
    }
    return {write(_printingSpeed, &ConnectedQWidget::SetFRwPrintingSpeed),
            write(_erasingSpeed, &ConnectedQWidget::SetFRwErasingSpeed),
            write(_printingTemperature, &ConnectedQWidget::SetFRwPrintingTemperature),
            write(_erasingTemperature, &ConnectedQWidget::SetFRwErasingTemperature)};
}

// The handles are discarded, so these connections last as long as the block and its sliders. Call
// it once: a second call adds four more connections and doubles the writes.
void RewriteSpeedTemp::setConnectionsRecto()
{
    (void)connectFace(false);
}

// Makes a back block's lasting connections. A front block goes through connectToVerso instead,
// which keeps the handles.
void RewriteSpeedTemp::setConnectionsVerso()
{
    (void)connectFace(true);
}

void RewriteSpeedTemp::connectToVerso(bool checked)
{
    if (!rewriteblocks::followBothFaces(*this, _handler, _faces, kBackSettings, _backConnections, checked,
                                        [this] { return connectFace(true); })) {
        return;
    }
    // Connecting sends nothing by itself, so the values on show are written here, once per switch
    // to both faces. The erasing pair is sent even while its column is hidden.
    emit SetBRwPrintingSpeed(NuvVariant(_printingSpeed->getValue()));
    emit SetBRwErasingSpeed(NuvVariant(_erasingSpeed->getValue()));
    emit SetBRwPrintingTemperature(NuvVariant(_printingTemperature->getValue()));
    emit SetBRwErasingTemperature(NuvVariant(_erasingTemperature->getValue()));
}

// A delivery that is not an IntSettingInfos is dropped before readingOf can mark its type as
// initialized. Past that point the first delivery counts as used, even if its default is missing
// and the slider stays put.
void RewriteSpeedTemp::showValue(NuvSliderWidget* slider, const GenericInfos& infos, bool backSetting)
{
    const auto* setting = dynamic_cast<const IntSettingInfos*>(&infos);
    if (setting == nullptr) {
        return;
    }
    int value = 0;
    switch (rewriteblocks::readingOf(_initializedSettings, infos.getInfosType(), _faces, backSetting)) {
    case rewriteblocks::Reading::Default:
        if (!setting->_defaultKnown) {
            return;
        }
        value = setting->_defaultValue;
        break;
    case rewriteblocks::Reading::Current:
        if (!setting->_valueKnown) {
            return;
        }
        value = setting->_value;
        break;
    case rewriteblocks::Reading::Nothing:
        return;
    }
    // The slider's valueChanged is connected to the Set signals; without the blocker, showing a
    // printer value could write it straight back.
    const QSignalBlocker quiet(slider);
    // A delivery without the range (only the value part came) keeps the
    // slider's range instead of squeezing it to nothing.
    if (setting->_minValue <= setting->_maxValue && setting->_maxValue > 0) {
        slider->setValues(setting->_minValue, setting->_maxValue, value);
    } else {
        // A range of 0 to 0 ends here: it passes the first test but fails the second, which needs
        // a maximum above 0.
        slider->setValue(value);
    }
}

// Value 0 hides the heading and both erasing sliders, while 1 and 2 both show them. A delivery
// that yields no value leaves the column as it is.
void RewriteSpeedTemp::showManagement(const GenericInfos& infos, bool backSetting)
{
    int value = -1;
    if (!rewriteblocks::enumValueOf(_initializedSettings, infos, _faces, backSetting, value)) {
        return;
    }
    const bool erasing = value != kWriteOnly;
    _erasureHeader->setVisible(erasing);
    _erasingSpeed->setVisible(erasing);
    _erasingTemperature->setVisible(erasing);
}

void RewriteSpeedTemp::GetFRwManagement(const GenericInfos& infos)
{
    showManagement(infos, false);
}

void RewriteSpeedTemp::GetBRwManagement(const GenericInfos& infos)
{
    showManagement(infos, true);
}

void RewriteSpeedTemp::GetFRwPrintingSpeed(const GenericInfos& infos)
{
    showValue(_printingSpeed, infos, false);
}

void RewriteSpeedTemp::GetFRwErasingSpeed(const GenericInfos& infos)
{
    showValue(_erasingSpeed, infos, false);
}

void RewriteSpeedTemp::GetFRwPrintingTemperature(const GenericInfos& infos)
{
    showValue(_printingTemperature, infos, false);
}

void RewriteSpeedTemp::GetFRwErasingTemperature(const GenericInfos& infos)
{
    showValue(_erasingTemperature, infos, false);
}

// In a front-only block the back getters change nothing, as readingOf answers Nothing. In a block
// covering both faces they move the same sliders as the front getters, once the first delivery
// after binding has been passed over.
void RewriteSpeedTemp::GetBRwPrintingSpeed(const GenericInfos& infos)
{
    showValue(_printingSpeed, infos, true);
}

void RewriteSpeedTemp::GetBRwErasingSpeed(const GenericInfos& infos)
{
    showValue(_erasingSpeed, infos, true);
}

void RewriteSpeedTemp::GetBRwPrintingTemperature(const GenericInfos& infos)
{
    showValue(_printingTemperature, infos, true);
}

void RewriteSpeedTemp::GetBRwErasingTemperature(const GenericInfos& infos)
{
    showValue(_erasingTemperature, infos, true);
}

// connectToVerso leaves these front connections in place, so after the switch to both faces one
// slider change writes the front and then the back.
RewriteSpeedTempFront::RewriteSpeedTempFront(DeviceHandler& handler, QWidget* parent)
    : RewriteSpeedTemp(handler, RewriteFront, parent)
{
    setConnections(_requestedSettings);
    setConnectionsRecto();
}

// With the face set to RewriteBack, readingOf treats back deliveries as a front block treats its
// own: the default first, then current values.
RewriteSpeedTempBack::RewriteSpeedTempBack(DeviceHandler& handler, QWidget* parent)
    : RewriteSpeedTemp(handler, RewriteBack, parent)
{
    setConnections(_requestedSettings);
    setConnectionsVerso();
}
