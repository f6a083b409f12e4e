/*
 * Turns enumerated scan settings of the printer into rows of buttons and sends the id of a clicked
 * button back as the new value. The constructor builds the rows, translates them, passes the
 * requested settings to setConnections and connects the clicks last. Deliveries from the printer
 * arrive in the Get slots, where enumToShow picks the value and check marks its button. Both
 * directions rely on the button id being the setting's own value; the text maps only give it a
 * caption. The flags in _initializedSettings decide whether a delivery shows the default or the
 * current value.
 */
#include "ScannedImageSettings.h"

#include "DeviceHandler.h"
#include "InfosHandlerContainer.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QSignalBlocker>

#include <InfosClasses.h>

#include <optional>

using G = GenericInfos;

namespace {

constexpr int kSpacing = 8;

// The values the printer's model allows for the setting; none when the
// printer has no handler for it.
template <typename Infos>
QList<int> allowedOf(const DeviceHandler& handler, G::InfosType type)
{
    // The handler lookup comes first, so a printer without this setting yields an empty list and
    // the model is not asked. The Infos object is a temporary, built just to query its list for
    // this device.
    if (handler.getInfosHandlerContainer()[type] == nullptr) {
        return {};
    }
    return Infos().getListAllowedValues(&handler);
}

} // namespace

const QMap<G::InfosType, int> ScannedImageSettings::_requestedSettings = {
    {G::IT_PLScanImageResolutionSettingInfos, 7},
    {G::IT_PLScanImageDepthSettingInfos, 7},
    {G::IT_PLScanImageFileFormatSettingInfos, 7},
};

const QMap<int, const char*> ScannedImageSettings::resolutionTexts = {
    {0, "300 dpi"},
    {1, "600 dpi"},
};

const QMap<int, const char*> ScannedImageSettings::fileFormatTexts = {
    {0, "JPG"},
    {1, "BMP"},
    {2, "PNG"},
};

// Captions repeat: 0 and 1 both read "Grayscale", 2 and 3 both read "Color". Code must therefore
// tell the modes apart by id, not by text.
const QMap<int, const char*> ScannedImageSettings::colorModeTexts = {
    {0, "Grayscale"},
    {1, "Grayscale"},
    {2, "Color"},
    {3, "Color"},
};

namespace {

// The enumerated value to show: the default while the setting's first
// value is awaited, the printer's value afterwards; none while the
// delivery does not carry it.
std::optional<int> enumToShow(QMap<G::InfosType, bool>& initialized, const GenericInfos& infos)
{
    // A delivery of another class is ignored before the flag is touched, so it does not use up the
    // first, default-showing delivery.
    const auto* setting = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (setting == nullptr) {
        return std::nullopt;
    }
    const G::InfosType type = infos.getInfosType();
    // A type missing from the map counts as initialised, since value() falls back to true. For a
    // type flagged false, with default 0 and printer value 2, the first delivery returns 0 and
    // sets the flag, the next returns 2. The flag is set even when the default is unknown.
    if (!initialized.value(type, true)) {
        initialized.insert(type, true);
        return setting->_defaultKnown ? std::optional<int>(setting->_enumDefaultValue) : std::nullopt;
    }
    return setting->_valueKnown ? std::optional<int>(setting->_enumValue) : std::nullopt;
}

void check(NuvMultiButtonWidget* selector, std::optional<int> value)
{
    if (!value) {
        return;
    }
    // Keeps the selector from announcing this change as if the operator had made it, which would
    // write the value back to the printer.
    const QSignalBlocker blocker(selector);
    // The group returns null for an id it has no button for; the selection then stays as it was.
    if (QAbstractButton* button = selector->buttonGroup()->button(*value)) {
        button->setChecked(true);
    }
}

} // namespace

ScannedImageSettings::ScannedImageSettings(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Image settings", parent), _handler(handler)
{
    // The qualified names make it plain that this class's versions run during construction. The
    // widgets must exist before connectWidgets, which uses the selectors without a null check.
    ScannedImageSettings::setupWidget();
    ScannedImageSettings::translateUi();
    setConnections(_requestedSettings);
    connectWidgets();
}

void ScannedImageSettings::setupWidget()
{
    _resolutionLabel = new NuvQLabel(this, "Image resolution", "");
    _resolution = NuvMultiButtonWidget::createFromAllowedValues(
        allowedOf<PLScanImageResolutionSettingInfos>(_handler, G::IT_PLScanImageResolutionSettingInfos),
        resolutionTexts, this);
    _resolution->setObjectName(QStringLiteral("scanResolutionMultiButton"));
    _fileFormatLabel = new NuvQLabel(this, "Image format", "");
    _fileFormat = NuvMultiButtonWidget::createFromAllowedValues(
        allowedOf<PLScanImageFileFormatSettingInfos>(_handler, G::IT_PLScanImageFileFormatSettingInfos),
        fileFormatTexts, this);
    _fileFormat->setObjectName(QStringLiteral("scanFileFormatMultiButton"));
    _colorModeLabel = new NuvQLabel(this, "Color mode", "");
    _colorMode = NuvMultiButtonWidget::createFromAllowedValues(
        allowedOf<PLScanImageDepthSettingInfos>(_handler, G::IT_PLScanImageDepthSettingInfos), colorModeTexts,
        this);
    _colorMode->setObjectName(QStringLiteral("scanColorModeMultiButton"));

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSpacing);
    // The list order is the order on screen, each label above its selector. The element type is
    // spelled out because the pointers have different classes and no common type could be deduced.
    for (QWidget* widget : std::initializer_list<QWidget*>{_resolutionLabel, _resolution, _fileFormatLabel,
                                                           _fileFormat, _colorModeLabel, _colorMode}) {
        column->addWidget(widget, 0, Qt::AlignLeft);
    }
    mainLayout()->addLayout(column);
}

void ScannedImageSettings::translateUi()
{
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    for (NuvQLabel* label : {_resolutionLabel, _fileFormatLabel, _colorModeLabel}) {
        if (label != nullptr) {
            label->translateUi();
        }
    }
    // Of the selectors, only the colour mode one has its captions translated again here.
    if (_colorMode != nullptr) {
        _colorMode->translateUi();
    }
}

void ScannedImageSettings::connectWidgets()
{
    connect(_resolution, &NuvMultiButtonWidget::buttonClicked, this,
            [this](int id) { emit SetPLScanImageResolution(NuvVariant(id)); });
    connect(_fileFormat, &NuvMultiButtonWidget::buttonClicked, this,
            [this](int id) { emit SetPLScanImageFileFormat(NuvVariant(id)); });
    connect(_colorMode, &NuvMultiButtonWidget::buttonClicked, this, &ScannedImageSettings::setColorMode);
}

void ScannedImageSettings::setColorMode(int id)
{
    emit SetPLScanImageDepth(NuvVariant(id));
}

void ScannedImageSettings::GetPLScanImageResolution(const GenericInfos& infos)
{
    check(_resolution, enumToShow(_initializedSettings, infos));
}

void ScannedImageSettings::GetPLScanImageDepth(const GenericInfos& infos)
{
    check(_colorMode, enumToShow(_initializedSettings, infos));
}

void ScannedImageSettings::GetPLScanImageFileFormat(const GenericInfos& infos)
{
    check(_fileFormat, enumToShow(_initializedSettings, infos));
}
