/*
 * Turns the service's texts into one printer's typed state, stamped with the local time of
 * construction.
 */
#include "PrinterInfo.h"

const QMap<QString, int>& userActionNames()
{
    static const QMap<QString, int> names{
        {"HELP", HELP},
        {"OK", OK},
        {"CANCEL", CANCEL},
        {"RETRY", RETRY},
    };
    return names;
}

PrinterInfo::PrinterInfo(QString const& id, QString const& displayName, QString const& model,
                         QString const& major, QString const& minor, QString const& event,
                         QList<QString> const& actions)
    : id(id), displayName(displayName), model(model), majorState(majorStateOf(major)),
      minorState(minorStateOf(minor)), timestamp(QDateTime::currentDateTime())
{
    if (minorStateNames().contains(event)) {
        unexpectedEvent = event;
    }
    for (const QString& action : actions) {
        // Appends one answer per name, so order and repeats survive: "OK", an unknown name and
        // "OK" give OK, HELP, OK.
        userActions.append(static_cast<UserAction>(userActionNames().value(action, HELP)));
    }
}
