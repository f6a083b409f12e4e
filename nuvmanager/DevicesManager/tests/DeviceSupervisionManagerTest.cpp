// The supervision decision from the printer-is-managed setting, the minor
// state and the discovery record.
#include "DeviceSupervisionManager.h"
#include "InfosClasses.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

namespace {

class RecordingHandler : public SupervisionHandler
{
public:
    void updatePrinterIsSupervised(bool supervised) override { told.push_back(supervised); }
    std::vector<bool> told;
};

class DeviceSupervision : public ::testing::Test
{
protected:
    void managed(bool value, bool byDefault = false)
    {
        PrinterIsManagedSettingInfos setting;
        setting._value = value;
        setting._defaultValue = byDefault;
        manager.GetPrinterIsManaged(setting);
    }
    void minorState(int minor)
    {
        StatusInfos status;
        status._minorState = minor;
        manager.GetStatusInfos(status);
    }

    RecordingHandler handler;
    DeviceSupervisionManager manager{handler};
};

TEST_F(DeviceSupervision, TheDecisionFollowsTheSettingAndTheState)
{
    // The first delivery gives the default and decides nothing.
    managed(true, false);
    EXPECT_TRUE(handler.told.empty());
    manager.updateSupervision();
    EXPECT_TRUE(handler.told.empty());
    minorState(6);
    EXPECT_TRUE(handler.told.empty());

    managed(true);
    EXPECT_EQ(handler.told, (std::vector<bool>{true}));
    minorState(5);
    minorState(6);
    minorState(6);
    EXPECT_EQ(handler.told, (std::vector<bool>{true, false, true}));
    managed(true);
    EXPECT_EQ(handler.told, (std::vector<bool>{true, false, true}));
    managed(false);
    manager.updateSupervision();
    EXPECT_EQ(handler.told, (std::vector<bool>{true, false, true, false, false}));
}

TEST_F(DeviceSupervision, AStateSeenBeforeTheDecisionCounts)
{
    managed(false, false);
    minorState(5);
    managed(true);
    EXPECT_EQ(handler.told, (std::vector<bool>{false}));
    minorState(6);
    EXPECT_EQ(handler.told, (std::vector<bool>{false, true}));
}

TEST_F(DeviceSupervision, ADiscoveryRecordThatDisagreesAsksForTheSetting)
{
    QSignalSpy asks(&manager, &DeviceSupervisionManager::AskPrinterIsManaged);
    DeviceOfflineInfos record;
    record._isSupervised = true;
    manager.GetDeviceOfflineInfos(record);
    manager.GetDeviceOfflineInfos(record);
    EXPECT_EQ(asks.count(), 2);
    record._isSupervised = false;
    manager.GetDeviceOfflineInfos(record);
    EXPECT_EQ(asks.count(), 2);
}

} // namespace
