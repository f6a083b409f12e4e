#pragma once

#include "EventDispatcher.h"

#include <QList>
#include <QMap>
#include <QString>

class QTranslator;
class PrintersEventManager;
class SystemTrayIconManager;
class PopUpManager;
class TutoManager;
class UpdateChecker;

// The notifier's dispatcher: each registered sender has its receivers in
// link order, and an event reaches the operation that the routing table
// names for each receiver's class. It also follows the `Language`
// preference every second and swaps the application's translator. Main
// thread.
class ConcreteEventDispatcher : public EventDispatcher
{
    Q_OBJECT

public:
    // Starts the 1000 ms language timer.
    ConcreteEventDispatcher();

    // Keeps the translator (owned by the caller) and installs the preferred
    // language at once.
    void initLanguageManagement(QTranslator* translator);

    // Each stores the manager and registers it as a sender with no receivers
    // (replacing any list it had).
    void addPrintersEventManager(PrintersEventManager* manager);
    void addSystemTrayIconManager(SystemTrayIconManager* manager);
    void addPopUpManager(PopUpManager* manager);
    void addTutoManager(TutoManager* manager);
    void addUpdateChecker(UpdateChecker* manager);

    // Appends the receiver to a registered sender's list; nothing for an
    // unregistered sender. A pair linked twice is served twice.
    void linkManagers(Manager* sender, Manager* receiver);
    // Removes the receiver from a registered sender's list.
    void unlinkMangers(Manager* sender, Manager* receiver);

    // A value above kLastNotificationEvent is ignored. PRINTERS_INFO_UPDATED
    // updates the PrinterInfoStore once, receivers or not.
    void notify(Manager* sender, NotificationEvent const& event) override;

    // The language of the installed translation; "" before the first one.
    QString currentLanguage() const { return _currentLanguage; }

private slots:
    void _refreshSettings();

private:
    void _route(Manager* receiver, NotificationEvent event);

    QMap<Manager*, QList<Manager*>> _links;
    QString _currentLanguage;
    QTranslator* _translator = nullptr;
    PrintersEventManager* _printersEventManager = nullptr;
    SystemTrayIconManager* _systemTrayIconManager = nullptr;
    PopUpManager* _popUpManager = nullptr;
    UpdateChecker* _updateChecker = nullptr;
    TutoManager* _tutoManager = nullptr;
};
