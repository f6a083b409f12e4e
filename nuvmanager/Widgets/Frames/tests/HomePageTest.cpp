// The home page on the emulated printers through their real handlers: the
// state icon and message (colour, elision, the supervision text), an
// unreachable printer, the display name cut into lines, the cleaning
// indicator's grade, the films beside the ribbon, and the information
// dialog that its buttons open (widgets offscreen).
#include "CentralWidget.h"
#include "DeviceConfig.h"
#include "FilmWidget.h"
#include "FramesFixture.h"
#include "HomePageCentralWidget.h"
#include "MoreInfosWidget.h"
#include "NuvQTabWidget.h"
#include "NuvTextEdit.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/Globals.h>

#include <QLabel>
#include <QPushButton>

namespace {

using framestest::FramesTest;
using framestest::kBadge;
using framestest::kDirect;
using framestest::kRetransfer;

// Tests reach the page in two ways. The emulator's state goes through the real handler and its
// threads, so its effect must be awaited with waitFor. The Get calls and deliverStatus hand data
// straight to the page, and the labels can be read at once. Emulators are shared by the suite,
// while handlers and pages belong to one test.
class HomePage : public FramesTest
{
protected:
    static void SetUpTestSuite()
    {
        // The base's method is hidden by this one and must be called here, or the emulators and
        // the cupsd would be missing.
        FramesTest::SetUpTestSuite();
        // The models' ribbons, as the program reads them at start.
        if (DeviceConfig::_ribbons.isEmpty()) {
            // The static table is filled once per process, by whichever suite comes first.
            DeviceConfig::initRibbonConfig();
        }
    }
    // Runs even when a failed ASSERT has ended the test early, so a ribbon changed halfway does
    // not reach the next test.
    void TearDown() override
    {
        // The emulator's own ribbon again, for the suite's other tests.
        emulatorOf(kDirect).printer().update(
            [](nuvemu::PrinterState& s) { s.ribbonInfo = nuvemu::PrinterState().ribbonInfo; });
        FramesTest::TearDown();
    }
    // Runs the event loop while it waits. It returns false once the hang guard expires, so callers
    // assert the result.
    static bool waitFor(const std::function<bool()>& done)
    {
        return QTest::qWaitFor(done, framestest::kHangGuardMs);
    }
    // Changes just what the emulator would answer; the page sees it after readCounters and a wait.
    // The last three lines of the text are fixed and play no part in the grades tested.
    static void setCounters(const framestest::PrinterOf& printer, int advised, int mandatory, int remaining)
    {
        emulatorOf(printer).printer().update([&](nuvemu::PrinterState& s) {
            s.cleanCounters = "advised: " + std::to_string(advised) +
                              "\nmandatory: " + std::to_string(mandatory) +
                              "\nrem_advised: " + std::to_string(remaining) +
                              "\nlast_periodic: 1000\nperiodic_global: 7\nadvanced_global: 2";
        });
    }
    // The printer's counters read again.
    static void readCounters(DeviceHandler& handler)
    {
        // Asks and returns without waiting for the answer, so the caller waits for the effect on
        // the page.
        handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_CleanInfos)->UpdateInfos();
    }
    // Bypasses the handler, which lets a test use pairs of states that the emulator need not
    // produce. The status is marked valid, as one from an answering printer would be.
    static void deliverStatus(HomePageCentralWidget& page, int major, int minor)
    {
        StatusInfos status;
        status._majorState = major;
        status._minorState = minor;
        status._statusValid = true;
        page.GetStatusInfos(status);
    }
};

