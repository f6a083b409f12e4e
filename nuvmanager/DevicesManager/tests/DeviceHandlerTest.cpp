// The device handler of one printer: its routing of requests to its three
// threads, its edge detectors on the statuses an emulated Corvel 2 behind a
// private-cupsd queue publishes, the wake-up check of each model, and its
// destruction with a request in flight or while lpstat hangs.
#include "DeviceHandler.h"
#include "CapturedLog.h"
#include "DeviceHandlerBrisca.h"
#include "DeviceHandlerCorvel2.h"
#include "DeviceHandlerFactory.h"
#include "DeviceHandlerHolma.h"
#include "DeviceHandlerJrvoAccess.h"
#include "DeviceHandlerJrvoDuplex.h"
#include "DeviceHandlerJrvoFlex.h"
#include "DeviceHandlerKiosk.h"
#include "DeviceHandlerQTX200.h"
#include "DeviceHandlerQTX300.h"
#include "DeviceHandlerRukla.h"
#include "DeviceHandlerTalmo2Classic.h"
#include "DeviceHandlerTalmo2Expert.h"
#include "DeviceHandlerTavikEssential.h"
#include "DeviceThread.h"
#include "InfosHandler.h"
#include "InfosRequest.h"
#include "NuvRequest.h"
#include "NuvVariant.h"

#include <nuvemu/ControlChannel.h>
#include <nuvemu/Emulator.h>
#include <nuvemu/StatusFlags.h>
#include <nuvtest/Files.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/NoCupsServer.h>
#include <nuvtest/SuiteCupsd.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <QTest>
#include <QThread>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using G = GenericInfos;
using devicetest::CapturedLog;

constexpr int kHangGuardMs = 60000;

// A status of the given states with the named flags on.
std::unique_ptr<StatusInfos> statusOf(int major, int minor, const std::vector<const char*>& flags = {})
{
    nuvemu::StatusWords words;
    for (const char* flag : flags) {
        nuvemu::StatusFlags::find(flag)->set(words, true);
    }
    auto status = std::make_unique<StatusInfos>();
    status->_majorState = major;
    status->_minorState = minor;
    status->_status.cfg = words.cfg;
    status->_status.inf = words.inf;
    status->_status.war = words.war;
    status->_status.err = words.err;
    status->_status.ex1 = words.ex[0];
    status->_status.ex2 = words.ex[1];
    status->_status.ex3 = words.ex[2];
    status->_status.ex4 = words.ex[3];
    status->setValidData(true);
    return status;
}

// A model handler whose requests are recorded (id and value's text) and
// released instead of queued: what the handler asks, without a printer.
template <typename Model>
class Recording : public Model
{
public:
    explicit Recording(const DeviceOfflineInfos& infos, QMap<G::InfosType, InfosHandler*>& shared)
        : Model(infos, false, shared, DeviceComStrategy::NuvManager)
    {
    }
    void addRequestToThread(NuvRequest* request) override
    {
        ids.push_back(request->getRequestId());
        delete request;
    }
    std::vector<int> ids;
};

std::unique_ptr<DeviceOfflineInfos> recordOf(nuvara_model_e model, const std::string& uri = {})
{
    auto infos = std::make_unique<DeviceOfflineInfos>();
    DeviceOfflineInfos& record = *infos;
    record._deviceID = QStringLiteral("P");
    record._name = QStringLiteral("P");
    record._modelName = QStringLiteral("Nuvara Corvel 2");
    record._model = model;
    record._uri = QString::fromStdString(uri);
    return infos;
}

// The print-queue query of each status finds no CUPS server (no jobs).
class DeviceHandlerWakeUp : public ::testing::Test
{
    nuvtest::NoCupsServer noCups_;
};
class DeviceHandlerEdges : public ::testing::Test
{
    nuvtest::NoCupsServer noCups_;
};

template <typename Model>
std::vector<int> wakeUpRequests(nuvara_model_e model, bool rewrite)
{
    QMap<G::InfosType, InfosHandler*> shared;
    const std::unique_ptr<DeviceOfflineInfos> recordOwned = recordOf(model);
    const DeviceOfflineInfos& record = *recordOwned;
    Recording<Model> handler(record, shared);
    handler.init(record, shared, DeviceComStrategy::NuvManager);
    handler.ids.clear();
    handler.GetStatusInfos(rewrite ? *statusOf(1, 6, {"CFG_REWRITE"}) : *statusOf(1, 6));
    // The strategy's re-asks after the wake-up (its own tests show them)
    // are reads: only the printing mode's Set is this handler's.
    const int setMode =
        NuvRequest::getCorrespondingRequestID(G::IT_GPrintingModeSettingInfos, NuvRequest::Set);
    std::vector<int> sets;
    for (const int id : handler.ids) {
        if (id == setMode) {
            sets.push_back(id);
        }
    }
    return sets;
}

