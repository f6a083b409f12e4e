#pragma once

#include "GenericInfos.h"
#include "InfosHandlerType.h"

#include <nuvcommon/NuvManagerSettings.h>

#include <QList>
#include <QMap>

// How the infos handler of one InfosType behaves: the handler kind, the
// periodic re-ask delay (ms, 0 never), the preference of a preference-backed
// type (0 for the others) and the flags that group the types. The table is
// filled during static initialisation and only read afterwards.
struct InfosHandlerConfig
{
    enum ConfigFlag : int
    {
        FLAG_FAKE = 0x001,
        FLAG_FIXED = 0x002,
        FLAG_COMMAND = 0x004,
        FLAG_SETTING = 0x008,
        FLAG_REAL = 0x010,
        FLAG_ENUM = 0x020,
        FLAG_LAMINATION = 0x040,
        FLAG_QSETTING = 0x080,
        FLAG_GLOBAL = 0x100,
        FLAG_ASK_DEFAULT = 0x400,
        FLAG_ALWAYS = 0x800,
    };

    GenericInfos::InfosType infosType = GenericInfos::UNKNOWN;
    InfosHandlerKinds::InfosHandlerType handlerType = InfosHandlerKinds::ASK_HANDLER;
    int reAskInterval = -1;
    NuvManagerSettings::SettingsKey settingsKey = NuvManagerSettings::SettingsKey(0);
    int flags = 0;

    // The row of the type; the default record {10000, ASK_HANDLER, -1, 0, 0}
    // for a type without one.
    static InfosHandlerConfig getConfig(GenericInfos::InfosType type);

    // The types, in ascending order, whose flags hold every bit of `required`
    // and none of `excluded`.
    static QList<GenericInfos::InfosType> getInfosTypeWithFilter(int required, int excluded);

    // 315 rows, InfosType to its row.
    static const QMap<GenericInfos::InfosType, InfosHandlerConfig> _allInfosHandlerConfig;
};
