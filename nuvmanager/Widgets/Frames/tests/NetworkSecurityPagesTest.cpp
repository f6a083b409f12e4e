// The Network and Security pages: the blocks each printer's pages hold, in
// order, the network page's warning strip and advanced-only display, the
// host name written through the IP settings' Apply, and pages without any
// setting block; on the printers' real device handlers.
#include "FramesFixture.h"
#include "SettingPages.h"

#include "DeviceHandlerCorvel2.h"
#include "DigitalScrambling.h"
#include "FunctionalWidget.h"
#include "IpSettings.h"
#include "LisquelSecurity.h"
#include "NetworkInfoWidget.h"
#include "NetworkWizardLink.h"
#include "NuvTranslatedControls.h"
#include "WiFiConfig.h"

#include <nuvcommon/BrandIdentity.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <InfosClasses.h>

#include <memory>

namespace {

using framestest::FramesTest;
using G = GenericInfos;
using P = GenericSettingPage;

// The names come from each block's run-time meta-object, so the result shows the concrete class
// behind the FunctionalWidget pointer. The order is that of functionalWidgets(), which lets the
// tests compare content and order in one step.
QStringList kinds(const P& page)
{
    QStringList names;
    for (const FunctionalWidget* block : page.functionalWidgets()) {
        names << block->metaObject()->className();
    }
    return names;
}

// A Corvel 2 whose model supports none of the given blocks' settings.
class Corvel2Without : public DeviceHandlerCorvel2
{
public:
    // The base is constructed before _blocks, and virtual calls made during its constructor do not
    // reach this class. The filter therefore takes effect only once construction is complete,
    // which is why withoutBlocks calls init separately afterwards.
    Corvel2Without(const DeviceOfflineInfos& record, QMap<G::InfosType, InfosHandler*>& shared,
                   QList<QMap<G::InfosType, int>> blocks)
        : DeviceHandlerCorvel2(record, false, shared, DeviceComStrategy::NuvManager),
          _blocks(std::move(blocks))
    {
    }
    // A type found as a key in one of the maps is refused; the rest is left to the Corvel 2's own
    // answer. The filter can thus take support away but never add it, and with an empty list it
    // changes nothing.
    bool isSettingSupported(G::InfosType type) const override
    {
        for (const auto& requested : _blocks) {
            if (requested.contains(type)) {
                return false;
            }
        }
        return DeviceHandlerCorvel2::isSettingSupported(type);
    }

private:
    // Only the keys are looked at here; the int values play no part. The list is held by value, so
    // the handler does not depend on the caller's list staying alive.
    QList<QMap<G::InfosType, int>> _blocks;
};

class NetworkSecurityPages : public FramesTest
{
protected:
    // The URI is that of the running emulator for kDirect, so a handler built from this record
    // addresses the same emulated printer as handlerOf(kDirect).
    void fillDirectRecord(DeviceOfflineInfos& record)
    {
        record._deviceID = QStringLiteral("D2T2");
        record._name = QStringLiteral("D2T2");
        record._modelName = QStringLiteral("Nuvara Corvel 2");
        record._model = framestest::kDirect.model;
        record._uri = QString::fromStdString(emulatorOf(framestest::kDirect).uri());
    }

