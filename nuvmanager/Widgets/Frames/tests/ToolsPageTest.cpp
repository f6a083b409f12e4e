// The tools page on the emulated printers through their real handlers: the
// panes present and shown by the printer's capabilities, its laminators,
// its scanner and its ribbon, and the wizard a pane's button starts
// (widgets offscreen).
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "PrinterModelCode.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "ToolPanes.h"
#include "ToolsCentralWidget.h"
#include "WizardManager.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using framestest::FramesTest;
using framestest::kCardFormats;
using framestest::kDirect;
using framestest::kRetransfer;

// Each test builds its own page on the fixture's handlers and reads the panes back. The page is
// never shown on a screen, so the tests ask isHidden(), which tells whether a pane itself was
// hidden. isVisible() would be false for each pane, because its parent is not shown.
class ToolsPage : public FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        // The recorded wizard requests are static and outlive a test. The tests compare the whole
        // list, so a request left by an earlier test would make them fail.
        WizardManager::clearRequests();
    }
    // Runs the event loop until the condition holds, which lets timers and printer answers come
    // in. False means the hang guard ran out, so callers must check the result.
    static bool waitFor(const std::function<bool()>& done)
    {
        return QTest::qWaitFor(done, framestest::kHangGuardMs);
    }
};

TEST_F(ToolsPage, ThePanesFollowTheCapabilitiesLaminatorsAndScanner)
{
    // A retransfer printer has no rewrite pane; until something is reported
    // the page shows nothing.
    {
        DeviceHandler& handler = handlerOf(kRetransfer);
        ASSERT_FALSE(handler.isRewriteSupported());
        ToolsCentralWidget page(handler, "Brisca");
        // A missing capability gives no pane at all, so the pointer is null and must be tested
        // before use. The three other panes exist and are merely hidden.
        EXPECT_EQ(page.readWritePane(), nullptr);
        EXPECT_TRUE(page.laminationPane()->isHidden());
        EXPECT_TRUE(page.scanPane()->isHidden());
        EXPECT_TRUE(page.holoPane()->isHidden());
    }

    DeviceHandler& handler = handlerOf(kDirect);
    ToolsCentralWidget page(handler, "Corvel 2");
    ASSERT_NE(page.readWritePane(), nullptr);
    EXPECT_FALSE(page.readWritePane()->isHidden());
    EXPECT_TRUE(page.laminationPane()->isHidden());

    // The printer's own answer: one laminator.
    emulatorOf(kDirect).printer().applyProfile(nuvemu::PrinterProfile::loadNamed("laminator"));
    // The page's own request signal is emitted by hand. The answer comes back later through the
    // event loop, hence the wait instead of an immediate check.
    emit page.AskLaminationInfos();
    // The result is kept rather than asserted at once: a failed ASSERT leaves the test, and the
    // emulator would then keep the laminator profile for the tests that follow.
    const bool shown = waitFor([&] { return !page.laminationPane()->isHidden(); });
    emulatorOf(kDirect).printer().applyProfile(nuvemu::PrinterProfile::loadNamed("default"));
    ASSERT_TRUE(shown);

    // The pane is shown when the loop starts, so 0 must hide it, 2 must show it again and 1 must
    // keep it shown. A page that only ever showed the pane would fail on the first case.
    const struct
    {
        int modules;
        bool shown;
    } cases[] = {{0, false}, {2, true}, {1, true}};
    for (const auto& c : cases) {
        LaminationInfos infos;
        infos._laminatorCount = c.modules;
        // The slot is called directly and acts before it returns, so no wait is needed and the
        // emulator, back on its default profile, takes no part.
        page.GetLaminationInfos(infos);
        EXPECT_EQ(!page.laminationPane()->isHidden(), c.shown) << c.modules;
    }
    // The order matters: true shows the pane, so the false that follows proves that a later report
    // can also take it away.
    for (const bool scanner : {true, false}) {
        DeviceInfos infos;
        infos._hasScanner = scanner;
        page.GetDeviceInfos(infos);
        EXPECT_EQ(!page.scanPane()->isHidden(), scanner);
    }
}

TEST_F(ToolsPage, APaneButtonStartsItsWizardOnce)
{
    DeviceHandler& handler = handlerOf(kDirect);
    ToolsCentralWidget page(handler, "Corvel 2");
    const struct
    {
        GenericToolPane* pane;
        int wizard;
    } cases[] = {
        {page.laminationPane(), 6}, {page.scanPane(), 13}, {page.holoPane(), 15}, {page.readWritePane(), 12}};
    // Grows with the clicks: after the third case it is {6, 13, 15}. Comparing the whole list
    // catches a request made twice as well as one for the wrong wizard.
    QList<int> expected;
    for (const auto& c : cases) {
        int clicks = 0;
        QObject::connect(c.pane, &GenericToolPane::clicked, &page, [&] { ++clicks; });
        // click() does nothing on a disabled button, and a button counts as disabled while its
        // pane is. Both are therefore enabled here; being hidden does not stop click().
        c.pane->setEnabled(true);
        c.pane->startButton()->setEnabled(true);
        c.pane->startButton()->click();
        expected.append(c.wizard);
        EXPECT_EQ(WizardManager::requests(), expected);
        EXPECT_EQ(clicks, 1);
        // The lambda holds a reference to the clicks of this turn, so the connection must end
        // before that variable does. The null slot removes every connection from this pane's
        // signal to the page, not just the lambda.
        QObject::disconnect(c.pane, &GenericToolPane::clicked, &page, nullptr);
    }
}

