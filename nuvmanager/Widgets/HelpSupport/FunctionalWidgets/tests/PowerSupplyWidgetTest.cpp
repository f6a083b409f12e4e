// The power supply block on the emulated printers' real device handlers
// (widgets offscreen): the answers and the colour each gets, the command of
// a retransfer printer, an unanswered read, the printer going off, and the
// reading of the answer with its fuzz seeds.
#include "PowerSupplyWidget.h"
#include "VoltageAnswer.h"

#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "InfosClasses.h"
#include "NuvTranslatedControls.h"
#include "PowerAnswerFuzzTarget.h"

#include <nuvemu/Fault.h>
#include <nuvtest/FuzzCorpus.h>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace {

using framestest::kDirect;
using framestest::kHangGuardMs;
using framestest::kRetransfer;

// Major state 1 stands for a printer that is on and 0 for one that is off. The tests pass
// `*statusOn(...)` straight to the block, and the temporary owner lives until that call has
// returned.
std::unique_ptr<StatusInfos> statusOn(bool on)
{
    auto owned = std::make_unique<StatusInfos>();
    StatusInfos& status = *owned;
    status._majorState = on ? 1 : 0;
    status._statusValid = true;
    return owned;
}

// The voltage reads the printer received (its session commands apart).
std::vector<std::string> voltageReads(const nuvemu::Printer& printer)
{
    std::vector<std::string> reads;
    for (const std::string& command : printer.commands()) {
        // `rfind` with position 0 is a plain prefix test. Both "Rse;v" and "Rse;vph" match, so a
        // test also sees when the wrong one of the two was sent.
        if (command.rfind("Rse;", 0) == 0) {
            reads.push_back(command);
        }
    }
    return reads;
}

class PowerSupplyWidgetTest : public framestest::FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        // The checks compare English texts. The posted language change events are delivered right
        // away, so none is left to reach a widget in the middle of a test.
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    void TearDown() override
    {
        FramesTest::TearDown();
        // Both printers are reset whichever one the test used, so a test need not tidy up the
        // other's commands.
        for (const framestest::PrinterOf& printer : {kDirect, kRetransfer}) {
            emulatorOf(printer).printer().resetCommands();
        }
    }
    // Reads the voltage once and waits for the answer.
    static bool readOnce(PowerSupplyWidget& block)
    {
        // The wait relies on `sendVoltageCmd` disabling the refresh button before it returns;
        // otherwise the first check would succeed with the previous value still shown. An
        // unanswered read also gives true, because the button comes back then too.
        block.sendVoltageCmd();
        return QTest::qWaitFor([&] { return block.refreshButton()->isEnabled(); }, kHangGuardMs);
    }
};

TEST_F(PowerSupplyWidgetTest, TheBlockAndItsStateBeforeTheFirstReading)
{
    PowerSupplyWidget block(handlerOf(kDirect), nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Power supply");
    EXPECT_EQ(block.displayLevel(), 1);
    EXPECT_EQ(block.valueField()->objectName(), "powerSupplyBarGreen");
    EXPECT_TRUE(block.valueField()->isReadOnly());
    EXPECT_EQ(block.valueField()->alignment(), Qt::AlignCenter);
    EXPECT_EQ(block.refreshButton()->objectName(), "restoreButton");
    EXPECT_TRUE(block.refreshButton()->text().isEmpty());
    EXPECT_FALSE(block.refreshButton()->isEnabled());
    EXPECT_FALSE(block.valueField()->isEnabled());
    QStringList labels;
    // The caption and the unit are looked up among all the child labels, in any order.
    for (const NuvQLabel* label : block.findChildren<NuvQLabel*>()) {
        labels << label->text();
    }
    EXPECT_TRUE(labels.contains("Voltage"));
    EXPECT_TRUE(labels.contains("Volts"));
    // A status before any reading leaves both disabled.
    block.GetStatusInfos(*statusOn(true));
    EXPECT_FALSE(block.refreshButton()->isEnabled());
}

// Each answer, what the field shows and its colour; "Rse;v" each time.
TEST_F(PowerSupplyWidgetTest, TheAnswersAndTheirColours)
{
    // The band includes its edges: 22.8 and 25.2 are green, while 22.7 and 25.3, one tenth further
    // out, are red. In "24,1 V" the comma becomes a dot and the unit is dropped. A text that is
    // not a number is shown as it came, in red.
    const struct
    {
        const char* answer;
        const char* shown;
        const char* name;
    } cases[] = {
        {"24.1", "24.1", "powerSupplyBarGreen"},   {"24,1 V", "24.1", "powerSupplyBarGreen"},
        {"22.7", "22.7", "powerSupplyBarRed"},     {"22.8", "22.8", "powerSupplyBarGreen"},
        {"25.2", "25.2", "powerSupplyBarGreen"},   {"25.3", "25.3", "powerSupplyBarRed"},
        {"24.1 V", "24.1", "powerSupplyBarGreen"}, {"abc", "abc", "powerSupplyBarRed"},
    };
    // One block serves every case, so the colour has to change in both directions: red at 22.7,
    // green again at 22.8.
    PowerSupplyWidget block(handlerOf(kDirect), nullptr);
    nuvemu::Printer& printer = emulatorOf(kDirect).printer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        printer.setReply("Rse;v", c.answer);
        // Clearing the record for each case lets the last check demand exactly one read; a
        // repeated command would fail it.
        printer.clearRecord();
        ASSERT_TRUE(readOnce(block));
        EXPECT_EQ(block.valueField()->text(), c.shown);
        EXPECT_EQ(block.valueField()->objectName(), c.name);
        EXPECT_TRUE(block.valueField()->isEnabled());
        EXPECT_EQ(voltageReads(printer), std::vector<std::string>{"Rse;v"});
    }
}

