#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// One retransfer parameter set of the user; the id is its position at the
// last load (1 for the first name), -1 in all four fields for none.
struct retransfertCardType_s
{
    int id = -1;
    int frontSpeed = -1;
    int backSpeed = -1;
    int temperature = -1;

    bool operator==(const retransfertCardType_s&) const = default;
};

// Tells the open retransfer blocks that the store has just been reloaded.
class RetransfertConfigWatcher : public QObject
{
    Q_OBJECT

signals:
    void retransfertConfigUpdated();
};

// The process-wide store of the user's retransfer parameter sets, from the
// preferences group "RetransfertCustomConfigs" (front speed, back speed and
// temperature joined by ","). Static members only; main thread.
class RetransfertConfig : public QObject
{
    Q_OBJECT

public:
    // Rebuilds the map, then emits retransfertConfigUpdated().
    static void loadConfigs();

    // The set stored under `name` (case-sensitive), or all -1.
    static retransfertCardType_s getConfig(const QString& name);

    // Writes the set under `name`, then reloads. False, and nothing written
    // or reloaded, for a name the preferences store refuses (empty, or
    // holding "/" or "\").
    static bool saveCustomConfig(const QString& name, int frontSpeed, int backSpeed, int temperature);
    // Writes the set and patches the loaded one (its id kept), without
    // reloading or signalling. False for a refused name.
    static bool updateCustomConfig(const QString& name, int frontSpeed, int backSpeed, int temperature);
    // Removes the set of that name (if any), then reloads.
    static void deleteCustomConfig(const QString& name);

    // The id of the first stored set, in name order, with the three values
    // of `values` (its id is not looked at); 0 when none has them.
    static int compareConfig(retransfertCardType_s values);

    static QMap<QString, retransfertCardType_s> _retransfertConfigs;
    static RetransfertConfigWatcher _retransfertConfigsWatcher;
};

namespace retransfertconfig {

// The set that a stored value makes: front speed, back speed, temperature.
retransfertCardType_s fromStoredText(const QString& text, int id);

} // namespace retransfertconfig
