// The communication strategies on a printer's real request threads against
// the emulated printer: which data each printer event invalidates, the
// re-ask check on the manager's clock while the printer is on, the
// laminator condition, the ribbon and film changes, and the resets.
#include "DeviceComStrategy.h"
#include "DeviceHandlerFixture.h"
#include "DeviceThreadFixture.h"
#include "InfosHandler.h"
#include "InfosHandlerConfig.h"
#include "StatusEdgeDetector.h"
#include "ThreadedDeviceLink.h"
#include "TimerLooks.h"

#include "CapturedLog.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>

#include <nuvtest/PreferencesFile.h>

#include <QSignalSpy>

#include <algorithm>
#include <chrono>
#include <sstream>

namespace {

using devicetest::Thread;
using devicetest::ThreadedDeviceLink;
using G = GenericInfos;
using namespace std::chrono_literals;

// The printer's device handler as the strategy sees it: its event signals,
// its capability answers (those of the model's handler class) and its
// infos handlers, which talk to the emulator through the real threads.
class Host : public QObject, public DeviceComStrategyHost
{
    Q_OBJECT

public:
    // The family and the retransfer flag are read once, from handlers made just for that, and kept
    // as plain values. The link is held by reference, so it has to outlive the host; TearDown()
    // destroys the host first for that reason.
    Host(ThreadedDeviceLink& link, const char* handlerClass)
        : _link(link), _family(devicehandlertest::handlerOf(handlerClass)->getHardwareFamily()),
          _retransfer(devicehandlertest::handlerOf(handlerClass)->isRetransfer())
    {
    }

    // The host is its own event source: a strategy connects to the signals declared below, so
    // emitting one of them on the host drives the strategy directly.
    QObject* eventSource() override { return this; }
    int getHardwareFamily() const override { return _family; }
    bool isRetransfer() const override { return _retransfer; }
    // The strategy's own requests take the same link as those of the infos handlers, so
    // `link->routed` holds both and the request counts in the tests cover the two together.
    void addRequestToThread(NuvRequest* request) override { _link.addRequestToThread(request); }
    // This name is the "[P]" prefix of the strategy's log lines, which named() and the linesWith()
    // checks search for. It is also the key under which the UI reset test stores the printer's
    // settings.
    QString getDeviceName() const override { return QStringLiteral("P"); }
    const InfosHandlerContainer& getInfosHandlerContainer() const override { return _link.container; }
    bool isSettingSupported(G::InfosType type) const override { return _link.isSettingSupported(type); }
    QList<G::InfosType> getSupportedInfosHandlerToCreate() const override
    {
        return _link.getSupportedInfosHandlerToCreate();
    }

    // Turns each publication of the status handler into the event signals,
    // as the device handler does.
    void follow(InfosHandler& status)
    {
        // The host is the context object of the connection, so Qt drops the connection when the
        // host is destroyed and the lambda cannot run on a dead `this`. The status handler lives
        // on in the link after that.
        connect(&status, &InfosHandler::newInfos, this, [this](const GenericInfos& infos) {
            // The cast is unchecked, so follow() must be given the handler of the status infos and
            // no other. One publication can yield several events, which are emitted in the order
            // the detector lists them.
            for (const StatusEdgeDetector::Event& e :
                 _edges.onStatus(static_cast<const StatusInfos&>(infos))) {
                switch (e.edge) {
                case StatusEdgeDetector::FlipChanged:
                    emit onFlipChanged(e.value);
                    break;
                case StatusEdgeDetector::LaminatorChanged:
                    emit onLamDetected(e.value);
                    break;
                case StatusEdgeDetector::WakeUp:
                    emit onPrinterWakeUp();
                    break;
                case StatusEdgeDetector::Shutdown:
                    emit onPrinterShutdown();
                    break;
                // The two print edges are listed so that the switch handles them, but no signal
                // comes of them here. The tests raise onPrinterPrintFinished by name instead.
                case StatusEdgeDetector::PrintStarted:
                case StatusEdgeDetector::PrintFinished:
                    break;
                case StatusEdgeDetector::LamPrintFinished:
                    emit onLamPrintFinished();
                    break;
                case StatusEdgeDetector::CoverClosed:
                    emit onPrinterCoverClose();
                    break;
                case StatusEdgeDetector::LamCoverClosed:
                    emit onLamCoverClose();
                    break;
                case StatusEdgeDetector::RibbonChanged:
                    emit onRibbonChanged(e.value);
                    break;
                case StatusEdgeDetector::FilmChanged:
                    emit onFilmChanged(e.value);
                    break;
                case StatusEdgeDetector::RibbonChangedAckSent:
                    emit onRibbonChangedAckSent();
                    break;
                }
            }
        });
    }

signals:
    // The event tables of the tests call these signals by name through QMetaObject::invokeMethod.
    // A signal renamed here must be renamed there too, or the call returns false and the
    // ASSERT_TRUE around it stops the test.
    void onRefreshRealSettings();
    void onRefreshLaminationSettings();
    void onRefreshAllSettings();
    void onRefreshQSettings();
    void onResetToDefaultRealSettings();
    void onResetToDefaultUISettings();
    void onResetToDefaultFakeSettings();
    void onPrepareDevice();
    void onFirstDetection();
    void onPrinterWakeUp();
    void onPrinterShutdown();
    void onPrinterCoverClose();
    void onPrinterPrintFinished();
    void onLamCoverClose();
    void onLamPrintFinished();
    void onLamDetected(bool present);
    void onFlipChanged(bool flipped);
    void onWizardCleanFinished();
    void onWizardLamiCleanFinished();
    void onWizardLCDFinished();
    void onWizardGraphLCDFinished();
    void onToolPrintHeadChanged();
    void onRibbonChanged(bool present);
    void onFilmChanged(bool present);
    void onRibbonChangedAckSent();

private:
    ThreadedDeviceLink& _link;
    // The detector belongs to the host, so each make() starts with a fresh one and the next status
    // is not compared with what an earlier host saw.
    StatusEdgeDetector _edges;
    int _family;
    bool _retransfer;
};

// A strategy that only records which of its slots each event reached.
class Recording : public DeviceComStrategy
{
public:
    // The base constructor is all that is needed to connect the slots to the host's signals. None
    // of the overrides calls its base version, so an event leaves a name in `calls` and neither
    // invalidates nor asks anything.
    explicit Recording(DeviceComStrategyHost* host) : DeviceComStrategy(NuvManager, host) {}
    std::vector<std::string> calls;

