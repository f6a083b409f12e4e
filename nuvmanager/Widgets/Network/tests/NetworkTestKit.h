#pragma once

// The network installation wizard offscreen in its window, on a real device
// manager in a private root, the manager's clock under the test's hand and a
// launcher that records the programs the wizard would start.
#include "GenericWizardStep.h"
#include "MessageWidget.h"
#include "NetworkWidget.h"
#include "NetworkWizard.h"
#include "RecordingLauncher.h"

#include "DevicesManager.h"

#include <nuvcommon/PathManager.h>

#include <nuvtest/ManualClock.h>
#include <nuvtest/ModalWindows.h>
#include <nuvtest/PreferencesFile.h>

#include <QApplication>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

namespace networktest {

inline nuvara_netdevice_s record(const char* model, const char* host, const char* serial, const char* ip,
                                 bool dhcp, unsigned oemCode = 0)
{
    nuvara_netdevice_s device{};
    device.infoVersion = 2;
    std::strncpy(device.model, model, sizeof device.model - 1);
    std::strncpy(device.hostname, host, sizeof device.hostname - 1);
    std::strncpy(device.serialNumber, serial, sizeof device.serialNumber - 1);
    std::strncpy(device.ipAddress, ip, sizeof device.ipAddress - 1);
    device.dhcp = dhcp;
    device.oemCode = oemCode;
    return device;
}

// Whether a label of the step's open message dialog shows `title`.
inline bool messageShows(const GenericWizardStep& step, const QString& title)
{
    if (step.messageWidget() == nullptr) {
        return false;
    }
    for (const QLabel* label : step.messageWidget()->findChildren<QLabel*>()) {
        if (label->text() == title) {
            return true;
        }
    }
    return false;
}

// The texts of the step's open message dialog, for a failure's report.
inline std::string messageTexts(const GenericWizardStep& step)
{
    std::string texts;
    if (step.messageWidget() != nullptr) {
        for (const QLabel* label : step.messageWidget()->findChildren<QLabel*>()) {
            texts += label->text().toStdString() + " | ";
        }
    }
    return texts;
}

class NetworkWizardFixture : public ::testing::Test
{
protected:
    // The manager's clock under the test's hand, or the real one (for a test
    // whose printer exchanges must not see the test clock's jumps: the
    // manager's own threads move it on as they pause).
    explicit NetworkWizardFixture(bool testClock = true)
    {
        if (testClock) {
            clock_.emplace();
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
        nuvtest::guardModalWindows();
        manager_ = new DevicesManager(DeviceComStrategy::NuvManager);
    }
    ~NetworkWizardFixture() override
    {
        window_.reset();
        manager_->shutdownManager();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_.reset();
    }

    void SetUp() override
    {
#if defined(__SANITIZE_THREAD__)
        // As for the main window's own tests: ThreadSanitizer's runtime fails
        // a check of its thread registry as the wizard's placeholder printer
        // starts and stops its request threads.
        GTEST_SKIP() << "not under ThreadSanitizer";
#endif
    }

    NetworkWizard& open(bool openManagerOnExit = false)
    {
        window_ = std::make_unique<NetworkWidget>(nullptr, Qt::WindowFlags(), &launcher);
        window_->setDeviceManager(manager_, openManagerOnExit);
        return *window_->wizard();
    }
    NetworkWizard& wizard() const
    {
        return *window_->wizard();
    }
    int current() const
    {
        return wizard().currentPage()->getId();
    }
    template <typename Page>
    Page& page(int id) const
    {
        return *qobject_cast<Page*>(wizard().pages().at(id));
    }
    // A step-list row drawn as a skipped step.
    bool skipped(int row) const
    {
        return wizard().treeRows().at(row)->flags() == Qt::ItemIsEnabled;
    }

    // Processes events until `done` holds (at most about 20 s).
    template <typename Done>
    bool processUntil(Done done)
    {
        for (int i = 0; i < 4000 && !done(); ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    // Lets the queued events of the moment through; for what must not
    // happen, never for what must.
    void settle()
    {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    void next()
    {
        wizard().nextButton()->click();
    }
    void back()
    {
        wizard().backButton()->click();
    }

    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    std::optional<nuvtest::ManualClock> clock_;
    RecordingLauncher launcher;
    DevicesManager* manager_ = nullptr;
    std::unique_ptr<NetworkWidget> window_;

private:
    static inline int argc_ = 1;
    static inline char name_[] = "nuvmanager_network_tests";
    static inline char* argv_[] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

} // namespace networktest
