#pragma once

#include "NotificationEvent.h"

#include <QObject>

class Manager;

// The mediator between the notifier's managers: a manager reports an event,
// the dispatcher calls the receivers linked to it. Main thread.
class EventDispatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Routes one event synchronously: every receiver's operation has
    // returned when notify returns.
    virtual void notify(Manager* sender, NotificationEvent const& event) = 0;
};
