/*
 * Shows one face's rewrite choice and areas designer, and turns the operator's actions into Set
 * signals for that face. Values from the printer come in through the Get slots: the management
 * value decides whether the block, the buttons and the designer are visible, while the areas
 * string is drawn only once the card orientation is known. The base constructor builds the widgets
 * and binds the orientation, which both faces need; the front and back subclasses then bind their
 * own settings and wire the Set signals. The first complete orientation sets the designer's
 * starting position and asks for the areas again.
 */
#include "RewritableAreas.h"

#include "DeviceHandler.h"
#include "InfosHandler.h"
#include "InfosHandlerContainer.h"
#include "LayoutHelpers.h"
#include "NuvCustomAreasWidget.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

// RwManagement.
constexpr int kWriteOnly = 0;
// This value and the next double as button ids: they are the keys of trad_areasChoices and are
// emitted unchanged as the management value. Write-only has no entry there, so showManagement has
// to map it to another id.
constexpr int kFullRewrite = 1;
constexpr int kBitmapRewrite = 2;
// RegionOrientation.
constexpr int kLandscape = 0;
constexpr int kPortrait = 1;

// The back face's settings that connectToVerso hands over when a front block starts or stops
// following both faces. They are the same three types as in
// RewritableAreasBack::_requestedSettings, so a type added to one belongs in the other.
const G::InfosType kBackSettings[] = {
    G::IT_BRwManagementSettingInfos,
    G::IT_IBRwCustomBitmapSettingInfos,
    G::IT_RW_BCustomAreasSettingInfos,
};

} // namespace

const QMap<int, const char*> RewritableAreas::trad_areasChoices = {
    {1, "Entire surface"},
    {2, "Customized areas"},
};

const QMap<G::InfosType, int> RewritableAreasFront::_requestedSettings = {
    {G::IT_FRwManagementSettingInfos, 7},
    {G::IT_IFRwCustomBitmapSettingInfos, 7},
    {G::IT_RW_FCustomAreasSettingInfos, 7},
};

const QMap<G::InfosType, int> RewritableAreasBack::_requestedSettings = {
    {G::IT_BRwManagementSettingInfos, 7},
    {G::IT_IBRwCustomBitmapSettingInfos, 7},
    {G::IT_RW_BCustomAreasSettingInfos, 7},
};

// The setup calls are qualified because a virtual call in a constructor does not reach a derived
// class. setupWidget has to run before the connect, which needs _designer to exist. The face's own
// settings are left to the subclasses, since each has its own _requestedSettings.
RewritableAreas::RewritableAreas(DeviceHandler& handler, RewriteFaces faces, QWidget* parent)
    : FunctionalWidget(handler, "RewritableAreas", "Rewritable areas", parent), _handler(handler),
      _faces(faces)
{
    _advancedOnly = 1;
    RewritableAreas::setupWidget();
    connectSetting(handler, G::IT_IGRegionOrientationSettingInfos, false);
    connect(_designer, &NuvCustomAreasWidget::submitCardOrientation, this,
            &RewritableAreas::onChangeCardOrientation);
    RewritableAreas::translateUi();
}

void RewritableAreas::setupWidget()
{
    _choiceLabel = new NuvQLabel(this, "Rewritable areas choice", "");
    // Both faces offer the values the model allows for the front face.
    const QList<int> allowed = _handler.isSettingSupported(G::IT_FRwManagementSettingInfos)
                                   ? FRwManagementSettingInfos().getListAllowedValues(&_handler)
                                   : QList<int>();
    _choiceButtons = NuvMultiButtonWidget::createFromAllowedValues(allowed, trad_areasChoices, this);
    _choiceButtons->setObjectName(QStringLiteral("rewriteAreasChoiceMultiButton"));
    mainLayout()->addWidget(createVerticalSection(_choiceLabel, {_choiceButtons}));

    _designerLabel = new NuvQLabel(this, "Customized rewritable areas", "");
    _designer = new NuvCustomAreasWidget(NuvCustomAreasWidget::RewriteAreas,
                                         QSize(kDesignerWidth, kDesignerHeight), false);
    _designer->setObjectsName(QStringLiteral("rewriteAreasSelection"));
    mainLayout()->addWidget(createVerticalSection(_designerLabel, {_designer}));
    // Hidden until showManagement receives the customized areas value 2.
    _designerLabel->setVisible(false);
    _designer->setVisible(false);
}

