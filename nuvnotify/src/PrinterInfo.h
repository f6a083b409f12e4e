#pragma once

#include <nuvcommon/DeviceStateTables.h>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>

// An answer that an unexpected event offers.
enum UserAction : int
{
    HELP = 0,
    OK = 1,
    CANCEL = 2,
    RETRY = 3,
};

// "HELP" 0, "OK" 1, "CANCEL" 2, "RETRY" 3; read both ways.
const QMap<QString, int>& userActionNames();

// One printer's state at one poll of the service. Shared by its holders
// through PrinterInfoPtr; main thread.
class PrinterInfo : public QObject
{
    Q_OBJECT

public:
    // Texts as the service reports them: a major or minor name not in its
    // table gives 0, an event that is no minor-state name is not kept (the
    // service's "NONE"), an action name not in userActionNames gives HELP.
    PrinterInfo(QString const& id, QString const& displayName, QString const& model, QString const& major,
                QString const& minor, QString const& event, QList<QString> const& actions);

    QString getId() const { return id; }
    void setId(QString const& value) { id = value; }
    QString getDisplayName() const { return displayName; }
    void setDisplayName(QString const& value) { displayName = value; }
    QString getModel() const { return model; }
    void setModel(QString const& value) { model = value; }
    nuvcore::type::DeviceMajorStateEnum getMajorState() const { return majorState; }
    void setMajorState(nuvcore::type::DeviceMajorStateEnum const& value) { majorState = value; }
    nuvcore::type::DeviceMinorStateEnum getMinorState() const { return minorState; }
    void setMinorState(nuvcore::type::DeviceMinorStateEnum const& value) { minorState = value; }
    QList<UserAction> getUserActions() const { return userActions; }
    void setUserActions(QList<UserAction> const& value) { userActions = value; }
    QDateTime getTimestamp() const { return timestamp; }
    void setTimestamp(QDateTime const& value) { timestamp = value; }
    QString getUnexpectedEvent() const { return unexpectedEvent; }
    void setUnexpectedEvent(QString const& value) { unexpectedEvent = value; }

private:
    QString id;
    QString displayName;
    QString model;
    nuvcore::type::DeviceMajorStateEnum majorState = nuvcore::type::OFF;
    nuvcore::type::DeviceMinorStateEnum minorState = nuvcore::type::PRINTER_UNKNOWN;
    QString unexpectedEvent;
    QList<UserAction> userActions;
    QDateTime timestamp;
};

using PrinterInfoPtr = QSharedPointer<PrinterInfo>;
using PrinterInfoMap = QHash<QString, PrinterInfoPtr>;