    // The page built on a Corvel 2 without the blocks' settings.
    template <typename Page, typename Check>
    void withoutBlocks(const QList<QMap<G::InfosType, int>>& blocks, Check check)
    {
        DeviceOfflineInfos record;
        fillDirectRecord(record);
        // Declared outside the inner scope because the handler receives it by reference: the map
        // and its infos handlers must outlive both the handler and the page.
        QMap<G::InfosType, InfosHandler*> shared;
        {
            // The inner scope fixes the order of destruction: first the page, then the handler it
            // refers to, and only then the shared infos handlers. A failed ASSERT inside check
            // leaves just the lambda, so this clean-up still runs.
            Corvel2Without handler(record, shared, blocks);
            handler.init(record, shared, DeviceComStrategy::NuvManager);
            Page page(handler);
            check(page);
        }
        // Deletes the map's values but leaves the pointers in it, so the map must not be used
        // after this line.
        qDeleteAll(shared);
    }
};

TEST_F(NetworkSecurityPages, TheNetworkPageHoldsItsBlocksInOrder)
{
    const struct
    {
        framestest::PrinterOf printer;
        QStringList blocks;
    } cases[] = {
        {framestest::kDirect, {"NetworkInfoWidget", "IpSettings", "WiFiConfig", "NetworkWizardLink"}},
        // A model that cannot have Wi-Fi.
        {framestest::kRetransfer, {"NetworkInfoWidget", "IpSettings", "NetworkWizardLink"}},
    };
    // The suite name replaces the %1 in the translated text. The key itself also ends in %1, so
    // the substitution works even when no translation is loaded and translate() returns the key.
    const QString message =
        QCoreApplication::translate("NetworkPage", "KVD2_Manager_PrinterSettings_Network_PanelLbl%1")
            .arg(QString::fromUtf8(BrandIdentity::kSuiteName));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer.queue);
        DeviceHandler& handler = handlerOf(c.printer);
        NetworkPage page(handler);
        EXPECT_EQ(page.objectName(), "networkPage");
        EXPECT_EQ(page.pageID(), P::NETWORK_PAGE);
        EXPECT_EQ(kinds(page), c.blocks);
        // The accessor must agree with the list: null for the retransfer printer, set for the
        // direct one.
        EXPECT_EQ(page.wifiConfig() != nullptr, c.blocks.contains("WiFiConfig"));
        EXPECT_EQ(page.displayMode(), 0);
        EXPECT_EQ(page.messageType(), P::WARNING_MESSAGE);
        // Fatal, because the next line dereferences the pointer; a failure here also skips the
        // printers still to come in the table.
        ASSERT_NE(page.pageMessage(), nullptr);
        // A property that was never set reads as an invalid variant, which converts to false, so
        // this fails for an absent mark as well as for a false one.
        EXPECT_TRUE(page.pageMessage()->property("warning").toBool());
        EXPECT_EQ(page.messageLabel()->text(), message);
        EXPECT_EQ(page.titleLabel()->text(), QCoreApplication::translate("GenericSettingPage", "Network"));
        for (FunctionalWidget* block : page.functionalWidgets()) {
            EXPECT_EQ(block->parentWidget(), page.scrollContent());
        }
    }
}

TEST_F(NetworkSecurityPages, TheNetworkPageExistsInTheAdvancedDisplayOnly)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    NetworkPage page(handler);
    // isVisible() is true only when the ancestors are shown too, so the page has to be shown
    // before the blocks are checked.
    page.show();
    DeviceInfos wifi;
    wifi._hasWifi = true;
    // The report is handed straight to the block, so its visibility does not depend on what the
    // emulator answers or when.
    page.wifiConfig()->GetDeviceInfos(wifi);
    // The second true checks that the page and its blocks come back after having been hidden, not
    // just that they start out shown.
    for (const bool advanced : {true, false, true}) {
        SCOPED_TRACE(advanced);
        page.setAdvancedMode(advanced);
        EXPECT_EQ(page.isHidden(), !advanced);
        if (advanced) {
            EXPECT_TRUE(page.wifiConfig()->isVisible());
            EXPECT_TRUE(page.wizardLink()->isVisible());
        }
    }
}

// DHCP mode: the IP settings' Apply writes the host name of the information
// block.
TEST_F(NetworkSecurityPages, ApplyInDhcpModeWritesTheHostNameShown)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    NetworkPage page(handler);
    ASSERT_NE(page.ipSettings(), nullptr);
    ASSERT_NE(page.networkInfo(), nullptr);
    QStringList written;
    QObject::connect(page.networkInfo(), &ConnectedQWidget::SetHostname, &page,
                     [&written](const NuvVariant& value) { written << value.toString(); });
    page.networkInfo()->hostname()->setText("corvel-9");
    // The signal is emitted directly instead of clicking the button. The information block answers
    // by emitting SetHostname with its field's text before emit returns, so no event loop is
    // needed.
    emit page.ipSettings()->changeHostname();
    // Comparing the whole list also checks the number of writes: a doubled connection would give
    // "corvel-9" twice.
    EXPECT_EQ(written, QStringList{"corvel-9"});
}

// Without any setting block the page still holds the wizard link and shows
// its warning.
TEST_F(NetworkSecurityPages, ANetworkPageWithoutSettingBlocksHoldsTheWizardLink)
{
    // The types of all three maps are refused together. The wizard link remains because it does
    // not hang on these settings.
    withoutBlocks<NetworkPage>({NetworkInfoWidget::_requestedSettings, IpSettings::_requestedSettings,
                                WiFiConfig::_requestedSettings},
                               [](NetworkPage& page) {
                                   EXPECT_EQ(kinds(page), QStringList{"NetworkWizardLink"});
                                   EXPECT_EQ(page.networkInfo(), nullptr);
                                   EXPECT_EQ(page.ipSettings(), nullptr);
                                   EXPECT_EQ(page.wifiConfig(), nullptr);
                                   ASSERT_NE(page.pageMessage(), nullptr);
                                   EXPECT_TRUE(page.pageMessage()->property("warning").toBool());
                                   EXPECT_FALSE(page.messageLabel()->text().isEmpty());
                               });
    // Without the IP settings, the information block stays and nothing is
    // connected to a missing block.
    withoutBlocks<NetworkPage>({IpSettings::_requestedSettings}, [](NetworkPage& page) {
        // The remaining blocks keep their relative order, with the Wi-Fi block moving up directly
        // behind the information block.
        EXPECT_EQ(kinds(page), (QStringList{"NetworkInfoWidget", "WiFiConfig", "NetworkWizardLink"}));
    });
}