    void refreshAllSettings() override { calls.push_back("refreshAllSettings"); }
    void refreshRealSettings() override { calls.push_back("refreshRealSettings"); }
    void refreshQSettings() override { calls.push_back("refreshQSettings"); }
    void refreshLaminationSettings() override { calls.push_back("refreshLaminationSettings"); }
    void resetToDefaultRealSettings() override { calls.push_back("resetToDefaultRealSettings"); }
    void resetToDefaultUISettings() override { calls.push_back("resetToDefaultUISettings"); }
    void resetToDefaultFakeSettings() override { calls.push_back("resetToDefaultFakeSettings"); }
    void prepareDevice() override { calls.push_back("prepareDevice"); }
    void firstDetection() override { calls.push_back("firstDetection"); }
    void printerWakeUp() override { calls.push_back("printerWakeUp"); }
    void printerShutdown() override { calls.push_back("printerShutdown"); }
    void printerCoverClose() override { calls.push_back("printerCoverClose"); }
    void printerPrintFinished() override { calls.push_back("printerPrintFinished"); }
    void lamCoverClose() override { calls.push_back("lamCoverClose"); }
    void lamPrintFinished() override { calls.push_back("lamPrintFinished"); }
    void lamDetected(bool present) override
    {
        // The argument becomes part of the recorded name, so comparing strings also checks that
        // the signal's bool arrived unchanged.
        calls.push_back(present ? "lamDetected true" : "lamDetected false");
    }
    void flipChanged(bool flipped) override
    {
        calls.push_back(flipped ? "flipChanged true" : "flipChanged false");
    }
    void wizardCleanFinished() override { calls.push_back("wizardCleanFinished"); }
    void wizardLamiCleanFinished() override { calls.push_back("wizardLamiCleanFinished"); }
    void wizardLCDFinished() override { calls.push_back("wizardLCDFinished"); }
    void wizardGraphLCDFinished() override { calls.push_back("wizardGraphLCDFinished"); }
    void toolPrintHeadChanged() override { calls.push_back("toolPrintHeadChanged"); }
    void ribbonChanged(bool present) override
    {
        calls.push_back(present ? "ribbonChanged true" : "ribbonChanged false");
    }
    void filmChanged(bool present) override
    {
        calls.push_back(present ? "filmChanged true" : "filmChanged false");
    }
    void ribbonChangedAckSent() override { calls.push_back("ribbonChangedAckSent"); }
};

// Fixture with a real threaded link, a Host on top of it and the strategy under test on top of
// that. A test adds the handlers it needs with add() or addModel(), then calls make(), then emits
// the host's signals and reads the results from the log, from `link->routed` and from the
// strategy's waiting and asked lists.
class Strategies : public devicetest::DeviceThreadTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because the link is built on the device record that the base
        // fixture provides.
        DeviceThreadTest::SetUp();
        link = std::make_unique<ThreadedDeviceLink>(*record());
    }
    void TearDown() override
    {
        // Torn down from the top: the strategy holds a pointer to the host, and the host a
        // reference to the link. Another order would leave one of them pointing at a destroyed
        // object while it is itself being destroyed.
        strategy.reset();
        host.reset();
        link.reset();
        printer().releaseSession();
        printer().advanceClock(120s);
        DeviceThreadTest::TearDown();
    }

    // The handler of the kind its configuration row gives, as the device
    // handler makes it, for each type.
    void add(const QList<G::InfosType>& types)
    {
        for (G::InfosType type : types) {
            const InfosHandlerConfig config = InfosHandlerConfig::getConfig(type);
            InfosHandler* handler = nullptr;
            if (type == G::IT_DeviceOfflineInfos) {
                // The offline infos have no request behind them, so the handler is given the
                // record at once and has data from the start. A new answer comes from another
                // setInfos() call.
                handler = new FixedInfosHandler(link.get(), type, 0);
                handler->setInfos(*record());
            } else if (config.handlerType == InfosHandler::SETTING_HANDLER) {
                handler = new SettingInfosHandler(link.get(), type, 0, false);
            } else {
                // Whatever is neither the offline infos nor configured as a setting becomes an
                // asking handler. For example, add({G::IT_DeviceInfos}) ends here.
                handler = new AskInfosHandler(link.get(), type, 0);
            }
            // The fixture does not delete the handler: it goes to the link's container under its
            // type, where handler() and the strategy find it.
            link->container.addInfosHandler(type, handler);
        }
    }
    // The model's device-side settings and asking infos, and the offline infos.
    void addModel(const char* handlerClass)
    {
        const auto handler = devicehandlertest::handlerOf(handlerClass);
        add(handler->getSupportedFakeSetting() + handler->getSupportedAskInfos());
        // The offline infos are added by hand, on top of the two lists taken from the model,
        // because the first detection invalidates them.
        add({G::IT_DeviceOfflineInfos});
    }
    void make(const char* handlerClass, DeviceComStrategy::ComStrategy kind = DeviceComStrategy::NuvManager)
    {
        // The old strategy must go before the next line replaces the host it points to. The link
        // and its handlers stay, so after a second make() in the same test the data keep the valid
        // or invalid state they had, while the strategy's lists start empty.
        strategy.reset();
        host = std::make_unique<Host>(*link, handlerClass);
        // create() returns a raw pointer, which the unique_ptr takes over.
        strategy.reset(DeviceComStrategy::create(kind, host.get()));
    }
    // The pointer is dereferenced without a check, so the type must have been given to add() or
    // addModel() beforehand.
    InfosHandler& handler(G::InfosType type) { return *link->container.getInfosHandler(type); }

    // The type names of the log lines that begin with the text after "[P]".
    std::vector<std::string> named(const std::string& text) const
    {
        std::vector<std::string> names;
        std::istringstream lines(log.text());
        // The caller's text begins with the closing bracket, so "] #-> InvalidData :" becomes "[P]
        // #-> InvalidData :", and a line ending in "[P] #-> InvalidData :DeviceInfos" gives
        // "DeviceInfos". The lines "InvalidData failed :" do not match, because the colon does not
        // follow directly.
        const std::string marker = "[P" + text;
        for (std::string line; std::getline(lines, line);) {
            const auto at = line.find(marker);
            if (at != std::string::npos) {
                names.push_back(line.substr(at + marker.size()));
            }
        }
        // The names come in log order and cover the whole test so far. A test interested in one
        // event takes the size beforehand and looks at what was appended after it.
        return names;
    }
    // Gives the names as the log writes them, in the order of the list, so that the result can be
    // compared directly with what named() returns.
    static std::vector<std::string> names(const QList<G::InfosType>& types)
    {
        std::vector<std::string> out;
        for (G::InfosType type : types) {
            out.push_back(G::_infosTypeToString.value(type).toStdString());
        }
        return out;
    }
    // A request is built just to read its id and is deleted on return, without being sent. The
    // result is -1 when the factory has no request of that kind for the type.
    static int requestIdOf(G::InfosType type, NuvRequest::RequestType kind)
    {
        const std::unique_ptr<NuvRequest> request(NuvRequest::createNuvRequest(type, kind));
        return request != nullptr ? request->getRequestId() : -1;
    }
    // Counts over all that the link has routed since the test began, or since the test last
    // cleared `link->routed`.
    std::size_t routedCount(int requestId) const
    {
        const auto ids = link->routedIds();
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), requestId));
    }
    // Lets the check timer's period pass on the manager's clock and waits
    // for the requests it makes.
    void passCheck(nuvtest::ManualClock& clock, std::size_t routedAfter)
    {
        clock.advance(std::chrono::milliseconds(DeviceComStrategy::kCheckIntervalMs));
        // `routedAfter` is the total expected in `link->routed`, not the number of new requests:
        // after one earlier request, a check that asks once is awaited with 2. The wait runs the
        // event loop, which the timer and the answers need, and the guard bounds it in real time.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return link->routed.size() >= routedAfter; }, devicetest::kHangGuardMs));
        // An ASSERT in a helper leaves just the helper, so a failure here marks the test as failed
        // but the caller goes on.
        ASSERT_TRUE(link->awaitAnswers());
    }

    // The members are declared in the order they depend on each other. C++ destroys them in
    // reverse, so the log outlives the objects that write to it.
    devicetest::CapturedLog log;
    std::unique_ptr<ThreadedDeviceLink> link;
    std::unique_ptr<Host> host;
    std::unique_ptr<DeviceComStrategy> strategy;
};

