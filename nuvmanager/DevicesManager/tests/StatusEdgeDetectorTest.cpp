// The status edge detector fed with the emulated printer's real status
// publications (status thread, status handler) while the control channel
// opens the cover, removes the ribbon, fits a laminator and switches the
// printer off: one event per change, in the detectors' order.
#include "StatusEdgeDetector.h"
#include "DeviceThreadFixture.h"
#include "InfosHandler.h"
#include "ThreadedDeviceLink.h"

#include <functional>
#include <sstream>

namespace {

using devicetest::ThreadedDeviceLink;
using D = StatusEdgeDetector;
using namespace std::chrono_literals;

// Joins the events with single spaces in the order the detector gave them, so one string compare
// checks which events came, how many and in what order. An empty list gives an empty string.
std::string text(const QList<D::Event>& events)
{
    // Indexed by the event's edge, so the names must stand in the order of the enum's values; a
    // new edge needs its name at the same position.
    static const char* const names[] = {"FlipChanged",      "LaminatorChanged", "WakeUp",
                                        "Shutdown",         "PrintStarted",     "PrintFinished",
                                        "LamPrintFinished", "CoverClosed",      "LamCoverClosed",
                                        "RibbonChanged",    "FilmChanged",      "RibbonChangedAckSent"};
    std::ostringstream out;
    for (const D::Event& e : events) {
        // tellp() is 0 on the empty stream, so the first event gets no leading space.
        out << (out.tellp() > 0 ? " " : "") << names[e.edge];
        // The value is written for these five edges alone; for the others it is left out, so the
        // tests do not check it.
        if (e.edge == D::FlipChanged || e.edge == D::LaminatorChanged || e.edge == D::RibbonChanged ||
            e.edge == D::FilmChanged || e.edge == D::PrintStarted) {
            out << (e.value ? "(1)" : "(0)");
        }
    }
    return out.str();
}

class StatusEdges : public devicetest::DeviceThreadTest
{
protected:
    // The printer is switched on before the link is built, and the handler is connected before any
    // test asks for a status, so the detector sees the first publication too.
    void SetUp() override
    {
        DeviceThreadTest::SetUp();
        printer().setPowered(true);
        link = std::make_unique<ThreadedDeviceLink>(*record());
        status = new AskInfosHandler(link.get(), GenericInfos::IT_StatusInfos, 0);
        link->container.addInfosHandler(GenericInfos::IT_StatusInfos, status);
        QObject::connect(status, &InfosHandler::newInfos, [this](const GenericInfos& infos) {
            // Keeps the address of the published infos, not a copy. The cast holds because this
            // handler was made for IT_StatusInfos.
            latest = &static_cast<const StatusInfos&>(infos);
            events += detector.onStatus(*latest);
        });
    }
    void TearDown() override
    {
        // The link goes first, so the changes that put the printer back are not published to the
        // detector. Power, cover and laminator are restored here; raised flags are cleared by the
        // tests that raise them.
        link.reset();
        printer().setPowered(true);
        printer().closeCover();
        printer().fitModule(1, false);
        printer().advanceClock(120s);
        DeviceThreadTest::TearDown();
    }
    // Asks the status once and gives the events its publication made.
    std::string publish()
    {
        // Drops the events of earlier calls, so the text covers this request alone.
        events.clear();
        status->UpdateInfos();
        // The events are filled while the answer is awaited; reading them earlier would miss them.
        EXPECT_TRUE(link->awaitAnswers());
        return text(events);
    }

    std::unique_ptr<ThreadedDeviceLink> link;
    AskInfosHandler* status = nullptr;
    const StatusInfos* latest = nullptr;
    D detector;
    QList<D::Event> events;
};

TEST_F(StatusEdges, EachChangeOfThePrinterGivesOneEvent)
{
    // The steps build on each other: each starts from the printer state and the detector memory
    // the one before left, so they cannot be reordered freely. "ribbon refitted", for example,
    // gives RibbonChanged(1) only because the ribbon was removed before.
    const struct
    {
        const char* step;
        std::function<void()> act;
        const char* events;
    } kSteps[] = {
        {"first status, printer on", [] {},
         "FlipChanged(1) WakeUp RibbonChanged(1) FilmChanged(1) RibbonChangedAckSent"},
        {"same status again", [] {}, ""},
        {"cover opened", [] { printer().openCover(); }, ""},
        {"ribbon removed, cover open", [] { printer().raiseFlag("WAR_NO_RIBBON"); }, "RibbonChanged(0)"},
        {"ribbon refitted, cover open", [] { printer().clearFlag("WAR_NO_RIBBON"); }, "RibbonChanged(1)"},
        {"cover closed", [] { printer().closeCover(); }, "CoverClosed"},
        {"laminator fitted", [] { printer().fitModule(1, true); }, "LaminatorChanged(1)"},
        {"ribbon change shown", [] { printer().raiseFlag("INF_RIBBON_CHANGED"); }, ""},
        {"ribbon change acknowledged", [] { printer().clearFlag("INF_RIBBON_CHANGED"); },
         "RibbonChangedAckSent"},
        {"lamination running", [] { printer().raiseFlag("INF_LAMINATING_RUNNING"); }, ""},
        {"lamination done", [] { printer().clearFlag("INF_LAMINATING_RUNNING"); }, "LamPrintFinished"},
        {"laminator removed", [] { printer().fitModule(1, false); }, "LaminatorChanged(0)"},
    };
    for (const auto& s : kSteps) {
        s.act();
        // The whole text is compared, so an extra event fails a step as much as an absent one.
        EXPECT_EQ(publish(), s.events) << s.step;
    }
    EXPECT_TRUE(detector.isReady());
    EXPECT_FALSE(detector.isOffline());
}

// The print queue's answer finishes a print only once the status no longer
// shows the card being printed.
TEST_F(StatusEdges, APrintFinishesOnceThePrinterHasDoneTheCard)
{
    (void)publish();
    // Stays null until a status has been published, and the calls below dereference it.
    ASSERT_NE(latest, nullptr);
    EXPECT_EQ(text({*detector.onPrintJobs(true, *latest)}), "PrintStarted(1)");
    // A second "jobs present" answer gives no event, since the print has already started.
    EXPECT_FALSE(detector.onPrintJobs(true, *latest).has_value());
    printer().raiseFlag("INF_PRINTING_RUNNING");
    (void)publish();
    // The queue is empty but the status still shows printing: no event yet, and the print stays
    // open until a later call.
    EXPECT_FALSE(detector.onPrintJobs(false, *latest).has_value());
    EXPECT_TRUE(detector.isPrinting());
    printer().clearFlag("INF_PRINTING_RUNNING");
    (void)publish();
    EXPECT_EQ(text({*detector.onPrintJobs(false, *latest)}), "PrintFinished");
    EXPECT_FALSE(detector.onPrintJobs(false, *latest).has_value());
    EXPECT_FALSE(detector.isPrinting());
}

TEST_F(StatusEdges, SwitchingThePrinterOffAndOnGivesShutdownAndWakeUp)
{
    (void)publish();
    printer().setPowered(false);
    std::string off = publish();
    // Searches for the one event instead of comparing the whole text, so other events may come
    // with the power change.
    EXPECT_NE(off.find("Shutdown"), std::string::npos) << off;
    EXPECT_TRUE(detector.isOffline());
    EXPECT_FALSE(detector.isReady());
    printer().setPowered(true);
    std::string on = publish();
    EXPECT_NE(on.find("WakeUp"), std::string::npos) << on;
}

} // namespace
