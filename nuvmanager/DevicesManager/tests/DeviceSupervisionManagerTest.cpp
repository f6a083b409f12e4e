// The supervision decision from the printer-is-managed setting, the minor
// state and the discovery record, on a Corvel 2's device handler: the
// manager the handler builds, its slots called as the bound infos handlers
// call them, and the bindings themselves.
#include "DeviceSupervisionManager.h"
#include "DeviceHandlerCorvel2.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "NuvRequest.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

using G = GenericInfos;

// What the manager tells the handler; the requests it would send are kept.
class RecordingHandler : public DeviceHandlerCorvel2
{
public:
    RecordingHandler(const DeviceOfflineInfos& infos, QMap<G::InfosType, InfosHandler*>& shared)
        : DeviceHandlerCorvel2(infos, false, shared, DeviceComStrategy::NuvManager)
    {
    }
    void updatePrinterIsSupervised(bool supervised) override { told.push_back(supervised); }
    void addRequestToThread(NuvRequest* request) override
    {
        requests.push_back(request->getRequestId());
        delete request;
    }
    std::vector<bool> told;
    std::vector<int> requests;
};

class DeviceSupervision : public ::testing::Test
{
protected:
    DeviceSupervision()
    {
        record._deviceID = QStringLiteral("P");
        record._name = record._deviceID;
        record._model = NUVARA_MODEL_CORVEL_2;
        handler = std::make_unique<RecordingHandler>(record, shared);
        handler->init(record, shared, DeviceComStrategy::NuvManager);
        manager = handler->getSupervisionManager();
    }

    void managed(bool value, bool byDefault = false)
    {
        PrinterIsManagedSettingInfos setting;
        setting._value = value;
        setting._defaultValue = byDefault;
        manager->GetPrinterIsManaged(setting);
    }
    void minorState(int minor)
    {
        StatusInfos status;
        status._minorState = minor;
        manager->GetStatusInfos(status);
    }

    DeviceOfflineInfos record;
    QMap<G::InfosType, InfosHandler*> shared;
    std::unique_ptr<RecordingHandler> handler;
    DeviceSupervisionManager* manager = nullptr;
};

TEST_F(DeviceSupervision, TheDecisionFollowsTheSettingAndTheState)
{
    ASSERT_NE(manager, nullptr);
    // The first delivery gives the default and decides nothing.
    managed(true, false);
    EXPECT_TRUE(handler->told.empty());
    manager->updateSupervision();
    EXPECT_TRUE(handler->told.empty());
    minorState(6);
    EXPECT_TRUE(handler->told.empty());

    managed(true);
    EXPECT_EQ(handler->told, (std::vector<bool>{true}));
    minorState(5);
    minorState(6);
    minorState(6);
    EXPECT_EQ(handler->told, (std::vector<bool>{true, false, true}));
    managed(true);
    EXPECT_EQ(handler->told, (std::vector<bool>{true, false, true}));
    managed(false);
    manager->updateSupervision();
    EXPECT_EQ(handler->told, (std::vector<bool>{true, false, true, false, false}));
}

TEST_F(DeviceSupervision, AStateSeenBeforeTheDecisionCounts)
{
    managed(false, false);
    minorState(5);
    managed(true);
    EXPECT_EQ(handler->told, (std::vector<bool>{false}));
    minorState(6);
    EXPECT_EQ(handler->told, (std::vector<bool>{false, true}));
}

TEST_F(DeviceSupervision, ADiscoveryRecordThatDisagreesAsksForTheSetting)
{
    QSignalSpy asks(manager, &ConnectedQObject::AskPrinterIsManaged);
    DeviceOfflineInfos disagreeing;
    disagreeing._isSupervised = true;
    manager->GetDeviceOfflineInfos(disagreeing);
    manager->GetDeviceOfflineInfos(disagreeing);
    EXPECT_EQ(asks.count(), 2);
    disagreeing._isSupervised = false;
    manager->GetDeviceOfflineInfos(disagreeing);
    EXPECT_EQ(asks.count(), 2);
}

// Through the handler's own infos handlers: a supervised discovery record
// asks the setting from the printer; its first answer gives the default, the
// next one decides. The printer's status does not move the decision: a
// printer that the service reports as not supervised stays read through the
// service, where a read around it would say ready and the next one through
// it not supervised again, one after the other for as long as it lasts.
TEST_F(DeviceSupervision, TheHandlersInfosReachTheManager)
{
    const InfosHandlerContainer& container = handler->getInfosHandlerContainer();
    InfosHandler* setting = container.getInfosHandler(G::IT_PrinterIsManagedSettingInfos);
    ASSERT_NE(setting, nullptr);
    const int get =
        NuvRequest::getCorrespondingRequestID(G::IT_PrinterIsManagedSettingInfos, NuvRequest::Get);

    record._isSupervised = true;
    handler->setDeviceOfflineInfos(record);
    EXPECT_EQ(std::count(handler->requests.begin(), handler->requests.end(), get), 1);

    PrinterIsManagedSettingInfos answer;
    answer._value = false;
    answer._valueKnown = true;
    setting->setInfos(answer);
    EXPECT_TRUE(handler->told.empty()) << "the first delivery is the default";
    answer._value = true;
    setting->setInfos(answer);
    EXPECT_EQ(handler->told, (std::vector<bool>{true}));

    InfosHandler* status = container.getInfosHandler(G::IT_StatusInfos);
    for (const int minor : {5, 6, 5, 6}) {
        StatusInfos read;
        read._minorState = minor;
        status->setInfos(read);
    }
    EXPECT_EQ(handler->told, (std::vector<bool>{true}));
}

} // namespace