TEST_F(DeviceHandlerWakeUp, PrintingModeFollowsTheStatusOnlyWhereTheModelSetsIt)
{
    using Check = std::function<std::vector<int>(bool)>;
    struct Case
    {
        const char* name;
        Check check;
        bool setsMode;
    };
    const std::vector<Case> cases = {
        {"Kiosk", [](bool r) { return wakeUpRequests<DeviceHandlerKiosk>(NUVARA_MODEL_TAVIK_PRIME, r); },
         true},
        {"TavikEssential",
         [](bool r) { return wakeUpRequests<DeviceHandlerTavikEssential>(NUVARA_MODEL_TAVIK_ESSENTIAL, r); },
         true},
        {"Corvel2", [](bool r) { return wakeUpRequests<DeviceHandlerCorvel2>(NUVARA_MODEL_CORVEL_2, r); },
         true},
        {"Talmo2Classic",
         [](bool r) { return wakeUpRequests<DeviceHandlerTalmo2Classic>(NUVARA_MODEL_TALMO_2_CLASSIC, r); },
         true},
        {"Talmo2Expert",
         [](bool r) { return wakeUpRequests<DeviceHandlerTalmo2Expert>(NUVARA_MODEL_TALMO_2_EXPERT, r); },
         true},
        {"Rukla", [](bool r) { return wakeUpRequests<DeviceHandlerRukla>(nuvara_model_e(36), r); }, false},
        {"Holma", [](bool r) { return wakeUpRequests<DeviceHandlerHolma>(nuvara_model_e(26), r); }, false},
        {"JrvoAccess", [](bool r) { return wakeUpRequests<DeviceHandlerJrvoAccess>(nuvara_model_e(23), r); },
         false},
        {"JrvoDuplex", [](bool r) { return wakeUpRequests<DeviceHandlerJrvoDuplex>(nuvara_model_e(25), r); },
         false},
        {"JrvoFlex", [](bool r) { return wakeUpRequests<DeviceHandlerJrvoFlex>(nuvara_model_e(24), r); },
         false},
        {"QTX200", [](bool r) { return wakeUpRequests<DeviceHandlerQTX200>(NUVARA_MODEL_QTX200, r); }, false},
        {"QTX300", [](bool r) { return wakeUpRequests<DeviceHandlerQTX300>(NUVARA_MODEL_QTX300, r); }, false},
        {"Brisca", [](bool r) { return wakeUpRequests<DeviceHandlerBrisca>(NUVARA_MODEL_BRISCA, r); }, false},
    };
    const int setMode =
        NuvRequest::getCorrespondingRequestID(G::IT_GPrintingModeSettingInfos, NuvRequest::Set);
    ASSERT_NE(setMode, NuvRequest::_noRequest);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool rewrite : {false, true}) {
            const std::vector<int> expected = c.setsMode ? std::vector<int>{setMode} : std::vector<int>{};
            EXPECT_EQ(c.check(rewrite), expected) << "rewrite " << rewrite;
        }
    }
}

TEST_F(DeviceHandlerWakeUp, ModeValueIsOneForRewritableCards)
{
    QMap<G::InfosType, InfosHandler*> shared;
    const std::unique_ptr<DeviceOfflineInfos> recordOwned = recordOf(NUVARA_MODEL_CORVEL_2);
    const DeviceOfflineInfos& record = *recordOwned;
    struct Probe : Recording<DeviceHandlerCorvel2>
    {
        using Recording::Recording;
        void addRequestToThread(NuvRequest* request) override
        {
            if (auto* set = qobject_cast<StringSettingSetRequest*>(request)) {
                values.push_back(set->_infos._value.toStdString());
            }
            Recording::addRequestToThread(request);
        }
        std::vector<std::string> values;
    };
    for (const bool rewrite : {false, true}) {
        Probe handler(record, shared);
        handler.init(record, shared, DeviceComStrategy::NuvManager);
        handler.GetStatusInfos(rewrite ? *statusOf(1, 6, {"CFG_REWRITE"}) : *statusOf(1, 6));
        // 1 rewritable cards, 0 ribbon printing.
        EXPECT_EQ(handler.values, std::vector<std::string>{rewrite ? "RW_2IN1" : "D2T2"});
    }
}