TEST_F(ToolsPage, TheHoloPaneWaitsForAKnownRibbon)
{
    DeviceHandler& handler = handlerOf(kDirect);
    ToolsCentralWidget page(handler, "Corvel 2");
    RibbonHandler* ribbons = handler.getRibbonHandler();
    ASSERT_NE(ribbons, nullptr);
    EXPECT_EQ(page.ribbonRetry().interval(), 200);
    // No configuration at all and a configuration of type -1 both count as an unknown ribbon. The
    // rest of the test needs that state, so it is asserted first.
    const bool known = ribbons->getCurrentRibbonConfig() != nullptr &&
                       ribbons->getCurrentRibbonConfig()->getRibbonType() != -1;
    ASSERT_FALSE(known) << "no ribbon read yet";
    // Nothing has been read from the printer, so the change is announced by hand to make the page
    // look at the ribbon.
    emit ribbons->onConfigChanged();
    EXPECT_TRUE(page.ribbonRetry().isActive());
    EXPECT_TRUE(page.holoPane()->isHidden());
    // Unknown still: every retry arms the next one and the pane keeps its
    // visibility.
    QSignalSpy retries(&page.ribbonRetry(), &QTimer::timeout);
    // One timeout would only prove that the timer was started. The second, about 400 ms after the
    // start at an interval of 200 ms, proves that the page goes on looking.
    ASSERT_TRUE(waitFor([&] { return retries.count() >= 2; }));
    EXPECT_TRUE(page.ribbonRetry().isActive());
    EXPECT_TRUE(page.holoPane()->isHidden());
}

// The rewritable pane is greyed out until the printer reports the rewrite
// configuration and again once it no longer does; enabled, its button
// starts the rewritable erase wizard.
TEST_F(ToolsPage, TheRewritePaneIsEnabledOnlyInTheRewriteConfiguration)
{
    DeviceHandler& handler = handlerOf(kDirect);
    ToolsCentralWidget page(handler, "Corvel 2");
    ReadWriteToolPanel* pane = page.readWritePane();
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->isEnabled()) << "before any status";
    pane->startButton()->click();
    EXPECT_TRUE(WizardManager::requests().isEmpty()) << "a greyed-out pane starts nothing";

    ASSERT_EQ(control(kDirect, "raise CFG_REWRITE"), "ok");
    // Stored so that CFG_REWRITE is cleared on the emulator even when the wait failed. The pane is
    // still enabled for the click below, since the page learns of the clearing from a later
    // status.
    const bool enabled = publishStatusUntil(handler, [&] { return pane->isEnabled(); });
    ASSERT_EQ(control(kDirect, "clear CFG_REWRITE"), "ok");
    ASSERT_TRUE(enabled);
    pane->startButton()->click();
    // Exactly one entry: the earlier click on the greyed-out pane left nothing behind.
    EXPECT_EQ(WizardManager::requests(), QList<int>{12});

    ASSERT_TRUE(publishStatusUntil(handler, [&] { return !pane->isEnabled(); }));
    // The other panes never depend on the status.
    for (GenericToolPane* other :
         {static_cast<GenericToolPane*>(page.laminationPane()),
          static_cast<GenericToolPane*>(page.scanPane()), static_cast<GenericToolPane*>(page.holoPane())}) {
        EXPECT_TRUE(other->isEnabled());
    }
}

