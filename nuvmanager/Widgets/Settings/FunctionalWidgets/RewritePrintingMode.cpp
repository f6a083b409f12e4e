/*
 * Shows a face's rewrite management setting as buttons, and holds helper functions meant for
 * rewrite blocks in general. A delivery goes through readingOf, which picks its default or current
 * value, and enumValueOf, which extracts it; showManagement then checks the matching button with
 * signals blocked, so nothing is written back. The base constructor builds the buttons, and the
 * front and back classes then connect clicks to their own face. connectToVerso adds or drops the
 * back face at run time.
 */
#include "RewritePrintingMode.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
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
constexpr int kFullRewrite = 1;
// Has no button of its own: showManagement shows it as kFullRewrite.
constexpr int kBitmapRewrite = 2;

} // namespace

namespace rewriteblocks {

// A type without an entry counts as already initialized and gives Current. The front-only test
// comes first and leaves the map alone, so an ignored back delivery does not use up the first
// reading.
Reading readingOf(QMap<G::InfosType, bool>& initialized, G::InfosType type, RewriteFaces faces,
                  bool backSetting)
{
    if (backSetting && faces == RewriteFront) {
        return Reading::Nothing;
    }
    if (!initialized.value(type, true)) {
        initialized.insert(type, true);
        // A front block writing both faces shows the back face from its
        // current values only.
        return backSetting && faces == RewriteBothFaces ? Reading::Nothing : Reading::Default;
    }
    return Reading::Current;
}

// The cast comes before readingOf, which marks the type as initialized: a delivery of another
// class must not use up the first reading. On false, value keeps what the caller put in it. A
// first delivery without a default shows nothing, and the next one is read as current.
bool enumValueOf(QMap<G::InfosType, bool>& initialized, const GenericInfos& infos, RewriteFaces faces,
                 bool backSetting, int& value)
{
    const auto* setting = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (setting == nullptr) {
        return false;
    }
    switch (readingOf(initialized, infos.getInfosType(), faces, backSetting)) {
    case Reading::Default:
        if (!setting->_defaultKnown) {
            return false;
        }
        value = setting->_enumDefaultValue;
        return true;
    case Reading::Current:
        if (!setting->_valueKnown) {
            return false;
        }
        value = setting->_enumValue;
        return true;
    case Reading::Nothing:
        break;
    }
    return false;
}

// A second call with frontOnly false returns early, which keeps one user action from being written
// twice to the back. faces changes before the binding, so a delivery arriving during it is already
// read under the new rule.
bool followBothFaces(ConnectedQWidget& block, DeviceHandler& handler, RewriteFaces& faces,
                     std::span<const G::InfosType> backSettings,
                     QList<QMetaObject::Connection>& backConnections, bool frontOnly,
                     const std::function<QList<QMetaObject::Connection>()>& connectBack)
{
    if (frontOnly) {
        faces = RewriteFront;
        for (const G::InfosType type : backSettings) {
            block.disconnectSetting(handler, type);
        }
        for (const QMetaObject::Connection& connection : std::as_const(backConnections)) {
            QObject::disconnect(connection);
        }
        backConnections.clear();
        return false;
    }
    if (faces == RewriteBothFaces) {
        return false;
    }
    faces = RewriteBothFaces;
    for (const G::InfosType type : backSettings) {
        block.connectSetting(handler, type, true);
    }
    backConnections = connectBack();
    return true;
}

} // namespace rewriteblocks

const QMap<int, const char*> RewritePrintingMode::trad_rewriteModes = {
    {1, "Erase/Write"},
    {0, "Write only"},
};

const QMap<G::InfosType, int> RewritePrintingModeFront::_requestedSettings = {
    {G::IT_FRwManagementSettingInfos, 7},
};

const QMap<G::InfosType, int> RewritePrintingModeBack::_requestedSettings = {
    {G::IT_BRwManagementSettingInfos, 7},
};