// The edges of a handler fed one status after the other.
TEST_F(DeviceHandlerEdges, EachDetectorSignalsOncePerEdge)
{
    QMap<G::InfosType, InfosHandler*> shared;
    const std::unique_ptr<DeviceOfflineInfos> recordOwned = recordOf(NUVARA_MODEL_QTX300);
    const DeviceOfflineInfos& record = *recordOwned;
    Recording<DeviceHandlerQTX300> handler(record, shared);
    std::vector<std::string> seen;
    auto note = [&seen](std::string what) { seen.push_back(std::move(what)); };
    QObject::connect(&handler, &DeviceHandler::onPrinterWakeUp, [&] { note("wake"); });
    QObject::connect(&handler, &DeviceHandler::onPrinterShutdown, [&] { note("shutdown"); });
    QObject::connect(&handler, &DeviceHandler::onPrinterCoverClose, [&] { note("cover"); });
    QObject::connect(&handler, &DeviceHandler::onLamCoverClose, [&] { note("lamcover"); });
    QObject::connect(&handler, &DeviceHandler::onLamPrintFinished, [&] { note("lamdone"); });
    QObject::connect(&handler, &DeviceHandler::onLamDetected, [&](bool on) { note(on ? "lam+" : "lam-"); });
    QObject::connect(&handler, &DeviceHandler::onFlipChanged, [&](bool on) { note(on ? "flip+" : "flip-"); });
    QObject::connect(&handler, &DeviceHandler::onRibbonChanged,
                     [&](bool on) { note(on ? "ribbon+" : "ribbon-"); });
    QObject::connect(&handler, &DeviceHandler::onFilmChanged, [&](bool on) { note(on ? "film+" : "film-"); });
    QObject::connect(&handler, &DeviceHandler::onRibbonChangedAckSent, [&] { note("ack"); });
    QObject::connect(&handler, &DeviceHandler::isPrinterReady, [&](const QString& name, bool ready) {
        note(name.toStdString() + (ready ? " ready" : " busy"));
    });

    struct Step
    {
        int major;
        int minor;
        std::vector<const char*> flags;
        std::vector<std::string> expected;
    };
    const std::vector<Step> steps = {
        // Off first: the handler starts offline, so no wake-up; ribbon and
        // film present, the ribbon-changed flag clear.
        {0, 0, {}, {"ribbon+", "film+", "ack", "P busy"}},
        {1, 6, {}, {"wake", "P ready"}},
        {1, 6, {"WAR_COVER_OPEN", "INF_RIBBON_CHANGED"}, {"P ready"}},
        // Ribbon taken out with the cover open: the cover does not change it.
        {1, 6, {"WAR_COVER_OPEN", "WAR_NO_RIBBON"}, {"ribbon-", "ack", "P ready"}},
        {1, 6, {"WAR_COVER_OPEN"}, {"ribbon+", "P ready"}},
        {1, 6, {}, {"cover", "P ready"}},
        {1, 6, {"CFG_LAMINATOR", "INF_LAMINATING_RUNNING", "WAR_LAMI_COVER_OPEN"}, {"lam+", "P ready"}},
        {1, 6, {"CFG_LAMINATOR", "ERR_LAMI_COVER_OPEN"}, {"lamdone", "P ready"}},
        {1, 6, {"CFG_LAMINATOR", "CFG_FLIP", "WAR_NO_CLEAR"}, {"flip+", "lamcover", "film-", "P ready"}},
        {1, 6, {}, {"flip-", "lam-", "film+", "P ready"}},
        // Ready minor state with another major one still says ready.
        {2, 6, {}, {"P ready"}},
        {0, 0, {}, {"shutdown", "P busy"}},
        {0, 0, {}, {"P busy"}},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        seen.clear();
        handler.GetStatusInfos(*statusOf(step.major, step.minor, step.flags));
        EXPECT_EQ(seen, step.expected);
    }
    EXPECT_FALSE(handler.isReady()) << "off at the end";
}

TEST_F(DeviceHandlerEdges, ReadyOnlyWithReadyMajorAndMinorStates)
{
    QMap<G::InfosType, InfosHandler*> shared;
    const std::unique_ptr<DeviceOfflineInfos> recordOwned = recordOf(NUVARA_MODEL_QTX300);
    const DeviceOfflineInfos& record = *recordOwned;
    Recording<DeviceHandlerQTX300> handler(record, shared);
    EXPECT_FALSE(handler.isReady()) << "not ready before a status";
    const struct
    {
        int major;
        int minor;
        bool ready;
    } cases[] = {{1, 6, true}, {2, 6, false}, {1, 5, false}, {0, 6, false}, {1, 6, true}};
    for (const auto& c : cases) {
        handler.GetStatusInfos(*statusOf(c.major, c.minor));
        EXPECT_EQ(handler.isReady(), c.ready) << c.major << "," << c.minor;
    }
}

