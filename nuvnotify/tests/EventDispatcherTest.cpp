#include "ConcreteEventDispatcher.h"
#include "NotifierManagers.h"
#include "NotifyTestEnvironment.h"
#include "PopUp.h"
#include "PopUpManager.h"
#include "PrinterInfoStore.h"
#include "PrintersEventManager.h"
#include "RecordingLauncher.h"
#include "SystemTrayIconManager.h"
#include "TutoManager.h"
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvaraInstallInfos.h>
#include <nuvcommon/PathManager.h>

#include <nuvtest/FakeAdminRunner.h>
#include <nuvtest/ServiceStandIn.h>

#include <Poco/JSON/Object.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>

#include <gtest/gtest.h>

using nuvtest::ServiceAnswer;

namespace {

// Polls as fast as the loop turns.
constexpr int kFastPolling = 5;

// Builds one printer's entry for a poll answer. The event string is a name, a colon and the
// comma-separated choices: DEF_COVER_OPEN:OK,CANCEL makes the pop-up show OK and Cancel and hide
// Retry.
Poco::JSON::Object::Ptr entry(const std::string& major, const std::string& minor, const std::string& event,
                              const std::string& displayName)
{
    Poco::JSON::Object::Ptr value = new Poco::JSON::Object;
    value->set("event", event);
    value->set("minor", minor);
    value->set("major", major);
    value->set("model", "Nuvara Corvel 2");
    value->set("displayName", displayName);
    return value;
}

// Returning QSettings by value relies on C++17's guaranteed elision, because a QObject can be
// neither copied nor moved. Keep the return a single temporary; a named local would not compile.
QSettings preferences()
{
    return QSettings(QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING)),
                     QSettings::IniFormat);
}

using Notifier = NotifierManagers;

class EventDispatcherTest : public ::testing::Test
{
protected:
    // notifyTestRoot() runs in the initializer, before the body asks PathManager where the
    // settings file is.
    EventDispatcherTest() : service(notifyTestRoot())
    {
        QSettings settings = preferences();
        settings.setValue("EnableNotification", true);
        // QSettings may hold writes back, so sync() puts the value on disk before the test creates
        // objects that read it.
        settings.sync();
    }

    // The result maps a printer's name to its entry. Calling this again changes what later polls
    // receive, which is how a test moves a printer from ERROR to READY.
    void answerPoll(const std::string& printer, Poco::JSON::Object::Ptr value)
    {
        Poco::JSON::Object::Ptr result = new Poco::JSON::Object;
        result->set(printer, value);
        service.answer("SUPERVISION.GetInfos", ServiceAnswer::result(result));
    }

    nuvtest::ServiceStandIn service;
};

} // namespace

TEST_F(EventDispatcherTest, AnEventFromThePollToTheServiceAndTheTray)
{
    // The ampersand in the name is deliberate: the menu text needs it escaped, while the launcher,
    // the store and the service must get it unchanged.
    answerPoll("Corvel & 1", entry("ERROR", "DEF_COVER_OPEN", "DEF_COVER_OPEN:OK,CANCEL", "Corvel & 1"));
    service.answer("SUPERVISION.SetEvent", ServiceAnswer::result(std::string("OK")));
    // Created after both answers are set, so the first poll already finds the error.
    Notifier notifier(kFastPolling);

    ASSERT_TRUE(waitFor([&] { return !notifier.popUps.popUp()->isHidden(); }));
    EXPECT_EQ(notifier.tray.iconPath(), ":/icons/icones-statut-erreur.png");
    const QList<QAction*> actions = notifier.tray.menu()->actions();
    ASSERT_EQ(actions.size(), 5);
    // The printer follows four other actions. Qt reads a single & in an action's text as a
    // shortcut mark, so it is doubled for display.
    EXPECT_EQ(actions[4]->text(), "Corvel && 1 (Cover open)");
    actions[4]->trigger();
    ASSERT_EQ(notifier.launcher.starts.size(), 1);
    // Only the arguments after the first string are compared; the printer's name must arrive as
    // one argument despite its spaces.
    EXPECT_EQ(notifier.launcher.starts[0].mid(1), (QStringList{"-s", "-p", "Corvel & 1"}));
    ASSERT_TRUE(PrinterInfoStore::getPrinterInfo("Corvel & 1"));
    EXPECT_EQ(notifier.tutorials.knownPrinterCount(), 1);

    Ui::PopUp* ui = notifier.popUps.popUp()->getUi();
    EXPECT_FALSE(ui->okButton->isHidden());
    EXPECT_FALSE(ui->cancelButton->isHidden());
    EXPECT_TRUE(ui->retryButton->isHidden());
    ui->okButton->click();
    ASSERT_TRUE(waitFor([&] { return service.requestCount("SUPERVISION.SetEvent") == 1; }));
    const nuvtest::ServiceRequest request = service.requests("SUPERVISION.SetEvent").at(0);
    EXPECT_EQ(request.param("device"), "Corvel & 1");
    // Only the clicked choice is sent back: DEF_COVER_OPEN:OK,CANCEL with a click on OK becomes
    // DEF_COVER_OPEN:OK.
    EXPECT_EQ(request.param("action"), "DEF_COVER_OPEN:OK");

    // The cover is shut: the entry goes from the store's next map and the
    // pop-up stays closed.
    answerPoll("Corvel & 1", entry("READY", "PRINTER_READY", "NONE", "Corvel & 1"));
    // Both conditions are needed. The pop-up may already be hidden by the click, so the changed
    // icon is what proves the READY answer was processed.
    ASSERT_TRUE(waitFor([&] {
        return notifier.tray.iconPath() == ":/icons/icones-statut-OK.png" &&
               notifier.popUps.popUp()->isHidden();
    }));
    // Still the one request from the click: the return to READY must not send an answer of its
    // own.
    EXPECT_EQ(service.requestCount("SUPERVISION.SetEvent"), 1U);
}

