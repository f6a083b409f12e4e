// The printer tab of the product information page on the emulated printers'
// real device handlers (widgets offscreen): the option rows each model can
// take, their marks from the printer's configuration flags (raised through
// the emulator's control channel), the wizard buttons, the picture, and the
// identity records that come before the first status.
#include "PrinterProductInfoWidget.h"
#include "WizardManager.h"

#include "DeviceHandlerCorvel2.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "NuvTranslatedControls.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

using framestest::kDirect;
using framestest::kRetransfer;

// A Corvel 2 whose model takes no option at all (no model of the fixture
// is such), on the same emulated printer.
class NoOptionHandler : public DeviceHandlerCorvel2
{
public:
    using DeviceHandlerCorvel2::DeviceHandlerCorvel2;
    // The nine getters answered false here are the nine the row test reads into its capabilities
    // array. A tenth option row needs its getter here too, or this model may no longer stand for
    // one without options.
    bool isFlipAvailable() const override { return false; }
    bool isMagAvailable() const override { return false; }
    bool isContactlessAvailable() const override { return false; }
    bool isContactAvailable() const override { return false; }
    bool isLcdAvailable() const override { return false; }
    bool isWifiAvailable() const override { return false; }
    bool isScannerAvailable() const override { return false; }
    bool isLockAvailable() const override { return false; }
    bool isLisquelAvailable() const override { return false; }
};

class PrinterProductInfoTest : public framestest::FramesTest
{
protected:
    // Builds the third model by hand on the queue, model and address of kDirect, so its statuses
    // come from the same emulated printer. The handler belongs to noOption_: the reference is good
    // until TearDown or until another call replaces it, and a widget built on it has to be gone by
    // then.
    DeviceHandler& noOptionHandler()
    {
        DeviceOfflineInfos record;
        record._deviceID = QString::fromLatin1(kDirect.queue);
        record._name = record._deviceID;
        record._modelName = QStringLiteral("Nuvara Corvel 2");
        record._model = kDirect.model;
        record._uri = QString::fromStdString(emulatorOf(kDirect).uri());
        noOption_ =
            std::make_unique<NoOptionHandler>(record, false, noOptionShared_, DeviceComStrategy::NuvManager);
        noOption_->init(record, noOptionShared_, DeviceComStrategy::NuvManager);
        return *noOption_;
    }

    // Declared before noOption_ so that it is destroyed after the handler that was given it.
    QMap<GenericInfos::InfosType, InfosHandler*> noOptionShared_;
    std::unique_ptr<DeviceHandler> noOption_;

    void SetUp() override
    {
        FramesTest::SetUp();
        // The tests compare label texts in English. The language events still queued are delivered
        // at once, before a test builds its widget, instead of arriving in the middle of it.
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body before its own clearing, so the flags these tests
        // raise on kDirect are lowered here as well.
        for (const char* flag : {"CFG_LCD", "CFG_LAMINATOR", "CFG_MAGNETIC"}) {
            (void)control(kDirect, std::string("clear ") + flag);
        }
        // Goes before the base class takes down the fixture, because the handler was built on the
        // fixture's emulator.
        noOption_.reset();
        FramesTest::TearDown();
    }
    // Tells whether the row carries the check mark. False means only "not the check mark": a
    // missing label also gives false, after recording a failure.
    static bool checked(const PrinterProductInfoWidget& block, const char* icon)
    {
        auto* label = block.findChild<QLabel*>(QString::fromLatin1(icon));
        EXPECT_NE(label, nullptr) << icon;
        // QImage equality also compares the pixel format, and a trip through QPixmap may change
        // it, so both sides are brought to ARGB32 first.
        const auto argb = [](const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); };
        return label != nullptr &&
               argb(label->pixmap().toImage()) == argb(PrinterProductInfoWidget::checkImage());
    }
};