TEST(DeviceHandlerOptions, StandardModulesAreNoOption)
{
    QMap<G::InfosType, InfosHandler*> shared;
    // The Jarvo Duplex's Ethernet, LCD and flip are standard; the Holma's
    // Ethernet is not.
    const std::unique_ptr<DeviceOfflineInfos> duplexRecordOwned = recordOf(nuvara_model_e(25));
    const DeviceOfflineInfos& duplexRecord = *duplexRecordOwned;
    Recording<DeviceHandlerJrvoDuplex> duplex(duplexRecord, shared);
    const std::unique_ptr<DeviceOfflineInfos> holmaRecordOwned = recordOf(nuvara_model_e(26));
    const DeviceOfflineInfos& holmaRecord = *holmaRecordOwned;
    Recording<DeviceHandlerHolma> holma(holmaRecord, shared);
    ASSERT_TRUE(duplex.isEthernetStandard() && duplex.isLcdStandard() && duplex.isFlipStandard());
    ASSERT_FALSE(holma.isEthernetStandard());
    const struct
    {
        std::vector<const char*> flags;
        bool duplexOption;
        bool holmaOption;
    } cases[] = {
        {{}, false, false},
        {{"CFG_ETHERNET", "CFG_LCD", "CFG_FLIP"}, false, true},
        {{"CFG_ETHERNET"}, false, true},
        {{"CFG_WIFI"}, true, true},
        {{"CFG_LAMINATOR"}, true, true},
        {{"CFG_MAGNETIC"}, true, true},
        {{"CFG_SMART"}, true, true},
        {{"CFG_CONTACTLESS"}, true, true},
        {{"CFG_LISQ"}, true, true},
        {{"CFG_LOCK"}, true, true},
        {{"CFG_SCANNER"}, true, true},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<StatusInfos> status = statusOf(1, 6, c.flags);
        const char* first = c.flags.empty() ? "none" : c.flags.front();
        EXPECT_EQ(duplex.hasOption(*status), c.duplexOption) << first;
        EXPECT_EQ(holma.hasOption(*status), c.holmaOption) << first;
    }
}

TEST(DeviceHandlerInit, HandlersOfTheModelAndTheSharedOnes)
{
    QMap<G::InfosType, InfosHandler*> shared;
    auto* language = new FixedInfosHandler(nullptr, G::IT_LanguageSettingInfos, 0);
    shared.insert(G::IT_LanguageSettingInfos, language);
    {
        const std::unique_ptr<DeviceOfflineInfos> recordOwned = recordOf(NUVARA_MODEL_CORVEL_2);
        const DeviceOfflineInfos& record = *recordOwned;
        Recording<DeviceHandlerCorvel2> handler(record, shared);
        handler.init(record, shared, DeviceComStrategy::NuvManager);
        const InfosHandlerContainer& container = handler.getInfosHandlerContainer();
        EXPECT_EQ(container.getInfosHandler(G::IT_LanguageSettingInfos), language) << "lent, not copied";
        for (const G::InfosType type :
             {G::IT_DeviceOfflineInfos, G::IT_ApplyRules, G::IT_CheckSettingChanges, G::IT_StatusInfos,
              G::IT_SendCmdEject, G::IT_FColorBrightnessSettingInfos}) {
            EXPECT_TRUE(handler.isSettingSupported(type)) << type;
        }
        const auto* check = container.getInfosHandler(G::IT_CheckSettingChanges);
        EXPECT_EQ(check->getHandlerType(), InfosHandlerKinds::SETTING_HANDLER);
        EXPECT_TRUE(check->hasDefaultInfos()) << "no default is ever asked for the checks";
        EXPECT_EQ(handler.getDeviceOfflineInfos()._deviceID, "P");
        EXPECT_TRUE(handler.getDeviceOfflineInfos().isValidData());
        ASSERT_NE(handler.getSupervisionManager(), nullptr);
        EXPECT_EQ(handler.getInputForParallelMode(), 1);

        // Supervision runs the settings-change check every 5000 ms.
        handler.updatePrinterIsSupervised(true);
        EXPECT_TRUE(check->isAskTimerLaunched());
        handler.updatePrinterIsSupervised(false);
        EXPECT_FALSE(check->isAskTimerLaunched());

        // The offline infos announce the first initialisation once
        // registered, and only then.
        std::vector<QString> initialised;
        QObject::connect(&handler, &DeviceHandler::firstInfosInitialized,
                         [&](const QString& name) { initialised.push_back(name); });
        InfosHandler* offline = container.getInfosHandler(G::IT_DeviceOfflineInfos);
        offline->UpdateInfos();
        EXPECT_TRUE(initialised.empty());
        handler.registerToRequiredInitInfos();
        handler.registerToRequiredInitInfos();
        offline->UpdateInfos();
        EXPECT_EQ(initialised, std::vector<QString>{"P"}) << "registered once";
        handler.unregisterToRequiredInitInfos();
        offline->UpdateInfos();
        EXPECT_EQ(initialised.size(), 1u);
    }
    EXPECT_EQ(shared.value(G::IT_LanguageSettingInfos), language) << "the shared handler outlives the device";
    delete language;
}