// One page goes from offline to ready, to a warning and back to offline, so what it shows at the
// end also proves that the earlier looks are undone.
TEST_F(HomePage, AWarningTurnsTheMessageOrangeAndASilentPrinterGreysThePage)
{
    DeviceHandler& handler = handlerOf(kDirect);
    HomePageCentralWidget page(&handler, "Corvel 2");
    page.resize(900, 560);
    EXPECT_TRUE(page.isOffline()) << "until the first status";
    // The expected text is taken from the same message function for the offline state, so the test
    // does not depend on its wording.
    EXPECT_EQ(page.minorStateLabel()->text().toStdString(),
              Globals::minorStateMessage(nuvcore::type::PRINTER_OFFLINE).toStdString())
        << "the offline message, not the state's name";
    EXPECT_FALSE(page.infoButton()->isEnabled());

    ASSERT_TRUE(publishStatus(handler));
    // publishStatus ends when the handler has published; whether the page has taken the status is
    // waited for separately.
    ASSERT_TRUE(waitFor([&] { return !page.isOffline(); }));
    EXPECT_EQ(page.minorStateLabel()->objectName(), "minorStateTextGreen");
    EXPECT_TRUE(page.infoButton()->isEnabled());
    // Kept to show later that the warning has really changed the icon.
    const QImage ready = page.majorStateIcon()->pixmap().toImage();

    ASSERT_TRUE(emulatorOf(kDirect).printer().raiseFlag("WAR_NO_RIBBON"));
    ASSERT_TRUE(publishStatus(handler));
    ASSERT_TRUE(waitFor([&] { return page.minorStateLabel()->objectName() == "minorStateTextOrange"; }));
    const QImage warning = page.majorStateIcon()->pixmap().toImage();
    EXPECT_FALSE(warning.isNull());
    EXPECT_NE(warning, ready);
    // The resource is scaled to the icon's 28 by 28 and brought to the same pixel format, because
    // QImage's comparison also fails on different formats.
    EXPECT_EQ(warning, QImage(":/icons/statusWarning.png")
                           .scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(warning.format()));
    // The flag would stay raised in the emulator. The page learns of its end with the next status.
    emulatorOf(kDirect).printer().clearFlag("WAR_NO_RIBBON");

    // Cleaning counters known, then the printer stops answering.
    emit page.AskCleanInfos();
    // The button has to be showing first; otherwise finding it hidden below would not prove that
    // going offline hid it.
    ASSERT_TRUE(waitFor([&] { return !page.cleanButton()->isHidden(); }));
    emulatorOf(kDirect).printer().setPowered(false);
    // The handler publishes a status for a silent printer as well, and this is what turns the page
    // offline.
    ASSERT_TRUE(publishStatus(handler));
    ASSERT_TRUE(waitFor([&] { return page.isOffline(); }));
    // Power comes back at once, for the sake of later tests. The checks below run no event loop,
    // so the page cannot take a new status and is still seen offline.
    emulatorOf(kDirect).printer().setPowered(true);
    EXPECT_FALSE(page.infoButton()->isEnabled());
    EXPECT_EQ(page.ribbonGauge()->objectName(), "remainingCapacityEmpty");
    EXPECT_FALSE(page.ribbonGauge()->isEnabled());
    EXPECT_EQ(page.ribbonCapacity()->objectName(), "remainingCapacityLblOff");
    for (QWidget* widget :
         {static_cast<QWidget*>(page.cleaningIcon()), static_cast<QWidget*>(page.cleaningCaption()),
          static_cast<QWidget*>(page.cardCountLabel()), static_cast<QWidget*>(page.cleanButton())}) {
        EXPECT_TRUE(widget->isHidden()) << widget->objectName().toStdString();
    }
    EXPECT_EQ(page.minorStateLabel()->objectName(), "minorStateText");
    EXPECT_FALSE(page.minorStateLabel()->text().isEmpty());
    // 0x2026 is the ellipsis character that ends a shortened message.
    EXPECT_FALSE(page.minorStateLabel()->text().endsWith(QChar(0x2026))) << "never elided while offline";
}

