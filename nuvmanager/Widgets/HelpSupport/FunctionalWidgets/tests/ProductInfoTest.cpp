// The ribbon, retransfer film and lamination film tabs and the contact block
// on the emulated printers' real device handlers behind a private cupsd
// (widgets offscreen): rows per printer kind, the values of a record and of
// the emulator's answers, and the "not detected" rows.
#include "ProductInfo.h"
#include "LaminatinonProductInfo.h"
#include "NuvaraContactWidget.h"

#include "DeviceConfig.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "NuvQLabelNoTr.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/HelpTables.h>

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

#include <memory>

namespace {

using framestest::kBadge;
using framestest::kDirect;
using framestest::kHangGuardMs;
using framestest::kRetransfer;

// Prepares the ribbon table once for the suite and English texts for each test. The helpers read a
// block by its grid, captions in column 0 and values in column 2, or by a label's object name.
class ProductInfoTest : public framestest::FramesTest
{
protected:
    static void SetUpTestSuite()
    {
        FramesTest::SetUpTestSuite();
        // As the program does at start.
        DeviceConfig::initRibbonConfig();
    }
    void SetUp() override
    {
        FramesTest::SetUp();
        // Set for every test, because the language is shared by the whole process and one test
        // below switches to French. The posted events are then delivered at once.
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    // The texts of column 0 of the block's grid, row by row.
    static QStringList rowTexts(const QWidget& block)
    {
        auto* grid = block.findChild<QGridLayout*>();
        QStringList texts;
        // rowCount() also counts grid rows without a caption. Those are skipped, so an index into
        // the returned list matches the grid row only when no row before it is empty.
        for (int row = 0; row < grid->rowCount(); ++row) {
            QLayoutItem* item = grid->itemAtPosition(row, 0);
            auto* label = item == nullptr ? nullptr : qobject_cast<QLabel*>(item->widget());
            if (label != nullptr) {
                texts << label->text();
            }
        }
        return texts;
    }
    static QString textOf(const QWidget& block, const char* name)
    {
        auto* label = block.findChild<QLabel*>(QString::fromLatin1(name));
        // A marker instead of an empty string, so that a label that is missing is not taken for
        // one that is blank.
        return label == nullptr ? QStringLiteral("<none>") : label->text();
    }
    // The text of the value in column 2 of the row whose text is `row`.
    static QLabel* valueAt(const QWidget& block, int row)
    {
        auto* grid = block.findChild<QGridLayout*>();
        // The row is the grid's index from 0. The result is null when the cell is empty or holds
        // something other than a label.
        QLayoutItem* item = grid->itemAtPosition(row, 2);
        return item == nullptr ? nullptr : qobject_cast<QLabel*>(item->widget());
    }
    // Callers may pass the result straight on, as in GetRibbonInfos(*ribbon(100)). The record is
    // then destroyed at the end of that statement, and the checks that follow see only what the
    // block took from it.
    static std::unique_ptr<RibbonInfos> ribbon(int type)
    {
        auto made = std::make_unique<RibbonInfos>();
        RibbonInfos& record = *made;
        record._type = type;
        // The amounts agree with each other: 200 of 250 prints left is 80 percent.
        record._progress = 80;
        record._remaining = 200;
        record._capacity = 250;
        record._productCode = QStringLiteral("R5F008");
        record._batchNumber = 4321;
        record._serialNumber = QStringLiteral("S123");
        record._description = QStringLiteral("YMCKO ribbon");
        record._zone = QStringLiteral("EUR");
        return made;
    }
};

TEST_F(ProductInfoTest, TheRibbonPictureOfEachType)
{
    const struct
    {
        // Types 100 and 7 give a different picture on a retransfer printer than on a direct one;
        // the other types listed give the same on both.
        int type;
        const char* retransfer;
        const char* direct;
    } cases[] = {
        {0, "YMCKO", "YMCKO"},
        {1, "KO", "KO"},
        {91, "holo", "holo"},
        {100, "YMCK", "black"},
        {116, "blackRMS", "blackRMS"},
        {1000, "YMCK", "YMCK"},
        {1100, "black", "black"},
        {7, "YMCK", "black"},
        // Every panel with its swatch: the UV (F) and inhibitor (I) panels.
        {1002, "YMCFK", "YMCFK"},
        {1004, "YMCKI", "YMCKI"},
        {1005, "YMCKKI", "YMCKKI"},
    };
    for (const auto& c : cases) {
        // The second argument is true for a retransfer printer.
        EXPECT_EQ(RibbonProductInfo::ribbonImagePath(c.type, true),
                  QStringLiteral(":/images/ribbons/%1.png").arg(c.retransfer))
            << c.type;
        EXPECT_EQ(RibbonProductInfo::ribbonImagePath(c.type, false),
                  QStringLiteral(":/images/ribbons/%1.png").arg(c.direct))
            << c.type;
    }
    // The real handlers' answer chooses.
    RibbonProductInfo onRetransfer(handlerOf(kRetransfer), nullptr);
    RibbonProductInfo onDirect(handlerOf(kDirect), nullptr);
    // The same record goes to both blocks, so only the printer behind the handler can make the
    // pictures differ.
    onRetransfer.GetRibbonInfos(*ribbon(100));
    onDirect.GetRibbonInfos(*ribbon(100));
    EXPECT_EQ(onRetransfer.ribbonImage(), ":/images/ribbons/YMCK.png");
    EXPECT_EQ(onDirect.ribbonImage(), ":/images/ribbons/black.png");
}

TEST_F(ProductInfoTest, TheRibbonRowsOfABadgePrinterHaveNoZone)
{
    // "Ribbon code" stands twice because two rows share the caption: row 0 holds the code and row
    // 1 the "not detected" text, and a record hides one of them.
    const QStringList common = {"Ribbon code", "Ribbon code",     "Designation",       "Category",
                                "Type",        "Ribbon capacity", "Remaining capacity"};
    RibbonProductInfo direct(handlerOf(kDirect), nullptr);
    EXPECT_EQ(rowTexts(direct), common + QStringList({"Ribbon zone", "Lot number", "Serial number (S/N)"}));
    RibbonProductInfo badge(handlerOf(kBadge), nullptr);
    EXPECT_EQ(rowTexts(badge), common + QStringList({"Lot number", "Serial number (S/N)"}));
    // The seven common rows take 0 to 6. Without the zone the lot number moves up to row 7 and the
    // serial number to row 8, where values left at their old places would no longer match their
    // captions.
    EXPECT_EQ(valueAt(badge, 7)->objectName(), "lotNumberText");
    EXPECT_EQ(valueAt(badge, 8)->objectName(), "serialNumberText");
    EXPECT_EQ(badge.titleSection()->titleLabel()->text(), "Ribbon information");
}

TEST_F(ProductInfoTest, ARibbonThenNoRibbon)
{
    RibbonProductInfo block(handlerOf(kDirect), nullptr);
    QWidget* code = block.findChild<QLabel*>("ribbonCodeText");
    // Before the first record: both code rows, no category nor remaining text.
    EXPECT_FALSE(code->isHidden());
    EXPECT_EQ(textOf(block, "remainingCapacityText"), "");
    EXPECT_EQ(textOf(block, "ribbonCategoryText"), "");

    // Kept in a variable because the same record is changed and delivered again below.
    const std::unique_ptr<RibbonInfos> record = ribbon(0);
    block.GetRibbonInfos(*record);
    EXPECT_FALSE(code->isHidden());
    EXPECT_TRUE(valueAt(block, 1)->isHidden());
    const std::pair<const char*, const char*> shown[] = {
        {"ribbonCodeText", "R5F008"},  {"designationText", "YMCKO ribbon"},
        {"ribbonCapacityText", "250"}, {"remainingCapacityText", "80% (200 prints)"},
        {"ribbonZoneText", "EUR"},     {"lotNumberText", "4321"},
        {"serialNumberText", "S123"},  {"ribbonCategoryText", "Color ribbon"},
    };
    for (const auto& [name, text] : shown) {
        EXPECT_EQ(textOf(block, name), text) << name;
    }
    // The printer's own values show as they come, never as markup.
    for (const char* name : {"ribbonCodeText", "designationText", "ribbonCapacityText", "ribbonZoneText",
                             "lotNumberText", "serialNumberText", "ribbonTypeText"}) {
        const auto* value = block.findChild<NuvQLabelNoTr*>(name);
        ASSERT_NE(value, nullptr) << name;
        // As plain text, a value such as "<b>1</b>" from a ribbon appears letter by letter. A
        // label left to detect the format itself would render it as bold.
        EXPECT_EQ(value->textFormat(), Qt::PlainText) << name;
    }
    EXPECT_EQ(block.ribbonImage(), ":/images/ribbons/YMCKO.png");

    // A ribbon without a lot number: no 4294967295.
    record->_batchNumber = static_cast<quint32>(-1);
    // -1 stored in an unsigned 32-bit field wraps to 4294967295, which stands for "no number" and
    // has to show as an empty text.
    block.GetRibbonInfos(*record);
    EXPECT_EQ(textOf(block, "lotNumberText"), "");

    // The record still carries a code, amounts and a serial number. The type of -1 alone decides
    // that no ribbon is there.
    block.GetRibbonInfos(*ribbon(-1));
    EXPECT_TRUE(code->isHidden());
    EXPECT_FALSE(valueAt(block, 1)->isHidden());
    EXPECT_EQ(valueAt(block, 1)->text(), "Ribbon not detected");
    for (const char* name :
         {"designationText", "ribbonCapacityText", "remainingCapacityText", "ribbonZoneText", "lotNumberText",
          "serialNumberText", "ribbonCategoryText", "ribbonTypeText"}) {
        // Each value must be cleared, or the data of the ribbon that was taken out would stay on
        // the screen.
        EXPECT_EQ(textOf(block, name), "") << name;
    }
    EXPECT_TRUE(block.ribbonImage().isEmpty());
}

TEST_F(ProductInfoTest, TheFilmTabShowsTheClearFilmOrNotDetected)
{
    RetransferFilmProductInfo block(handlerOf(kRetransfer), nullptr);
    // The film has no type row, so its capacity follows the category directly and the table is one
    // row shorter than the ribbon's.
    EXPECT_EQ(rowTexts(block),
              (QStringList{"Film code", "Film code", "Designation", "Category", "Film capacity",
                           "Remaining capacity", "Film zone", "Lot number", "Serial number (S/N)"}));
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Film information");
    FilmInfos film;
    film._type = 2000;
    film._progress = 45;
    film._remaining = 450;
    film._capacity = 1000;
    film._productCode = QStringLiteral("F2000");
    film._batchNumber = 77;
    block.GetFilmInfos(film);
    EXPECT_EQ(textOf(block, "ribbonCodeText"), "F2000");
    EXPECT_EQ(textOf(block, "remainingCapacityText"), "45% (450 prints)");
    // The category is read by its position, row 3 of the list above.
    EXPECT_EQ(valueAt(block, 3)->text(), "Retransfer film");
    EXPECT_EQ(textOf(block, "lotNumberText"), "77");

    // The record reads -1 for no film and for any film but the clear one.
    film._type = -1;
    // The code, the amounts and the lot number are still set from before; as with the ribbon, the
    // type alone has to blank them.
    block.GetFilmInfos(film);
    // The film tab gives its code label the same object name as the ribbon tab does.
    EXPECT_TRUE(block.findChild<QLabel*>("ribbonCodeText")->isHidden());
    EXPECT_EQ(valueAt(block, 1)->text(), "Retransfer film not detected");
    EXPECT_EQ(valueAt(block, 3)->text(), "");
    EXPECT_EQ(textOf(block, "remainingCapacityText"), "");
    EXPECT_EQ(textOf(block, "lotNumberText"), "");
}

// A ribbon of another model (type 6) and the emulator's own film (type 40)
// are none the printers take: both tabs show "not detected" until the
// answers change to a consumable of the printer's.
TEST_F(ProductInfoTest, TheEmulatorsRibbonAndFilmReachTheTabs)
{
    const struct
    {
        framestest::PrinterOf printer;
        const char* undetected; // the printer's answer first; none: the emulator's own
        // The doubled backslashes send a backslash and an n, not a line break, so the whole reply
        // stays one line of the control command.
        const char* reply;
        GenericInfos::InfosType type;
        const char* notDetected;
        const char* remaining;
    } cases[] = {
        {kDirect, "reply Rrt;all type: 6\\nqty: 250\\ncount: 200\\nprogress: 80\\nref: R5F008",
         "reply Rrt;all type: %1\\nqty: 250\\ncount: 200\\nprogress: 80\\nzone: EU\\nref: R5F008",
         GenericInfos::IT_RibbonInfos, "Ribbon not detected", "80% (200 prints)"},
        {kRetransfer, nullptr,
         "reply Rct;all type: 2000\\nqty: 1000\\ncount: 800\\nprogress: 20\\nref: CLR001",
         GenericInfos::IT_FilmInfos, "Retransfer film not detected", "20% (800 prints)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notDetected);
        // The device library reads a consumable once per connection: a new
        // handler for each answer.
        for (const bool detected : {false, true}) {
            DeviceHandler& handler = handlerOf(c.printer);
            // The answer is changed before the block asks for it. Where none is given, the
            // emulator's own film has to lead to the same "not detected" row.
            if (!detected && c.undetected != nullptr) {
                ASSERT_EQ(control(c.printer, c.undetected), "ok");
            }
            if (detected) {
                // A ribbon type of the model's own.
                const DeviceConfig::ModelRibbons ribbons = DeviceConfig::_ribbons.value(handler.getModel());
                // lastKey() needs a map that is not empty. It returns the highest ribbon type of
                // the model, which goes into the reply's %1.
                ASSERT_GT(ribbons.size(), 1);
                // The film's reply has no %1, so arg() leaves it unchanged and its fixed type 2000
                // is sent.
                const QString reply = QString::fromLatin1(c.reply).arg(int(ribbons.lastKey()));
                ASSERT_EQ(control(c.printer, reply.toStdString()), "ok");
            }
            // Held by the base class, so that one set of checks serves both tabs.
            std::unique_ptr<ProductInfo> block;
            if (c.type == GenericInfos::IT_RibbonInfos) {
                block = std::make_unique<RibbonProductInfo>(handler, nullptr);
            } else {
                block = std::make_unique<RetransferFilmProductInfo>(handler, nullptr);
            }
            QLabel* code = block->findChild<QLabel*>("ribbonCodeText");
            QLabel* notDetected = valueAt(*block, 1);
            // The answer comes later through the handler, so the labels cannot be checked directly
            // after this call.
            handler.getInfosHandlerContainer().getInfosHandler(c.type)->UpdateInfos();
            // Before the first record neither label is hidden, so the two states are equal. The
            // first delivery hides exactly one of them, and that difference shows that it has
            // arrived.
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return code->isHidden() != notDetected->isHidden(); }, kHangGuardMs));
            EXPECT_EQ(code->isHidden(), !detected);
            if (detected) {
                EXPECT_EQ(textOf(*block, "remainingCapacityText"), c.remaining);
                EXPECT_FALSE(code->text().isEmpty());
            } else {
                EXPECT_EQ(notDetected->text(), c.notDetected);
            }
        }
        (void)control(c.printer, "reply reset");
    }
}