// The settings pages ask a leaf for the values of the printer's model
// through its handler.
TEST_F(DeviceHandlerWakeUp, AllowedValuesThroughTheHandlerAreThoseOfItsModel)
{
    QMap<G::InfosType, InfosHandler*> shared;
    for (const nuvara_model_e model :
         {NUVARA_MODEL_CORVEL_2, NUVARA_MODEL_QTX300, NUVARA_MODEL_TALMO_2_EXPERT, NUVARA_MODEL_BRISCA}) {
        const std::unique_ptr<DeviceOfflineInfos> record = recordOf(model);
        const std::unique_ptr<DeviceHandler> handler(
            DeviceHandlerFactory::newDeviceHandler(*record, false, shared, DeviceComStrategy::NuvManager));
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(GDuplexTypeSettingInfos().getListAllowedValues(handler.get()),
                  GDuplexTypeSettingInfos().getListAllowedValues(model))
            << model;
        EXPECT_EQ(GPrintingModeSettingInfos().getListAllowedValues(handler.get()),
                  GPrintingModeSettingInfos().getListAllowedValues(model))
            << model;
    }
    EXPECT_TRUE(
        GDuplexTypeSettingInfos().getListAllowedValues(static_cast<const DeviceHandler*>(nullptr)).isEmpty());
}

// Against the emulated printer, through the handler's own threads.
class DeviceHandlerPrinterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        emu_.emplace();
        nuvtest::SuiteCupsd::start("nuvmanagerhandler", [](nuvtest::PrivateCupsd& cupsd) {
            // The PPD with every option the CUPS setting store keeps, so
            // that the queue holds the driver settings the handler writes.
            cupsd.addQueueFromPpd("P", emu_->uri(),
                                  std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-settings.ppd",
                                  "Nuvara Corvel 2 CUPS v1.2.3");
        });
    }
    static void TearDownTestSuite()
    {
        nuvtest::SuiteCupsd::stop();
        emu_.reset();
    }
    void SetUp() override
    {
        NUVTEST_REQUIRE_SUITE_CUPSD();
        printer().clearRecord();
        printer().clearFaults();
        (void)nuvemu::ControlChannel::execute(printer(), "cover close");
        (void)nuvemu::ControlChannel::execute(printer(), "ribbon 300");
        (void)nuvemu::ControlChannel::execute(printer(), "clear WAR_NO_RIBBON");
    }

    static nuvemu::Printer& printer() { return emu_->printer(); }

    std::unique_ptr<DeviceHandler> makeHandler()
    {
        const std::unique_ptr<DeviceOfflineInfos> recordOwned = recordOf(NUVARA_MODEL_CORVEL_2, emu_->uri());
        const DeviceOfflineInfos& record = *recordOwned;
        std::unique_ptr<DeviceHandler> handler(
            DeviceHandlerFactory::newDeviceHandler(record, false, shared_, DeviceComStrategy::NuvManager));
        handler->init(record, shared_, DeviceComStrategy::NuvManager);
        return handler;
    }

    // Asks the printer's status and waits until its publication has run
    // the detectors (isPrinterReady comes last), or, for an unchanged
    // status, until the answer came.
    static bool publishStatus(DeviceHandler& handler, int& publications)
    {
        const int before = publications;
        InfosHandler* status = handler.getInfosHandlerContainer().getInfosHandler(G::IT_StatusInfos);
        status->UpdateInfos();
        return QTest::qWaitFor([&] { return publications > before; }, kHangGuardMs);
    }

    static inline std::optional<nuvemu::Emulator> emu_;
    QMap<G::InfosType, InfosHandler*> shared_;
};

TEST_F(DeviceHandlerPrinterTest, FirstStatusOnWakesUpOnceThenCoverAndRibbonEdges)
{
    nuvtest::ManualClock clock; // nothing is re-asked unless the test asks
    CapturedLog log;
    std::unique_ptr<DeviceHandler> handler = makeHandler();
    int publications = 0;
    int wakeUps = 0;
    int coverClosed = 0;
    std::vector<bool> ribbon;
    QObject::connect(handler.get(), &DeviceHandler::isPrinterReady, [&] { ++publications; });
    QObject::connect(handler.get(), &DeviceHandler::onPrinterWakeUp, [&] { ++wakeUps; });
    QObject::connect(handler.get(), &DeviceHandler::onPrinterCoverClose, [&] { ++coverClosed; });
    QObject::connect(handler.get(), &DeviceHandler::onRibbonChanged,
                     [&](bool present) { ribbon.push_back(present); });

    ASSERT_TRUE(publishStatus(*handler, publications));
    EXPECT_EQ(wakeUps, 1);
    EXPECT_EQ(log.linesWith("[P] -- Set Online mode : 1"), 1u);
    EXPECT_TRUE(handler->isReady());
    EXPECT_EQ(ribbon, std::vector<bool>{true});

    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "cover open"), "ok");
    ASSERT_TRUE(publishStatus(*handler, publications));
    EXPECT_EQ(coverClosed, 0);
    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "cover close"), "ok");
    ASSERT_TRUE(publishStatus(*handler, publications));
    EXPECT_EQ(coverClosed, 1);

    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "raise WAR_NO_RIBBON"), "ok");
    ASSERT_TRUE(publishStatus(*handler, publications));
    EXPECT_EQ(ribbon, (std::vector<bool>{true, false}));
    EXPECT_EQ(wakeUps, 1) << "one wake-up for the whole run";
}

