/*
 * Lays out a caption, a button and a help icon in one row and follows the printer's status and
 * identity. Either identity message enables the caption and the button, and nothing here disables
 * them again. A status acts on the whole block instead, and a click on the button starts the
 * encoder test wizard.
 */
#include "EncodingPCSC.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"
#include "WizardManager.h"

#include <QBoxLayout>

namespace {

const char* const kContext = "EncodingPCSC";
const char* const kCaptionKey = "QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl";
const char* const kButtonKey = "QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn";
const char* const kHelpKey = "QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip";

constexpr int kButtonSpacing = 20;
constexpr int kHelpSpacing = 8;
constexpr int kBubbleWidth = 480;

} // namespace

EncodingPCSC::EncodingPCSC(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Contact / contactless encoding", parent)
{
    // Comes first: the connection below needs _button, and the slots use both controls without a
    // null check.
    setupWidget();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    connectSetting(handler, GenericInfos::IT_DeviceInfos, true);
    connectSetting(handler, GenericInfos::IT_DeviceOfflineInfos, true);
    connect(_button, &QPushButton::clicked, _button,
            [] { WizardManager::staticActivateWizard(WizardManager::EncoderTest); });
    translateUi();
}

void EncodingPCSC::setupWidget()
{
    _caption = new NuvQLabel(this, kCaptionKey, kContext);
    _button = new NuvQPushButton(this, kButtonKey, false);
    _button->setObjectName(QStringLiteral("settingButton"));
    _help = new NuvHelpWidget({kHelpKey}, this, nullptr, kBubbleWidth);
    // Enabled by the printer's identity.
    _caption->setEnabled(false);
    // Separate from the state of the block: the button reacts only while both are enabled.
    _button->setEnabled(false);
    auto* row = new QHBoxLayout;
    row->addWidget(_caption);
    row->addSpacing(kButtonSpacing);
    row->addWidget(_button);
    row->addSpacing(kHelpSpacing);
    row->addWidget(_help);
    row->addStretch();
    mainLayout()->addLayout(row);
}

void EncodingPCSC::GetStatusInfos(const GenericInfos& infos)
{
    // Null for any other type, which counts as a printer that is off. With isDisplayable() false,
    // the block ends up disabled whatever the status says.
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    setEnabled(status != nullptr && !status->isPrinterOFF() && isDisplayable());
}

void EncodingPCSC::GetDeviceInfos(const GenericInfos& /*infos*/)
{
    enableControls();
}

void EncodingPCSC::GetDeviceOfflineInfos(const GenericInfos& /*infos*/)
{
    enableControls();
}

void EncodingPCSC::enableControls()
{
    _caption->setEnabled(true);
    _button->setEnabled(true);
}