// Undoes the replies and the fitted modules after each test, because the emulated printer keeps
// them for whichever test comes next.
class LaminationInfoTest : public ProductInfoTest
{
protected:
    void TearDown() override
    {
        (void)control(kDirect, "reply reset");
        (void)control(kDirect, "module remove 2");
        (void)control(kDirect, "module remove 1");
        ProductInfoTest::TearDown();
    }
    static QStringList values(const LaminatinonProductInfo& block)
    {
        QStringList texts;
        // Returns the seven values of rows 1 to 7. Index 4 is therefore row 5, and mid(4) in the
        // tests gives rows 5 to 7: the two speeds and the temperature.
        for (int row = 1; row < 8; ++row) {
            texts << valueAt(block, row)->text();
        }
        return texts;
    }
};

TEST_F(LaminationInfoTest, TheModulesAnswersInEachUnit)
{
    // The replies are in hundredths: T 6000 shows as 60 and T1 1250 as 12.5. Module 2 gets
    // different numbers in each field, so a block that read the other module's answer would be
    // noticed.
    for (const char* line : {"module fit 1", "module fit 2", "reply Clam;1;Rtr;T 6000",
                             "reply Clam;1;Rs;T1 1250", "reply Clam;1;Rs;T2 1000", "reply Clam;2;Rtr;T 7000",
                             "reply Clam;2;Rs;T1 2540", "reply Clam;2;Rs;T2 500"}) {
        ASSERT_EQ(control(kDirect, line), "ok") << line;
    }
    DeviceHandler& handler = handlerOf(kDirect);
    LaminatinonProductInfo first(handler, 1, nullptr);
    LaminatinonProductInfo second(handler, 2, nullptr);
    // Both blocks start with id 5, millimetres per second and degrees Celsius, which the values
    // below assume.
    EXPECT_EQ(first.unitsBox()->getID(), 5);
    // One update serves both blocks, and each picks out the fields of its own module.
    handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_LaminationInfos)->UpdateInfos();
    // The block's last value serves as the sign that the delivery is complete; the values
    // collected so far go into the message on a timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return valueAt(first, 7)->text() == "60"; }, kHangGuardMs))
        << values(first).join('|').toStdString();
    EXPECT_EQ(values(first).mid(4), (QStringList{"12.5", "10.0", "60"}));
    EXPECT_EQ(values(second).mid(4), (QStringList{"25.4", "5.0", "70"})) << "module 2's own fields";

    const struct
    {
        // Each id names a pair of units: 10 is inches with Fahrenheit, 6 inches with Celsius, 9
        // millimetres with Fahrenheit, 5 millimetres with Celsius. 12.5 / 25.4 gives 0.492, 10 /
        // 25.4 gives 0.394, and 60 * 9 / 5 + 32 gives 140.
        int id;
        QStringList shown;
    } units[] = {
        {10, {"0.492", "0.394", "140"}},
        {6, {"0.492", "0.394", "60"}},
        {9, {"12.5", "10.0", "140"}},
        {5, {"12.5", "10.0", "60"}},
    };
    for (const auto& u : units) {
        // No new update is requested between the units, so the block has to recompute from the
        // values it stored and not from its rounded texts. The last entry returns to the first
        // display.
        first.unitsBox()->setID(u.id, false);
        EXPECT_EQ(values(first).mid(4), u.shown) << u.id;
    }
}