// A Set through the setting's handler, then a Get of its own: the front
// colour brightness lives in the printer's queue (a driver setting), the
// text-rectangle check in the settings library's own file. Runs before the
// routing test: after that test's infos requests (device, cleaning, ribbon
// infos, retransfer profiles) a Set with rules on this queue fails.
TEST_F(DeviceHandlerPrinterTest, ASetThroughTheSettingsHandlerIsReadBackByAFreshGet)
{
    const struct
    {
        G::InfosType setting;
        int value;
    } cases[] = {{G::IT_FColorBrightnessSettingInfos, 5}, {G::IT_IGTextRectErrSettingInfos, 5}};
    std::unique_ptr<DeviceHandler> handler = makeHandler();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        InfosHandler* setting = handler->getInfosHandlerContainer().getInfosHandler(c.setting);
        ASSERT_NE(setting, nullptr);
        CapturedLog log;
        std::vector<int> published;
        int failures = 0;
        QObject receiver;
        QObject::connect(setting, &InfosHandler::failToGetInfos, &receiver, [&] { ++failures; });
        QObject::connect(setting, &InfosHandler::newInfos, &receiver, [&](const GenericInfos& infos) {
            published.push_back(static_cast<const IntSettingInfos&>(infos)._value);
        });
        setting->changeInfos(NuvVariant(c.value));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !published.empty() || failures > 0; }, kHangGuardMs))
            << log.text();
        EXPECT_EQ(failures, 0) << log.text();
        EXPECT_EQ(published, std::vector<int>{c.value});

        // A Get of its own, on the thread the handler routes it to.
        NuvRequest* get = NuvRequest::createNuvRequest(c.setting, NuvRequest::Get);
        int answers = 0;
        bool done = false;
        QObject::connect(get, &NuvRequest::requestDone, &receiver, [&] { ++answers, done = true; });
        QObject::connect(get, &NuvRequest::requestFail, &receiver, [&] { ++answers; });
        handler->addRequestToThread(get);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, kHangGuardMs));
        EXPECT_TRUE(done);
        const auto* read = static_cast<IntRequestSettingInfos*>(get->getInfos());
        EXPECT_TRUE(read->_valueKnown);
        EXPECT_EQ(read->_value, c.value);
        delete get;
    }

    // The driver settings are handed to the printer by a synchronisation:
    // the emulated printer then holds the brightness written.
    printer().clearRecord();
    NuvRequest* sync = NuvRequest::_allConstructor.value(66)();
    QObject receiver;
    int answers = 0;
    bool done = false;
    QObject::connect(sync, &NuvRequest::requestDone, &receiver, [&] { ++answers, done = true; });
    QObject::connect(sync, &NuvRequest::requestFail, &receiver, [&] { ++answers; });
    handler->addRequestToThread(sync);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, kHangGuardMs));
    EXPECT_TRUE(done);
    EXPECT_EQ(printer().state().settings.colorBrightness, "5");
    const std::vector<std::string> commands = printer().commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "Pl;a;=;5"), commands.end());
    delete sync;
}

