// The print offsets block on the emulated printers' real device handlers:
// the spin boxes' ranges and factory values by family, the first read, the
// writes with their read-back, the values a write replaced, answers that
// change nothing, the test card that waits for the first picture, the drawn
// card against its stored digests and its values after the longer languages'
// labels (widgets offscreen).
#include "OffsetSettingsWidget.h"
#include "OffsetSpinBox.h"

#include "FramesFixture.h"
#include "InfosClasses.h"
#include "KitFixture.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/WindowedDialog.h>
#include <nuvtest/QueueJobs.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using framestest::kBadge;
using framestest::kDirect;
using framestest::kHangGuardMs;
using framestest::kRetransfer;
using framestest::PrinterOf;

// A Rukla's handler on the direct-to-card printer's queue.
constexpr PrinterOf kRukla{"D2T2", NUVARA_MODEL_RUKLA, "Rukla"};

// Fixture for the tests that run the block against an emulated printer. A test sets the printer's
// values, builds the block, hooks up the counters, starts the first read, then presses buttons and
// compares three views: the block's value sets, the spin boxes and the commands the printer
// recorded. The result counters are the clock: a step is over when the expected number of answers
// has come in.
class OffsetSettingsTest : public framestest::FramesTest
{
protected:
    // The replies a test set stay with the emulator: each test starts from
    // the default table.
    void SetUp() override
    {
        // The base class goes first, then the replies are reset. A failed ASSERT in SetUp makes
        // gtest skip the test body, so no test runs on a reply table left in an unknown state.
        FramesTest::SetUp();
        for (const PrinterOf& printer : {kRukla, kRetransfer, kBadge}) {
            ASSERT_EQ(control(printer, "reply reset"), "ok");
        }
    }
    void TearDown() override
    {
        // The results are ignored here, unlike in SetUp, where the same reset is asserted before
        // the next test of this fixture.
        for (const PrinterOf& printer : {kRukla, kRetransfer, kBadge}) {
            control(printer, "reply reset");
        }
        FramesTest::TearDown();
    }
    // Counts the results of the block's commands as they reach the GUI
    // thread (after the block's own slot), while the block lives (a command
    // still in flight outlives it).
    struct Results
    {
        // Both counts run on for the whole test and go up once for each finished command, reads
        // and writes alike. One write with its read-back therefore adds 2.
        int position = 0;
        int lines = 0;
    };
    // Must be called before the block sends its first command, since a command is followed from
    // the signal that announces it and an earlier one would go uncounted. The block is the context
    // object of the connections, so they end with it; the counters are held by reference.
    static void countResults(OffsetSettingsWidget& block, Results& results)
    {
        QObject::connect(&block, &OffsetSettingsWidget::sendPrintStartPosition, &block,
                         [&results, &block](GenericSendCmdInfos* command) {
                             // The signal carries the base type. The static_cast is unchecked and
                             // relies on this signal delivering position commands, as the one
                             // below relies on line commands.
                             QObject::connect(static_cast<SendCmdPrintStartPosition*>(command),
                                              &SendCmdPrintStartPosition::commandResultDone, &block,
                                              [&results] { ++results.position; });
                         });
        QObject::connect(&block, &OffsetSettingsWidget::sendPrintedLines, &block,
                         [&results, &block](GenericSendCmdInfos* command) {
                             QObject::connect(static_cast<SendCmdPrintedLines*>(command),
                                              &SendCmdPrintedLines::commandResultDone, &block,
                                              [&results] { ++results.lines; });
                         });
    }
    // Runs the event loop until the condition holds, so answers and queued signals are delivered
    // meanwhile. Returns false once kHangGuardMs has passed, which is why callers assert on it.
    static bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kHangGuardMs); }
    static void publish(DeviceHandler& handler, GenericInfos::InfosType type)
    {
        handler.getInfosHandlerContainer().getInfosHandler(type)->UpdateInfos();
    }
    // Changes the emulated printer alone; the block learns of the values with its next read. The
    // printer keeps them as text, and nl and nw go to printedLines and printedWidth.
    static void setPrinterValues(const PrinterOf& printer, int x, int y, int nl, int nw)
    {
        emulatorOf(printer).printer().update([&](nuvemu::PrinterState& state) {
            state.settings.printStartX = std::to_string(x);
            state.settings.printStartY = std::to_string(y);
            state.settings.printedLines = std::to_string(nl);
            state.settings.printedWidth = std::to_string(nw);
        });
    }
    // The offset commands the printer received, in order.
    static std::vector<std::string> offsetCommands(const PrinterOf& printer)
    {
        std::vector<std::string> kept;
        for (const std::string& command : emulatorOf(printer).printer().commands()) {
            // Reads are matched whole, as they carry no value. Writes end in their value and are
            // matched by their start.
            const bool read = command == "Rx" || command == "Ry" || command == "Rnl" || command == "Rnw";
            bool write = false;
            for (const char* prefix : {"Px;=;", "Py;=;", "Pnl;=;", "Pnw;=;"}) {
                // rfind with position 0 can match at the very start and nowhere else, so it tests
                // for a prefix: "Px;=;234" matches "Px;=;".
                write = write || command.rfind(prefix, 0) == 0;
            }
            if (read || write) {
                kept.push_back(command);
            }
        }
        return kept;
    }
    // For comparisons where the position commands and the line commands may interleave in either
    // way. It sorts its own copy, so the caller's order stays available for order checks.
    static std::vector<std::string> sorted(std::vector<std::string> commands)
    {
        std::sort(commands.begin(), commands.end());
        return commands;
    }
    // The number the operator sees, which can differ from currentValues(): a value that was never
    // read is -1 there, while the spin box shows a number within its range.
    static int spin(const OffsetSettingsWidget& block, int type)
    {
        return block.offsetBox(type)->spinBox()->value();
    }
    // Both conditions are needed. When the printer goes off, the wait closes but the buttons stay
    // disabled, so a missing dialog alone does not mean the block is ready.
    static bool idle(const OffsetSettingsWidget& block)
    {
        return block.newValuesButton()->isEnabled() && block.progressDialog() == nullptr;
    }
    // The block shown, its first device record read, the printer on: the
    // reads of both answered and the controls enabled.
    void start(DeviceHandler& handler, OffsetSettingsWidget& block, Results& results, bool lines)
    {
        block.show();
        publish(handler, GenericInfos::IT_DeviceInfos);
        // The first answers are awaited before the status is published, which keeps the two rounds
        // of reads apart: counts reach 1 from the record and 2 from the printer coming on. With
        // lines false the line counter is left out, because such a printer gets no line commands
        // and the wait would time out.
        ASSERT_TRUE(waitFor([&] { return results.position >= 1 && (!lines || results.lines >= 1); }));
        ASSERT_TRUE(publishStatus(handler));
        // The record's reads and those of the printer coming on.
        ASSERT_TRUE(
            waitFor([&] { return results.position >= 2 && (!lines || results.lines >= 2) && idle(block); }));
    }
    // Presses a button and waits for both writes to be read back.
    void pressAndWait(OffsetSettingsWidget& block, QPushButton* button, Results& results, bool lines)
    {
        // The counts are cumulative, so the wait is measured from a copy taken before the press.
        // After start() the position count is 2, and the press is done at 4: the write, then its
        // read-back.
        const Results before = results;
        // Emits the button's signal directly, without a mouse event. The two checks that follow
        // come before waitFor runs the event loop, so they see the block while its commands are
        // still under way.
        button->pressed();
        EXPECT_NE(block.progressDialog(), nullptr) << "the wait is shown while the write runs";
        EXPECT_FALSE(block.newValuesButton()->isEnabled());
        // The counts alone are not enough: idle() is asked for as well, so that the caller finds
        // the controls enabled and the dialog gone.
        ASSERT_TRUE(waitFor([&] {
            return results.position >= before.position + 2 && (!lines || results.lines >= before.lines + 2) &&
                   idle(block);
        }));
    }
};