TEST_F(LaminationInfoTest, ConversionsAndUnitsBeforeAnyDelivery)
{
    // The first argument is the unit to convert to, the value being in the other one: 60 degrees
    // Celsius become 140, and (212 - 32) * 5 / 9 gives 100.
    EXPECT_FLOAT_EQ(LaminatinonProductInfo::convertTemp(LaminatinonProductInfo::Fahrenheit, 60), 140);
    EXPECT_FLOAT_EQ(LaminatinonProductInfo::convertTemp(LaminatinonProductInfo::Celsius, 212), 100);
    // The cast makes a value that is neither unit. Such a value gives 0, not the unconverted
    // input; the speeds below do the same.
    EXPECT_FLOAT_EQ(
        LaminatinonProductInfo::convertTemp(static_cast<LaminatinonProductInfo::TempUnits>(1), 60), 0);
    EXPECT_FLOAT_EQ(LaminatinonProductInfo::convertSpeed(LaminatinonProductInfo::InchesPerSecond, 25.4f), 1);
    EXPECT_FLOAT_EQ(LaminatinonProductInfo::convertSpeed(LaminatinonProductInfo::MillimetresPerSecond, 1),
                    25.4f);
    EXPECT_FLOAT_EQ(
        LaminatinonProductInfo::convertSpeed(static_cast<LaminatinonProductInfo::SpeedUnits>(4), 1), 0);

    LaminatinonProductInfo block(handlerOf(kDirect), 1, nullptr);
    EXPECT_EQ(values(block), QStringList(7, QString())) << "empty until the first delivery";
    block.unitsBox()->setID(10, false);
    // A change of unit writes the stored values even before a delivery. These are still 0, so the
    // speeds read 0.000 and 0 degrees Celsius becomes 32.
    EXPECT_EQ(values(block).mid(4), (QStringList{"0.000", "0.000", "32"}));
    block.unitsBox()->setID(5, false);
    EXPECT_EQ(values(block).mid(4), (QStringList{"0.0", "0.0", "0"}));
}

