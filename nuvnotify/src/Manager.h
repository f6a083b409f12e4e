#pragma once

#include <QWidget>

class EventDispatcher;

// The base of the notifier's managers: a parentless widget that reports its
// events to the dispatcher it was made with (and does not own).
class Manager : public QWidget
{
    Q_OBJECT

public:
    explicit Manager(EventDispatcher* dispatcher);
    ~Manager() override;

protected:
    EventDispatcher* _dispatcher;
};