// The ribbon the printer reports, brought in as the device manager brings
// in a printer it finds: the gauge at the share left with its level, the
// percentage, the ribbon's name and product code; a ribbon the model does
// not have empties the texts and greys the gauge.
TEST_F(HomePage, TheGaugeShowsTheRibbonThePrinterReports)
{
    DeviceHandler& handler = handlerOf(kDirect);
    // The page is built between prepareDevice and firstDetection, so it is already there when the
    // detection brings in the ribbon.
    handler.prepareDevice();
    HomePageCentralWidget page(&handler, "Corvel 2");
    handler.firstDetection();
    InfosHandler* ribbon = handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_RibbonInfos);
    ASSERT_NE(ribbon, nullptr);
    const struct
    {
        const char* control; // the emulator's new ribbon; none: the one at start
        const char* capacity;
        int gauge;
        const char* level;
        const char* description;
        const char* productCode;
    } cases[] = {
        {nullptr, "64%", 64, "remainingCapacityHigh", "YMCKO", "(R5F008)"},
        {"ribbon 50", "10%", 10, "remainingCapacityMedium", "YMCKO", "(R5F008)"},
        {"ribbon type 6", "", 10, "remainingCapacityEmpty", "", ""},
    };
    // The order of the rows matters. The unknown ribbon in the last one leaves the gauge at 10,
    // the value of the row before, while its texts are emptied and its look turns grey.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control != nullptr ? c.control : "at start");
        if (c.control != nullptr) {
            ASSERT_EQ(control(kDirect, c.control), "ok");
        }
        // Asked again while the printer, busy with the handler's other
        // threads, has not answered.
        const auto shown = [&] {
            return page.ribbonCapacity()->text() == c.capacity && page.ribbonGauge()->objectName() == c.level;
        };
        // Each try asks for the ribbon and gives the answer one second, and tries follow one
        // another until the hang guard ends them. A single question could go unanswered while the
        // printer is busy.
        ASSERT_TRUE(waitFor([&] {
            ribbon->UpdateInfos();
            return QTest::qWaitFor(shown, 1000);
        })) << page.ribbonCapacity()->text().toStdString()
            << " " << page.ribbonGauge()->objectName().toStdString();
        // An empty expected description marks the ribbon the model does not have; the enabled
        // states and the label's name follow from it.
        const bool detected = *c.description != '\0';
        EXPECT_EQ(page.ribbonGauge()->value(), c.gauge);
        EXPECT_EQ(page.ribbonGauge()->isEnabled(), detected);
        EXPECT_EQ(page.ribbonTitle()->isEnabled(), detected);
        EXPECT_EQ(page.ribbonCapacity()->objectName(),
                  detected ? "remainingCapacityLblOn" : "remainingCapacityLblOff");
        EXPECT_EQ(page.ribbonDescription()->text(), c.description);
        EXPECT_EQ(page.ribbonProductCode()->text(), c.productCode);
    }
}

// The message is fitted between two limits: a width where it fits whole, and one so small that
// shortening is given up.
TEST_F(HomePage, TheMessageIsElidedOnlyOnlineAndWhenTooWide)
{
    DeviceHandler& handler = handlerOf(kDirect);
    HomePageCentralWidget page(&handler, "Corvel 2");
    // This is the whole message for minor state 5, which the shortened forms are compared with.
    const QString full = QStringLiteral("Not supervised by ") + QString::fromUtf8(BrandIdentity::kSuiteName);
    const struct
    {
        int width;
        int major;
        bool elided;
        const char* name;
    } cases[] = {
        {1600, 1, false, "minorStateTextGreen"}, {750, 1, true, "minorStateTextGreen"},
        {750, 3, true, "minorStateTextRed"},     {750, 0, false, "minorStateText"},
        {200, 2, false, "minorStateTextOrange"}, // less room than the reserve: the full text
    };
    for (const auto& c : cases) {
        // The width comes before the status, so the message is fitted to the new width when it is
        // delivered.
        page.resize(c.width, 560);
        deliverStatus(page, c.major, 5);
        const QString shown = page.minorStateLabel()->text();
        EXPECT_EQ(page.minorStateLabel()->objectName(), c.name) << c.width << " " << c.major;
        if (c.elided) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            // Without its last character, the ellipsis, the shown text must be the unchanged
            // beginning of the message. The tooltip then holds what was cut.
            EXPECT_TRUE(full.startsWith(shown.chopped(1))) << shown.toStdString();
            EXPECT_EQ(page.minorStateLabel()->toolTip(), full);
        } else {
            EXPECT_EQ(shown, full) << c.width << " " << c.major;
        }
    }
    // A message that fits again clears the tooltip.
    page.resize(1600, 560);
    // The page had been showing shorter room before, so a tooltip left from a cut message would be
    // found here.
    deliverStatus(page, 1, 5);
    EXPECT_TRUE(page.minorStateLabel()->toolTip().isEmpty());
    // An unknown minor state shows nothing.
    deliverStatus(page, 1, 9999);
    EXPECT_TRUE(page.minorStateLabel()->text().isEmpty());
}

// Tries the limit itself and both sides of it, since an exact multiple of 50 must not add an empty
// line.
TEST_F(HomePage, ALongDisplayNameIsCutIntoLinesOfFifty)
{
    DeviceHandler& handler = handlerOf(kDirect);
    HomePageCentralWidget page(&handler, "Corvel 2");
    const struct
    {
        int length;
        QStringList lines;
    } cases[] = {
        {50, {QString(50, 'a')}},
        {51, {QString(50, 'a'), QStringLiteral("a")}},
        {100, {QString(50, 'a'), QString(50, 'a')}},
    };
    for (const auto& c : cases) {
        DeviceOfflineInfos record;
        // The model name is kept as the handler has it, so that just the display name differs
        // between the rows.
        record._modelName = handler.getDeviceOfflineInfos().modelName();
        record._displayName = QString(c.length, 'a');
        page.GetDeviceOfflineInfos(record);
        // 50 letters stay on one line, 51 give 50 and 1, and 100 give two full lines. Splitting at
        // the line break would reveal an empty line too many.
        EXPECT_EQ(page.nameLabel()->text().split('\n'), c.lines) << c.length;
    }
}

