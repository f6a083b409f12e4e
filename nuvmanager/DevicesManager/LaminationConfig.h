#pragma once

#include "DeviceTestsType.h"
#include "EnumNames.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// One lamination parameter set: for a card kind and a laminate film type,
// the lamination mode and the front and back speed and temperature.
struct laminationCardType_s
{
    int mode = 0;
    QString name;
    int ribbonType = 0;
    // 0, 1, 2: the built-in card kinds; 3 "Custom"; 4 and up the user's
    // named sets, by position.
    int card = 0;
    int frontSpeed = 0;
    int frontTemperature = 0;
    int backSpeed = 0;
    int backTemperature = 0;

    bool operator==(const laminationCardType_s&) const = default;
};

// Tells the open lamination blocks that the store has just been reloaded.
class LaminationConfigWatcher : public QObject
{
    Q_OBJECT

signals:
    void laminationConfigUpdate();
};

// The process-wide store of lamination parameter sets: 330 built-in ones
// made at every load, then "Custom" and the user's named sets from the
// preferences group "LaminationCustomCards" (mode and four values joined by
// ","). Static members only; main thread.
class LaminationConfig : public QObject
{
    Q_OBJECT

public:
    // Rebuilds the list (writing "3,10,10,10,10" as "Custom" when it is
    // missing or empty), then emits laminationConfigUpdate().
    static void loadConfigs();

    // Card 0 to 2: the first set of that card and film type; a higher card:
    // the first set of that name. No match gives the first set of the list,
    // which is also the answer before any load.
    static laminationCardType_s getConfig(int card, LaminationRibbonTypeSettingInfos::ALL_VALUES ribbonType,
                                          const QString& name);

    // Writes the set under `name`, then reloads. False, and nothing written
    // or reloaded, for a name the preferences store refuses (empty, or
    // holding "/" or "\").
    static bool saveCustomConfig(LaminationModeSettingInfos::ALL_VALUES mode, const QString& name,
                                 int frontSpeed, int frontTemperature, int backSpeed, int backTemperature);
    // Writes the set under `name` and patches the first loaded set of that
    // name, without reloading or signalling. False for a refused name.
    static bool updateCustomConfig(LaminationModeSettingInfos::ALL_VALUES mode, const QString& name,
                                   int frontSpeed, int frontTemperature, int backSpeed, int backTemperature);
    // Removes the set of that name (if any), then reloads.
    static void deleteCustomConfig(const QString& name);

    // The tests of a laminator module (the same for both modules).
    static QList<DeviceTests::TestsType> getLamiSupportedMotorsTests();
    static QList<DeviceTests::TestsType> getLamiSupportedSensorsTests();
    static QHash<DeviceTests::TestsType, QStringList> getLamiTestsCommandsMap();

    static QList<laminationCardType_s> _laminationConfigs;
    static LaminationConfigWatcher _laminationConfigWatcher;
};

namespace laminationconfig {

// The set that a stored value makes: mode and the four values, in that order.
laminationCardType_s fromStoredText(const QString& text, const QString& name, int card);

} // namespace laminationconfig
