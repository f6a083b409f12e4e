// The standby mode block: the delays shown from the printer's values, the
// writes of the operator's changes (the typed delays once settled on the
// manager's clock), the read-backs it asks for and the printer-off state,
// against the emulated Corvel 2 through its real device handler.
#include "PrinterStandbyMode.h"

#include "ClockedSpinBox.h"
#include "EmulatedPrinterSet.h"
#include "InfosHandler.h"
#include "ManagerTimer.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"
#include "TimerLooks.h"

#include <nuvcore/Clock.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <vector>

#include <InfosClasses.h>

#include <algorithm>
#include <memory>

namespace {

using namespace std::chrono_literals;
using blockstest::kCorvel2;
using blockstest::kHangGuardMs;

// The block's set and ask recorded of the two delays, in the order sent.
class DelaySignals
{
public:
    explicit DelaySignals(PrinterStandbyMode& block)
    {
        QObject::connect(&block, &ConnectedQWidget::SetStandBy, &block, [this](const NuvVariant& v) {
            sent << QStringLiteral("SetStandBy(%1)").arg(v.toInt());
            at.push_back(nuvcore::Clock::now());
        });
        QObject::connect(&block, &ConnectedQWidget::SetSleepMode, &block, [this](const NuvVariant& v) {
            sent << QStringLiteral("SetSleepMode(%1)").arg(v.toInt());
        });
        QObject::connect(&block, &ConnectedQWidget::AskStandBy, &block, [this] { sent << "AskStandBy"; });
        QObject::connect(&block, &ConnectedQWidget::AskSleepMode, &block, [this] { sent << "AskSleepMode"; });
    }
    QStringList take()
    {
        QStringList all = sent;
        sent.clear();
        at.clear();
        return all;
    }
    QStringList sent;
    // The clock's time of each SetStandBy, in order.
    std::vector<nuvcore::Clock::time_point> at;
};

template <typename Infos>
std::unique_ptr<Infos> delay(int value, int defaultValue, int minimum, int maximum)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_defaultValue = defaultValue;
    infos->_minValue = minimum;
    infos->_maxValue = maximum;
    infos->_valueKnown = true;
    return infos;
}

std::unique_ptr<StatusInfos> status(bool read)
{
    auto infos = std::make_unique<StatusInfos>();
    infos->_majorState = read ? 1 : 0;
    infos->_statusValid = read;
    return infos;
}

class PrinterStandbyModeTest : public blockstest::EmulatedPrinterSet
{
protected:
    nuvemu::Printer& printer() { return emulatorOf(kCorvel2).printer(); }

    std::vector<std::string> standbyWrites()
    {
        std::vector<std::string> writes;
        for (const std::string& command : printer().commands()) {
            if (command.rfind("Pst;", 0) == 0) {
                writes.push_back(command);
            }
        }
        return writes;
    }

    // Moves the manager's clock on and lets the block's settle look at it.
    void pass(std::chrono::milliseconds by)
    {
        clock_.advance(by);
        // The settle timer looks at the clock, which does not move
        // meanwhile: what it sees does not depend on how long that takes.
        devicetest::letTimersLook();
    }
};