TEST_F(ProductInfoTest, TheContactLinksFollowTheLanguage)
{
    NuvaraContactWidget block(handlerOf(kDirect), nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Nuvara");
    const QRegularExpression address(QStringLiteral("href=\"([^\"]*)\""));
    // captured(1) is the address between the quotes. It is empty when the label holds no link,
    // which fails the comparison.
    const auto linkOf = [&](const QLabel* label) { return address.match(label->text()).captured(1); };
    EXPECT_EQ(linkOf(block.websiteLink()), "http://help.nuvara.com/NUV-100-ENG");
    EXPECT_EQ(linkOf(block.supportLink()), "http://help.nuvara.com/NUV-101-ENG");
    EXPECT_TRUE(block.websiteLink()->openExternalLinks());

    GlobalTranslator::changeLanguage(LangFrench, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString french = languageCodes().value(QStringLiteral("fr"));
    // Without this check a missing table entry would leave an address with no language part as the
    // expected one.
    ASSERT_FALSE(french.isEmpty());
    EXPECT_EQ(linkOf(block.websiteLink()), "http://help.nuvara.com/NUV-100-" + french);
    EXPECT_EQ(linkOf(block.supportLink()), "http://help.nuvara.com/NUV-101-" + french);
    // The language outlives this test, so it is set back for tests that do not choose one
    // themselves.
    GlobalTranslator::changeLanguage(LangEnglish, true);
}

} // namespace
