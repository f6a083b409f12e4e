/*
 * Lets the operator choose the card orientation and a 180 degree rotation for each side, with a
 * preview picture of both sides. Deliveries update the controls or the stored _hasFlip and
 * _duplex, and then call cardImageAdaptUI, which redraws the preview from the current state of the
 * controls. Operator changes only emit a Set signal; the preview follows when the new value is
 * delivered. Choosing an orientation also disables its buttons until a delivery with a known value
 * enables them again.
 */
#include "PrintingOptions.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr const char* kContext = "PrintingOptions";
// Must match the portrait key in trad_orientations, because it is compared with the id of the
// checked button.
constexpr int kPortrait = 1;
constexpr int kDuplexHorizontal = 1;
const QSize kLandscapeSize(128, 85);
const QSize kPortraitSize(85, 128);

// The text is a placeholder: QLabel drops it once cardImageAdaptUI sets a pixmap.
QLabel* newPicture(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("GENERIC CARD"), parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

const QMap<G::InfosType, int> PrintingOptions::_requestedSettings = {
    {G::IT_DeviceInfos, 1},
    {G::IT_OrientationSettingInfos, 7},
    {G::IT_FPageRotate180SettingInfos, 7},
    {G::IT_BPageRotate180SettingInfos, 7},
    {G::IT_DuplexSettingInfos, 7},
};

// The keys are orientation values and serve as button ids too: GetOrientation looks a button up by
// the delivered value, and a click sends the id as the new setting.
const QMap<int, const char*> PrintingOptions::trad_orientations = {
    {0, PrintingOptions::trad_landscapeString},
    {1, PrintingOptions::trad_portraitString},
};

// The order matters: setConnections comes after setupWidget because the delivery slots use the
// controls without null tests, and the operator's signals are connected last, so that building the
// block sends nothing.
PrintingOptions::PrintingOptions(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Printing options", parent), _handler(handler)
{
    PrintingOptions::setupWidget();
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    PrintingOptions::translateUi();
    setConnections(_requestedSettings);
    setWidgetsConnections();
}

void PrintingOptions::setupWidget()
{
    _orientationTitle = new QLabel(this);
    // The allowed values depend on the device, so they are asked for through the handler. When the
    // setting is not supported the list is empty and no value is offered.
    const QList<int> allowed = _handler.isSettingSupported(G::IT_OrientationSettingInfos)
                                   ? OrientationSettingInfos().getListAllowedValues(&_handler)
                                   : QList<int>();
    _orientationButtons = NuvMultiButtonWidget::createFromAllowedValues(allowed, trad_orientations, this);
    _orientationButtons->setObjectName(QStringLiteral("cardOrientationMultiButton"));
    _rotationTitle = new QLabel(this);
    _frontRotationCheckBox = new NuvQCheckBox(this, "Apply on front side");
    _frontRotationCheckBox->setObjectName(QStringLiteral("front180DegreesRotationCheckBox"));
    _backRotationCheckBox = new NuvQCheckBox(this, "Apply on back side");
    _backRotationCheckBox->setObjectName(QStringLiteral("back180DegreesRotationCheckBox"));
    _frontImage = newPicture(this);
    _backImage = newPicture(this);
    _frontCaption = new QLabel(this);
    _backCaption = new QLabel(this);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    mainLayout()->addLayout(row);
    auto* left = new QVBoxLayout;
    row->addLayout(left);
    addTitledVerticalControls(left, _orientationTitle, {_orientationButtons});
    left->addSpacing(16);
    addTitledVerticalControls(left, _rotationTitle, {_frontRotationCheckBox, _backRotationCheckBox});
    row->addSpacing(128);
    auto* right = new QVBoxLayout;
    row->addLayout(right);
    QGridLayout* grid =
        addGridedControls(right, {{{_frontImage, Qt::AlignCenter}, {_backImage, Qt::AlignCenter}},
                                  {{_frontCaption, Qt::AlignCenter}, {_backCaption, Qt::AlignCenter}}});
    grid->setVerticalSpacing(5);
    grid->setHorizontalSpacing(3);
    right->addStretch();
    row->addStretch();
}

void PrintingOptions::translateUi()
{
    // The labels do not exist until setupWidget has run. One test stands for all four, since they
    // are created there in the same pass.
    if (_frontCaption == nullptr) {
        return;
    }
    _frontCaption->setText(findTrad(trad_rectoString, kContext));
    _backCaption->setText(findTrad(trad_versoString, kContext));
    _orientationTitle->setText(findTrad(trad_cardOrientationString, kContext));
    _rotationTitle->setText(findTrad(trad_cardRotationString, kContext));
}

void PrintingOptions::setWidgetsConnections()
{
    connect(_orientationButtons, &NuvMultiButtonWidget::buttonClicked, this,
            &PrintingOptions::onUserChangeOrientation);
    // stateChanged also fires when code changes a box, so the delivery slots have to block it to
    // avoid writing a received value back.
    connect(_frontRotationCheckBox, &QCheckBox::stateChanged, this, &PrintingOptions::onUserChangeFRotation);
    connect(_backRotationCheckBox, &QCheckBox::stateChanged, this, &PrintingOptions::onUserChangeBRotation);
}

// Redraws both pictures and decides whether the back side is shown. It reads the check boxes and
// the checked orientation button, so callers must update those first.
void PrintingOptions::cardImageAdaptUI()
{
    // With no button checked, checkedId returns -1 and the preview falls back to landscape.
    const bool portrait = _orientationButtons->buttonGroup()->checkedId() == kPortrait;
    const QSize size = portrait ? kPortraitSize : kLandscapeSize;
    const QString base = QLatin1String(portrait ? portraitBaseName : landscapeBaseName);
    // A checked rotation box selects the picture with the "-flip" suffix, so a base name of "card"
    // would give ":/images/card/card-flip.png".
    const auto pictureOf = [&base](const NuvQCheckBox* box) {
        return QStringLiteral(":/images/card/%1.png")
            .arg(box->isChecked() ? base + QStringLiteral("-flip") : base);
    };
    _frontPicture = pictureOf(_frontRotationCheckBox);
    _backPicture = pictureOf(_backRotationCheckBox);
    // The size is a bounding box and not the exact result: in landscape, a 400 by 200 picture
    // becomes 128 by 64.
    _frontImage->setPixmap(
        QPixmap(_frontPicture).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    _backImage->setPixmap(QPixmap(_backPicture).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The back side needs both a device with a flip and the matching duplex value; if either is
    // lacking, its check box, picture and caption are hidden together. Either one may be delivered
    // first, so both slots call this method.
    const bool back = _hasFlip && _duplex == kDuplexHorizontal;
    for (QWidget* widget : std::initializer_list<QWidget*>{_backRotationCheckBox, _backImage, _backCaption}) {
        widget->setVisible(back);
    }
}

void PrintingOptions::GetDeviceInfos(const GenericInfos& infos)
{
    const auto* device = dynamic_cast<const DeviceInfos*>(&infos);
    if (device == nullptr) {
        return;
    }
    _hasFlip = device->_hasFlip;
    cardImageAdaptUI();
}

void PrintingOptions::GetOrientation(const GenericInfos& infos)
{
    const auto* orientation = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (orientation == nullptr) {
        return;
    }
    // The initialising delivery only sets the flag. The buttons and the preview wait for a later
    // delivery.
    if (!_initializedSettings.value(G::IT_OrientationSettingInfos, true)) {
        _initializedSettings.insert(G::IT_OrientationSettingInfos, true);
        return;
    }
    // A delivery without the printer's value is not the answer the buttons
    // wait for.
    if (!orientation->_valueKnown) {
        return;
    }
    const QSignalBlocker buttonsBlocker(_orientationButtons);
    const QSignalBlocker frontBlocker(_frontRotationCheckBox);
    const QSignalBlocker backBlocker(_backRotationCheckBox);
    // Ends the wait begun in onUserChangeOrientation, which disabled the buttons after sending a
    // choice.
    _orientationButtons->setEnabled(true);
    _orientation = orientation->_enumValue;
    // The delivered value may have no button, in which case the earlier choice stays checked. The
    // preview follows the checked button and not _orientation.
    if (QAbstractButton* button = _orientationButtons->buttonGroup()->button(_orientation)) {
        button->setChecked(true);
    }
    cardImageAdaptUI();
}

// Shows a rotation setting in the given box and redraws the preview. The initialising delivery
// shows the default; later ones show the current value and are ignored when it is not known.
void PrintingOptions::_showRotation(const GenericInfos& infos, NuvQCheckBox* box)
{
    const auto* rotation = dynamic_cast<const BoolSettingInfos*>(&infos);
    if (rotation == nullptr) {
        return;
    }
    // The type comes from the delivery itself, so front and back each keep their own initialised
    // flag although they share this method.
    const G::InfosType type = infos.getInfosType();
    bool turned = rotation->_value;
    if (!_initializedSettings.value(type, true)) {
        _initializedSettings.insert(type, true);
        turned = rotation->_defaultValue;
    } else if (!rotation->_valueKnown) {
        return;
    }
    // Without the blocker, setChecked would run the onUserChange slot of that side and send the
    // value back.
    const QSignalBlocker blocker(box);
    box->setChecked(turned);
    cardImageAdaptUI();
}

void PrintingOptions::GetFPageRotate180(const GenericInfos& infos)
{
    _showRotation(infos, _frontRotationCheckBox);
}

void PrintingOptions::GetBPageRotate180(const GenericInfos& infos)
{
    _showRotation(infos, _backRotationCheckBox);
}

// Stores the duplex value, which has no control of its own here and only affects whether the back
// side is shown. With a flip device, a value of 1 shows it and 0 hides it.
void PrintingOptions::GetDuplex(const GenericInfos& infos)
{
    const auto* duplex = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (duplex == nullptr) {
        return;
    }
    if (!_initializedSettings.value(G::IT_DuplexSettingInfos, true)) {
        _initializedSettings.insert(G::IT_DuplexSettingInfos, true);
        return;
    }
    if (!duplex->_valueKnown) {
        return;
    }
    _duplex = duplex->_enumValue;
    cardImageAdaptUI();
}

void PrintingOptions::onUserChangeOrientation(int id)
{
    emit SetOrientation(NuvVariant(id));
    // One orientation at a time: the next waits for the printer's answer.
    _orientationButtons->setEnabled(false);
}

// Sends a plain true or false: Qt::Checked gives true and the other states give false. The preview
// is not redrawn here but when the rotation is delivered back.
void PrintingOptions::onUserChangeFRotation(int state)
{
    emit SetFPageRotate180(NuvVariant(state == Qt::Checked));
}

void PrintingOptions::onUserChangeBRotation(int state)
{
    emit SetBPageRotate180(NuvVariant(state == Qt::Checked));
}