TEST_F(OffsetSettingsTest, EveryTypeHasItsLettersNamesWidthsAndRanges)
{
    const struct
    {
        const char* letter;
        const char* key;
        int width;
        const char* description;
        const char* spinBox;
        // Maxima first, then minima, each for family 3, family 1 and the other families. The X row
        // thus reads 0 to 600, 150 to 250 and 150 to 350. The line rows have 0 to 0 for family 3,
        // which leaves their spin boxes a single value.
        int max3, max1, maxOthers, min3, min1, minOthers;
    } expected[] = {
        {"X", "QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl", 128,
         "startPosXValues", "printStartPositionX", 600, 250, 350, 0, 150, 150},
        {"Y", "QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl", 280,
         "startPosYValues", "printStartPositionY", 47, 50, 24, 0, 0, 0},
        {"NL", "QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl", 128,
         "numberVerticalLinesValues", "numberVerticalLinesNL", 0, 1016, 1016, 0, 0, 0},
        {"NW", "QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl", 280,
         "numberHorizontalLinesValues", "numberHorizontalLinesNW", 0, 562, 648, 0, 0, 0},
    };
    const QList<OffsetSpinBox::Row>& rows = OffsetSpinBox::rows();
    // Asserted, since the loop below indexes the list up to 3.
    ASSERT_EQ(rows.size(), 4);
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        const OffsetSpinBox::Row& row = rows.at(type);
        const auto& e = expected[type];
        // A row's place in the list must equal its type: the tests below pass the same number to
        // offsetBox() and to rows().at(). A reordered table would give a box another one's range.
        EXPECT_EQ(static_cast<int>(row.type), type);
        EXPECT_STREQ(row.letter, e.letter);
        EXPECT_STREQ(row.descriptionKey, e.key);
        EXPECT_EQ(row.descriptionWidth, e.width);
        EXPECT_STREQ(row.descriptionName, e.description);
        EXPECT_STREQ(row.spinBoxName, e.spinBox);
        EXPECT_EQ(row.maximumFamily3, e.max3);
        EXPECT_EQ(row.maximumFamily1, e.max1);
        EXPECT_EQ(row.maximumOthers, e.maxOthers);
        EXPECT_EQ(row.minimumFamily3, e.min3);
        EXPECT_EQ(row.minimumFamily1, e.min1);
        EXPECT_EQ(row.minimumOthers, e.minOthers);
    }
}