// Each pane's texts, entry by entry, on a pane 380 pixels wide whatever
// its texts (the description wraps).
TEST_F(ToolsPage, ThePanesTexts)
{
    // The expected texts are the English ones, so the language is set before the page is built.
    GlobalTranslator::changeLanguage(LangEnglish, true);
    DeviceHandler& handler = handlerOf(kDirect);
    ToolsCentralWidget page(handler, "Corvel 2");
    const struct
    {
        GenericToolPane* pane;
        const char* description;
        const char* button;
    } cases[] = {
        {page.readWritePane(),
         "This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or "
         "erase "
         "a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite "
         "settings menu.",
         "Start the Rewrite erasing wizard"},
        {page.laminationPane(),
         "This wizard allows to laminate cards without printing them (in order for example to perform tests "
         "or "
         "print a batch of pre-printed cards). The settings used by the wizard are those defined in the "
         "lamination settings menu.",
         "Start the lamination-only wizard"},
        {page.scanPane(),
         "This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch "
         "of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner "
         "settings menu",
         "Start the scanning wizard"},
        {page.holoPane(),
         "This wizard allows you to add holograms to a batch of pre-printed cards by applying a varnish to "
         "the "
         "card (without using a lamination module).\nThis protects the card against any attempts at "
         "counterfeiting by incorporating security features.",
         "Start the holographic printing wizard"},
    };
    // Adjacent literals in the table join into one string, so the line breaks of the source are
    // not part of a text; the \n in the holographic description is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(c.pane->descriptionLabel()->text(), QString::fromUtf8(c.description));
        EXPECT_EQ(c.pane->startButton()->text(), QString::fromUtf8(c.button));
        EXPECT_TRUE(c.pane->descriptionLabel()->wordWrap());
        // Equal minimum and maximum widths fix the pane at 380 pixels, whatever the length of the
        // text.
        EXPECT_EQ(c.pane->minimumWidth(), 380);
        EXPECT_EQ(c.pane->maximumWidth(), 380);
        EXPECT_EQ(c.pane->startButton()->objectName(), "settingButton");
        EXPECT_EQ(c.pane->descriptionLabel()->objectName(), "wizardDeviceItemWidgetName");
    }
}

// The picture of a pane is the model's picture of its tool, shown unscaled;
// a model or tool without one shows none, without any other effect.
TEST_F(ToolsPage, ThePanesPicturesFollowTheModelsImageCode)
{
    const struct
    {
        int type;
        const char* code;
        const char* path;
    } paths[] = {
        {0, "CRV2", ":/images/printers/CRV2_rw_standalone.png"},
        {1, "CRV2", ":/images/printers/CRV2_lamonly.png"},
        {2, "CRV2", ":/images/printers/CRV2_perso_LCD.png"},
        {3, "CRV2", ":/images/printers/CRV2_scan.png"},
        {4, "CRV2", ":/images/printers/CRV2_holo_batch.png"},
        {1, "", ":/images/printers/_lamonly.png"},
        {5, "CRV2", ""},
        {-1, "CRV2", ""},
    };
    // The path is put together from the code and the tool without looking for the file: type 1
    // with an empty code still gives "_lamonly.png". Only a type outside 0 to 4, such as 5 or -1,
    // gives an empty path.
    for (const auto& p : paths) {
        EXPECT_EQ(GenericToolPane::picturePath(p.type, QString::fromLatin1(p.code)),
                  QString::fromLatin1(p.path))
            << p.type << " " << p.code;
    }
    // The pictures the resources hold.
    for (const char* name :
         {"CRV2_rw_standalone", "CRV2_lamonly", "CRV2_perso_LCD", "CRV2_scan", "CRV2_holo_batch",
          "TLM2_rw_standalone", "TLM2_holo_batch", "QTX300_rw_standalone", "QTX300_lamonly", "QTX300_scan",
          "QTX300_holo_batch", "QTX200_rw_standalone", "QTX200_holo_batch", "BRSC_lamonly"}) {
        // QImage is null when the file is absent and also when it cannot be decoded, so this
        // covers both.
        EXPECT_FALSE(QImage(QStringLiteral(":/images/printers/%1.png").arg(name)).isNull()) << name;
    }

    // A model with an image code has every pane's picture (the Corvel 2,
    // the Brisca); a model without an image code none.
    const struct
    {
        framestest::PrinterOf printer;
        const char* code;
        bool lamination;
        bool scan;
        bool holo;
    } printers[] = {
        {kDirect, "CRV2", true, true, true},
        {kRetransfer, "BRSC", true, true, true},
        {kCardFormats, "", false, false, false},
    };
    for (const auto& p : printers) {
        SCOPED_TRACE(p.printer.modelName);
        DeviceHandler& handler = handlerOf(p.printer);
        // The pictures depend on this code, so a wrong one stops the test here instead of showing
        // up as missing pictures below.
        ASSERT_EQ(getPrinterModelCode(handler), QString::fromLatin1(p.code));
        ToolsCentralWidget page(handler, p.printer.modelName);
        const auto shown = [](const GenericToolPane* pane) {
            return !pane->pictureLabel()->pixmap().isNull();
        };
        EXPECT_EQ(shown(page.laminationPane()), p.lamination);
        EXPECT_EQ(shown(page.scanPane()), p.scan);
        EXPECT_EQ(shown(page.holoPane()), p.holo);
        // Without an image code there is no source picture to compare with. Otherwise the label's
        // pixmap must have the very size of the file.
        if (p.lamination) {
            const QImage picture(GenericToolPane::picturePath(1, QString::fromLatin1(p.code)));
            EXPECT_EQ(page.laminationPane()->pictureLabel()->pixmap().size(), picture.size()) << "unscaled";
        }
        // Checked for each printer, so the width holds for a pane without a picture too.
        EXPECT_EQ(page.laminationPane()->minimumWidth(), 380);
    }
}

} // namespace
