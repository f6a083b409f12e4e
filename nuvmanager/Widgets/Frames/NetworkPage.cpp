/*
 * Assembles the network page from the blocks the printer supports, in the order they are appended,
 * and fills the warning text. All the work is done once in the constructor.
 */
#include "NetworkPage.h"

#include "DeviceHandler.h"
#include "IpSettings.h"
#include "NetworkInfoWidget.h"
#include "NetworkWizardLink.h"
#include "NuvTranslatedControls.h"
#include "WiFiConfig.h"

#include <nuvcommon/BrandIdentity.h>

NetworkPage::NetworkPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, NETWORK_PAGE, true, parent, NO_MESSAGE)
{
    setObjectName(QStringLiteral("networkPage"));
    _messageType = WARNING_MESSAGE;
    _displayMode = 0;
    if (FunctionalWidget::checkSettingsAvailability(handler, NetworkInfoWidget::_requestedSettings)) {
        _networkInfo = new NetworkInfoWidget(handler, nullptr);
        _functionalWidgets.append(_networkInfo);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, IpSettings::_requestedSettings)) {
        _ipSettings = new IpSettings(handler, nullptr);
        _functionalWidgets.append(_ipSettings);
        // In DHCP mode the IP settings' Apply writes the host name.
        if (_networkInfo != nullptr) {
            connect(_ipSettings, &IpSettings::changeHostname, _networkInfo, &NetworkInfoWidget::setValues);
        }
    }
    // A model without Wi-Fi never shows the block, so it is not placed.
    if (handler.isWifiAvailable() &&
        FunctionalWidget::checkSettingsAvailability(handler, WiFiConfig::_requestedSettings)) {
        _wifiConfig = new WiFiConfig(handler, nullptr);
        _functionalWidgets.append(_wifiConfig);
    }
    // Built without an availability check, unlike the blocks above.
    _wizardLink = new NetworkWizardLink(handler, nullptr);
    _functionalWidgets.append(_wizardLink);
    updateFunctionalWidgets(true);
    // The suite name takes the place of %1 and is passed as plain text, so it is not looked up as
    // a translation key.
    _messageLabel->setTextTR(QList<std::pair<TranslationTuple::TupleType, QString>>{
        {TranslationTuple::TranslatedKey, QStringLiteral("KVD2_Manager_PrinterSettings_Network_PanelLbl%1")},
        {TranslationTuple::PlainText, QString::fromUtf8(BrandIdentity::kSuiteName)},
    });
    // A virtual call in a constructor runs this class's version in any case; the qualified name
    // makes that visible.
    NetworkPage::translateUi();
}

void NetworkPage::translateUi()
{
    GenericSettingPage::translateUi();
}
