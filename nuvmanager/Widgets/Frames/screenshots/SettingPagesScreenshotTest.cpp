// The Card and Printer settings pages of three capability sets (a
// direct-to-card Corvel 2, a retransfer Brisca with its card output side,
// a Jarvo Flex with its card formats) in their printer's settings frame, on
// a real X server (Xvfb), built on the emulated printers' real device
// handlers and showing values delivered by the printers' handlers, grabbed
// into PNG files of the artefact folder (NUVMANAGER_SCREENSHOT_DIR) for a
// person to look at. Without Xvfb the tests are skipped, except in CI,
// where they fail.
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "NuvQTabWidget.h"
#include "RibbonHandler.h"
#include "SettingPages.h"
#include "SettingsCentralWidget.h"
#include "UVOptions.h"
#include "UvPage.h"
#include "UvRibbonOfTheModel.h"

#include "InfosHandler.h"
#include "SettingInfos.h"

#include <nuvcommon/FontManager.h>

#include <nuvtest/Screenshots.h>

#include <QStackedWidget>
#include <QTreeWidget>

#include <InfosClasses.h>

#include <memory>

namespace {

using G = GenericInfos;
using P = GenericSettingPage;

// Stands in for the manager's style sheet: its palette on white pages.
constexpr const char* kStyleSheet =
    "#SettingsCentralWidget { background: white; color: #7691A6; }"
    "#printerName { color: #005592; font-weight: bold; font-size: 18px; }"
    "#SettingsTableOfContent { color: #005592; font-size: 14px; }"
    "#separatorLine { background: rgba(0, 85, 146, 0.25); border: none; }"
    "#titleDialogLabel { color: #005592; font-weight: bold; font-size: 16px; }"
    "#titleSectionLabel { color: #005592; font-weight: bold; font-size: 14px; }"
    "#pageMessage { background: #EAF3FA; border-radius: 8px; }"
    "#pageMessage[warning=\"true\"] { background: #FDF1E0; }"
    "#wizardMessageLabel { color: #005592; }"
    "QPushButton[settingButton=\"true\"], NuvMultiButtonWidget QPushButton { color: #005592; padding: 6px "
    "14px; "
    "border: 1px solid rgba(0, 85, 146, 0.4); }"
    "NuvMultiButtonWidget QPushButton:checked { background: #005592; color: white; }";

class SettingPagesScreenshotTest : public framestest::FramesTest
{
protected:
    static void SetUpTestSuite()
    {
        FramesTest::SetUpTestSuite();
        if (nuvtest::SuiteCupsd::startError().empty() && nuvtest::SuiteCupsd::skipReason().empty()) {
            nuvtest::screen::provideFonts(nuvtest::SuiteCupsd::root(), NUVMANAGER_RESOURCE_FILE_FOLDER,
                                          NUVMANAGER_FONT_RESOURCE_FILE);
            FontManager::setupApplicationFonts();
        }
    }

    void SetUp() override
    {
        NUVTEST_SCREEN_NEEDS_XVFB();
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    const nuvtest::screen::StandInStyleSheet styleSheet_{kStyleSheet};

    static void keep(const QString& name, QWidget& window)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000)) << name.toStdString();
        QTest::qWait(100);
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), name, window);
    }

    // The infos as the printer's handler publishes them to every bound block.
    static void publish(DeviceHandler& handler, G::InfosType type, const GenericInfos& infos)
    {
        if (InfosHandler* source = handler.getInfosHandlerContainer()[type]) {
            emit source->newInfos(infos);
        }
    }

    template <typename Infos>
    static void publishEnum(DeviceHandler& handler, G::InfosType type, int value)
    {
        Infos infos;
        infos._enumValue = value;
        infos._enumDefaultValue = value;
        infos._valueKnown = true;
        infos._defaultKnown = true;
        // The tray settings take their first delivery as the default.
        publish(handler, type, infos);
        publish(handler, type, infos);
    }

    template <typename Infos>
    static void publishInt(DeviceHandler& handler, G::InfosType type, int value, int defaultValue,
                           int minimum, int maximum)
    {
        Infos infos;
        infos._value = value;
        infos._defaultValue = defaultValue;
        infos._minValue = minimum;
        infos._maxValue = maximum;
        infos._valueKnown = true;
        publish(handler, type, infos);
    }

    static void publishValues(DeviceHandler& handler)
    {
        StatusInfos status;
        status._majorState = 1;
        publish(handler, G::IT_StatusInfos, status);
        DeviceInfos device;
        device._hasFlip = true;
        publish(handler, G::IT_DeviceInfos, device);
        publishEnum<DuplexSettingInfos>(handler, G::IT_DuplexSettingInfos, 1);
        publishEnum<OrientationSettingInfos>(handler, G::IT_OrientationSettingInfos, 0);
        BPageRotate180SettingInfos turned;
        turned._value = true;
        turned._valueKnown = true;
        publish(handler, G::IT_BPageRotate180SettingInfos, turned);
        publishEnum<PaperSizeSettingInfos>(handler, G::IT_PaperSizeSettingInfos, 2);
        publishEnum<GInputTraySettingInfos>(handler, G::IT_GInputTraySettingInfos, 1);
        publishEnum<GOutputTraySettingInfos>(handler, G::IT_GOutputTraySettingInfos, 0);
        publishEnum<GRejectBoxSettingInfos>(handler, G::IT_GRejectBoxSettingInfos, 1);
        publishInt<CardOutputTraySettingInfos>(handler, G::IT_CardOutputTraySettingInfos, 1, 1, 0, 0);
        publishInt<CardOutputSideSettingInfos>(handler, G::IT_CardOutputSideSettingInfos, 1, 0, 0, 2);
        publishInt<StandBySettingInfos>(handler, G::IT_StandBySettingInfos, 600, 600, 60, 86400);
        publishInt<SleepModeSettingInfos>(handler, G::IT_SleepModeSettingInfos, 0, 1800, 300, 86400);
    }
};