// A ribbon chosen by hand, without overlay, written through its handler: the
// settings rules change the duplex type, the duplex preset and the front
// overlay (the back overlay is already without), and the three are asked
// again, each reaching its listeners after the ribbon's own publication.
TEST_F(DeviceHandlerPrinterTest, ASetWhoseRulesChangeThreeKeysAsksThemAgainAfterItsOwnPublication)
{
    std::unique_ptr<DeviceHandler> handler = makeHandler();
    // The starting point, written straight to the settings thread: the
    // ribbon chosen by hand (not followed from the printer's), a colour
    // ribbon with overlay, the front overlay on and the back one off.
    const struct
    {
        G::InfosType type;
        const char* value;
    } start[] = {{G::IT_UIRibbonModeSettingInfos, "0"},
                 {G::IT_GRibbonTypeSettingInfos, "RC_YMCKO"},
                 {G::IT_FOverlayManagementSettingInfos, "FULLVARNISH"},
                 {G::IT_BOverlayManagementSettingInfos, "NOVARNISH"}};
    for (const auto& step : start) {
        NuvRequest* request = NuvRequest::createNuvRequest(step.type, NuvRequest::Set);
        NuvVariant value;
        value.fromString(QString::fromLatin1(step.value));
        static_cast<SettingRequest*>(request)->setValue(value);
        QObject receiver;
        int answers = 0;
        bool done = false;
        QObject::connect(request, &NuvRequest::requestDone, &receiver, [&] { ++answers, done = true; });
        QObject::connect(request, &NuvRequest::requestFail, &receiver, [&] { ++answers; });
        handler->addRequestToThread(request);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, kHangGuardMs));
        ASSERT_TRUE(done) << step.value;
        delete request;
    }

    const InfosHandlerContainer& container = handler->getInfosHandlerContainer();
    std::vector<G::InfosType> published;
    QString frontOverlay;
    int failures = 0;
    QObject receiver;
    const G::InfosType watched[] = {G::IT_GRibbonTypeSettingInfos, G::IT_GDuplexTypeSettingInfos,
                                    G::IT_IGDuplexPresetSettingInfos, G::IT_FOverlayManagementSettingInfos,
                                    G::IT_BOverlayManagementSettingInfos};
    for (const G::InfosType type : watched) {
        InfosHandler* setting = container.getInfosHandler(type);
        ASSERT_NE(setting, nullptr) << type;
        QObject::connect(setting, &InfosHandler::newInfos, &receiver, [&, type](const GenericInfos& infos) {
            published.push_back(type);
            if (type == G::IT_FOverlayManagementSettingInfos) {
                frontOverlay = static_cast<const EnumSettingInfos&>(infos).getStringEnumValue();
            }
        });
        QObject::connect(setting, &InfosHandler::failToGetInfos, &receiver, [&] { ++failures; });
    }
    CapturedLog log;
    NuvVariant ribbon;
    ribbon.fromString(QStringLiteral("RM_KBLACK"));
    container.getInfosHandler(G::IT_GRibbonTypeSettingInfos)->changeInfos(ribbon);
    ASSERT_TRUE(QTest::qWaitFor([&] { return published.size() >= 4 || failures > 0; }, kHangGuardMs))
        << log.text();
    QCoreApplication::processEvents();
    EXPECT_EQ(failures, 0) << log.text();
    ASSERT_EQ(published.size(), 4u) << log.text();
    EXPECT_EQ(published.front(), G::IT_GRibbonTypeSettingInfos);
    EXPECT_EQ(std::set<G::InfosType>(published.begin() + 1, published.end()),
              (std::set<G::InfosType>{G::IT_GDuplexTypeSettingInfos, G::IT_IGDuplexPresetSettingInfos,
                                      G::IT_FOverlayManagementSettingInfos}));
    EXPECT_EQ(frontOverlay, QStringLiteral("NOVARNISH"));
    // Each is asked once; the unchanged back overlay is not asked.
    for (const char* label : {"GET_GDuplexType_", "GET_IGDuplexPreset_", "GET_FOverlayManagement_"}) {
        EXPECT_EQ(log.linesWith(label), 1u) << label << "\n" << log.text();
    }
    EXPECT_EQ(log.linesWith("GET_BOverlayManagement_"), 0u) << log.text();
}

TEST_F(DeviceHandlerPrinterTest, RequestsRunOnTheThreadTheirIdChooses)
{
    std::unique_ptr<DeviceHandler> handler = makeHandler();
    // Requests that only read; 510, the last settings request, is a Set and
    // would write the queue's settings, so its neighbour 509 stands for the
    // upper end.
    const struct
    {
        int id;
        const char* thread;
    } cases[] = {
        {0, "(Infos)"},     {1, "(Infos)"},      {2, "(Infos)"},   {5, "(Infos)"},      {6, "(Status)"},
        {67, "(Settings)"}, {509, "(Settings)"}, {511, "(Infos)"}, {655, "(Settings)"}, {656, "(Settings)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NuvRequest::_labels[c.id]));
        NuvRequest* request = NuvRequest::_allConstructor.value(c.id)();
        std::string ranOn;
        int answers = 0;
        auto record = [&] {
            const auto* thread = qobject_cast<const DeviceThread*>(QThread::currentThread());
            ranOn = thread != nullptr ? thread->threadName().toStdString() : "main";
        };
        QObject::connect(request, &NuvRequest::requestDone, request, record, Qt::DirectConnection);
        QObject::connect(request, &NuvRequest::requestFail, request, record, Qt::DirectConnection);
        QObject context;
        QObject::connect(request, &NuvRequest::requestDone, &context, [&] { ++answers; });
        QObject::connect(request, &NuvRequest::requestFail, &context, [&] { ++answers; });
        handler->addRequestToThread(request);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, kHangGuardMs));
        EXPECT_EQ(ranOn.substr(0, ranOn.find(' ')), c.thread);
        delete request;
    }
}