TEST_F(Strategies, TheKindSelectsTheStrategy)
{
    make("Corvel2", DeviceComStrategy::WizEthernet);
    // The strategies share one base, so the cast tells which class create() really made. It gives
    // null for another class.
    EXPECT_NE(dynamic_cast<DeviceComStrategyWizEthernet*>(strategy.get()), nullptr);
    // These numbers all lead to the full strategy, -1 included, and getComStrategy() then reports
    // NuvManager and not the number that was passed.
    for (int kind : {1, 7, -1}) {
        std::unique_ptr<DeviceComStrategy> made(DeviceComStrategy::create(kind, host.get()));
        EXPECT_NE(dynamic_cast<DeviceComStrategyNuvManager*>(made.get()), nullptr) << kind;
        EXPECT_EQ(made->getComStrategy(), DeviceComStrategy::NuvManager);
    }
}

// Each event signal of the device handler reaches its slot, the film only on
// a retransfer printer.
TEST_F(Strategies, EachEventSignalReachesItsSlot)
{
    const struct
    {
        const char* signal;
        int argument; // -1 none, else the bool passed
        const char* reached;
    } kEvents[] = {
        {"onRefreshRealSettings", -1, "refreshRealSettings"},
        {"onRefreshLaminationSettings", -1, "refreshLaminationSettings"},
        {"onRefreshAllSettings", -1, "refreshAllSettings"},
        {"onRefreshQSettings", -1, "refreshQSettings"},
        {"onResetToDefaultRealSettings", -1, "resetToDefaultRealSettings"},
        {"onResetToDefaultUISettings", -1, "resetToDefaultUISettings"},
        {"onResetToDefaultFakeSettings", -1, "resetToDefaultFakeSettings"},
        {"onPrepareDevice", -1, "prepareDevice"},
        {"onFirstDetection", -1, "firstDetection"},
        {"onPrinterWakeUp", -1, "printerWakeUp"},
        {"onPrinterShutdown", -1, "printerShutdown"},
        {"onPrinterCoverClose", -1, "printerCoverClose"},
        {"onPrinterPrintFinished", -1, "printerPrintFinished"},
        {"onLamCoverClose", -1, "lamCoverClose"},
        {"onLamPrintFinished", -1, "lamPrintFinished"},
        {"onLamDetected", 1, "lamDetected true"},
        {"onFlipChanged", 0, "flipChanged false"},
        {"onWizardCleanFinished", -1, "wizardCleanFinished"},
        {"onWizardLamiCleanFinished", -1, "wizardLamiCleanFinished"},
        {"onWizardLCDFinished", -1, "wizardLCDFinished"},
        {"onWizardGraphLCDFinished", -1, "wizardGraphLCDFinished"},
        {"onToolPrintHeadChanged", -1, "toolPrintHeadChanged"},
        {"onRibbonChanged", 0, "ribbonChanged false"},
        {"onFilmChanged", 1, "filmChanged true"},
        {"onRibbonChangedAckSent", -1, "ribbonChangedAckSent"},
    };
    // Both models run the same table. Brisca is the retransfer printer and Corvel2 is not, which
    // makes a difference for the film row alone.
    for (const char* handlerClass : {"Brisca", "Corvel2"}) {
        const bool retransfer = std::string(handlerClass) == "Brisca";
        // No handlers are added to the link here: the recording strategy overrides the slots that
        // would look them up.
        Host events(*link, handlerClass);
        Recording recording(&events);
        for (const auto& e : kEvents) {
            // Emptied before each event, so the comparison below fails on a missing slot and
            // equally on a second slot reached by the same signal.
            recording.calls.clear();
            if (e.argument < 0) {
                // invokeMethod() returns false when no method has this name and these arguments,
                // so a misspelt row stops the test. Host and strategy live in the test's thread,
                // so the slot has run by the time the call returns.
                ASSERT_TRUE(QMetaObject::invokeMethod(&events, e.signal));
            } else {
                ASSERT_TRUE(QMetaObject::invokeMethod(&events, e.signal, Q_ARG(bool, e.argument == 1)));
            }
            const bool film = std::string(e.signal) == "onFilmChanged";
            // On Corvel2 the onFilmChanged row must leave the list empty; on Brisca it must give
            // "filmChanged true". The other rows expect their one slot on both models.
            EXPECT_EQ(recording.calls, (film && !retransfer ? std::vector<std::string>{}
                                                            : std::vector<std::string>{e.reached}))
                << handlerClass << " " << e.signal;
        }
    }
}

