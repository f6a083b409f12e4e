#pragma once

#include <nuvcommon/DeviceStateTables.h>

#include <QAction>
#include <QObject>
#include <QString>

// A printer's entry of the tray menu. The item creates its QAction without a
// parent and does not delete it: the holder of the item decides its fate.
class PrinterItem : public QObject
{
    Q_OBJECT

public:
    PrinterItem(QString const& id, QString const& displayName,
                nuvcore::type::DeviceMajorStateEnum const& major,
                nuvcore::type::DeviceMinorStateEnum const& minor)
        : id(id), displayName(displayName), majorState(major), minorState(minor), action(new QAction())
    {
    }

    QString getId() const { return id; }
    void setId(QString const& value) { id = value; }
    QString getDisplayName() const { return displayName; }
    void setDisplayName(QString const& value) { displayName = value; }
    nuvcore::type::DeviceMajorStateEnum getMajorState() const { return majorState; }
    void setMajorState(nuvcore::type::DeviceMajorStateEnum const& value) { majorState = value; }
    nuvcore::type::DeviceMinorStateEnum getMinorState() const { return minorState; }
    void setMinorState(nuvcore::type::DeviceMinorStateEnum const& value) { minorState = value; }
    QAction* getAction() const { return action; }
    void setAction(QAction* value) { action = value; }

private:
    QString id;
    QString displayName;
    nuvcore::type::DeviceMajorStateEnum majorState;
    nuvcore::type::DeviceMinorStateEnum minorState;
    QAction* action;
};