TEST_F(OffsetSettingsTest, TheSpinBoxesStartAtTheFactoryValuesWithinTheFamilysRange)
{
    const struct
    {
        PrinterOf printer;
        int family;
        // One minimum and maximum per type, in the order X, Y, NL, NW. These are the columns of
        // the row table that apply to the printer's family.
        int ranges[4][2];
        bool lines;
    } cases[] = {
        {kRukla, 0, {{150, 350}, {0, 24}, {0, 1016}, {0, 648}}, true},
        {kRetransfer, 3, {{0, 600}, {0, 47}, {0, 0}, {0, 0}}, false},
        {kBadge, 1, {{150, 250}, {0, 50}, {0, 1016}, {0, 562}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer.modelName);
        DeviceHandler& handler = handlerOf(c.printer);
        // This settles just whether the handler belongs to family 3. Family 1 is told from the
        // others by the ranges further down, for example an X maximum of 250 instead of 350.
        ASSERT_EQ(handler.getHardwareFamily() == 3, c.family == 3);
        ASSERT_EQ(handler.hasPrintAreaLines(), c.lines);
        OffsetSettingsWidget block(handler, nullptr);
        EXPECT_EQ(block.objectName(), "offsetAdjustmentWidget");
        EXPECT_EQ(block.displayLevel(), 1);
        for (int type = 0; type < 4; ++type) {
            SCOPED_TRACE(type);
            const NuvQSpinBox* box = block.offsetBox(type)->spinBox();
            EXPECT_EQ(box->objectName(), OffsetSpinBox::rows().at(type).spinBoxName);
            EXPECT_EQ(box->minimum(), c.ranges[type][0]);
            EXPECT_EQ(box->maximum(), c.ranges[type][1]);
            const int factory = OffsetSpinBox::factoryValue(static_cast<OffsetSpinBox::Type>(type), handler);
            // A factory value outside the range is expected at the nearer limit. The Rukla's X of
            // 234 lies within 150 to 350 and stays; the lines of family 3 come out as 0 whatever
            // their factory value, since their range is 0 to 0.
            EXPECT_EQ(box->value(), std::clamp(factory, c.ranges[type][0], c.ranges[type][1]));
            // Everything waits for the first status that says the printer is on.
            EXPECT_FALSE(block.offsetBox(type)->isEnabled());
        }
        for (const char* name :
             {"saveNewValues", "printTestCard", "restorePreviousValues", "restoreFactoryValues"}) {
            const auto* button = block.findChild<QPushButton*>(name);
            ASSERT_NE(button, nullptr) << name;
            // An unset dynamic property reads as an invalid QVariant, whose toBool() is false, so
            // a button that lacks the mark fails here.
            EXPECT_TRUE(button->property("settingButton").toBool()) << name;
            EXPECT_FALSE(button->isEnabled()) << name;
        }
    }
    // The Brisca's factory position.
    EXPECT_EQ(handlerOf(kRetransfer).getDefaultStartPositionX(), 300);
    EXPECT_EQ(handlerOf(kRetransfer).getDefaultStartPositionY(), 25);
}

TEST_F(OffsetSettingsTest, TheFirstRecordReadsAllFourAndTheFactoryValuesAreWrittenAndReadBack)
{
    // All four differ from the Rukla's factory values 234, 12, 990 and 636, so a value that was
    // read cannot be mistaken for one the spin boxes started with. They also lie within the
    // ranges, so no spin box clamps them.
    setPrinterValues(kRukla, 200, 10, 1000, 640);
    DeviceHandler& handler = handlerOf(kRukla);
    OffsetSettingsWidget block(handler, nullptr);
    Results results;
    countResults(block, results);
    block.show();
    emulatorOf(kRukla).printer().clearRecord();
    publish(handler, GenericInfos::IT_DeviceInfos);
    ASSERT_TRUE(waitFor([&] { return results.position == 1 && results.lines == 1; }));
    // Four commands but two results: X and Y are read by one command object, NL and NW by another.
    // Their order relative to each other is left open, hence the sorting.
    EXPECT_EQ(sorted(offsetCommands(kRukla)), sorted({"Rx", "Ry", "Rnl", "Rnw"}));
    const OffsetSettingsWidget::Values read{200, 10, 1000, 640};
    EXPECT_EQ(block.currentValues(), read);
    EXPECT_EQ(block.previousValues(), read) << "the first read is also the previous set";
    EXPECT_EQ(spin(block, OffsetSpinBox::StartPositionX), 200);
    EXPECT_EQ(spin(block, OffsetSpinBox::LinesNW), 640);
    ASSERT_NE(block.valuePicture(), nullptr);
    EXPECT_EQ(block.valuePicture()->size(), QSize(1016, 648));
    EXPECT_EQ(block.cardLabel()->pixmap().width(), 280);
    EXPECT_FALSE(block.newValuesButton()->isEnabled()) << "no status yet";

    // A second record reads nothing.
    publish(handler, GenericInfos::IT_DeviceInfos);
    ASSERT_TRUE(publishStatus(handler));
    ASSERT_TRUE(waitFor([&] { return results.position == 2 && results.lines == 2 && idle(block); }))
        << "the printer came on: both read again";

    // Cleared after the block has come to rest, so that the list holds just what the press sends.
    emulatorOf(kRukla).printer().clearRecord();
    pressAndWait(block, block.factoryValuesButton(), results, true);
    const std::vector<std::string> sent = offsetCommands(kRukla);
    // Each pair in its order, the read-back after the write.
    const auto before = [&sent](const std::string& a, const std::string& b) {
        const auto ia = std::find(sent.begin(), sent.end(), a);
        const auto ib = std::find(sent.begin(), sent.end(), b);
        return ia != sent.end() && ib != sent.end() && ia < ib;
    };
    EXPECT_EQ(sorted(sent),
              sorted({"Px;=;234", "Py;=;12", "Pnl;=;990", "Pnw;=;636", "Rx", "Ry", "Rnl", "Rnw"}));
    // Chained, these give Px, Py, Rx, Ry for the position and Pnl, Pnw, Rnl, Rnw for the lines.
    // Nothing is said about how the two chains interleave.
    EXPECT_TRUE(before("Px;=;234", "Py;=;12") && before("Py;=;12", "Rx") && before("Rx", "Ry"));
    EXPECT_TRUE(before("Pnl;=;990", "Pnw;=;636") && before("Pnw;=;636", "Rnl") && before("Rnl", "Rnw"));
    // The emulator's own state shows that the write took effect in the printer, not just in the
    // block's copy. In the block the replaced set, 200, 10, 1000 and 640, stays as the previous
    // one.
    const nuvemu::PrinterState state = emulatorOf(kRukla).printer().state();
    EXPECT_EQ(state.settings.printStartX, "234");
    EXPECT_EQ(state.settings.printedWidth, "636");
    EXPECT_EQ(block.currentValues(), (OffsetSettingsWidget::Values{234, 12, 990, 636}));
    EXPECT_EQ(block.previousValues(), read);
    EXPECT_EQ(spin(block, OffsetSpinBox::StartPositionY), 12);
    EXPECT_EQ(spin(block, OffsetSpinBox::LinesNL), 990);
}

TEST_F(OffsetSettingsTest, ABriscaWritesItsPositionAndNeverTheLines)
{
    // The line values are set in the printer although they must not be read: had the block asked
    // for them, 648 and 1016 would show up in place of -1 at the end.
    setPrinterValues(kRetransfer, 280, 20, 648, 1016);
    DeviceHandler& handler = handlerOf(kRetransfer);
    OffsetSettingsWidget block(handler, nullptr);
    Results results;
    countResults(block, results);
    // Cleared before start(), so the check for line commands at the end covers the first reads and
    // those of the printer coming on as well as the write.
    emulatorOf(kRetransfer).printer().clearRecord();
    start(handler, block, results, false);
    EXPECT_FALSE(block.offsetBox(OffsetSpinBox::LinesNL)->isEnabled());
    EXPECT_FALSE(block.offsetBox(OffsetSpinBox::LinesNW)->isEnabled());
    EXPECT_TRUE(block.offsetBox(OffsetSpinBox::StartPositionX)->isEnabled());
    ASSERT_NE(block.valuePicture(), nullptr);
    EXPECT_EQ(block.valuePicture()->size(), QSize(2032, 1296));

    pressAndWait(block, block.factoryValuesButton(), results, false);
    const std::vector<std::string> sent = offsetCommands(kRetransfer);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Px;=;300"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Py;=;25"), sent.end());
    for (const std::string& command : sent) {
        // "Rn" and "Pn" are the common starts of the line reads and writes; the position commands
        // have x or y as their second letter and pass.
        EXPECT_TRUE(command.rfind("Rn", 0) != 0 && command.rfind("Pn", 0) != 0) << command;
    }
    EXPECT_EQ(results.lines, 0);
    // -1 marks a value that no answer has supplied. The spin box cannot show it, as its range is 0
    // to 0, and stays at 0.
    EXPECT_EQ(block.currentValues(), (OffsetSettingsWidget::Values{300, 25, -1, -1}));
    EXPECT_EQ(spin(block, OffsetSpinBox::LinesNL), 0);
}

