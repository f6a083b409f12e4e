// The wizard area on real device handlers of the emulated printers: which
// printer is current, one wizard per printer and type, reuse at page 0,
// deletion with the printer, and the types that have no wizard.
#include "WizardManager.h"
#include "EmulatedPrinters.h"
#include "WizardKit.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

using wizardtest::TestWizard;

namespace {

// Registers emulated printers with a WizardManager, activates wizards and checks the stack, the
// current printer and the showWizard signals. The fixture replaces the factory of one wizard type,
// so wizards of that type are three-page TestWizards, counted in built_. activateWizard() works
// for the current printer, so tests register a printer first and call changeCurrentDevice() to
// reach another. Factories are static and outlive the area, which is why TearDown() must put the
// original back.
constexpr auto kType = WizardManager::LcdCalibration;

class WizardManagerTest : public hometest::EmulatedPrinters
{
protected:
    void SetUp() override
    {
        EmulatedPrinters::SetUp();
        real_ = WizardManager::wizardFactory(kType);
        // The lambda holds this fixture's address, so it must be gone from the static factories
        // before the fixture dies. TearDown() sees to that.
        WizardManager::setWizardFactory(kType, [this](DeviceHandler& handler) {
            ++built_;
            return new TestWizard(handler, 3);
        });
        area_ = std::make_unique<WizardManager>();
    }
    void TearDown() override
    {
        // The area goes before the base fixture is torn down, because its wizards were built on
        // handlers taken from there.
        area_.reset();
        // The type's own wizard serves the tests that follow.
        WizardManager::setWizardFactory(kType, real_);
        EmulatedPrinters::TearDown();
    }

    // The cast holds because SetUp() made the factory for kType return a TestWizard. A null result
    // stays null, so a caller must check it before use.
    TestWizard* wizardOf(const QString& printer) const
    {
        return static_cast<TestWizard*>(area_->wizardOf(printer, kType));
    }

    std::unique_ptr<WizardManager> area_;
    WizardManager::Factory real_;
    // Starts at 0 in each test, as googletest builds a new fixture for each.
    int built_ = 0;
};

TEST_F(WizardManagerTest, FirstPrinterRegisteredIsCurrent)
{
    DeviceHandler& first = handlerOf(hometest::kCorvel2);
    DeviceHandler& second = handlerOf(hometest::kCorvel2, 2, true);
    area_->addNewDeviceWidget(first);
    // A second registration adds the printer without making it current.
    area_->addNewDeviceWidget(second);
    EXPECT_EQ(area_->currentDevice(), first.getDeviceName());
    EXPECT_TRUE(area_->hasDevice(second.getDeviceName()));
}

TEST_F(WizardManagerTest, SameTypeTwiceReusesTheWizardFromPageZero)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    area_->addNewDeviceWidget(handler);
    QSignalSpy shown(area_.get(), &WizardManager::showWizard);

    // The static call names no area object, yet it must reach area_.
    WizardManager::staticActivateWizard(kType);
    TestWizard* wizard = wizardOf(handler.getDeviceName());
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(area_->stack()->currentWidget(), wizard);
    wizard->onNextPressed();
    wizard->onNextPressed();
    ASSERT_EQ(wizard->currentIndex(), 2);

    // The wizard stands on page 2 when it is asked for again. The same object must return to page
    // 0, the stack must not grow, and showWizard(true) is sent again although the wizard was
    // already on screen.
    area_->activateWizard(kType);
    EXPECT_EQ(built_, 1);
    EXPECT_EQ(wizardOf(handler.getDeviceName()), wizard);
    EXPECT_EQ(wizard->currentIndex(), 0);
    EXPECT_EQ(area_->stack()->count(), 1);
    ASSERT_EQ(shown.count(), 2);
    EXPECT_TRUE(shown.at(1).at(0).toBool());
    // One entry, although the type was activated twice: once through the static call and once on
    // the area.
    EXPECT_EQ(WizardManager::requests(), (QList<int>{kType}));
}

