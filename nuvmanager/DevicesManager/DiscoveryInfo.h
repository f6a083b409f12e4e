#pragma once

#include "InfosClasses.h"

#include <QObject>
#include <QString>

// One discovery message: a printer found by a search (NewDevice, with its
// record) or gone (DeletedDevice, without one). The message owns its record
// until the receiver takes it over with takeInfos(); a message deleted while
// it still holds its record deletes the record too.
class DiscoveryInfo : public QObject
{
    Q_OBJECT

public:
    enum MessageType : int
    {
        NewDevice = 0,
        // Treated like NewDevice by the receiver; the discovery loop never makes it.
        ChangedDevice = 1,
        DeletedDevice = 2,
    };

    DiscoveryInfo(MessageType type, QString name, DeviceOfflineInfos* infos);
    ~DiscoveryInfo() override;
    DiscoveryInfo(const DiscoveryInfo&) = delete;
    DiscoveryInfo& operator=(const DiscoveryInfo&) = delete;

    MessageType type() const { return _type; }
    const QString& name() const { return _name; }
    DeviceOfflineInfos* infos() const { return _infos; }
    // Hands the record over to the caller; the message holds none afterwards.
    DeviceOfflineInfos* takeInfos();
    // Holds `infos` in place of its record, which is deleted.
    void replaceInfos(DeviceOfflineInfos* infos);

private:
    MessageType _type;
    QString _name;
    DeviceOfflineInfos* _infos;
};