// What each event invalidates, for both strategies, with the printer off
// (recorded only, nothing asked), on a retransfer printer with a laminator's
// data.
TEST_F(Strategies, EachEventInvalidatesItsData)
{
    addModel("Brisca");
    const std::vector<std::string> lamSettings = names(InfosHandlerConfig::getInfosTypeWithFilter(73, 16));
    // The order matters, because the lists are compared element by element: a detected laminator
    // invalidates LaminationInfos first and then the settings in the order the filter returns
    // them.
    std::vector<std::string> lamDetected = {"LaminationInfos"};
    lamDetected.insert(lamDetected.end(), lamSettings.begin(), lamSettings.end());
    const std::vector<std::string> device = {"DeviceInfos"};
    const struct
    {
        const char* signal;
        int argument;
        // The names that each strategy must invalidate, in order. An empty list is a check too:
        // closing the printer cover, for instance, invalidates nothing at once in the full
        // strategy, but DeviceInfos in the reduced one.
        std::vector<std::string> nuvManager;
        std::vector<std::string> wizEthernet;
        const char* logged;  // the event's own line, "" none
        bool wizLogs = true; // the reduced strategy logs it too
    } kCases[] = {
        {"onPrinterShutdown", -1, {}, {}, "] #-- Printer Shutdown !"},
        {"onPrinterCoverClose", -1, {}, device, "] #-- Printer Cover Closed !"},
        {"onPrinterPrintFinished",
         -1,
         {"RibbonInfos", "FilmInfos", "CleanInfos"},
         {},
         "] #-- Printer print finished !"},
        {"onLamCoverClose",
         -1,
         {"LaminationInfos", "LaminationRibbonType1SettingInfos", "LaminationRibbonType2SettingInfos",
          "LaminationApplyFirstPatch1SettingInfos", "LaminationApplyFirstPatch2SettingInfos"},
         {},
         "] #-- Lamination Cover Closed !"},
        {"onLamPrintFinished", -1, {"LaminationInfos"}, {}, "] #-- Lamination print finished !"},
        {"onLamDetected", 1, lamDetected, {}, ""},
        {"onLamDetected", 0, {}, {}, ""},
        {"onFlipChanged", 1, {}, {}, ""},
        {"onWizardCleanFinished", -1, {"CleanInfos"}, {}, ""},
        {"onWizardLamiCleanFinished", -1, {"LaminationInfos"}, {"LaminationInfos"}, ""},
        {"onWizardLCDFinished", -1, device, device, ""},
        {"onWizardGraphLCDFinished", -1, device, device, ""},
        {"onToolPrintHeadChanged", -1, device, device, ""},
        {"onRibbonChangedAckSent", -1, device, {}, "] #-- Ribbon changed ACK sent !", false},
        {"onFirstDetection", -1, {"DeviceOfflineInfos"}, {"DeviceOfflineInfos"}, ""},
    };
    for (const auto kind : {DeviceComStrategy::NuvManager, DeviceComStrategy::WizEthernet}) {
        for (const auto& c : kCases) {
            // A new strategy for each row, so its waiting list starts empty and the size check
            // further down counts this event alone. The handlers are kept from row to row.
            make("Brisca", kind);
            const bool full = kind == DeviceComStrategy::NuvManager;
            const std::size_t routed = link->routed.size();
            // The log grows over all the rows, so the line counts are taken before the event and
            // the comparisons look at the difference.
            const std::size_t before = named("] #-> InvalidData :").size();
            // The test for an empty text is needed: with "" the search would be for "[P" alone,
            // which matches any line of this printer.
            const std::size_t ownLines = *c.logged != '\0' ? log.linesWith(std::string("[P") + c.logged) : 0;
            if (c.argument < 0) {
                ASSERT_TRUE(QMetaObject::invokeMethod(host.get(), c.signal));
            } else {
                ASSERT_TRUE(QMetaObject::invokeMethod(host.get(), c.signal, Q_ARG(bool, c.argument == 1)));
            }
            const auto all = named("] #-> InvalidData :");
            // Skips the names already logged before this event. If 12 were there and the event
            // adds 2, the new list holds entries 12 and 13.
            const std::vector<std::string> invalidated(all.begin() + static_cast<long>(before), all.end());
            EXPECT_EQ(invalidated, full ? c.nuvManager : c.wizEthernet) << c.signal << " kind " << kind;
            if (*c.logged != '\0') {
                // The event's own line must appear once more, except where the reduced strategy
                // does not log it. For onRibbonChangedAckSent the count rises by 1 in the full
                // strategy and by 0 in the reduced one.
                EXPECT_EQ(log.linesWith(std::string("[P") + c.logged), ownLines + (full || c.wizLogs ? 1 : 0))
                    << c.signal;
            }
            // The printer is off: nothing is asked, but for what the first
            // detection asks directly.
            if (std::string(c.signal) != "onFirstDetection") {
                EXPECT_EQ(link->routed.size(), routed) << c.signal;
            }
            // Each invalidated datum waits for the check.
            EXPECT_EQ(strategy->invalidInfos().size(), static_cast<int>(invalidated.size())) << c.signal;
            // Invalid and asked are separate lists: while the printer is off a datum can wait, but
            // it is not marked as asked.
            EXPECT_TRUE(strategy->askedInfos().isEmpty()) << c.signal;
        }
    }
    // The first detection rows did send requests. Their answers are awaited before TearDown()
    // destroys the link.
    ASSERT_TRUE(link->awaitAnswers());
}

// The wake-up of a retransfer printer re-asks its data and device-side
// settings in ascending order; the lamination settings wait for the
// laminator, are not marked asked, and are asked once one is detected.
TEST_F(Strategies, TheWakeUpReAsksThePrinterDataAndTheLaminatorItsSettings)
{
    addModel("Brisca");
    make("Brisca");
    QList<G::InfosType> deviceSide;
    QList<G::InfosType> lamination;
    for (G::InfosType type : devicehandlertest::handlerOf("Brisca")->getSupportedFakeSetting()) {
        // Settings outside this closed range are left out of both lists, since the wake-up is not
        // expected to touch them. Those inside are split by their lamination flag.
        if (type >= 10069 && type <= 10116) {
            const bool lam =
                (InfosHandlerConfig::getConfig(type).flags & InfosHandlerConfig::FLAG_LAMINATION) != 0;
            (lam ? lamination : deviceSide).push_back(type);
        }
    }
    std::sort(deviceSide.begin(), deviceSide.end());
    std::sort(lamination.begin(), lamination.end());
    // With an empty list the loops and the sums below would pass without checking anything, so the
    // model must really supply settings of both kinds.
    ASSERT_FALSE(deviceSide.isEmpty());
    ASSERT_FALSE(lamination.isEmpty());

    // No clock is moved and no event loop runs before the checks that follow: the wake-up
    // invalidates and then starts a check itself, within the signal call.
    emit host->onPrinterWakeUp();
    EXPECT_EQ(log.linesWith("[P] #-- Printer Wakeup !"), 1u);
    // Invalidated in the wake-up's order, then re-asked in ascending order.
    QList<G::InfosType> allDeviceSide = deviceSide + lamination;
    // The invalidation does not tell the two kinds apart. The lamination settings sit among the
    // others by type number, so the joined list has to be sorted again.
    std::sort(allDeviceSide.begin(), allDeviceSide.end());
    std::vector<std::string> invalidated = {"DeviceInfos", "RibbonInfos", "FilmInfos", "RetransfertProfils",
                                            "CleanInfos"};
    const auto allNames = names(allDeviceSide);
    invalidated.insert(invalidated.end(), allNames.begin(), allNames.end());
    EXPECT_EQ(named("] #-> InvalidData :"), invalidated);
    // The same five infos as above, in another order: invalidation follows the wake-up's own list,
    // the re-ask follows the type numbers, which moves CleanInfos from last to second.
    std::vector<std::string> expected = {"DeviceInfos", "CleanInfos", "RibbonInfos", "FilmInfos",
                                         "RetransfertProfils"};
    const auto settings = names(deviceSide);
    expected.insert(expected.end(), settings.begin(), settings.end());
    // The lamination settings are missing from the expected list on purpose: no laminator has been
    // reported yet.
    EXPECT_EQ(named("] ### Recheck InvalidData "), expected);
    // One Get each; a setting's first update asks its default first.
    EXPECT_EQ(link->routed.size(), 5 + 2 * static_cast<std::size_t>(deviceSide.size()));
    for (G::InfosType type : deviceSide) {
        EXPECT_EQ(routedCount(requestIdOf(type, NuvRequest::Get)), 1u) << type;
    }
    for (G::InfosType type : lamination) {
        // Skipped is not the same as asked: if these were marked as asked, no answer would ever
        // clear the mark. They stay on the waiting list, from which the detection below picks them
        // up.
        EXPECT_FALSE(strategy->askedInfos().contains(type)) << type;
        EXPECT_TRUE(strategy->invalidInfos().contains(type)) << type;
    }
    ASSERT_TRUE(link->awaitAnswers());
    // Every answer, done or failed, clears its asked mark; RetransfertProfils too.
    EXPECT_TRUE(strategy->askedInfos().isEmpty());

    const std::size_t before = link->routed.size();
    // The detection starts a check at once, as the wake-up did, and that check now lets the
    // lamination settings through.
    emit host->onLamDetected(true);
    std::vector<std::string> lamAsked = {"LaminationInfos"};
    const auto lamNames = names(lamination);
    lamAsked.insert(lamAsked.end(), lamNames.begin(), lamNames.end());
    const auto rechecked = named("] ### Recheck InvalidData ");
    // Guards the iterator arithmetic below, which skips the lines of the wake-up and compares just
    // those the detection added.
    ASSERT_GE(rechecked.size(), expected.size());
    EXPECT_EQ(
        std::vector<std::string>(rechecked.begin() + static_cast<long>(expected.size()), rechecked.end()),
        lamAsked);
    // One request for LaminationInfos and again two for each setting, so 4 lamination settings
    // would add 1 + 2 * 4 = 9.
    EXPECT_EQ(link->routed.size(), before + 1 + 2 * static_cast<std::size_t>(lamination.size()));
    ASSERT_TRUE(link->awaitAnswers());
}