TEST_F(PrinterProductInfoTest, TheRowsFollowTheModelsCapabilities)
{
    // Same order as the capabilities array below, since both are read with one index: entry 1
    // pairs lcdIcon with isLcdAvailable().
    const char* icons[] = {"flipIcon",
                           "lcdIcon",
                           "magEncodingStationIcon",
                           "contactEncodingStationIcon",
                           "contactLessEncodingStationIcon",
                           "wifiIcon",
                           "mechanicalElectroLockIcon",
                           "lisquelIcon",
                           "scannerIcon"};
    // If the two marks were the same picture, checked() could not tell a fitted option from an
    // absent one.
    EXPECT_NE(PrinterProductInfoWidget::checkImage(), PrinterProductInfoWidget::crossImage());
    bool someoneWithout = false;
    // Pass 0 is kDirect, pass 1 is kRetransfer and pass 2 is the model without options.
    for (int printer = 0; printer < 3; ++printer) {
        SCOPED_TRACE(printer);
        DeviceHandler& handler =
            printer == 2 ? noOptionHandler() : handlerOf(printer == 0 ? kDirect : kRetransfer);
        // Built before the status on purpose: the labels are created by the first status, not by
        // the constructor.
        PrinterProductInfoWidget block(handler, nullptr);
        EXPECT_EQ(block.findChild<QLabel*>("printerNameLabel"), nullptr) << "nothing before the first status";
        ASSERT_TRUE(publishStatus(handler));
        ASSERT_NE(block.findChild<QLabel*>("printerNameLabel"), nullptr);
        const bool capabilities[] = {
            handler.isFlipAvailable(),    handler.isLcdAvailable(),         handler.isMagAvailable(),
            handler.isContactAvailable(), handler.isContactlessAvailable(), handler.isWifiAvailable(),
            handler.isLockAvailable(),    handler.isLisquelAvailable(),     handler.isScannerAvailable()};
        bool any = false;
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(block.findChild<QLabel*>(icons[i]) != nullptr, capabilities[i]) << icons[i];
            any = any || capabilities[i];
        }
        // Remembers that a pass without any option took place. In pass 2 the nine capabilities are
        // false, so any stays false and this turns true; without such a pass the absent title
        // would never be tested.
        someoneWithout = someoneWithout || !any;
        // The options title, besides the block's own title.
        QLabel* title = nullptr;
        // Both titles carry the same object name, so findChild could return either one. The
        // block's own title is ruled out by its pointer, and what remains is the options title or
        // nothing.
        for (QLabel* label : block.findChildren<QLabel*>("titleSectionLabel")) {
            if (label != block.titleSection()->titleLabel()) {
                title = label;
            }
        }
        EXPECT_EQ(title != nullptr, any);
        if (title != nullptr) {
            EXPECT_EQ(title->text(), "Printer options");
        }
        // The magnetic wizard button depends on what the model can take, whether or not the module
        // is fitted.
        EXPECT_EQ(block.findChild<QPushButton*>("magStartWizard") != nullptr, handler.isMagAvailable());
    }
    EXPECT_TRUE(someoneWithout) << "the model without options came";
}

// Here the capabilities stay true and only the configuration flags change. A cleared flag keeps
// the row and takes away its check mark; for the LCD it also hides the wizard button.
TEST_F(PrinterProductInfoTest, TheLcdAndMagneticRowsAndTheirWizards)
{
    for (const bool fitted : {false, true}) {
        SCOPED_TRACE(fitted);
        ASSERT_EQ(control(kDirect, fitted ? "raise CFG_LCD" : "clear CFG_LCD"), "ok");
        ASSERT_EQ(control(kDirect, fitted ? "raise CFG_MAGNETIC" : "clear CFG_MAGNETIC"), "ok");
        DeviceHandler& handler = handlerOf(kDirect);
        ASSERT_TRUE(handler.isLcdAvailable() && handler.isMagAvailable());
        PrinterProductInfoWidget block(handler, nullptr);
        ASSERT_TRUE(publishStatus(handler));
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.findChild<QLabel*>("lcdIcon") != nullptr; },
                                    framestest::kHangGuardMs));
        EXPECT_EQ(checked(block, "lcdIcon"), fitted);
        EXPECT_EQ(checked(block, "magEncodingStationIcon"), fitted);
        auto* lcd = block.findChild<QPushButton*>("lcdStartWizard");
        auto* mag = block.findChild<QPushButton*>("magStartWizard");
        ASSERT_NE(lcd, nullptr);
        ASSERT_NE(mag, nullptr);
        // The block itself is never shown, so isVisible() would be false in both passes.
        // isHidden() reports whether the button was hidden explicitly.
        EXPECT_EQ(!lcd->isHidden(), fitted);
        EXPECT_FALSE(mag->isHidden()) << "the magnetic button stays";
        EXPECT_EQ(lcd->text(), "Start calibration wizard");
        EXPECT_EQ(mag->text(), "Start installation / calibration wizard");
        // The request list is static and shared between blocks, so it is emptied to hold this pass
        // alone.
        WizardManager::clearRequests();
        // QAbstractButton::click() needs an enabled button, not a visible one, so the LCD button
        // sends its request in the unfitted pass too.
        lcd->click();
        mag->click();
        // In click order: 5 comes from the LCD button, 3 from the magnetic one.
        EXPECT_EQ(WizardManager::requests(), (QList<int>{5, 3}));
    }
}

