/*
 * Drives PopUpManager through whole rounds: a map of printer states goes in through
 * updatePrintersInfo(), the test reads the one pop-up, clicks a button and waits for the closing,
 * after which the next entry shows. Answers leave through the dispatcher, here a recorder, so a
 * test can compare what was sent and how often. Closing needs the event loop even with shortened
 * timings, hence the waits on popUpClosed. The preferences lie in a settings file common to the
 * tests, so the fixture writes them again before each one.
 */
#include "PopUpManager.h"
#include "EventDispatcher.h"
#include "NotifyTestEnvironment.h"
#include "PopUp.h"
#include "UnexpectedEventUserAction.h"
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

using namespace nuvcore::type;

namespace {

// A copy of one answer, taken so that a later answer cannot change what was recorded.
struct Answer
{
    QString id;
    DeviceMinorStateEnum event;
    UserAction action;
    bool operator==(const Answer& other) const
    {
        return id == other.id && event == other.event && action == other.action;
    }
};

// Reads the answer back during notify, as the service link does.
class AnswerRecorder : public EventDispatcher
{
public:
    void notify(Manager* /*sender*/, NotificationEvent const& event) override
    {
        // Other notifications are ignored, and so is anything sent before the fixture has set the
        // manager.
        if (event == USER_ACTION_CHOSEN && manager != nullptr) {
            const UnexpectedEventUserAction* action = manager->getUnexpectedEventUserAction();
            answers.push_back({action->getId(), action->getUnexpectedEvent(), action->getAction()});
        }
    }
    PopUpManager* manager = nullptr;
    std::vector<Answer> answers;
};

// Catches the addresses handed to the desktop's URL handler.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Qt calls the handler by its slot name, so "open" must match the slot below. The registration
    // holds for the whole process and for the http scheme alone; the destructor takes it back so
    // that no later call reaches a dead object.
    UrlCatcher() { QDesktopServices::setUrlHandler("http", this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("http"); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// Lets a test name a minor state by its number: state(78) is the one expected for ERR_COVER_OPEN.
DeviceMinorStateEnum state(int value)
{
    return static_cast<DeviceMinorStateEnum>(value);
}

void setPreference(const QString& key, const QVariant& value)
{
    QSettings settings(QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING)),
                       QSettings::IniFormat);
    settings.setValue(key, value);
    // Writes the file before returning, so the manager can find the new value without waiting for
    // a delayed save.
    settings.sync();
}

// Builds one printer's entry. The minor state and the event name are separate because the manager
// shows an event only when the two agree; most tests pass the same text twice, and
// WhatMakesNoPopUp passes different ones.
PrinterInfoPtr event(const QString& id, const char* major, const char* minor, const char* eventName,
                     QList<QString> actions = {"OK", "CANCEL"}, const char* model = "Nuvara Corvel 2")
{
    return PrinterInfoPtr::create(id, "Printer " + id, model, major, minor, eventName, actions);
}

class PopUpManagerTest : public ::testing::Test
{
protected:
    PopUpManagerTest() : manager(&dispatcher)
    {
        notifyTestRoot();
        // Written before init(), so the manager starts with notifications on and in English,
        // whatever an earlier test left in the file.
        setPreference("EnableNotification", true);
        setPreference("Language", "en");
        dispatcher.manager = &manager;
        manager.init(5);
        manager.popUp()->setTimings(10, 10);
    }
    // A test may stop early with notifications switched off; this turns them on again for whatever
    // uses the file next.
    ~PopUpManagerTest() override { setPreference("EnableNotification", true); }

    bool shown() const { return !manager.popUp()->isHidden(); }
    // Gives an empty id when nothing is shown, so a comparison fails cleanly instead of following
    // a null entry.
    QString shownId() const
    {
        return shown() && manager.currentEntry() ? manager.currentEntry()->getId() : QString();
    }
    Ui::PopUp* ui() const { return manager.popUp()->getUi(); }
    // Answers the shown pop-up and waits until it reports its closing.
    void answerAndWait(QPushButton* button)
    {
        // Connected before the click so that the closing cannot be missed. When the helper
        // returns, the next waiting entry is already on display; the loops that check shown()
        // straight afterwards rely on this.
        QSignalSpy closed(manager.popUp(), &PopUp::popUpClosed);
        button->click();
        ASSERT_TRUE(waitFor([&] { return closed.count() >= 1; }));
    }

    // Declared before the manager, which is given its address: members are built in this order and
    // destroyed in reverse, so the dispatcher is there for the manager's whole life.
    AnswerRecorder dispatcher;
    PopUpManager manager;
};

} // namespace