TEST_F(WizardManagerTest, TwoPrintersHaveTheirOwnWizards)
{
    DeviceHandler& first = handlerOf(hometest::kCorvel2);
    DeviceHandler& second = handlerOf(hometest::kCorvel2, 2, true);
    area_->addNewDeviceWidget(first);
    area_->addNewDeviceWidget(second);
    area_->activateWizard(kType);
    // Without this switch the second activation would find the first printer's wizard and reuse
    // it.
    area_->changeCurrentDevice(second.getDeviceName());
    area_->activateWizard(kType);

    TestWizard* a = wizardOf(first.getDeviceName());
    TestWizard* b = wizardOf(second.getDeviceName());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->boundHandler(), &first);
    EXPECT_EQ(b->boundHandler(), &second);
    EXPECT_EQ(area_->stack()->count(), 2);
    EXPECT_EQ(area_->stack()->currentWidget(), b);
    EXPECT_EQ(area_->activations(),
              (QList<QPair<QString, int>>{{first.getDeviceName(), kType}, {second.getDeviceName(), kType}}));
}

// The wizard on screen goes with its printer: the area returns to the
// pages before it is deleted.
TEST_F(WizardManagerTest, RemovingAPrinterDeletesItsWizards)
{
    DeviceHandler& first = handlerOf(hometest::kCorvel2);
    DeviceHandler& second = handlerOf(hometest::kCorvel2, 2, true);
    area_->addNewDeviceWidget(first);
    area_->addNewDeviceWidget(second);
    area_->changeCurrentDevice(second.getDeviceName());
    area_->activateWizard(kType);
    area_->changeCurrentDevice(first.getDeviceName());
    area_->activateWizard(kType);
    // A QPointer becomes null when its wizard is deleted, so both can be tested after the
    // removals.
    QPointer<TestWizard> onScreen = wizardOf(first.getDeviceName());
    QPointer<TestWizard> other = wizardOf(second.getDeviceName());

    bool deletedWhenHidden = true;
    QSignalSpy shown(area_.get(), &WizardManager::showWizard);
    // Despite its name, the flag is true when the area was hidden while the wizard still existed.
    // It starts out true, so the signal count of 1 below is needed to prove that the lambda ran.
    QObject::connect(area_.get(), &WizardManager::showWizard, area_.get(),
                     [&](bool show) { deletedWhenHidden = !show && !onScreen.isNull(); });
    // The first printer's wizard stays on screen though the second printer is now current, so the
    // removal must go by what is shown and not by which printer is current.
    area_->changeCurrentDevice(second.getDeviceName());
    area_->removeOldDeviceWidget(first.getDeviceName());
    EXPECT_TRUE(onScreen.isNull());
    ASSERT_EQ(shown.count(), 1);
    EXPECT_FALSE(shown.at(0).at(0).toBool());
    EXPECT_TRUE(deletedWhenHidden) << "hidden while the wizard still existed";
    EXPECT_FALSE(other.isNull());
    EXPECT_FALSE(area_->hasDevice(first.getDeviceName()));
    EXPECT_EQ(area_->currentDevice(), second.getDeviceName());

    // A printer whose wizard is not on screen leaves the area as it is.
    area_->removeOldDeviceWidget(second.getDeviceName());
    EXPECT_TRUE(other.isNull());
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(area_->stack()->count(), 0);
}

TEST_F(WizardManagerTest, TypeWithoutWizardShowsNothing)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    area_->addNewDeviceWidget(handler);
    QSignalSpy shown(area_.get(), &WizardManager::showWizard);
    // No wizard can be built for 99, and the area must not announce itself with an empty stack.
    area_->activateWizard(WizardManager::WizardType(99));
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(area_->stack()->count(), 0);
    EXPECT_EQ(area_->createWizWidget(WizardManager::WizardType(99)), nullptr);

    // Without a printer nothing is built either.
    area_->removeOldDeviceWidget(handler.getDeviceName());
    area_->activateWizard(kType);
    // kType does have a factory, so a count of 0 shows that the lack of a printer stopped the
    // build.
    EXPECT_EQ(built_, 0);
    EXPECT_EQ(shown.count(), 0);
}

} // namespace
