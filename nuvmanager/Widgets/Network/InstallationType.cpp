/*
 * Lets the user choose between an Ethernet and a Wi-Fi installation and steers the wizard
 * accordingly. Each radio button carries its type as a property; the toggle slot stores it in
 * _selectedType, from which the next page, the warning and the steps to disable follow. Entering
 * the page enables the Wi-Fi steps and selects Ethernet again, and the page's action disables them
 * if Ethernet is still chosen.
 */
#include "InstallationType.h"

#include "NetworkWizard.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr const char* kContext = "InstallationType";
constexpr const char* kTypeProperty = "installationType";
constexpr const char* kEthernetKey = "KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl";
constexpr const char* kWifiKey = "KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl";
constexpr const char* kMessage = "Network discovery will start. Make sure the printer is not in sleep mode.";
const QList<int> kWifiPages{NetworkWizard::PrinterSelectionPage, NetworkWizard::PreparePrinterWiFiPage,
                            NetworkWizard::WiFiConfigurationPage, NetworkWizard::UsbDisconnectionWifiPage};

} // namespace

InstallationType::InstallationType(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Installation type", parent)
{
    setMessage(WarningMessage, kMessage, true);
    setupWidget(handler);
    // The options are created without text and get it here, so this must follow their creation.
    translateUi();
    _hasAction = true;
    _actionsDone = true;
    setNextIndexJump(NetworkWizard::NetworkDiscoveryPage);
}

void InstallationType::internalSetupUi(DeviceHandler& /*handler*/)
{
    _question = new NuvQLabel(this, "Select the type of installation you want:", kContext);
    contentLayout()->addWidget(_question);
    contentLayout()->addSpacing(4);

    _group = new QButtonGroup(this);
    _group->setExclusive(true);
    const auto addOption = [this](int type, const char* help) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* option = new QRadioButton(this);
        option->setProperty(kTypeProperty, type);
        _group->addButton(option);
        row->addWidget(option);
        row->addSpacing(8);
        row->addWidget(new NuvHelpWidget({help}, this, nullptr, 480));
        row->addStretch(1);
        contentLayout()->addLayout(row);
        connect(option, &QRadioButton::toggled, this, &InstallationType::installOptToggled);
        return option;
    };
    _ethernet =
        addOption(Ethernet, "For all printers.\nNote: for wireless printers, Wi-Fi configuration must be "
                            "carried out beforehand.");
    _wifi =
        addOption(WiFi, "Only for printers equipped with a Wi-Fi module:\n- Step 1: Configuration of Wi-Fi "
                        "settings.\n- Step 2: Fixed IP or DHCP network installation");
}

void InstallationType::translateUi()
{
    GenericWizardStep::translateUi();
    // The options are created together, so one check covers both when a translation comes before
    // they exist.
    if (_ethernet != nullptr) {
        _ethernet->setText(findTrad(kEthernetKey, kContext));
        _wifi->setText(findTrad(kWifiKey, kContext));
    }
}

// A switch toggles both options. Only the one that becomes checked changes the type; the call for
// the other just applies the stored type again.
void InstallationType::installOptToggled(bool checked)
{
    log("installOptToggled", QStringLiteral("checked=%1").arg(checked ? "true" : "false"));
    // Neither option can signal until the slot returns.
    const QSignalBlocker ethernetBlocker(_ethernet);
    const QSignalBlocker wifiBlocker(_wifi);
    if (checked && sender() != nullptr) {
        _selectedType = sender()->property(kTypeProperty).toInt();
    }
    // The Wi-Fi route goes on to the next page, the printer selection.
    setNextIndexJump(_selectedType == Ethernet ? NetworkWizard::NetworkDiscoveryPage
                                               : NetworkWizard::PrinterSelectionPage);
    enableMessage(_selectedType == Ethernet);
    emit allActionsDone(true);
}

void InstallationType::internalSetAsCurrentPage()
{
    // Emits toggled only if Ethernet was not checked yet. On a return with it still checked the
    // slot does not run, so the message and the signal below are set here as well.
    _ethernet->setChecked(true);
    setMessage(WarningMessage, kMessage, true);
    // Takes back the disabling of an earlier pass that chose Ethernet, so that Wi-Fi can be chosen
    // this time.
    emit enableSteps(kWifiPages);
    emit allActionsDone(true);
}

void InstallationType::internalDoAction()
{
    log("internalDoAction", QStringLiteral("installTypeSelected=%1").arg(_selectedType));
    // For Wi-Fi the list is empty and no step is named. The result follows at once, as there is
    // nothing to wait for.
    emit disableSteps(_selectedType == Ethernet ? kWifiPages : QList<int>());
    emit doActionResult(0);
}