TEST_F(OffsetSettingsTest, AnAnswerThatIsNoNumberChangesNothing)
{
    setPrinterValues(kRukla, 200, 10, 1000, 640);
    DeviceHandler& handler = handlerOf(kRukla);
    OffsetSettingsWidget block(handler, nullptr);
    Results results;
    countResults(block, results);
    block.show();
    // From here the emulator answers Rx with "abc". The command still finishes and is counted, so
    // the wait below ends although the answer is of no use.
    ASSERT_EQ(control(kRukla, "reply Rx abc"), "ok");
    publish(handler, GenericInfos::IT_DeviceInfos);
    ASSERT_TRUE(waitFor([&] { return results.position == 1 && results.lines == 1; }));
    // Just the X answer was bad, yet Y stays at -1 too: the position is taken as a pair or not at
    // all. The lines come from their own command and are kept.
    EXPECT_EQ(block.currentValues(), (OffsetSettingsWidget::Values{-1, -1, 1000, 640}));
    EXPECT_EQ(block.previousValues(), (OffsetSettingsWidget::Values{-1, -1, 1000, 640}));
    EXPECT_EQ(spin(block, OffsetSpinBox::StartPositionX), 234) << "still the factory value";
    EXPECT_EQ(spin(block, OffsetSpinBox::StartPositionY), 12);

    // Later, with an answer that is a number, the first read counts.
    ASSERT_EQ(control(kRukla, "reply reset"), "ok");
    ASSERT_TRUE(publishStatus(handler));
    ASSERT_TRUE(waitFor([&] { return results.position == 2 && idle(block); }));
    EXPECT_EQ(block.currentValues(), (OffsetSettingsWidget::Values{200, 10, 1000, 640}));

    // The read-back of a write answered "abc": the values stay those the
    // write set, the spin boxes those the operator typed.
    ASSERT_EQ(control(kRukla, "reply Ry abc"), "ok");
    block.offsetBox(OffsetSpinBox::StartPositionX)->spinBox()->setValue(222);
    pressAndWait(block, block.newValuesButton(), results, true);
    // The 222 comes from the acknowledged write, since the read-back yielded no usable pair. The
    // previous set is the one that write replaced, so an unreadable read-back does not undo the
    // bookkeeping.
    EXPECT_EQ(block.currentValues(), (OffsetSettingsWidget::Values{222, 10, 1000, 640}));
    EXPECT_EQ(block.previousValues(), (OffsetSettingsWidget::Values{200, 10, 1000, 640}));
    EXPECT_EQ(spin(block, OffsetSpinBox::StartPositionX), 222);
    EXPECT_EQ(spin(block, OffsetSpinBox::StartPositionY), 10);
}