// The reduced strategy's wake-up asks only DeviceInfos, and a laminator
// starts no check.
TEST_F(Strategies, TheReducedWakeUpAsksOnlyTheDeviceInfos)
{
    addModel("Brisca");
    make("Brisca", DeviceComStrategy::WizEthernet);
    emit host->onPrinterWakeUp();
    EXPECT_EQ(log.linesWith("[P] #-- Printer Wakeup !"), 1u);
    EXPECT_EQ(named("] ### Recheck InvalidData "), std::vector<std::string>{"DeviceInfos"});
    ASSERT_TRUE(link->awaitAnswers());
    // This event invalidates LaminationInfos in the reduced strategy too, so there is something to
    // ask when the laminator is reported on the next line.
    emit host->onWizardLamiCleanFinished();
    emit host->onLamDetected(true);
    EXPECT_TRUE(strategy->isLaminatorPresent());
    // Still the one request of the wake-up. The strategy has noted the laminator, but
    // LaminationInfos stays on the waiting list.
    EXPECT_EQ(link->routed.size(), 1u);
    EXPECT_EQ(strategy->invalidInfos().keys(), QList<G::InfosType>{G::IT_LaminationInfos});
}

TEST_F(Strategies, ADoubleInvalidationWarnsOnceAndAsksOnce)
{
    nuvtest::ManualClock clock;
    add({G::IT_DeviceInfos});
    make("Corvel2");
    // The wake-up brings the datum to a valid state first. It accounts for one request and one
    // InvalidData line in the totals below.
    emit host->onPrinterWakeUp();
    ASSERT_TRUE(link->awaitAnswers());
    ASSERT_EQ(link->routed.size(), 1u);
    ASSERT_TRUE(handler(G::IT_DeviceInfos).isValidData());

    emit host->onWizardLCDFinished();
    emit host->onWizardLCDFinished();
    // Both calls log the invalidation, so there are 1 + 2 = 3 lines. The second finds the datum
    // invalid already and adds the one "failed" line.
    EXPECT_EQ(log.linesWith("[P] #-> InvalidData :DeviceInfos"), 3u); // with the wake-up's
    EXPECT_EQ(log.linesWith("[P] #-> InvalidData failed :DeviceInfos"), 1u);
    EXPECT_FALSE(handler(G::IT_DeviceInfos).isValidData());
    // The total is 2 and not 3: the waiting list holds a type once, however often it was
    // invalidated.
    passCheck(clock, 2);
    EXPECT_EQ(link->routed.size(), 2u);
    EXPECT_TRUE(handler(G::IT_DeviceInfos).isValidData());
}

// A datum whose request fails is asked at every check while the printer is
// on, and not while it is off.
TEST_F(Strategies, AFailingDatumIsReAskedEveryCheckWhileThePrinterIsOn)
{
    nuvtest::ManualClock clock;
    add({G::IT_DeviceInfos});
    make("Corvel2");
    // From here on the requests of the infos thread fail, so the datum stays invalid after each
    // answer.
    link->threadOf(Thread::Infos).setOfflineBehavior(true);
    emit host->onPrinterWakeUp();
    ASSERT_TRUE(link->awaitAnswers());
    ASSERT_EQ(link->routed.size(), 1u);
    for (std::size_t round = 2; round <= 3; ++round) {
        // Each round splits the 2000 ms period into 1999 + 1 to pin its length. In round 2 the
        // count is still 1 after 1999 ms and becomes 2 with the last millisecond; in round 3 it
        // goes from 2 to 3.
        clock.advance(1999ms);
        // Gives the timers a chance to run before the count is read; otherwise a check that came
        // too early would go unnoticed.
        devicetest::letTimersLook();
        EXPECT_EQ(link->routed.size(), round - 1);
        clock.advance(1ms);
        ASSERT_TRUE(QTest::qWaitFor([&] { return link->routed.size() == round; }, devicetest::kHangGuardMs));
        ASSERT_TRUE(link->awaitAnswers());
    }
    // One line from the wake-up and one from each of the two rounds.
    EXPECT_EQ(log.linesWith("[P] ### Recheck InvalidData DeviceInfos"), 3u);

    emit host->onPrinterShutdown();
    // Three full periods pass with the printer off, although the datum is still invalid. The count
    // stays at the 3 requests made before.
    for (int round = 0; round < 3; ++round) {
        clock.advance(2000ms);
        devicetest::letTimersLook();
    }
    EXPECT_EQ(link->routed.size(), 3u);

    // On again: asked at once, and valid once the printer answers.
    link->threadOf(Thread::Infos).setOfflineBehavior(false);
    emit host->onPrinterWakeUp();
    ASSERT_TRUE(link->awaitAnswers());
    EXPECT_EQ(link->routed.size(), 4u);
    EXPECT_TRUE(handler(G::IT_DeviceInfos).isValidData());
    passCheck(clock, 4);
    // The datum is valid now, so a further period adds no request to the 4.
    EXPECT_EQ(link->routed.size(), 4u);
}