TEST_F(NetworkSecurityPages, TheSecurityPageHoldsTheErasingThenTheLisquelBlock)
{
    const struct
    {
        framestest::PrinterOf printer;
        QStringList blocks;
    } cases[] = {
        {framestest::kDirect, {"DigitalScrambling", "LisquelSecurity"}},
        // Models without the Lisquel option.
        {framestest::kBadge, {"DigitalScrambling"}},
        {framestest::kRetransfer, {"DigitalScrambling"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer.queue);
        DeviceHandler& handler = handlerOf(c.printer);
        SecurityPage page(handler);
        EXPECT_EQ(page.objectName(), "securityPage");
        EXPECT_EQ(page.pageID(), P::SECURITY_PAGE);
        EXPECT_EQ(kinds(page), c.blocks);
        EXPECT_EQ(page.digitalScrambling() != nullptr, c.blocks.contains("DigitalScrambling"));
        EXPECT_EQ(page.lisquelSecurity() != nullptr, c.blocks.contains("LisquelSecurity"));
        // Mode 1 keeps the page in both displays, unlike the network page's 0, which limits it to
        // the advanced one.
        EXPECT_EQ(page.displayMode(), 1);
        EXPECT_EQ(page.pageMessage(), nullptr);
        EXPECT_EQ(page.titleLabel()->text(), QCoreApplication::translate("GenericSettingPage", "Security"));
    }
}

// The Lisquel block is shown on the page, in both displays, only once the
// printer reports the option.
TEST_F(NetworkSecurityPages, TheLisquelBlockShowsOnlyForAPrinterWithTheOption)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    SecurityPage page(handler);
    ASSERT_NE(page.lisquelSecurity(), nullptr);
    page.show();
    DeviceInfos infos;
    infos._hasLisquel = false;
    page.lisquelSecurity()->GetDeviceInfos(infos);
    for (const bool advanced : {false, true}) {
        page.setAdvancedMode(advanced);
        // Serves as the control: with this block visible, the next check cannot pass merely
        // because the whole page is hidden.
        EXPECT_TRUE(page.digitalScrambling()->isVisible());
        EXPECT_FALSE(page.lisquelSecurity()->isVisible());
    }
    // The same infos object is delivered again with just this flag changed, so the block's
    // appearance can be put down to the option alone.
    infos._hasLisquel = true;
    page.lisquelSecurity()->GetDeviceInfos(infos);
    for (const bool advanced : {false, true}) {
        page.setAdvancedMode(advanced);
        EXPECT_TRUE(page.lisquelSecurity()->isVisible());
    }
}

// With neither block the page is its title (and the column's stretch).
TEST_F(NetworkSecurityPages, ASecurityPageWithNeitherBlockShowsOnlyItsTitle)
{
    withoutBlocks<SecurityPage>({DigitalScrambling::_requestedSettings, LisquelSecurity::_requestedSetting},
                                [](SecurityPage& page) {
                                    EXPECT_TRUE(page.functionalWidgets().isEmpty());
                                    EXPECT_EQ(page.digitalScrambling(), nullptr);
                                    EXPECT_EQ(page.lisquelSecurity(), nullptr);
                                    // Fatal, since itemAt(0) returns null for an empty layout and
                                    // the next line dereferences it.
                                    ASSERT_EQ(page.mainLayout()->count(), 1);
                                    // spacerItem() is null for a widget or a nested layout, so the
                                    // single item is the stretch. The title label exists all the
                                    // same, which shows that it is not an item of this layout.
                                    EXPECT_NE(page.mainLayout()->itemAt(0)->spacerItem(), nullptr);
                                    EXPECT_EQ(page.pageMessage(), nullptr);
                                    EXPECT_FALSE(page.titleLabel()->text().isEmpty());
                                });
    // Without the erasing setting, the Lisquel block alone.
    withoutBlocks<SecurityPage>({DigitalScrambling::_requestedSettings}, [](SecurityPage& page) {
        EXPECT_EQ(kinds(page), QStringList{"LisquelSecurity"});
    });
}

} // namespace