TEST_F(PopUpManagerTest, ErrorThenWarningThenInformation)
{
    // Neither the order written here (w, e, i) nor the alphabetical one (e, i, w) gives the
    // expected e, w, i, so only sorting by class can pass.
    manager.updatePrintersInfo({
        {"w", event("w", "WARNING", "DEF_FEEDER_EMPTY", "DEF_FEEDER_EMPTY")},
        {"e", event("e", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN")},
        {"i", event("i", "READY", "INF_HEATING", "INF_HEATING")},
    });
    QStringList order;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(shown()) << i;
        order << shownId();
        answerAndWait(ui()->okButton);
    }
    EXPECT_EQ(order, (QStringList{"e", "w", "i"}));
    EXPECT_FALSE(shown());
    EXPECT_EQ(manager.queuedCount(), 0);
    ASSERT_EQ(dispatcher.answers.size(), 3U);
    EXPECT_EQ(dispatcher.answers[0], (Answer{"e", state(78), OK}));
}

TEST_F(PopUpManagerTest, ThePopUpIsFilledFromTheEntry)
{
    struct Case
    {
        const char* major;
        const char* minor;
        QList<QString> actions;
        const char* model;
        // 2 for an ERROR, 1 for a WARNING and 0 for READY.
        int popUpType;
        const char* title;
        // Retry, Ok, Cancel, Help.
        std::vector<bool> buttons;
        // Index into the row of buttons above: 0 is Retry, 1 is Ok, 2 is Cancel. Where both Ok and
        // Cancel are offered, as in the first case, Ok is the one lit.
        int highlighted;
    };
    // Help does not follow the offered actions: the QTX200 case offers HELP and still expects the
    // button hidden, while the same state on the Corvel 2 shows it without an offer. The two QTX
    // cases pin down that the model matters.
    const Case cases[] = {
        {"ERROR",
         "ERR_COVER_OPEN",
         {"OK", "CANCEL"},
         "Nuvara Corvel 2",
         2,
         "Cover open error",
         {false, true, true, false},
         1},
        // Help display on for 62 (rule 1) and 59 (rule 2 of the own brand).
        {"WARNING",
         "DEF_NO_RIBBON",
         {"RETRY"},
         "Nuvara Corvel 2",
         1,
         "No ribbon",
         {true, false, false, true},
         0},
        {"WARNING",
         "DEF_FEEDER_EMPTY",
         {"CANCEL"},
         "Nuvara Corvel 2",
         1,
         "Feeder empty",
         {false, false, true, true},
         2},
        {"WARNING",
         "DEF_FEEDER_EMPTY",
         {"CANCEL"},
         "Nuvara QTX300",
         1,
         "Feeder empty",
         {false, false, true, false},
         2},
        {"WARNING",
         "DEF_FEEDER_EMPTY",
         {"CANCEL", "HELP"},
         "Nuvara QTX200",
         1,
         "Feeder empty",
         {false, false, true, false},
         2},
        {"READY",
         "INF_HEATING",
         {"OK"},
         "Nuvara Corvel 2",
         0,
         "Preheating of the printer",
         {false, true, false, true},
         1},
    };
    for (const Case& c : cases) {
        manager.updatePrintersInfo({{"p", event("p", c.major, c.minor, c.minor, c.actions, c.model)}});
        ASSERT_TRUE(shown()) << c.minor;
        EXPECT_EQ(ui()->topFrame->property("popUpType").toInt(), c.popUpType) << c.minor;
        EXPECT_EQ(ui()->minorStateTitle->property("popUpType").toInt(), c.popUpType) << c.minor;
        EXPECT_EQ(ui()->minorStateTitle->text(), QString(c.title)) << c.minor;
        EXPECT_FALSE(ui()->popUpDescription->text().isEmpty()) << c.minor;
        EXPECT_EQ(ui()->printerName->text(), "Printer p") << c.minor;
        EXPECT_EQ(ui()->timestamp->text(), "Now") << c.minor;
        const std::vector<QPushButton*> buttons{ui()->retryButton, ui()->okButton, ui()->cancelButton,
                                                ui()->helpButton};
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(!buttons[i]->isHidden(), c.buttons[i]) << c.minor << " " << c.model << " button " << i;
            EXPECT_EQ(buttons[i]->property("highlight").toBool(), static_cast<int>(i) == c.highlighted)
                << c.minor << " button " << i;
        }
        // The case that offers only RETRY ends up clicking the hidden Ok button. That works, since
        // click() needs a button to be enabled, not visible.
        answerAndWait(ui()->cancelButton->isHidden() ? ui()->okButton : ui()->cancelButton);
        ASSERT_FALSE(shown());
    }
    // The heating state plays an animation.
    EXPECT_NE(ui()->popUpImage->movie(), nullptr);
}