void RewritableAreas::translateUi()
{
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    for (NuvQLabel* label : {_choiceLabel, _designerLabel}) {
        if (label != nullptr) {
            label->translateUi();
        }
    }
}

// Wires the three operator actions (choice, areas string, mask bitmap) to the Set signals of one
// face. The connections are returned so that the caller can drop them later; the constructors
// ignore them because a block's own face stays wired for its whole life.
QList<QMetaObject::Connection> RewritableAreas::connectFace(bool back)
{
    if (back) {
        return {
            connect(_choiceButtons, &NuvMultiButtonWidget::buttonClicked, this,
                    [this](int id) { emit SetBRwManagement(NuvVariant(id)); }),
            connect(_designer, &NuvCustomAreasWidget::submitAreasList, this,
                    [this](const QString& areas) { emit SetRW_BCustomAreas(NuvVariant(areas)); }),
            connect(_designer, &NuvCustomAreasWidget::submitAreasBitmap, this,
                    [this](const QByteArray& bitmap) { emit SetIBRwCustomBitmap(NuvVariant(bitmap)); }),
        };
    }
    return {
        connect(_choiceButtons, &NuvMultiButtonWidget::buttonClicked, this,
                [this](int id) { emit SetFRwManagement(NuvVariant(id)); }),
        connect(_designer, &NuvCustomAreasWidget::submitAreasList, this,
                [this](const QString& areas) { emit SetRW_FCustomAreas(NuvVariant(areas)); }),
        connect(_designer, &NuvCustomAreasWidget::submitAreasBitmap, this,
                [this](const QByteArray& bitmap) { emit SetIFRwCustomBitmap(NuvVariant(bitmap)); }),
    };
}

void RewritableAreas::setConnectionsRecto()
{
    (void)connectFace(false);
}

void RewritableAreas::setConnectionsVerso()
{
    (void)connectFace(true);
}

// The lambda adds the back face's connections to those of the front made in the constructor, so
// one click then emits both SetFRwManagement and SetBRwManagement. _backConnections holds the
// added ones apart from the permanent ones.
void RewritableAreas::connectToVerso(bool checked)
{
    (void)rewriteblocks::followBothFaces(*this, _handler, _faces, kBackSettings, _backConnections, checked,
                                         [this] { return connectFace(true); });
}

void RewritableAreas::onChangeCardOrientation(bool portrait)
{
    emit SetIGRegionOrientation(NuvVariant(portrait ? kPortrait : kLandscape));
    // Recorded here so that when the printer reports this same orientation, GetIGRegionOrientation
    // finds it already applied and does not turn the areas a second time.
    _isPortrait = portrait;
}

// Shows a management value without writing it. Value 0 hides the block, 1 shows the buttons alone,
// and 2 shows the buttons and the designer.
void RewritableAreas::showManagement(int value)
{
    const QSignalBlocker quiet(_choiceButtons);
    _displayable = value != kWriteOnly;
    setVisible(_displayable);
    // Write-only has no button of its own, so value 0 checks button 1 in the hidden block.
    const int id = value == kWriteOnly ? kFullRewrite : value;
    if (QAbstractButton* button = _choiceButtons->buttonGroup()->button(id)) {
        button->setChecked(true);
    }
    const bool designing = value == kBitmapRewrite;
    _designerLabel->setVisible(designing);
    _designer->setVisible(designing);
}

void RewritableAreas::GetFRwManagement(const GenericInfos& infos)
{
    int value = -1;
    if (rewriteblocks::enumValueOf(_initializedSettings, infos, RewriteFront, false, value)) {
        showManagement(value);
    }
}