TEST_F(DeviceHandlerPrinterTest, DeletedWithARequestInFlight)
{
    CapturedLog log;
    {
        std::unique_ptr<DeviceHandler> handler = makeHandler();
        // A slow answer keeps the request on the infos thread while the
        // handler goes.
        printer().faultNext(nuvemu::Fault::delay(std::chrono::milliseconds(300)));
        handler->getInfosHandlerContainer().getInfosHandler(G::IT_DeviceInfos)->UpdateInfos();
        ASSERT_TRUE(printer().waitForExchanges(1, std::chrono::milliseconds(kHangGuardMs)));
        // A status asked too: its answer, delivered while the handler goes,
        // starts no print queue query that would outlive it (under the
        // sanitizers a use of the deleted handler).
        handler->getInfosHandlerContainer().getInfosHandler(G::IT_StatusInfos)->UpdateInfos();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(log.linesWith("Delete DeviceHandler : P"), 1u);
    EXPECT_EQ(log.linesWith("Delete DeviceThread : P"), 3u);
}

// The first status, answered while the handler goes, would wake the printer
// up: it raises no event, and no request reaches a thread already deleted
// (a crash, under the sanitizers a use of the deleted thread).
TEST_F(DeviceHandlerPrinterTest, AWakeUpDeliveredWhileDeletedQueuesNothing)
{
    CapturedLog log;
    int wakeUps = 0;
    {
        std::unique_ptr<DeviceHandler> handler = makeHandler();
        QObject::connect(handler.get(), &DeviceHandler::onPrinterWakeUp, [&] { ++wakeUps; });
        printer().faultNext(nuvemu::Fault::delay(std::chrono::milliseconds(300)));
        handler->getInfosHandlerContainer().getInfosHandler(G::IT_StatusInfos)->UpdateInfos();
        ASSERT_TRUE(printer().waitForExchanges(1, std::chrono::milliseconds(kHangGuardMs)));
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(wakeUps, 0) << log.text();
    EXPECT_EQ(log.linesWith("Delete DeviceThread : P"), 3u);
}

// Whether the process exists and has not ended (a zombie has ended). Not
// waitpid: the process may be a child of QProcess, which reaps it itself.
bool processRuns(pid_t pid)
{
    if (pid <= 0 || ::kill(pid, 0) != 0) {
        return false;
    }
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(") ");
    return close != std::string::npos && line.size() > close + 2 && line[close + 2] != 'Z';
}

// A printer removed while the scheduler hangs: the handler's print queue
// query waits on lpstat (the double of testing/cups, held), and deleting the
// handler returns at once on the GUI thread, lpstat still running. Once
// lpstat ends the query ends on its own, posts nothing, and no process is
// left.
TEST(DeviceHandlerRemoval, AHungLpstatDoesNotHoldTheDeletion)
{
    const nuvtest::TestRoot root("nuvlpstat");
    const std::string runs = root.real("/lpstat-runs");
    const std::string hold = root.real("/lpstat-hold");
    nuvtest::writeFile(hold, "");
    // The double first on PATH for the test's length.
    struct LpstatFirst
    {
        LpstatFirst() : saved(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "")
        {
            ::setenv("PATH", (std::string(NUVTEST_LPSTAT_FOLDER) + ":" + saved).c_str(), 1);
        }
        ~LpstatFirst() { ::setenv("PATH", saved.c_str(), 1); }
        const std::string saved;
    } lpstatFirst;
    CapturedLog log;
    pid_t lpstat = -1;
    {
        QMap<G::InfosType, InfosHandler*> shared;
        const std::unique_ptr<DeviceOfflineInfos> record = recordOf(NUVARA_MODEL_QTX300);
        auto handler = std::make_unique<Recording<DeviceHandlerQTX300>>(*record, shared);
        handler->GetStatusInfos(*statusOf(1, 6));
        ASSERT_TRUE(handler->isAskingPrintQueue());
        ASSERT_TRUE(QTest::qWaitFor([&] { return nuvtest::readFile(runs).find('\n') != std::string::npos; },
                                    kHangGuardMs));
        lpstat = std::stoi(nuvtest::readFile(runs));
        handler.reset();
    }
    EXPECT_TRUE(processRuns(lpstat)) << "the deletion did not wait for lpstat";
    EXPECT_EQ(log.linesWith("lpstat knows no printer"), 0u);

    std::filesystem::remove(hold);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return log.linesWith("lpstat knows no printer `P`") == 1; }, kHangGuardMs))
        << log.text();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !processRuns(lpstat); }, kHangGuardMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(nuvtest::readFile(runs), std::to_string(lpstat) + "\n") << "one query, never asked again";
}

} // namespace