TEST_F(SettingPagesScreenshotTest, TheCardAndPrinterPagesOfThreeCapabilitySets)
{
    const struct
    {
        framestest::PrinterOf printer;
        const char* name;
    } cases[] = {{framestest::kDirect, "direct-to-card"},
                 {framestest::kRetransfer, "retransfer"},
                 {framestest::kCardFormats, "card-formats"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceHandler& handler = handlerOf(c.printer);
        SettingsCentralWidget frame(handler, QString::fromLatin1(c.printer.modelName));
        DisplayAdvancedModeSettingInfos mode;
        mode._value = true;
        mode._valueKnown = true;
        publish(handler, G::IT_DisplayAdvancedModeSettingInfos, mode);
        frame.setGeometry(100, 60, 1100, 700);
        frame.show();
        publishValues(handler);
        for (const P::PageID id : {P::CARD_PAGE, P::PRINTER_PAGE}) {
            QTreeWidgetItem* item = frame.item(id);
            ASSERT_NE(item, nullptr);
            frame.tree()->setCurrentItem(item);
            emit frame.tree()->itemClicked(item, 0);
            ASSERT_EQ(frame.pageStack()->currentWidget(), frame.page(id));
            keep(QStringLiteral("settings-%1-page-%2")
                     .arg(id == P::CARD_PAGE ? QStringLiteral("card") : QStringLiteral("printer"),
                          QString::fromLatin1(c.name)),
                 frame);
        }
    }
}

// The UV page of a retransfer printer in three ribbon states: F panels on
// both faces while both faces are printed (both tabs, the back one shown),
// F on the front only with the UV optimisation off (the Front tab and the
// warning strip), and the YMC_FK configuration (no warning).
TEST_F(SettingPagesScreenshotTest, TheUvPageOfThreeRibbonStates)
{
    if (DeviceConfig::_ribbons.isEmpty()) {
        DeviceConfig::initRibbonConfig();
    }
    const framestest::UvRibbonOfTheModel uvRibbon;
    const struct
    {
        int config;
        bool premiumOff;
        int tab;
        const char* name;
    } cases[] = {{77, false, 1, "both-faces"}, {78, true, 0, "front-only-warning"}, {79, true, 0, "ymc-fk"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceHandler& handler = handlerOf(framestest::kRetransfer);
        RibbonHandler& ribbons = *handler.getRibbonHandler();
        UvPage page(handler, nullptr);
        page.setGeometry(100, 60, 900, 760);
        page.setAdvancedMode(true);
        for (int i = 0; i < 3; ++i) {
            DuplexSettingInfos duplex;
            duplex._enumValue = 1;
            duplex._valueKnown = true;
            duplex._defaultKnown = true;
            ribbons.GetDuplex(duplex);
            page.GetDuplex(duplex);
        }
        ribbons.setAutoRibbon(false);
        ribbons.setRibbonType(nuvara::Ribbon::Type(1002));
        ribbons.setCurrentDuplexID(nuvara::Ribbon::Config::Type(c.config));
        emit ribbons.onConfigChanged();
        GUvPremiumSettingInfos premium;
        premium._enumValue = c.premiumOff ? 1 : 0;
        premium._valueKnown = true;
        premium._defaultKnown = true;
        page.GetGUvPremium(premium);
        Uv_FUvDesignSettingInfos design;
        design._value = 1;
        design._valueKnown = true;
        design._defaultKnown = true;
        if (page.uvOptionsFront() != nullptr) {
            page.uvOptionsFront()->GetUv_FUvDesign(design);
        }
        page.sidesTabWidget()->setCurrentIndex(c.tab);
        page.show();
        keep(QStringLiteral("settings-uv-page-%1").arg(QString::fromLatin1(c.name)), page);
        page.hide();
    }
}

} // namespace

// The shared screenshot programs' leak suppressions.
extern "C" const char* __lsan_default_suppressions()
{
    return nuvtest::screen::kLeakSuppressions;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return nuvtest::screen::runAllOnXvfb(argc, argv, [] {});
}