TEST_F(OffsetSettingsTest, OnlyAcknowledgedWritesMoveThePreviousValues)
{
    setPrinterValues(kRukla, 200, 10, 1000, 640);
    DeviceHandler& handler = handlerOf(kRukla);
    OffsetSettingsWidget block(handler, nullptr);
    Results results;
    countResults(block, results);
    start(handler, block, results, true);
    // Fills in the spin boxes as an operator would; nothing is sent until a button is pressed. The
    // values must lie within the Rukla's ranges, X 150 to 350 and Y 0 to 24 for instance, or the
    // boxes clamp them and the comparisons fail.
    const auto type = [&](int x, int y, int nl, int nw) {
        block.offsetBox(OffsetSpinBox::StartPositionX)->spinBox()->setValue(x);
        block.offsetBox(OffsetSpinBox::StartPositionY)->spinBox()->setValue(y);
        block.offsetBox(OffsetSpinBox::LinesNL)->spinBox()->setValue(nl);
        block.offsetBox(OffsetSpinBox::LinesNW)->spinBox()->setValue(nw);
    };

    // Refused: the printer keeps its values, and so does the block.
    ASSERT_EQ(control(kRukla, "reply Px;= ERR"), "ok");
    type(300, 20, 900, 600);
    pressAndWait(block, block.newValuesButton(), results, true);
    EXPECT_EQ(block.currentValues(), (OffsetSettingsWidget::Values{200, 10, 900, 600}));
    EXPECT_EQ(block.previousValues(), (OffsetSettingsWidget::Values{200, 10, 1000, 640}));
    EXPECT_EQ(spin(block, OffsetSpinBox::StartPositionX), 200) << "read back from the printer";
    ASSERT_EQ(control(kRukla, "reply reset"), "ok");

    // Two writes, then back and forth between the last two sets.
    const OffsetSettingsWidget::Values second{210, 11, 900, 600};
    const OffsetSettingsWidget::Values third{220, 12, 950, 610};
    type(second.x, second.y, second.nl, second.nw);
    pressAndWait(block, block.newValuesButton(), results, true);
    type(third.x, third.y, third.nl, third.nw);
    pressAndWait(block, block.newValuesButton(), results, true);
    EXPECT_EQ(block.currentValues(), third);
    EXPECT_EQ(block.previousValues(), second);
    // Each restore writes the previous set and makes the replaced one previous, so the two swap.
    // Starting from third with second behind it, three presses give second, third and second
    // again.
    for (const auto& expected : {second, third, second}) {
        // Without this the third round would find "Px;=;210" left over from the first and pass
        // without a new write.
        emulatorOf(kRukla).printer().clearRecord();
        pressAndWait(block, block.previousValuesButton(), results, true);
        const std::vector<std::string> sent = offsetCommands(kRukla);
        EXPECT_NE(std::find(sent.begin(), sent.end(), "Px;=;" + std::to_string(expected.x)), sent.end());
        EXPECT_NE(std::find(sent.begin(), sent.end(), "Pnw;=;" + std::to_string(expected.nw)), sent.end());
        EXPECT_EQ(block.currentValues(), expected);
    }
}