// The counters go the whole way from the emulator through the handler, in contrast to the next
// test, which delivers them to the page.
TEST_F(HomePage, TheCleaningIndicatorGradesTheCardsLeft)
{
    DeviceHandler& handler = handlerOf(kDirect);
    ASSERT_TRUE(handler.hasAdvancedCleaning());
    HomePageCentralWidget page(&handler, "Corvel 2");
    ASSERT_TRUE(publishStatus(handler));
    // An offline page hides the cleaning widgets, so the page must be online before counters are
    // read.
    ASSERT_TRUE(waitFor([&] { return !page.isOffline(); }));
    // With 1000 cards advised, 200 left is still high and 199 is medium, down to 0. With 50 left,
    // 950 have been printed, which is past a mandatory limit of 900 and gives low. A negative
    // count is low too and hides the indicator.
    const struct
    {
        int advised;
        int mandatory;
        int remaining;
        const char* name;
        bool shown;
    } cases[] = {
        {1000, 2000, 199, "remainingCapacityMedium", true}, {1000, 2000, 200, "remainingCapacityHigh", true},
        {1000, 2000, 0, "remainingCapacityMedium", true},   {1000, 900, 50, "remainingCapacityLow", true},
        {1000, 2000, -5, "remainingCapacityLow", false},
    };
    for (const auto& c : cases) {
        setCounters(kDirect, c.advised, c.mandatory, c.remaining);
        readCounters(handler);
        // Neighbouring rows differ in name or in visibility, so the look left by the row before
        // cannot satisfy this wait. Keep that so when adding or reordering rows.
        ASSERT_TRUE(waitFor([&] {
            return page.cardCountLabel()->objectName() == c.name &&
                   page.cardCountLabel()->isHidden() == !c.shown;
        })) << c.remaining
            << ": " << page.cardCountLabel()->objectName().toStdString() << " "
            << page.cardCountLabel()->text().toStdString();
        EXPECT_EQ(page.cardCountLabel()->isHidden(), !c.shown) << c.remaining;
        EXPECT_EQ(page.cleanButton()->isHidden(), !c.shown) << c.remaining;
        if (c.shown) {
            EXPECT_EQ(page.cardCountLabel()->text(), QStringLiteral("%1 cards").arg(c.remaining));
        }
    }
    EXPECT_EQ(page.cleaningCaption()->text(), "Next cleaning in");
}

// The remaining count still decides the look here, although the label shows the total.
TEST_F(HomePage, WithoutAdvancedCleaningTheTotalShowsAndTheMandatoryLimitKeepsTheLook)
{
    DeviceHandler& handler = handlerOf(kBadge);
    ASSERT_TRUE(handler.hasCleaning());
    ASSERT_FALSE(handler.hasAdvancedCleaning());
    HomePageCentralWidget page(&handler, "Holma");
    EXPECT_EQ(page.cleaningCaption()->text(), "Total cards printed:");
    // Puts the page online without asking the printer, so that the cleaning widgets may show.
    deliverStatus(page, 1, 0);
    const auto deliverCounters = [&](int advised, int mandatory, int remaining, int total) {
        CleanInfos clean;
        clean._warningThreshold = advised;
        clean._warrantyLostThreshold = mandatory;
        clean._cardCountBeforeWarning = remaining;
        clean._totalCardCount = total;
        page.GetCleanInfos(clean);
    };
    // 150 of 1000 left grades as medium, as it would with advanced cleaning, but the text is the
    // total of 4321.
    deliverCounters(1000, 2000, 150, 4321);
    EXPECT_EQ(page.cardCountLabel()->text(), "4321");
    EXPECT_EQ(page.cardCountLabel()->objectName(), "remainingCapacityMedium");
    // Past the mandatory cleaning: the name stays as it was.
    deliverCounters(1000, 900, 50, 4322);
    // 1000 minus 50 is 950, past the limit of 900, the case that turns the label low with advanced
    // cleaning. Here the total moves on and the name does not.
    EXPECT_EQ(page.cardCountLabel()->text(), "4322");
    EXPECT_EQ(page.cardCountLabel()->objectName(), "remainingCapacityMedium");
    EXPECT_FALSE(page.cleanButton()->isHidden());
    // A language change shows the total in the counted form until the next
    // counters.
    QEvent change(QEvent::LanguageChange);
    // sendEvent returns after the page has handled the event, so the text can be read straight
    // away.
    QCoreApplication::sendEvent(&page, &change);
    EXPECT_EQ(page.cardCountLabel()->text(), "4322 cards");
}