// A datum that its handler received again by the time of the check is
// dropped from the waiting list without a request.
TEST_F(Strategies, ADatumValidByTheCheckIsNotAsked)
{
    nuvtest::ManualClock clock;
    add({G::IT_DeviceInfos});
    make("Corvel2");
    emit host->onPrinterWakeUp();
    ASSERT_TRUE(link->awaitAnswers());
    // The clock stands still after this, so the datum just waits and the strategy has not asked
    // for it yet.
    emit host->onWizardLCDFinished();
    ASSERT_TRUE(strategy->invalidInfos().contains(G::IT_DeviceInfos));
    // Asked through the handler, past the strategy. That is the second request in `link->routed`,
    // and it leaves no Recheck line in the log.
    handler(G::IT_DeviceInfos).UpdateInfos();
    ASSERT_TRUE(link->awaitAnswers());
    ASSERT_TRUE(handler(G::IT_DeviceInfos).isValidData());
    ASSERT_EQ(link->routed.size(), 2u);

    clock.advance(2000ms);
    // The entry goes away when the check runs and finds the datum valid, so an empty list also
    // shows that the check has taken place.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return strategy->invalidInfos().isEmpty(); }, devicetest::kHangGuardMs));
    EXPECT_TRUE(strategy->askedInfos().isEmpty());
    EXPECT_EQ(log.linesWith("[P] ### Recheck InvalidData DeviceInfos"), 1u); // the wake-up's
    EXPECT_EQ(link->routed.size(), 2u);
}

// The offline infos are answered only when the device handler gives a new
// record; that answer ends its re-ask, so a later invalidation asks again.
TEST_F(Strategies, TheOfflineInfosAnswerEndsItsReAsk)
{
    nuvtest::ManualClock clock;
    add({G::IT_DeviceOfflineInfos});
    make("Corvel2");
    // The printer still counts as off, so this invalidates the offline infos without asking. The
    // wake-up on the next line starts the check that does.
    emit host->onFirstDetection();
    emit host->onPrinterWakeUp();
    EXPECT_EQ(log.linesWith("[P] ### Recheck InvalidData DeviceOfflineInfos"), 1u);
    // The mark stays, because no request is under way that could answer it. It keeps the type from
    // being asked again until new infos arrive.
    EXPECT_TRUE(strategy->askedInfos().contains(G::IT_DeviceOfflineInfos));

    QSignalSpy news(&handler(G::IT_DeviceOfflineInfos), &InfosHandler::newInfos);
    // Stands for the device handler handing over a new record. The handler publishes it, and the
    // strategy clears the asked mark within the same call.
    handler(G::IT_DeviceOfflineInfos).setInfos(*record());
    EXPECT_EQ(news.count(), 1);
    EXPECT_TRUE(strategy->askedInfos().isEmpty());

    emit host->onFirstDetection();
    // The new record made the datum valid again, so this invalidation succeeds like a first one.
    EXPECT_EQ(log.linesWith("InvalidData failed"), 0u);
    clock.advance(2000ms);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return log.linesWith("[P] ### Recheck InvalidData DeviceOfflineInfos") == 2u; },
                        devicetest::kHangGuardMs));
}

TEST_F(Strategies, ARemovedRibbonEmptiesTheRibbonInfosAtOnce)
{
    nuvtest::ManualClock clock;
    add({G::IT_DeviceInfos, G::IT_RibbonInfos});
    make("Corvel2");
    emit host->onPrinterWakeUp();
    ASSERT_TRUE(link->awaitAnswers());
    InfosHandler& ribbon = handler(G::IT_RibbonInfos);
    ASSERT_TRUE(ribbon.isValidData());
    std::vector<bool> emptied;
    QObject::connect(&ribbon, &InfosHandler::newInfos, [&](const GenericInfos& infos) {
        RibbonInfos none;
        // recopy() returns false for infos it cannot take as ribbon infos, and the negation makes
        // that `true`. The single `true` expected below therefore means exactly one publication,
        // and one without ribbon data.
        emptied.push_back(!none.recopy(infos));
    });

    emit host->onRibbonChanged(false);
    EXPECT_EQ(log.linesWith("[P] #-- Ribbon changed !false"), 1u);
    EXPECT_EQ(emptied, std::vector<bool>{true});
    // Emptied still counts as valid: with no ribbon there is nothing to ask, so the next check has
    // no reason to send a request for it.
    EXPECT_TRUE(ribbon.isValidData());
    EXPECT_EQ(log.linesWith("#-> InvalidData :DeviceInfos"), 1u); // the wake-up's

    // DeviceInfos alone, 1000 ms later.
    clock.advance(999ms);
    // One millisecond before the delay ends the count must be unchanged, which shows that
    // DeviceInfos is not invalidated early.
    devicetest::letTimersLook();
    EXPECT_EQ(log.linesWith("#-> InvalidData :DeviceInfos"), 1u);
    clock.advance(1ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.linesWith("#-> InvalidData :DeviceInfos") == 2u; },
                                devicetest::kHangGuardMs));
    // The one line is the wake-up's. A removed ribbon does not invalidate RibbonInfos, as it was
    // emptied directly.
    EXPECT_EQ(log.linesWith("#-> InvalidData :RibbonInfos"), 1u);

    // Refitted: DeviceInfos then RibbonInfos, 1000 ms later, back through the check.
    const std::size_t before = named("] #-> InvalidData :").size();
    emit host->onRibbonChanged(true);
    // A refitted ribbon changes nothing at once; both invalidations wait for the delay.
    EXPECT_EQ(named("] #-> InvalidData :").size(), before);
    // With the 999 ms and 1 ms above, the clock now stands 2000 ms after the start, which is also
    // when the first check is due.
    clock.advance(1000ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return named("] #-> InvalidData :").size() == before + 2; },
                                devicetest::kHangGuardMs));
    const auto invalidated = named("] #-> InvalidData :");
    EXPECT_EQ(std::vector<std::string>(invalidated.end() - 2, invalidated.end()),
              (std::vector<std::string>{"DeviceInfos", "RibbonInfos"}));
    // The check falls due as the two are invalidated: whichever of the two
    // timers ran first, that check or the next asks for them again.
    clock.advance(std::chrono::milliseconds(DeviceComStrategy::kCheckIntervalMs));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return handler(G::IT_RibbonInfos).isValidData() && handler(G::IT_DeviceInfos).isValidData(); },
        devicetest::kHangGuardMs));
    ASSERT_TRUE(link->awaitAnswers());
}