// Passes the block's own _faces, unlike the front slot, because this slot also exists in a front
// block, where the back value counts only while the block follows both faces.
void RewritableAreas::GetBRwManagement(const GenericInfos& infos)
{
    int value = -1;
    if (rewriteblocks::enumValueOf(_initializedSettings, infos, _faces, true, value)) {
        showManagement(value);
    }
}

void RewritableAreas::showAreas(const GenericInfos& infos)
{
    const auto* areas = dynamic_cast<const StringSettingInfos*>(&infos);
    if (areas == nullptr) {
        return;
    }
    const G::InfosType type = infos.getInfosType();
    // A type missing from the map counts as initialized. For a bound type still marked false, the
    // first delivery only sets the mark and its areas are not drawn.
    if (!_initializedSettings.value(type, true)) {
        _initializedSettings.insert(type, true);
        return;
    }
    // Before the orientation is known the areas would be placed on the
    // wrong card; the first orientation asks them again.
    if (!_orientationReceived || !areas->_valueKnown) {
        return;
    }
    _designer->setAreas(areas->_value);
}

void RewritableAreas::GetRW_FCustomAreas(const GenericInfos& infos)
{
    showAreas(infos);
}

void RewritableAreas::GetRW_BCustomAreas(const GenericInfos& infos)
{
    showAreas(infos);
}

// Turns the designer to match the printer's orientation and, on the first complete delivery, asks
// for the areas that showAreas has ignored until then. A delivery lacking either the default or
// the current value changes nothing on screen.
void RewritableAreas::GetIGRegionOrientation(const GenericInfos& infos)
{
    const auto* orientation = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (orientation == nullptr) {
        return;
    }
    // The flag is set before the request, so a delivery caused by the request cannot ask again.
    if (!orientation->_defaultKnown && !_orientationDefaultAsked) {
        // The printer's handler does not fetch this setting's default by
        // itself: without it no delivery would ever be complete and the
        // face's areas would never be shown.
        _orientationDefaultAsked = true;
        if (InfosHandler* handler =
                _handler.getInfosHandlerContainer()[G::IT_IGRegionOrientationSettingInfos]) {
            handler->UpdateDefaultInfos();
        }
    }
    if (!orientation->_defaultKnown || !orientation->_valueKnown) {
        return;
    }
    const int value = orientation->_enumValue;
    // Landscape turns the areas only when the block was portrait; a first landscape delivery
    // therefore turns nothing, as _isPortrait starts false.
    if (value == kLandscape) {
        if (_isPortrait) {
            _designer->rotateAreas(false);
        }
    } else if (value == kPortrait) {
        // A designer not yet turned is turned as a whole; after that, a change to portrait turns
        // only the areas. A printer that starts in landscape takes the second path later, because
        // the first delivery marks the designer as already rotated.
        if (!_designer->isAlreadyRotated()) {
            _designer->rotateDesigner();
        } else if (!_isPortrait) {
            _designer->rotateAreas(false);
        }
    }
    if (_orientationReceived) {
        return;
    }
    if (value == kLandscape) {
        _isPortrait = false;
        _designer->setIsAlreadyRotated(true);
    } else if (value == kPortrait) {
        _isPortrait = true;
    }
    // Set before asking, since showAreas drops areas while this is false, and the answer would be
    // lost.
    _orientationReceived = true;
    if (_faces == RewriteFront) {
        emit AskRW_FCustomAreas();
    } else if (_faces == RewriteBack) {
        emit AskRW_BCustomAreas();
    }
}

// The base constructor has already created the buttons and the designer that setConnectionsRecto
// connects.
RewritableAreasFront::RewritableAreasFront(DeviceHandler& handler, QWidget* parent)
    : RewritableAreas(handler, RewriteFront, parent)
{
    setConnections(_requestedSettings);
    setConnectionsRecto();
}

// Wires only the back face's signals, so this block never writes a front setting.
RewritableAreasBack::RewritableAreasBack(DeviceHandler& handler, QWidget* parent)
    : RewritableAreas(handler, RewriteBack, parent)
{
    setConnections(_requestedSettings);
    setConnectionsVerso();
}
