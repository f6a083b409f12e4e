#pragma once

#include "PrinterInfo.h"

// The operator's answer to one printer's unexpected event.
class UnexpectedEventUserAction : public QObject
{
    Q_OBJECT

public:
    UnexpectedEventUserAction(QString const& id, nuvcore::type::DeviceMinorStateEnum const& event,
                              UserAction const& action)
        : id(id), unexpectedEvent(event), action(action)
    {
    }

    QString getId() const { return id; }
    void setId(QString const& value) { id = value; }
    nuvcore::type::DeviceMinorStateEnum getUnexpectedEvent() const { return unexpectedEvent; }
    void setUnexpectedEvent(nuvcore::type::DeviceMinorStateEnum const& value) { unexpectedEvent = value; }
    UserAction getAction() const { return action; }
    void setAction(UserAction const& value) { action = value; }

private:
    QString id;
    nuvcore::type::DeviceMinorStateEnum unexpectedEvent;
    UserAction action;
};