TEST_F(Strategies, APendingChangeDiesWithItsStrategy)
{
    nuvtest::ManualClock clock;
    add({G::IT_DeviceInfos});
    make("Corvel2");
    // Starts the 1000 ms delay of a fitted ribbon. There was no wake-up before it, so any
    // InvalidData line in this log could come from the delayed change alone.
    emit host->onRibbonChanged(true);
    strategy.reset();
    // Well past the 1000 ms. If the delay were not bound to the strategy's life, it would run now
    // on a destroyed object.
    clock.advance(2000ms);
    devicetest::letTimersLook();
    EXPECT_EQ(log.linesWith("#-> InvalidData"), 0u);
}

// What the refreshes, the preparation and the first detection ask: one
// printer setting, one device-side setting, one lamination setting and the
// asking infos.
TEST_F(Strategies, TheRefreshesAndTheFirstDetectionAskTheirGroups)
{
    const G::InfosType real = G::InfosType(1);
    const G::InfosType deviceSide = G::IT_SleepModeSettingInfos;
    const G::InfosType lamination = G::IT_EnabledLaminationSettingInfos;
    // One handler for each group that a refresh could reach, so a case also shows which groups it
    // leaves alone.
    add({real, deviceSide, lamination, G::IT_DeviceInfos, G::IT_RibbonInfos, G::IT_CleanInfos,
         G::IT_StatusInfos});
    using R = NuvRequest;
    const struct
    {
        DeviceComStrategy::ComStrategy kind;
        const char* signal;
        // The expected requests as pairs of type and kind. Their order is not compared, just how
        // often each was routed.
        std::vector<std::pair<G::InfosType, R::RequestType>> asked;
    } kCases[] = {
        {DeviceComStrategy::NuvManager,
         "onRefreshAllSettings",
         {{real, R::Get}, {deviceSide, R::Get}, {lamination, R::Get}}},
        {DeviceComStrategy::NuvManager, "onRefreshRealSettings", {{real, R::Get}}},
        {DeviceComStrategy::NuvManager, "onRefreshLaminationSettings", {{lamination, R::Get}}},
        {DeviceComStrategy::NuvManager, "onRefreshQSettings", {}},
        {DeviceComStrategy::NuvManager, "onPrepareDevice", {{real, R::GetDefault}}},
        {DeviceComStrategy::WizEthernet, "onPrepareDevice", {}},
        {DeviceComStrategy::NuvManager,
         "onFirstDetection",
         {{G::IT_StatusInfos, R::Get},
          {G::IT_DeviceInfos, R::Get},
          {G::IT_RibbonInfos, R::Get},
          {G::IT_CleanInfos, R::Get},
          {real, R::Get}}},
        {DeviceComStrategy::WizEthernet,
         "onFirstDetection",
         {{G::IT_StatusInfos, R::Get}, {G::IT_DeviceInfos, R::Get}}},
    };
    for (const auto& c : kCases) {
        make("Corvel2", c.kind);
        // The handlers and the link are shared by the cases, so the requests of the case before
        // are dropped. They have all been answered by then, through awaitAnswers() at the end of
        // each round.
        link->routed.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(host.get(), c.signal));
        ASSERT_TRUE(link->awaitAnswers());
        // All seven types are looked at in each case, so one missing from `asked` must have no Get
        // at all. For onRefreshQSettings that means seven zeros.
        for (G::InfosType type : {real, deviceSide, lamination, G::IT_DeviceInfos, G::IT_RibbonInfos,
                                  G::IT_CleanInfos, G::IT_StatusInfos}) {
            const bool get =
                std::find(c.asked.begin(), c.asked.end(), std::make_pair(type, R::Get)) != c.asked.end();
            const bool byDefault = std::find(c.asked.begin(), c.asked.end(),
                                             std::make_pair(type, R::GetDefault)) != c.asked.end();
            EXPECT_EQ(routedCount(requestIdOf(type, R::Get)), get ? 1u : 0u)
                << c.signal << " kind " << c.kind << " type " << type;
            // A default request is checked where it is expected and not ruled out elsewhere,
            // because a setting's first update asks for its default before its value.
            if (byDefault) {
                EXPECT_EQ(routedCount(requestIdOf(type, R::GetDefault)), 1u) << c.signal << " type " << type;
            }
        }
    }
}

// The emulated printer's own events, from its status publications: its
// data are asked when it is on, the asking pauses while it is off, a removed
// ribbon empties the ribbon infos at once, a fitted laminator has its data
// asked.
TEST_F(Strategies, ThePrintersEventsReAskItsData)
{
    nuvtest::ManualClock clock;
    printer().setPowered(true);
    add({G::IT_StatusInfos, G::IT_DeviceInfos, G::IT_RibbonInfos, G::IT_CleanInfos, G::IT_LaminationInfos});
    make("Corvel2");
    // From here on the events come from status publications through the edge detector, no longer
    // from signals emitted by the test.
    host->follow(handler(G::IT_StatusInfos));
    const auto publish = [&] {
        // Asks the emulated printer for its status over the real infos thread. When the answer is
        // published, follow() emits the events, and the strategy may route more requests from
        // them.
        handler(G::IT_StatusInfos).UpdateInfos();
        ASSERT_TRUE(link->awaitAnswers());
    };
    publish();
    EXPECT_EQ(log.linesWith("[P] #-- Printer Wakeup !"), 1u);
    // Waits for the requests that the wake-up itself caused, before their handlers are checked for
    // valid data.
    ASSERT_TRUE(link->awaitAnswers());
    for (G::InfosType type : {G::IT_DeviceInfos, G::IT_RibbonInfos, G::IT_CleanInfos}) {
        EXPECT_TRUE(handler(type).isValidData()) << type;
    }
    // The first status already counts as a change for the ribbon: a fitted ribbon gives one "true"
    // event without anyone touching it.
    EXPECT_EQ(log.linesWith("[P] #-- Ribbon changed !true"), 1u);

    printer().raiseFlag("WAR_NO_RIBBON");
    publish();
    EXPECT_EQ(log.linesWith("[P] #-- Ribbon changed !false"), 1u);
    printer().openCover();
    // The open cover needs a publication of its own. The event belongs to the change from open to
    // closed, so closing it before any status was read would leave nothing to detect.
    publish();
    printer().closeCover();
    publish();
    EXPECT_EQ(log.linesWith("[P] #-- Printer Cover Closed !"), 1u);

    // Off: the status fails over to the printer's off state, nothing is re-asked.
    printer().setPowered(false);
    publish();
    EXPECT_EQ(log.linesWith("[P] #-- Printer Shutdown !"), 1u);
    // Taken after the shutdown was published, so the status requests are already counted. Two full
    // check periods below must not add to it.
    const std::size_t whileOff = link->routed.size();
    clock.advance(2000ms);
    devicetest::letTimersLook();
    clock.advance(2000ms);
    devicetest::letTimersLook();
    EXPECT_EQ(link->routed.size(), whileOff);

    printer().setPowered(true);
    printer().clearFlag("WAR_NO_RIBBON");
    printer().fitModule(1, true);
    // Power, ribbon and laminator change together here, so this one publication carries the
    // wake-up, the ribbon change and the laminator detection.
    publish();
    EXPECT_EQ(log.linesWith("[P] #-- Printer Wakeup !"), 2u);
    // Exactly one line: LaminationInfos was not asked in the first part of the test, when no
    // laminator was fitted.
    EXPECT_EQ(log.linesWith("[P] ### Recheck InvalidData LaminationInfos"), 1u);
    ASSERT_TRUE(link->awaitAnswers());
    // The refitted ribbon's data, invalidated 1000 ms later (after the
    // wake-up's, and the first ribbon's while the printer was off).
    clock.advance(1000ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.linesWith("#-> InvalidData :RibbonInfos") == 4u; },
                                devicetest::kHangGuardMs));
    // Lets one more check period pass and waits for at least one request beyond those routed so
    // far, since the refitted ribbon's data were just invalidated.
    passCheck(clock, link->routed.size() + 1);
    EXPECT_TRUE(handler(G::IT_RibbonInfos).isValidData());
    EXPECT_TRUE(handler(G::IT_LaminationInfos).isValidData());
    // The module was fitted on the emulated printer by this test, so it is taken off again here
    // and not left to the next one.
    printer().fitModule(1, false);
}