// Compares real positions, so it is the layout that is tested and not just the presence of the
// widgets.
TEST_F(HomePage, TheRibbonTextsStandUnderTheGaugeOnARetransferPrinterAndBesideItOtherwise)
{
    for (const framestest::PrinterOf& printer : {kRetransfer, kDirect}) {
        DeviceHandler& handler = handlerOf(printer);
        HomePageCentralWidget page(&handler, printer.modelName);
        // The retransfer film is built just for a printer that uses one; elsewhere the pointer is
        // null.
        EXPECT_EQ(page.retransferFilm() != nullptr, handler.isRetransfer());
        page.resize(1000, 560);
        page.show();
        // The layout gives the widgets their places once the page is shown and its events are
        // handled; earlier the rectangles would not be meaningful.
        QCoreApplication::processEvents();
        const QRect gauge = page.ribbonGauge()->geometry();
        const QRect text = page.ribbonDescription()->geometry();
        if (handler.isRetransfer()) {
            // geometry is relative to a widget's parent, so this comparison needs the gauge and
            // the texts to share one.
            EXPECT_GE(text.top(), gauge.bottom()) << printer.queue;
        } else {
            EXPECT_GE(text.left(), gauge.right()) << printer.queue;
        }
        page.hide();
    }
}

// Delivers the module flags straight to the page, where both films exist from the start and are
// hidden until a module is reported.
TEST_F(HomePage, AFittedLaminatorShowsItsFilmAndJoinsTheName)
{
    DeviceHandler& handler = handlerOf(kDirect);
    HomePageCentralWidget page(&handler, "Corvel 2");
    EXPECT_TRUE(page.laminationFilm(1)->isHidden());
    EXPECT_TRUE(page.laminationFilm(2)->isHidden());
    const struct
    {
        bool first;
        bool second;
        const char* name;
    } cases[] = {
        {true, false, "Corvel 2 + Lamination module"},
        {true, true, "Corvel 2 + Lamination module"},
        {false, false, "Corvel 2"},
    };
    // Two modules add the words to the name once, not twice. The last row takes both away from the
    // same page, so the films must hide again and the name must lose its addition.
    for (const auto& c : cases) {
        DeviceInfos device;
        device._hasLaminator = c.first;
        device._hasLaminator2 = c.second;
        page.GetDeviceInfos(device);
        EXPECT_EQ(!page.laminationFilm(1)->isHidden(), c.first);
        EXPECT_EQ(!page.laminationFilm(2)->isHidden(), c.second);
        EXPECT_EQ(page.nameLabel()->text(), c.name);
    }
}

// Both buttons share one dialog and differ in the tab they bring forward.
TEST_F(HomePage, TheButtonsOpenTheInformationDialogOnTheirTab)
{
    DeviceHandler& handler = handlerOf(kDirect);
    HomePageCentralWidget page(&handler, "Corvel 2");
    ASSERT_TRUE(publishStatus(handler));
    // click does nothing on a disabled button, and this one stays disabled until the first status
    // has arrived.
    ASSERT_TRUE(waitFor([&] { return page.infoButton()->isEnabled(); }));
    NuvQTabWidget* tabs = page.moreInfos()->tabWidget();
    ASSERT_EQ(tabs->count(), 2);
    page.infoButton()->click();
    EXPECT_TRUE(page.infoDialog()->isVisible());
    // Information is tab 1 and cleaning tab 0. Starting with tab 1 means the second click has to
    // change the tab.
    EXPECT_EQ(tabs->currentIndex(), 1);
    // Closed between the clicks, so that its being visible afterwards is the work of the second
    // button.
    page.infoDialog()->close();
    // click works on a hidden button as long as it is enabled, so the cleaning counters need not
    // be awaited here.
    page.cleanButton()->click();
    EXPECT_TRUE(page.infoDialog()->isVisible());
    EXPECT_EQ(tabs->currentIndex(), 0);
    page.infoDialog()->close();
}

} // namespace