TEST_F(PrinterStandbyModeTest, TheDelaysShownFromThePrintersSeconds)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    PrinterStandbyMode block(handler, nullptr);
    DelaySignals recorded(block);
    const struct
    {
        int value;
        int defaultValue;
        int maximum;
        bool checked;
        int shown;
        int spinMaximum;
    } cases[] = {
        {0, 300, 86400, false, 5, 1440}, // off: the default delay is proposed
        {90, 300, 86400, true, 1, 1440},
        {600, 300, 3599, true, 10, 59},
        {0, 1800, 86400, false, 30, 1440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        block.GetStandBy(*delay<StandBySettingInfos>(c.value, c.defaultValue, 60, c.maximum));
        EXPECT_EQ(block.standbyCheckBox()->isChecked(), c.checked);
        EXPECT_EQ(block.standbyTime()->isEnabled(), c.checked);
        EXPECT_EQ(block.standbyTime()->value(), c.shown);
        EXPECT_EQ(block.standbyTime()->minimum(), 1);
        EXPECT_EQ(block.standbyTime()->maximum(), c.spinMaximum);
        block.GetSleepMode(*delay<SleepModeSettingInfos>(c.value, c.defaultValue, 60, c.maximum));
        EXPECT_EQ(block.sleepCheckBox()->isChecked(), c.checked);
        EXPECT_EQ(block.sleepTime()->isEnabled(), c.checked);
        EXPECT_EQ(block.sleepTime()->value(), c.shown);
        EXPECT_EQ(block.sleepTime()->maximum(), c.spinMaximum);
    }
    EXPECT_FALSE(block.standbyTime()->settleTimer()->isActive())
        << "a value from the printer settles nothing";
    pass(2s);
    EXPECT_TRUE(recorded.take().isEmpty()) << "values from the printer send nothing";

    // A delivery without the printer's value (the handler's first) takes the
    // range and leaves the mode shown.
    const auto unknown = delay<StandBySettingInfos>(600, 600, 120, 7200);
    unknown->_valueKnown = false;
    block.GetStandBy(*unknown);
    EXPECT_FALSE(block.standbyCheckBox()->isChecked());
    EXPECT_EQ(block.standbyTime()->minimum(), 2);
    EXPECT_EQ(block.standbyTime()->maximum(), 120);
}

TEST_F(PrinterStandbyModeTest, EachSwitchSendsItsDelayAndAsksTheOtherWhenOnlyOneIsOn)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    PrinterStandbyMode block(handler, nullptr);
    DelaySignals recorded(block);
    block.GetStandBy(*delay<StandBySettingInfos>(0, 600, 60, 86400));
    block.GetSleepMode(*delay<SleepModeSettingInfos>(0, 1800, 300, 86400));

    const struct
    {
        QCheckBox* box;
        QStringList sends;
    } steps[] = {
        {block.sleepCheckBox(), {"SetSleepMode(1800)", "AskStandBy"}},
        {block.standbyCheckBox(), {"SetStandBy(600)"}},
        {block.standbyCheckBox(), {"SetStandBy(0)", "AskSleepMode"}},
        {block.sleepCheckBox(), {"SetSleepMode(0)"}},
        {block.standbyCheckBox(), {"SetStandBy(600)", "AskSleepMode"}},
        {block.sleepCheckBox(), {"SetSleepMode(1800)"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.sends.join(' ').toStdString());
        step.box->click();
        EXPECT_EQ(recorded.take(), step.sends);
        EXPECT_EQ(step.box == block.standbyCheckBox() ? block.standbyTime()->isEnabled()
                                                      : block.sleepTime()->isEnabled(),
                  step.box->isChecked());
    }
}

TEST_F(PrinterStandbyModeTest, ATypedDelayIsSentOnceSettledAndNotAfterTheModeWasSwitchedOff)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    PrinterStandbyMode block(handler, nullptr);
    // The block on the test's deliveries only: neither its writes nor the
    // printer's read-backs of them reach it (they would come at any time).
    QObject::disconnect(&block, nullptr, nullptr, nullptr);
    for (const GenericInfos::InfosType type :
         {GenericInfos::IT_StandBySettingInfos, GenericInfos::IT_SleepModeSettingInfos}) {
        QObject::disconnect(handler.getInfosHandlerContainer().getInfosHandler(type), nullptr, &block,
                            nullptr);
    }
    DelaySignals recorded(block);
    block.GetStandBy(*delay<StandBySettingInfos>(600, 600, 60, 86400));
    ClockedSpinBox* spin = block.standbyTime();
    EXPECT_EQ(spin->settleTimer()->interval(), 1000ms);

    spin->setValue(5);
    pass(500ms);
    spin->setValue(15);
    pass(999ms);
    EXPECT_TRUE(recorded.take().isEmpty());
    pass(1ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorded.sent.isEmpty(); }, kHangGuardMs));
    EXPECT_EQ(recorded.take(), QStringList{"SetStandBy(900)"});

    // Switched off while a typed delay settles: only the 0 goes.
    spin->setValue(20);
    block.standbyCheckBox()->click();
    pass(1500ms);
    EXPECT_EQ(recorded.take(), QStringList{"SetStandBy(0)"});
}