// The resets write the defaults of their settings, except those kept: the
// printer's management flag on a Brisca, the laminator's films always, the
// card type except on a retransfer printer.
TEST_F(Strategies, TheResetsSpareTheirExceptions)
{
    const QList<G::InfosType> real = {G::InfosType(1),
                                      G::IT_GPrintingModeSettingInfos,
                                      G::IT_IGSendSpoolerSessionSettingInfos,
                                      G::IT_Track1DataSettingInfos,
                                      G::IT_Track2DataSettingInfos,
                                      G::IT_Track3DataSettingInfos,
                                      G::IT_PrinterIsManagedSettingInfos};
    const QList<G::InfosType> fake = {G::IT_SleepModeSettingInfos, G::IT_EnabledLaminationSettingInfos,
                                      G::IT_LaminationRibbonType1SettingInfos,
                                      G::IT_LaminationRibbonType2SettingInfos,
                                      G::IT_PrinterCardTypeSettingInfos};
    // All twelve types get a handler, more than any case resets, so a setting that should be
    // spared could be written and would show up in the comparison.
    add(real + fake);
    const struct
    {
        const char* handlerClass;
        const char* signal;
        // The settings whose default must be written. From the seven real ones that is one on
        // Brisca and two on Corvel2, which leaves the printing mode, the spooler session and the
        // three tracks untouched on both. Of the five fake ones it is two on Brisca and one on
        // Corvel2.
        QList<G::InfosType> reset;
    } kCases[] = {
        {"Brisca", "onResetToDefaultRealSettings", {G::InfosType(1)}},
        {"Corvel2", "onResetToDefaultRealSettings", {G::InfosType(1), G::IT_PrinterIsManagedSettingInfos}},
        {"Brisca",
         "onResetToDefaultFakeSettings",
         {G::IT_SleepModeSettingInfos, G::IT_PrinterCardTypeSettingInfos}},
        {"Corvel2", "onResetToDefaultFakeSettings", {G::IT_SleepModeSettingInfos}},
    };
    for (const auto& c : kCases) {
        make(c.handlerClass);
        link->routed.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(host.get(), c.signal));
        ASSERT_TRUE(link->awaitAnswers());
        std::vector<int> expected;
        for (G::InfosType type : c.reset) {
            expected.push_back(requestIdOf(type, NuvRequest::Set));
        }
        // The complete list of routed requests is compared, not just the expected ones, so an
        // extra write or a read of any kind fails the case too.
        std::vector<int> sent = link->routedIds();
        // Both lists are sorted because the order of the writes is not part of the check.
        std::sort(expected.begin(), expected.end());
        std::sort(sent.begin(), sent.end());
        EXPECT_EQ(sent, expected) << c.handlerClass << " " << c.signal;
    }
    // One line for each of the two models.
    EXPECT_EQ(log.linesWith("[P] #-> ResetDefaultRealSettings"), 2u);
    EXPECT_EQ(log.linesWith("[P] #-> ResetDefaultFakeSettings"), 2u);
}

TEST_F(Strategies, TheUIResetDropsThePrintersDuplexModesAndTheGlobalTimeout)
{
    nuvtest::PreferencesFile file{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
    // Starts from an empty preferences file, so what is read or searched below was put there by
    // this test.
    file.write("");
    NuvManagerSettings::setIntValue(QStringLiteral("P"), NuvManagerSettings::DuplexModeD2T2, 2);
    NuvManagerSettings::setIntValue(QStringLiteral("P"), NuvManagerSettings::DuplexModeRW, 2);
    // A second printer as a control: its duplex mode must survive the reset of "P".
    NuvManagerSettings::setIntValue(QStringLiteral("Q"), NuvManagerSettings::DuplexModeD2T2, 2);
    // This overload takes no printer name: the timeout is a global setting, yet the reset of one
    // printer puts it back too.
    NuvManagerSettings::setIntValue(NuvManagerSettings::CommandTimeout, 99);
    make("Corvel2");
    emit host->onResetToDefaultUISettings();
    EXPECT_EQ(log.linesWith("[P] #-> ResetDefaultUISettings"), 1u);
    const QString p = QStringLiteral("P");
    EXPECT_EQ(
        NuvManagerSettings::getIntValue(p, NuvManagerSettings::DuplexModeD2T2),
        NuvManagerSettings::getDefault(NuvManagerSettings::SettingsKey(NuvManagerSettings::DuplexModeD2T2))
            .toInt());
    EXPECT_EQ(NuvManagerSettings::getIntValue(QStringLiteral("Q"), NuvManagerSettings::DuplexModeD2T2), 2);
    EXPECT_EQ(NuvManagerSettings::getIntValue(NuvManagerSettings::CommandTimeout),
              NuvManagerSettings::getDefault(NuvManagerSettings::CommandTimeout).toInt());
    // Shows that the default is not 99 itself. If it were, the comparison above would pass even
    // without a reset.
    EXPECT_NE(NuvManagerSettings::getIntValue(NuvManagerSettings::CommandTimeout), 99);
    // Writes pending settings out first, because the next line reads the file and not the settings
    // in memory.
    NuvManagerSettings::forceSync();
    // The key must be gone from the file, not just set back to its default value. "Q" was given no
    // DuplexModeRW above, so a hit here could come from "P" alone.
    EXPECT_EQ(file.text().find("DuplexModeRW"), std::string::npos);
}

} // namespace

#include "DeviceComStrategyTest.moc"