TEST_F(PopUpManagerTest, AgeOfTheEvent)
{
    struct Case
    {
        qint64 secondsAgo;
        const char* text;
    };
    // Only the largest unit is shown, and the rest is cut off: 25 * 3600 + 120 is 90120 seconds,
    // whose 2 extra minutes vanish, and 185 seconds give 3 minutes. Hours are not turned into
    // days. The values lie away from the next step, so the time the test itself takes does not
    // change the text.
    const Case cases[] = {
        {25 * 3600 + 120, "25 hour(s) ago"},
        {3 * 60 + 5, "3 minute(s) ago"},
        {30, "Now"},
        // A clock set back.
        {-600, "Now"},
    };
    for (const Case& c : cases) {
        PrinterInfoPtr info = event("p", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN");
        // The sign is turned because addSecs() moves forward; -600 thus gives a time ten minutes
        // in the future.
        info->setTimestamp(QDateTime::currentDateTime().addSecs(-c.secondsAgo));
        manager.updatePrintersInfo({{"p", info}});
        ASSERT_TRUE(shown());
        EXPECT_EQ(ui()->timestamp->text(), QString(c.text)) << c.secondsAgo;
        answerAndWait(ui()->okButton);
    }
}

TEST_F(PopUpManagerTest, WhatMakesNoPopUp)
{
    const PrinterInfoMap infos{
        // The event is not the name of the minor state.
        {"a", event("a", "ERROR", "ERR_COVER_OPEN", "DEF_COVER_OPEN")},
        // No answer offered.
        {"b", event("b", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN", {})},
        // No event.
        {"c", event("c", "ERROR", "ERR_COVER_OPEN", "NONE")},
        // A minor state without a name.
        {"d", event("d", "ERROR", "NO_SUCH_STATE", "PRINTER_UNKNOWN")},
    };
    // Event, minor state and answers would all make a pop-up here, which leaves the major state as
    // the only reason for none. It is set by a cast afterwards, since event() takes names.
    PrinterInfoPtr outOfRange = event("e", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN");
    outOfRange->setMajorState(static_cast<DeviceMajorStateEnum>(4));
    PrinterInfoMap all = infos;
    all.insert("e", outOfRange);
    manager.updatePrintersInfo(all);
    EXPECT_FALSE(shown());
    // "PRINTER_UNKNOWN" is the name of state 0, so d waits: it has no
    // description and leaves its queue without being shown.
    EXPECT_EQ(manager.queuedCount(), 0);
}

TEST_F(PopUpManagerTest, AnEventWithoutDescriptionDoesNotHoldBackTheOthers)
{
    PrinterInfoPtr first = event("ready", "ERROR", "PRINTER_READY", "PRINTER_READY");
    // Both events are errors, so their class does not decide between them; by age, this one would
    // come first.
    first->setTimestamp(QDateTime::currentDateTime().addSecs(-60));
    manager.updatePrintersInfo(
        {{"ready", first}, {"cover", event("cover", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN")}});
    EXPECT_EQ(shownId(), "cover");
    // A shown entry stays in the queue until it is answered or its event goes, so the 1 is "cover"
    // itself and "ready" has left.
    EXPECT_EQ(manager.queuedCount(), 1);
}

TEST_F(PopUpManagerTest, TheSameEventAgainAddsNothing)
{
    PrinterInfoPtr first = event("p", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN");
    const QDateTime seen = QDateTime::currentDateTime().addSecs(-2 * 3600);
    first->setTimestamp(seen);
    manager.updatePrintersInfo({{"p", first}});
    // A repeated poll brings a new object without the time set above. The entry already queued
    // must win, or the age would start again at "Now".
    manager.updatePrintersInfo({{"p", event("p", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN")}});
    EXPECT_EQ(manager.queuedCount(), 1);
    EXPECT_EQ(manager.currentEntry()->getTimestamp(), seen);
    EXPECT_EQ(ui()->timestamp->text(), "2 hour(s) ago");
}

TEST_F(PopUpManagerTest, EventsOfOneClassInTheOrderOfTheirPolls)
{
    // An error takes the screen first, so both warnings have to wait. Every later poll repeats the
    // events that still stand, because one missing from a poll counts as gone and would be
    // dropped.
    manager.updatePrintersInfo({{"shown", event("shown", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN")}});
    PrinterInfoPtr older = event("second", "WARNING", "DEF_FEEDER_EMPTY", "DEF_FEEDER_EMPTY");
    manager.updatePrintersInfo(
        {{"shown", event("shown", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN")}, {"second", older}});
    // "second" arrives as a new object once more and must keep the place it got in the poll
    // before, ahead of "third".
    manager.updatePrintersInfo(
        {{"shown", event("shown", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN")},
         {"second", event("second", "WARNING", "DEF_FEEDER_EMPTY", "DEF_FEEDER_EMPTY")},
         {"third", event("third", "WARNING", "DEF_COVER_OPEN", "DEF_COVER_OPEN")}});
    QStringList order;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(shown());
        order << shownId();
        answerAndWait(ui()->cancelButton);
    }
    EXPECT_EQ(order, (QStringList{"shown", "second", "third"}));
}

TEST_F(PopUpManagerTest, AnEventThatGoesOrChangesClosesItsPopUp)
{
    manager.updatePrintersInfo({{"a", event("a", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN")},
                                {"b", event("b", "WARNING", "DEF_FEEDER_EMPTY", "DEF_FEEDER_EMPTY")}});
    ASSERT_EQ(shownId(), "a");
    // Counts over the whole test, so the wait after b's change expects 2, not 1.
    QSignalSpy closed(manager.popUp(), &PopUp::popUpClosed);
    // a's event has gone.
    manager.updatePrintersInfo({{"b", event("b", "WARNING", "DEF_FEEDER_EMPTY", "DEF_FEEDER_EMPTY")}});
    ASSERT_TRUE(waitFor([&] { return closed.count() == 1; }));
    EXPECT_EQ(shownId(), "b");

    // b moves to another event: the new one waits with its own entry.
    manager.updatePrintersInfo({{"b", event("b", "WARNING", "DEF_COVER_OPEN", "DEF_COVER_OPEN")}});
    ASSERT_TRUE(waitFor([&] { return closed.count() == 2; }));
    ASSERT_TRUE(shown());
    EXPECT_EQ(manager.currentEntry()->getMinorState(), DEF_COVER_OPEN);
    // Both pop-ups closed because their events ended, and that must not be reported as a choice of
    // the user.
    EXPECT_TRUE(dispatcher.answers.empty());
}

TEST_F(PopUpManagerTest, AnAnswerFollowedByTheEventsEndClosesOnce)
{
    manager.updatePrintersInfo({{"a", event("a", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN")},
                                {"b", event("b", "ERROR", "ERR_HOPPER_FULL", "ERR_HOPPER_FULL")}});
    ASSERT_TRUE(shown());
    // Two errors of the same poll: the test does not assume which one is shown first and works
    // with either.
    const QString first = shownId();
    const QString second = first == "a" ? "b" : "a";
    QSignalSpy closed(manager.popUp(), &PopUp::popUpClosed);
    // The event loop does not run between this click and the update below, so the poll arrives
    // while the pop-up is still closing.
    ui()->okButton->click();
    // The service's next poll no longer has the answered event.
    manager.updatePrintersInfo(
        {{second, second == "a" ? event("a", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN")
                                : event("b", "ERROR", "ERR_HOPPER_FULL", "ERR_HOPPER_FULL")}});
    ASSERT_TRUE(waitFor([&] { return closed.count() >= 1 && shown(); }));
    // The answer and the vanished event both ask for a closing; a second one would hit the pop-up
    // of the next event.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(shownId(), second);
    EXPECT_EQ(manager.queuedCount(), 1);
    ASSERT_EQ(dispatcher.answers.size(), 1U);
    EXPECT_EQ(dispatcher.answers[0].id, first);
}

TEST_F(PopUpManagerTest, EachAnswerIsSentOnceWithTheShownEvent)
{
    struct Case
    {
        // A pointer to member, because the table names a button while the widget itself belongs to
        // the fixture's pop-up; ui()->*c.button joins the two.
        QPushButton* Ui::PopUp::*button;
        UserAction action;
    };
    const Case cases[] = {
        {&Ui::PopUp::okButton, OK}, {&Ui::PopUp::cancelButton, CANCEL}, {&Ui::PopUp::retryButton, RETRY}};
    for (const Case& c : cases) {
        dispatcher.answers.clear();
        // The same printer and event come back in each round. An answered entry has left the
        // queue, so it makes a new pop-up here, unlike a repeat of one still waiting.
        manager.updatePrintersInfo({{"Corvel-1", event("Corvel-1", "WARNING", "DEF_COVER_OPEN",
                                                       "DEF_COVER_OPEN", {"OK", "CANCEL", "RETRY"})}});
        ASSERT_TRUE(shown());
        answerAndWait(ui()->*c.button);
        ASSERT_EQ(dispatcher.answers.size(), 1U);
        EXPECT_EQ(dispatcher.answers[0], (Answer{"Corvel-1", DEF_COVER_OPEN, c.action}));
    }
}

// Clicks on a pop-up that slides away (after an answer, or because its
// event has gone) answer nothing: one answer per event.
TEST_F(PopUpManagerTest, ClicksWhileThePopUpClosesAnswerNothing)
{
    const QList<QString> all{"OK", "CANCEL", "RETRY"};
    manager.updatePrintersInfo({{"a", event("a", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN", all)}});
    ASSERT_TRUE(shown());
    QSignalSpy closed(manager.popUp(), &PopUp::popUpClosed);
    // Four clicks with no event loop in between: the first is the answer, the other three fall
    // into the closing.
    ui()->okButton->click();
    ui()->cancelButton->click();
    ui()->retryButton->click();
    ui()->okButton->click();
    ASSERT_TRUE(waitFor([&] { return closed.count() >= 1; }));
    ASSERT_EQ(dispatcher.answers.size(), 1U);
    EXPECT_EQ(dispatcher.answers[0], (Answer{"a", minorStateOf("ERR_COVER_OPEN"), OK}));

    // The next event is answered again; a click once it has gone is not.
    manager.updatePrintersInfo({{"a", event("a", "WARNING", "DEF_COVER_OPEN", "DEF_COVER_OPEN", all)}});
    ASSERT_TRUE(shown());
    // An empty map means that no printer has an event any more, which starts the closing just
    // before the Cancel click.
    manager.updatePrintersInfo({});
    ui()->cancelButton->click();
    ASSERT_TRUE(waitFor([&] { return closed.count() >= 2; }));
    manager.updatePrintersInfo({{"a", event("a", "WARNING", "DEF_FEEDER_EMPTY", "DEF_FEEDER_EMPTY", all)}});
    ASSERT_TRUE(shown());
    answerAndWait(ui()->retryButton);
    // One answer from the first event and one from the last. A third would be the late Cancel for
    // DEF_COVER_OPEN.
    ASSERT_EQ(dispatcher.answers.size(), 2U);
    EXPECT_EQ(dispatcher.answers[1], (Answer{"a", DEF_FEEDER_EMPTY, RETRY}));
}

TEST_F(PopUpManagerTest, HelpOpensThePageAndKeepsThePopUp)
{
    UrlCatcher catcher;
    manager.setHelpBaseUrl("http://help.example/");
    manager.updatePrintersInfo(
        {{"p", event("p", "WARNING", "DEF_FEEDER_EMPTY", "DEF_FEEDER_EMPTY", {"OK"})}});
    // Only OK is offered, yet Help is there for this state and model.
    ASSERT_FALSE(ui()->helpButton->isHidden());
    ui()->helpButton->click();
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0].toString(), "http://help.example/CRV2-225-ENG");
    EXPECT_TRUE(shown());
    EXPECT_TRUE(dispatcher.answers.empty());

    setPreference("Language", "fr");
    // No event loop runs after the language is saved, so it must be looked up at the click itself.
    // The ending of the page name changes from ENG to FRE while the state's number, 225, stays.
    ui()->helpButton->click();
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_TRUE(catcher.urls[1].toString().endsWith("-225-FRE"));
}

TEST_F(PopUpManagerTest, NotificationsSwitchedOffShowNothingUntilSwitchedOn)
{
    // The change of a preference reaches the manager only through the event loop. Without waiting
    // for this signal, the event below could arrive while notifications still count as on.
    QSignalSpy switched(&manager, &PopUpManager::unexpectedEventsUpdated);
    setPreference("EnableNotification", false);
    // The manager announces the switch once it has read it.
    ASSERT_TRUE(waitFor([&] { return switched.count() >= 1; }));
    manager.updatePrintersInfo({{"p", event("p", "ERROR", "ERR_COVER_OPEN", "ERR_COVER_OPEN")}});
    // The event is kept, not dropped, while notifications are off.
    EXPECT_EQ(manager.queuedCount(), 1);
    EXPECT_FALSE(shown());

    setPreference("EnableNotification", true);
    // No further poll is sent: switching notifications on must by itself bring up the waiting
    // entry.
    ASSERT_TRUE(waitFor([&] { return shown(); }));
    EXPECT_EQ(shownId(), "p");
}

#include "PopUpManagerTest.moc"
