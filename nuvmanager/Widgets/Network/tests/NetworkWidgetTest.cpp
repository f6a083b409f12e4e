// The network-only window offscreen, with a real device manager in a private
// root and the manager's clock under the test's hand.

#include "NetworkWidget.h"
#include "NetworkWizard.h"
#include "TitleWidget.h"

#include "DevicesManager.h"
#include "GlobalTranslator.h"

#include <nuvcommon/PathManager.h>

#include <nuvtest/ManualClock.h>
#include <nuvtest/ModalWindows.h>
#include <nuvtest/PreferencesFile.h>

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QTranslator>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

class NetworkWidgetTest : public ::testing::Test
{
protected:
    NetworkWidgetTest()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
        nuvtest::guardModalWindows();
        manager_ = new DevicesManager(DeviceComStrategy::NuvManager);
    }
    ~NetworkWidgetTest() override
    {
        manager_->shutdownManager();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_.reset();
    }

    void SetUp() override
    {
#if defined(__SANITIZE_THREAD__)
        // As for the main window's own tests: the wizard's placeholder printer
        // starts and stops request threads, which ThreadSanitizer's thread
        // registry check fails on.
        GTEST_SKIP() << "not under ThreadSanitizer";
#endif
    }

    // Lets the window's timer see the clock; true once `done` holds.
    template <typename Done>
    bool processUntil(Done done)
    {
        for (int i = 0; i < 400 && !done(); ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    static QString installedCatalogue()
    {
        const QTranslator* translator = GlobalTranslator::translator();
        return translator != nullptr ? translator->filePath() : QString();
    }

    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    nuvtest::ManualClock clock;
    DevicesManager* manager_ = nullptr;

private:
    static inline int argc_ = 1;
    static inline char name_[] = "nuvmanager_network_tests";
    static inline char* argv_[] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

} // namespace

TEST_F(NetworkWidgetTest, TitleBarThenWizardWithoutPrinter)
{
    NetworkWidget window;
    EXPECT_EQ(window.objectName(), QString("NetworkWidget"));
    EXPECT_EQ(window.minimumSize(), QSize(1080, 720));
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
    ASSERT_EQ(window.mainLayout()->count(), 1);
    EXPECT_EQ(window.mainLayout()->itemAt(0)->widget(), window.titleBar());
    EXPECT_EQ(window.wizard(), nullptr);

    window.setDeviceManager(manager_, false);
    ASSERT_NE(window.wizard(), nullptr);
    ASSERT_EQ(window.mainLayout()->count(), 2);
    EXPECT_EQ(window.mainLayout()->itemAt(1)->widget(), window.wizard());
    EXPECT_EQ(window.wizard()->parentWidget(), &window);
    EXPECT_EQ(&window.wizard()->deviceManager(), manager_);
    ASSERT_NE(window.wizard()->currentPage(), nullptr);
    EXPECT_EQ(window.wizard()->currentPage()->getId(), 0);
    // No printer: no help button.
    EXPECT_EQ(window.wizard()->helpButton(), nullptr);

    // A null manager keeps the one before.
    window.setDeviceManager(nullptr, false);
    EXPECT_EQ(window.deviceManager(), manager_);
    EXPECT_EQ(window.mainLayout()->count(), 2);
}

// -n -o: the manager window opens when the wizard is left; -n alone: not.
TEST_F(NetworkWidgetTest, OpenManagerOnExitFollowsTheOption)
{
    for (const bool open : {true, false}) {
        NetworkWidget window;
        window.setDeviceManager(manager_, open);
        EXPECT_EQ(window.wizard()->openQormOnExit(), open);
    }
}

TEST_F(NetworkWidgetTest, ServiceStateReachesTheTitleBar)
{
    NetworkWidget window;
    window.setDeviceManager(manager_, false);
    window.setDeviceManager(manager_, false);
    int updates = 0;
    QObject::connect(manager_, &DevicesManager::supervisionUpdated, [&updates] { ++updates; });
    // The preferences' notification row shows while the service runs.
    QWidget* notification = window.titleBar()->preferences()->notificationSwitch();
    emit manager_->supervisionUpdated(false);
    EXPECT_TRUE(notification->isHidden());
    emit manager_->supervisionUpdated(true);
    EXPECT_FALSE(notification->isHidden());
    EXPECT_EQ(updates, 2);
}

// Each second of the manager's clock the window applies the language the
// preferences hold, so another program's change shows within a second.
TEST_F(NetworkWidgetTest, LanguageFromThePreferencesEverySecond)
{
    preferences.write("[General]\nLanguage=fr\n");
    NetworkWidget window;
    window.setDeviceManager(manager_, false);
    clock.advance(std::chrono::milliseconds(NetworkWidget::kRefreshIntervalMs));
    ASSERT_TRUE(processUntil([] { return installedCatalogue().endsWith("nuvmanager_fr.qm"); }))
        << installedCatalogue().toStdString();

    preferences.write("[General]\nLanguage=de\n");
    clock.advance(std::chrono::milliseconds(NetworkWidget::kRefreshIntervalMs));
    EXPECT_TRUE(processUntil([] { return installedCatalogue().endsWith("nuvmanager_de.qm"); }))
        << installedCatalogue().toStdString();
}
