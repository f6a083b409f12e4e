#pragma once

#include "ConcreteEventDispatcher.h"
#include "PopUp.h"
#include "PopUpManager.h"
#include "PrintersEventManager.h"
#include "RecordingLauncher.h"
#include "SystemTrayIconManager.h"
#include "TutoManager.h"

#include <nuvtest/FakeAdminRunner.h>

// The managers of the program, wired as its entry wires them (the update
// checker aside), polling every `pollIntervalMs`; programs are started
// through a recording launcher.
class NotifierManagers
{
public:
    explicit NotifierManagers(int pollIntervalMs)
        : printers(&dispatcher), tray(&dispatcher, &launcher, &admin), popUps(&dispatcher),
          tutorials(&dispatcher, &launcher)
    {
        dispatcher.addPrintersEventManager(&printers);
        dispatcher.addSystemTrayIconManager(&tray);
        dispatcher.addPopUpManager(&popUps);
        dispatcher.addTutoManager(&tutorials);
        dispatcher.linkManagers(&printers, &tray);
        dispatcher.linkManagers(&printers, &popUps);
        dispatcher.linkManagers(&popUps, &printers);
        dispatcher.linkManagers(&printers, &tutorials);
        dispatcher.linkManagers(&tutorials, &printers);
        printers.init(pollIntervalMs);
        tray.init();
        popUps.init();
        // The tutorial's own timers stay quiet within a test.
        tutorials.init(24 * 3600 * 1000, 24 * 3600 * 1000);
        popUps.popUp()->setTimings(10, 10);
    }

    ConcreteEventDispatcher dispatcher;
    RecordingLauncher launcher;
    nuvtest::FakeAdminRunner admin;
    PrintersEventManager printers;
    SystemTrayIconManager tray;
    PopUpManager popUps;
    TutoManager tutorials;
};