TEST_F(OffsetSettingsTest, APrinterThatGoesOffDuringAWriteClosesTheWaitAndIsReadWhenItComesBack)
{
    setPrinterValues(kRukla, 200, 10, 1000, 640);
    DeviceHandler& handler = handlerOf(kRukla);
    OffsetSettingsWidget block(handler, nullptr);
    Results results;
    countResults(block, results);
    start(handler, block, results, true);
    // From here on the test says what the printer's state is.
    block.disconnectSetting(handler, GenericInfos::IT_StatusInfos);
    QCoreApplication::processEvents();
    ASSERT_TRUE(idle(block));
    // Calls the block's slot directly, so its effect can be checked on the next line. A
    // _majorState of 1 makes the block treat the printer as on, 0 as off.
    const auto deliver = [&block](bool on) {
        StatusInfos status;
        status._majorState = on ? 1 : 0;
        block.GetStatusInfos(status);
    };

    const Results before = results;
    block.offsetBox(OffsetSpinBox::StartPositionX)->spinBox()->setValue(230);
    // Not pressAndWait(), which would return after the write is over; here the printer has to go
    // off while the commands are still running.
    block.newValuesButton()->pressed();
    ASSERT_NE(block.progressDialog(), nullptr);
    deliver(false);
    EXPECT_EQ(block.progressDialog(), nullptr) << "no wait for a printer that is off";
    EXPECT_FALSE(block.newValuesButton()->isEnabled());
    // The write and its read-back end meanwhile; the block stays disabled.
    ASSERT_TRUE(waitFor([&] {
        return results.position == before.position + 2 && results.lines == before.lines + 2;
    })) << results.position - before.position
        << " " << results.lines - before.lines;
    EXPECT_EQ(block.currentValues().x, 230);
    EXPECT_FALSE(block.newValuesButton()->isEnabled());
    EXPECT_FALSE(block.offsetBox(OffsetSpinBox::StartPositionX)->isEnabled());
    EXPECT_EQ(block.progressDialog(), nullptr);

    deliver(true);
    // Three more results than before the press: the write, its read-back and the read caused by
    // the printer coming on again.
    ASSERT_TRUE(waitFor([&] {
        return results.position == before.position + 3 && results.lines == before.lines + 3 && idle(block);
    })) << "both read again: "
        << results.position - before.position << " " << results.lines - before.lines << " printing "
        << handler.GetPrintDetected() << " dialog " << (block.progressDialog() != nullptr) << " enabled "
        << block.newValuesButton()->isEnabled();
    EXPECT_EQ(spin(block, OffsetSpinBox::StartPositionX), 230);
}