TEST_F(PowerSupplyWidgetTest, ARetransferPrinterIsAskedItsOwnVoltage)
{
    PowerSupplyWidget block(handlerOf(kRetransfer), nullptr);
    nuvemu::Printer& printer = emulatorOf(kRetransfer).printer();
    // Only the reply to "Rse;vph" is set here, and 23.8 lies inside the band, hence the green
    // name.
    printer.setReply("Rse;vph", "23.8 V");
    printer.clearRecord();
    ASSERT_TRUE(readOnce(block));
    EXPECT_EQ(voltageReads(printer), std::vector<std::string>{"Rse;vph"});
    EXPECT_EQ(block.valueField()->text(), "23.8");
    EXPECT_EQ(block.valueField()->objectName(), "powerSupplyBarGreen");
}

// An unanswered read keeps the value and its colour and only gives the
// controls back; a printer that goes off disables them until the next
// status that finds it on.
TEST_F(PowerSupplyWidgetTest, AnUnansweredReadAndThePrinterOff)
{
    PowerSupplyWidget block(handlerOf(kDirect), nullptr);
    nuvemu::Printer& printer = emulatorOf(kDirect).printer();
    // 22.1 is below 22.8, so the field is red. A new block starts green, so a failed read that
    // reset the field would show up below.
    printer.setReply("Rse;v", "22.1");
    ASSERT_TRUE(readOnce(block));
    ASSERT_EQ(block.valueField()->objectName(), "powerSupplyBarRed");

    // The reply cut to nothing: no answer.
    printer.faultOn("Rse;v", nuvemu::Fault::cutReply(0), 100);
    // Sent directly instead of through `readOnce`, so that the disabled controls can be checked
    // before the wait lets the event loop run.
    block.sendVoltageCmd();
    EXPECT_FALSE(block.refreshButton()->isEnabled());
    EXPECT_FALSE(block.valueField()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.refreshButton()->isEnabled(); }, kHangGuardMs));
    EXPECT_EQ(block.valueField()->text(), "22.1");
    EXPECT_EQ(block.valueField()->objectName(), "powerSupplyBarRed");
    printer.clearFaults();

    // No new reading is needed after the printer comes back: the block already has a value, unlike
    // a new block, which a status alone does not enable.
    block.GetStatusInfos(*statusOn(false));
    EXPECT_FALSE(block.refreshButton()->isEnabled());
    EXPECT_FALSE(block.valueField()->isEnabled());
    block.GetStatusInfos(*statusOn(true));
    EXPECT_TRUE(block.refreshButton()->isEnabled());
    EXPECT_TRUE(block.valueField()->isEnabled());
}

// The refresh button reads again.
TEST_F(PowerSupplyWidgetTest, TheRefreshButtonReadsAgain)
{
    PowerSupplyWidget block(handlerOf(kDirect), nullptr);
    nuvemu::Printer& printer = emulatorOf(kDirect).printer();
    // 24.0 is green and 26.0, above 25.2, is red, so both the text and the colour prove that a
    // second answer was taken.
    printer.setReply("Rse;v", "24.0");
    ASSERT_TRUE(readOnce(block));
    printer.setReply("Rse;v", "26.0");
    printer.clearRecord();
    // The block has to listen to `pressed`. With a connection to `clicked` alone nothing would be
    // sent, the button would stay enabled and the field would still show 24.0.
    emit block.refreshButton()->pressed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.refreshButton()->isEnabled(); }, kHangGuardMs));
    EXPECT_EQ(block.valueField()->text(), "26.0");
    EXPECT_EQ(block.valueField()->objectName(), "powerSupplyBarRed");
    EXPECT_EQ(voltageReads(printer), std::vector<std::string>{"Rse;v"});
}

TEST(VoltageAnswer, TheValueItsTextAndTheBand)
{
    // The text ends at the first space, so " 24.1" gives an empty text and 0 volts, and two spaces
    // before the unit change nothing. An answer without a number is out of range.
    const struct
    {
        const char* answer;
        const char* text;
        double volts;
        bool inRange;
    } cases[] = {
        {"24.1", "24.1", 24.1, true},    {"24,1 V", "24.1", 24.1, true}, {"22.8", "22.8", 22.8, true},
        {"25.2", "25.2", 25.2, true},    {"22.7", "22.7", 22.7, false},  {"25.3", "25.3", 25.3, false},
        {"abc", "abc", 0.0, false},      {"", "", 0.0, false},           {" 24.1", "", 0.0, false},
        {"24.1  V", "24.1", 24.1, true}, {"nan", "nan", 0.0, false},
    };
    for (const auto& c : cases) {
        const voltageanswer::Reading reading = voltageanswer::read(QString::fromLatin1(c.answer));
        EXPECT_EQ(reading.text, c.text) << c.answer;
        // NaN is not equal to itself, so the volts of that row cannot be compared and its 0.0 is
        // not used. Its text and its place outside the band are still checked.
        if (std::string(c.answer) != "nan") {
            EXPECT_DOUBLE_EQ(reading.volts, c.volts) << c.answer;
        }
        EXPECT_EQ(reading.inRange, c.inRange) << c.answer;
    }
}

TEST(PowerAnswerFuzzCorpus, EverySeedKeepsTheChecks)
{
    // The result must be above zero, so a corpus that yields nothing to replay fails instead of
    // passing unnoticed. The folder is joined to the macro as adjacent string literals.
    EXPECT_GT(
        nuvtest::replayCorpus(NUVMANAGER_CORPUS_DIR "/manager_power_answer", &nuvmanagerfuzz::powerAnswer),
        0u);
}

} // namespace