RewritePrintingMode::RewritePrintingMode(DeviceHandler& handler, RewriteFaces faces, QWidget* parent)
    : FunctionalWidget(handler, nullptr, parent), _handler(handler), _faces(faces)
{
    _advancedOnly = 1;
    RewritePrintingMode::setupWidget();
    RewritePrintingMode::translateUi();
}

void RewritePrintingMode::setupWidget()
{
    _label = new NuvQLabel(this, "Rewrite printing mode", "");
    // Both faces offer the values the model allows for the front face.
    const QList<int> allowed = _handler.isSettingSupported(G::IT_FRwManagementSettingInfos)
                                   ? FRwManagementSettingInfos().getListAllowedValues(&_handler)
                                   : QList<int>();
    _buttons = NuvMultiButtonWidget::createFromAllowedValues(allowed, trad_rewriteModes, this);
    _buttons->setObjectName(QStringLiteral("rewritePrintingModeMultiButton"));
    mainLayout()->addWidget(createVerticalSection(_label, {_buttons}));
}

void RewritePrintingMode::translateUi()
{
    if (_label != nullptr) {
        _label->translateUi();
    }
}

// The blocker keeps _buttons silent while the check mark moves, so a printer value cannot return
// as a write. Value 2 becomes id 1 and checks "Erase/Write"; a value without a button leaves the
// selection as it was.
void RewritePrintingMode::showManagement(int value)
{
    const QSignalBlocker quiet(_buttons);
    const int id = value == kBitmapRewrite ? kFullRewrite : value;
    if (QAbstractButton* button = _buttons->buttonGroup()->button(id)) {
        button->setChecked(true);
    }
}

void RewritePrintingMode::GetFRwManagement(const GenericInfos& infos)
{
    int value = -1;
    if (rewriteblocks::enumValueOf(_initializedSettings, infos, RewriteFront, false, value)) {
        showManagement(value);
    }
}

void RewritePrintingMode::GetBRwManagement(const GenericInfos& infos)
{
    int value = -1;
    // The face matters here, since a front-only block must ignore the back value. The front getter
    // can pass a fixed face because readingOf looks at it only for back settings.
    if (rewriteblocks::enumValueOf(_initializedSettings, infos, _faces, true, value)) {
        showManagement(value);
    }
}

void RewritePrintingMode::connectToVerso(bool checked)
{
    if (checked) {
        _faces = RewriteFront;
        disconnect(_backConnection);
        _backConnection = {};
        disconnectSetting(_handler, G::IT_BRwManagementSettingInfos);
        return;
    }
    if (_faces == RewriteBothFaces) {
        return;
    }
    _faces = RewriteBothFaces;
    connectSetting(_handler, G::IT_BRwManagementSettingInfos, true);
    _backConnection = connect(_buttons, &NuvMultiButtonWidget::buttonClicked, this,
                              [this](int id) { emit SetBRwManagement(NuvVariant(id)); });
    // Only "Write only" is copied: a checked "Erase/Write" may stand for value 1 or 2, so the back
    // keeps its setting until the next click. With nothing checked, checkedId is -1 and nothing is
    // sent.
    if (_buttons->buttonGroup()->checkedId() == kWriteOnly) {
        emit SetBRwManagement(NuvVariant(kWriteOnly));
    }
}

// connectToVerso leaves this connection in place, so once both faces are covered one click emits
// the front setting first, then the back.
RewritePrintingModeFront::RewritePrintingModeFront(DeviceHandler& handler, QWidget* parent)
    : RewritePrintingMode(handler, RewriteFront, parent)
{
    setConnections(_requestedSettings);
    connect(_buttons, &NuvMultiButtonWidget::buttonClicked, this,
            [this](int id) { emit SetFRwManagement(NuvVariant(id)); });
}

RewritePrintingModeBack::RewritePrintingModeBack(DeviceHandler& handler, QWidget* parent)
    : RewritePrintingMode(handler, RewriteBack, parent)
{
    setConnections(_requestedSettings);
    connect(_buttons, &NuvMultiButtonWidget::buttonClicked, this,
            [this](int id) { emit SetBRwManagement(NuvVariant(id)); });
}