TEST_F(OffsetSettingsTest, TheTestCardWaitsForTheFirstPicture)
{
    DeviceHandler& handler = handlerOf(kRukla);
    OffsetSettingsWidget block(handler, nullptr);
    Results results;
    countResults(block, results);
    // A status that says the printer is on, before any record or read
    // result: the values may be changed, but there is no card to print.
    StatusInfos on;
    on._majorState = 1;
    block.GetStatusInfos(on);
    EXPECT_TRUE(block.newValuesButton()->isEnabled());
    EXPECT_EQ(block.valuePicture(), nullptr);
    EXPECT_FALSE(block.testCardButton()->isEnabled());
    // Other tests may have left jobs on this queue, so the number is compared with the one before
    // the call, not with zero.
    const std::size_t jobs = nuvtest::jobsOf(kRukla.queue).size();
    // Called directly, because the button is disabled; the method itself has to hold back when
    // there is no picture.
    block.printTestCard();
    EXPECT_EQ(nuvtest::jobsOf(kRukla.queue).size(), jobs) << "nothing printed without a picture";

    publish(handler, GenericInfos::IT_DeviceInfos);
    ASSERT_TRUE(waitFor([&] { return block.valuePicture() != nullptr && idle(block); }));
    EXPECT_TRUE(block.testCardButton()->isEnabled());
}

// The drawn card and the card with values: their sizes, the border's
// gradient and the white inside. How they look as a whole is kept in
// tests/data/offset-card-*.png, which the test GeneratedOffsetCards compares
// with the cards nuvmanager_draw_offset_cards draws, pixel by pixel within a
// tolerance (Qt draws the gradient's and the letters' edges a level apart on
// another processor).
TEST(OffsetCardDrawing, TheCardsHaveTheirSizeBorderAndValues)
{
    for (const bool retransfer : {false, true}) {
        const QImage base =
            OffsetSettingsWidget::drawCard(QStringLiteral("Rukla"), QStringLiteral("A1234567"), retransfer);
        const QSize size = retransfer ? QSize(2032, 1296) : QSize(1016, 648);
        // Asserted, because the sample points below are worked out from this size. For the small
        // card the first one is (508, 327), just under the middle.
        ASSERT_EQ(base.size(), size);
        ASSERT_EQ(base.format(), QImage::Format_RGB888);
        // The border of the gradient and the white inside.
        EXPECT_EQ(base.pixelColor(size.width() / 2, size.height() / 2 + 3), QColor(Qt::white));
        EXPECT_EQ(base.pixelColor(1, 1).red(), 251);
        const QImage values = OffsetSettingsWidget::annotatedCard(base, retransfer, 234, 12, 990, 636);
        // QImage compares contents, so this holds as soon as one pixel has changed.
        EXPECT_NE(values, base);
    }
}

