/*
 * Shows a check box that turns the masking of data printed on the ribbon on or off, for devices
 * that report having the feature. Values from the device come in through the Get slots and only
 * update the widget, while a toggle by the operator goes out through the Set signals. Turning the
 * masking on needs 300 dpi: at another resolution a modal dialog first asks whether to switch, and
 * nothing is sent until the operator continues.
 */
#include "LisquelSecurity.h"

#include "DeviceHandler.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "ResolutionControlWidget.h"
#include "SettingInfos.h"

#include <nuvcommon/WindowedDialog.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

// nuvara::Resolution DPI300.
constexpr int kDpi300 = 1;

} // namespace

const QMap<G::InfosType, int> LisquelSecurity::_requestedSetting = {
    {G::IT_LisquelSettingInfos, 7},
    {G::IT_ResolutionSettingInfos, 7},
    {G::IT_DeviceInfos, 1},
};

LisquelSecurity::LisquelSecurity(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Data printed on the ribbon (Lisquel)", parent)
{
    // Must run before the connect below, which needs the check box to exist. The base constructor
    // could not have reached this override through a virtual call.
    LisquelSecurity::setupWidget();
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    connect(_lisquelCheckBox, &QCheckBox::toggled, this, &LisquelSecurity::resolutionCheckAndSetLisq);
    setConnections(_requestedSetting);
}

void LisquelSecurity::setupWidget()
{
    _lisquelCheckBox = new NuvQCheckBox(this, "Hide the data printed on the ribbon");
    _lisquelCheckBox->setObjectName(QStringLiteral("lisquelCheckBox"));
    _lisquelHelp =
        new NuvHelpWidget({"Masks the data printed on the used ribbon to make it unreadable and unusable."},
                          this, nullptr, 480);
    _lisquelLogo = new QLabel(this);
    _lisquelLogo->setObjectName(QStringLiteral("lisquelLogo"));
    _lisquelLogo->setPixmap(QPixmap(QStringLiteral(":/images/lisquel.png")));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(_lisquelCheckBox);
    row->addSpacing(8);
    row->addWidget(_lisquelHelp, 0, Qt::AlignVCenter);
    row->addStretch();
    mainLayout()->addLayout(row);
    mainLayout()->addWidget(_lisquelLogo, 0, Qt::AlignLeft);
}

void LisquelSecurity::GetDeviceInfos(const GenericInfos& infos)
{
    const auto* device = dynamic_cast<const DeviceInfos*>(&infos);
    if (device == nullptr) {
        return;
    }
    const bool before = _displayable;
    _displayable = device->_hasLisquel;
    setVisible(_displayable);
    // Asks for the current state only when the block goes from hidden to displayable; a repeated
    // report with the same flag asks nothing.
    if (_displayable && !before) {
        emit AskLisquel();
    }
}

void LisquelSecurity::GetResolution(const GenericInfos& infos)
{
    const auto* value = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (value != nullptr && value->_valueKnown) {
        _resolution = value->_enumValue;
    }
}

void LisquelSecurity::GetLisquel(const GenericInfos& infos)
{
    const auto* value = dynamic_cast<const BoolSettingInfos*>(&infos);
    if (value == nullptr || !value->_valueKnown) {
        return;
    }
    // Without the blocker, a changed value would fire toggled and be sent straight back to the
    // device, or open the resolution dialog.
    const QSignalBlocker blocker(_lisquelCheckBox);
    _lisquelCheckBox->setChecked(value->_value);
}

void LisquelSecurity::resolutionCheckAndSetLisq(bool on)
{
    // Turning off is sent at any resolution. With on and _resolution 2, for instance, the box
    // stays checked while the dialog waits for an answer.
    if (on && _resolution != kDpi300) {
        openResolutionDialog();
        return;
    }
    emit SetLisquel(NuvVariant(on));
}

void LisquelSecurity::openResolutionDialog()
{
    auto* dialog = new WindowedDialog(this, false, false, false, false);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Dialog);
    dialog->setModal(true);
    auto* content = new ResolutionControlWidget(nullptr);
    dialog->addWidget(content);
    // Captures the pointers by value because it runs after this function has returned. Deletion is
    // deferred since content is still emitting the signal that led here.
    const auto finish = [dialog, content] {
        dialog->close();
        content->deleteLater();
        dialog->deleteLater();
    };
    connect(content, &ResolutionControlWidget::continueClicked, this, [this, finish] {
        // The resolution goes out before the masking that depends on it.
        emit SetResolution(NuvVariant(kDpi300));
        emit SetLisquel(NuvVariant(true));
        finish();
    });
    connect(content, &ResolutionControlWidget::cancelClicked, this, [this, finish] {
        finish();
        // Unchecks silently, as nothing was sent and there is no setting to undo.
        const QSignalBlocker blocker(_lisquelCheckBox);
        _lisquelCheckBox->setChecked(false);
    });
    dialog->display();
}