TEST_F(EventDispatcherTest, RoutingRules)
{
    answerPoll("p1", entry("ERROR", "DEF_COVER_OPEN", "DEF_COVER_OPEN:OK", "p1"));
    service.answer("SUPERVISION.SetEvent", ServiceAnswer::result(std::string("OK")));
    // Declared before the managers that receive its address, so it is destroyed after them.
    ConcreteEventDispatcher dispatcher;
    PrintersEventManager printers(&dispatcher);
    PopUpManager popUps(&dispatcher);
    dispatcher.addPrintersEventManager(&printers);
    dispatcher.addPopUpManager(&popUps);
    // The answer's link made twice is served twice.
    dispatcher.linkManagers(&popUps, &printers);
    dispatcher.linkManagers(&popUps, &printers);
    printers.init(kFastPolling);
    popUps.init();
    popUps.popUp()->setTimings(10, 10);

    // The poll reaches the store without any receiver of the printers'
    // manager; it never reaches the pop-ups.
    PrinterInfoStore::updatePrintersInfo({});
    QMetaObject::invokeMethod(&printers, "_collectPrintersInfo");
    // The slot only starts the request. Its answer is handled once waitFor turns the loop, so the
    // store just emptied is still empty here.
    EXPECT_FALSE(PrinterInfoStore::getPrinterInfo("p1"));
    ASSERT_TRUE(waitFor([&] { return PrinterInfoStore::getPrinterInfo("p1") != nullptr; }));
    EXPECT_TRUE(popUps.popUp()->isHidden());

    // A value above the last event changes nothing.
    PrinterInfoStore::updatePrintersInfo({});
    dispatcher.notify(&printers, static_cast<NotificationEvent>(8));
    EXPECT_FALSE(PrinterInfoStore::getPrinterInfo("p1"));

    // An answer reaches the service once per link.
    popUps.updatePrintersInfo(printers.getPrintersInfo());
    // The map was passed in directly because no link made here carries printers' data to the
    // pop-ups.
    ASSERT_FALSE(popUps.popUp()->isHidden());
    popUps.popUp()->getUi()->okButton->click();
    // One click over two links gives two requests.
    ASSERT_TRUE(waitFor([&] { return service.requestCount("SUPERVISION.SetEvent") == 2; }));

    // After unlinking, and from a sender never registered, none: the answers
    // go out in order, so the one after them is the third.
    dispatcher.unlinkMangers(&popUps, &printers);
    // A single unlink must have removed both links, or this call would add to the count.
    dispatcher.notify(&popUps, USER_ACTION_CHOSEN);
    dispatcher.notify(nullptr, USER_ACTION_CHOSEN);
    dispatcher.linkManagers(&popUps, &printers);
    // With one link restored, this adds exactly one: 2 + 0 + 0 + 1 = 3.
    dispatcher.notify(&popUps, USER_ACTION_CHOSEN);
    // Waiting for at least three lets a surplus request end the wait too, so the exact check below
    // reports it instead of a timeout.
    ASSERT_TRUE(waitFor([&] { return service.requestCount("SUPERVISION.SetEvent") >= 3; }));
    EXPECT_EQ(service.requestCount("SUPERVISION.SetEvent"), 3U);
}

TEST_F(EventDispatcherTest, MissingLanguageIsTakenFromTheSystemAndRetried)
{
    {
        // The inner scope destroys this QSettings before the dispatcher reads the file.
        QSettings settings = preferences();
        settings.remove("Language");
        settings.sync();
    }
    ConcreteEventDispatcher dispatcher;
    QTranslator translator;
    dispatcher.initLanguageManagement(&translator);
    // The fallback "none" would show up here if the system's language had not been stored under
    // the missing key.
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::Language, "none"),
              NuvaraInstallInfos::getInstallationLangage());
    // Its catalogue is installed when the notifier has one.
    const QString installation = NuvaraInstallInfos::getInstallationLangage();
    const bool catalogued = installation == "en" || installation == "de";
    EXPECT_EQ(dispatcher.currentLanguage(), catalogued ? installation : QString());
}

TEST_F(EventDispatcherTest, TheLanguagePreferenceSwitchesTheTranslation)
{
    RecordingLauncher launcher;
    nuvtest::FakeAdminRunner admin;
    ConcreteEventDispatcher dispatcher;
    SystemTrayIconManager tray(&dispatcher, &launcher, &admin);
    tray.init();
    QTranslator translator;
    struct Case
    {
        const char* language;
        const char* installed;
        const char* exit;
    };
    // The rows depend on their order: "xx" must leave the "en" of the row before it in place, and
    // the last row shows that switching still works after a failed load.
    const Case cases[] = {
        {"de", "de", "Beenden"},
        {"en", "en", "Exit"},
        // No catalogue: the texts stay as they were and the load is tried again.
        {"xx", "en", "Exit"},
        {"de", "de", "Beenden"},
    };
    for (const Case& c : cases) {
        QSettings settings = preferences();
        settings.setValue("Language", c.language);
        settings.sync();
        // True only in the first round; later rounds go through the refresh slot, called by name
        // so that the settings are read at once.
        if (dispatcher.currentLanguage().isEmpty()) {
            dispatcher.initLanguageManagement(&translator);
        } else {
            QMetaObject::invokeMethod(&dispatcher, "_refreshSettings");
        }
        // The language-change events reach the widgets through the loop.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(dispatcher.currentLanguage(), QString(c.installed)) << c.language;
        if (QString(c.language) != "xx") {
            EXPECT_EQ(tray.menu()->actions()[2]->text(), QString(c.exit)) << c.language;
        }
    }
}