// On kDirect the picture goes from LED to LCD when the LCD flag is raised, and the laminator wins
// over the LCD when both are. kRetransfer has the LCD picture with no flag raised by the test.
TEST_F(PrinterProductInfoTest, ThePictureOfTheFittedOptions)
{
    const struct
    {
        framestest::PrinterOf printer;
        QList<const char*> flags;
        const char* suffix;
    } cases[] = {
        {kDirect, {}, "_LED-side-1.png"},
        {kDirect, {"CFG_LCD"}, "_LCD-side-1.png"},
        {kDirect, {"CFG_LCD", "CFG_LAMINATOR"}, "_lamination.png"},
        {kRetransfer, {}, "_LCD-side-1.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        // Raised before the status is published, because the picture is expected to follow the
        // flags of that status.
        for (const char* flag : c.flags) {
            ASSERT_EQ(control(c.printer, std::string("raise ") + flag), "ok");
        }
        DeviceHandler& handler = handlerOf(c.printer);
        PrinterProductInfoWidget block(handler, nullptr);
        DeviceOfflineInfos offline;
        // As the discovery names it.
        offline._modelName = QStringLiteral("Nuvara ") + QString::fromLatin1(c.printer.modelName);
        block.GetDeviceOfflineInfos(offline);
        ASSERT_TRUE(publishStatus(handler));
        EXPECT_TRUE(block.printerIcon().endsWith(c.suffix)) << block.printerIcon().toStdString();
        // The suffix only checks the text of the path. A path that leads to no image loads as a
        // null pixmap, so this proves the picture exists.
        EXPECT_FALSE(QPixmap(block.printerIcon()).isNull())
            << "in the resources: " << block.printerIcon().toStdString();
        // Lowered again so that the next case starts with no flag but its own.
        for (const char* flag : c.flags) {
            (void)control(c.printer, std::string("clear ") + flag);
        }
    }
}

// GetDeviceOfflineInfos is never called here, so no record names the model to the block and the
// picture has to come from the handler. With no flag raised it is the same LED picture as in the
// first case of the table above.
TEST_F(PrinterProductInfoTest, AStatusBeforeTheOfflineRecordKeepsThePictureOfTheHandlersModel)
{
    DeviceHandler& handler = handlerOf(kDirect);
    PrinterProductInfoWidget block(handler, nullptr);
    ASSERT_TRUE(publishStatus(handler));
    EXPECT_TRUE(block.printerIcon().endsWith("_LED-side-1.png")) << block.printerIcon().toStdString();
    EXPECT_FALSE(QPixmap(block.printerIcon()).isNull())
        << "in the resources: " << block.printerIcon().toStdString();
}

// Both records arrive while the labels do not exist yet, so the block has to keep their values
// until the first status creates them.
TEST_F(PrinterProductInfoTest, IdentityBeforeTheFirstStatusIsShownWhenBuilt)
{
    DeviceHandler& handler = handlerOf(kDirect);
    PrinterProductInfoWidget block(handler, nullptr);
    DeviceOfflineInfos offline;
    offline._displayName = QStringLiteral("Front desk");
    offline._modelName = QStringLiteral("Corvel 2");
    block.GetDeviceOfflineInfos(offline);
    DeviceInfos identity;
    // Comes after the discovery record, so an unconditional copy would wipe out "Front desk".
    identity._displayName = QString();
    identity._zone = QStringLiteral("EU");
    identity._serialNumber = QStringLiteral("C2-000123");
    block.GetDeviceInfos(identity);

    ASSERT_TRUE(publishStatus(handler));
    // The first two texts come from the discovery record, the last two from the identity record.
    const std::pair<const char*, const char*> shown[] = {
        {"printerNameLabel", "Front desk"}, // an empty display name keeps the discovery record's
        {"printerModelLabel", "Corvel 2"},
        {"printerZoneLabel", "EU"},
        {"printerSerialNumberLabel", "C2-000123"},
    };
    for (const auto& [name, text] : shown) {
        auto* label = block.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), text) << name;
    }
}

} // namespace