// Every value starts after its label and ends before the arrows, in the
// languages whose labels are longer than the English ones and in one longer
// still, whose labels take a smaller font; on both card sizes. The label's
// end is the base card's last dark pixel of the line, the value's start the
// first pixel the values changed.
TEST(OffsetCardDrawing, EveryValueFollowsItsLabelAndTheCardStillFits)
{
    // These are the lookup keys of the translations and have to match the widget's source texts
    // exactly, or the card keeps the English label. Their order X, Nl, Y, Nw is also that of the
    // labels in each case.
    const char* const sources[] = {"Print start position (X):", "Number of horizontal lines (Nl):",
                                   "Print start position (Y):", "Number of vertical lines (Nw):"};
    const struct
    {
        const char* language;
        const char* labels[4];
    } cases[] = {
        {"fr",
         {"Position de début d'impression (X) :", "Nombre de lignes horizontales (Nl) :",
          "Position de début d'impression (Y) :", "Nombre de lignes verticales (Nw) :"}},
        {"ru",
         {"Начальная позиция печати (X):", "Число горизонтальных линий (Nl):",
          "Начальная позиция печати (Y):", "Число вертикальных линий (Nw):"}},
        {"es",
         {"Posición de inicio de impresión (X):", "Número de líneas horizontales (Nl):",
          "Posición de inicio de impresión (Y):", "Número de líneas verticales (Nw):"}},
        {"longer",
         {"Position horizontale de début de l'impression sur la carte (X) :", "Nl :", "Y :", "Nw :"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        TableTranslator catalogue;
        for (int i = 0; i < 4; ++i) {
            catalogue.add("OffsetSettingsWidget", sources[i], QString::fromUtf8(c.labels[i]));
        }
        QCoreApplication::installTranslator(&catalogue);
        for (const bool retransfer : {false, true}) {
            SCOPED_TRACE(retransfer ? "2032 x 1296" : "1016 x 648");
            const QImage base = OffsetSettingsWidget::drawCard(QStringLiteral("Rukla"),
                                                               QStringLiteral("A1234567"), retransfer);
            // Four digits in every row, the most that the ranges of the line counts reach with
            // their maximum of 1016, so the values take up as much room as possible.
            const QImage values =
                OffsetSettingsWidget::annotatedCard(base, retransfer, 1016, 1016, 1016, 1016);
            // The card is measured in units of 48 pixels, or 96 on the card of double size, so one
            // set of positions serves both.
            const int unit = retransfer ? 96 : 48;
            // Starts a little over two units in, at 2 * 48 + 12 = 108 on the small card and 216 on
            // the large one, so that dark pixels further left are not taken for a label.
            const int from = 2 * unit + unit / 4;
            // The arrows at the right of both boxes, less their pen.
            const int arrows = static_cast<int>(base.width() - 4.45 * unit) - unit / 8;
            for (const double baseline : {6.25, 7.5, 9.25, 10.5}) {
                SCOPED_TRACE(baseline);
                int labelEnd = -1;
                int valueStart = -1;
                int valueEnd = -1;
                // Covers the strip from three quarters of a unit above the baseline to a quarter
                // below. For 6.25 on the small card these are the rows 264 to 311; the next strip
                // starts at 324, so neighbouring lines do not mix.
                for (int y = static_cast<int>((baseline - 0.75) * unit); y < (baseline + 0.25) * unit; ++y) {
                    for (int x = from; x < base.width() - 2 * unit; ++x) {
                        // The search for the label stops at the arrows, whose dark pixels would
                        // otherwise count as its end. Changed pixels are looked for beyond them
                        // too, so a value running into the arrows is noticed.
                        if (x < arrows && base.pixelColor(x, y).lightness() < 128) {
                            labelEnd = std::max(labelEnd, x);
                        }
                        if (values.pixel(x, y) != base.pixel(x, y)) {
                            valueStart = valueStart == -1 ? x : std::min(valueStart, x);
                            valueEnd = std::max(valueEnd, x);
                        }
                    }
                }
                // With nothing found, the -1 left in labelEnd or valueEnd would satisfy the
                // comparisons below, so both finds are asserted first.
                ASSERT_NE(labelEnd, -1) << "a label";
                ASSERT_NE(valueStart, -1) << "a value";
                EXPECT_GT(valueStart, labelEnd) << "the value starts after its label";
                EXPECT_LT(valueEnd, arrows) << "the value ends before the arrows";
            }
        }
        // Taken out before the next language is installed, so each card is drawn with one
        // catalogue.
        QCoreApplication::removeTranslator(&catalogue);
    }
}

} // namespace