TEST_F(PrinterStandbyModeTest, WithThePrinterOffEveryControlIsDisabled)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    PrinterStandbyMode block(handler, nullptr);
    block.GetStandBy(*delay<StandBySettingInfos>(600, 600, 60, 86400));
    block.GetSleepMode(*delay<SleepModeSettingInfos>(0, 1800, 300, 86400));
    block.GetStatusInfos(*status(false));
    // The block's own controls (the help bubbles stay enabled).
    for (QWidget* widget : block.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QSpinBox*>(widget) != nullptr ||
            qobject_cast<NuvQLabel*>(widget) != nullptr) {
            EXPECT_FALSE(widget->isEnabled()) << widget->metaObject()->className();
        }
    }
    block.GetStatusInfos(*status(true));
    EXPECT_TRUE(block.standbyCheckBox()->isEnabled());
    EXPECT_TRUE(block.sleepCheckBox()->isEnabled());
    EXPECT_TRUE(block.standbyTime()->isEnabled());
    EXPECT_FALSE(block.sleepTime()->isEnabled()) << "its mode is off";
}

TEST_F(PrinterStandbyModeTest, EndToEndThePrinterGetsTheSecondsAndIsReadBack)
{
    printer().update([](nuvemu::PrinterState& s) { s.standbySeconds = "0"; });
    DeviceHandler& handler = handlerOf(kCorvel2);
    PrinterStandbyMode block(handler, nullptr);
    emit block.AskStandBy();
    // Off on the printer: the box clear and the model's default delay
    // proposed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.standbyTime()->value() == 10; }, kHangGuardMs));
    EXPECT_FALSE(block.standbyCheckBox()->isChecked());
    EXPECT_FALSE(block.standbyTime()->isEnabled());
    EXPECT_TRUE(standbyWrites().empty()) << "reading writes nothing";

    block.standbyCheckBox()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !standbyWrites().empty(); }, kHangGuardMs));
    EXPECT_EQ(standbyWrites(), std::vector<std::string>{"Pst;600"});
    EXPECT_EQ(printer().state().standbySeconds, "600");

    // Read back from the printer.
    printer().clearRecord();
    {
        const QSignalBlocker blocker(block.standbyTime());
        block.standbyTime()->setValue(1);
    }
    emit block.AskStandBy();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return block.standbyTime()->value() == 10 && block.standbyCheckBox()->isChecked(); },
        kHangGuardMs));
    EXPECT_TRUE(standbyWrites().empty());

    // 5, then 15 within a second: one write once the value settled. What
    // the block sends is counted from its own signals, each with the
    // clock's time: the device threads' own pauses move this clock too
    // (under load they retry, and each pause takes its time at once), so
    // the checks go by the clock's times of the changes and the sends.
    DelaySignals sent(block);
    const auto typedFive = nuvcore::Clock::now();
    block.standbyTime()->setValue(5);
    pass(500ms);
    const auto typedFifteen = nuvcore::Clock::now();
    block.standbyTime()->setValue(15);
    pass(1000ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return printer().state().standbySeconds == "900"; }, kHangGuardMs));
    const bool withinTheSettle = typedFifteen - typedFive < 1000ms;
    ASSERT_FALSE(sent.sent.isEmpty());
    EXPECT_EQ(sent.sent.last(), "SetStandBy(900)");
    EXPECT_GE(sent.at.back() - typedFifteen, 1000ms) << "sent before the value settled";
    if (withinTheSettle) {
        EXPECT_EQ(sent.sent, QStringList{"SetStandBy(900)"});
    } else if (sent.sent.size() > 1) {
        EXPECT_GE(sent.at.front() - typedFive, 1000ms) << "5 sent before it settled";
    }
    const std::vector<std::string> writes = standbyWrites();
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "Pst;900"), 1) << ::testing::PrintToString(writes);
    if (withinTheSettle) {
        EXPECT_EQ(std::count(writes.begin(), writes.end(), "Pst;300"), 0) << ::testing::PrintToString(writes);
    }
}

} // namespace
