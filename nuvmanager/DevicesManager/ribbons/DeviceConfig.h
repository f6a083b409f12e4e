#pragma once

#include "RibbonReal.h"

#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/utils/ribbons/Ribbon.h>

#include <QMap>
#include <QObject>
#include <QString>

// The manager's per-model printer tables; static members only.
class DeviceConfig : public QObject
{
    Q_OBJECT

public:
    // A model's ribbons by type; the key -1 is the unknown ribbon.
    using ModelRibbons = QMap<nuvara::Ribbon::Type, RibbonReal*>;
    using RibbonTable = QMap<nuvara_model_e, ModelRibbons>;

    DeviceConfig() = delete;

    // Replaces _ribbons with a table from getRibbonConfigs() and frees the
    // objects of the table it replaces. Main thread, before any reader takes
    // a model's entry (main calls it once at start-up).
    static void initRibbonConfig();
    // Deletes every RibbonReal of the table (and with each its
    // configurations) and empties the table.
    static void freeRibbonConfigs(RibbonTable& table);

    // The ribbon type's and the configuration type's names for log lines
    // (-1 "UNKNOWN"); a null string for a type without a name.
    static QString RibbonToString(nuvara::Ribbon::Type type);
    static QString ConfigRibbonToString(nuvara::Ribbon::Config::Type type);

    // Per model of Brand::kModels, the ribbons it offers; empty until
    // initRibbonConfig(), read-only afterwards: any thread may read it, and a
    // reader looks a model up with value(), which inserts nothing. The table
    // owns its objects and frees them when the program ends.
    static RibbonTable _ribbons;
};

// Builds a new ribbon table from Brand::getRibbons() of every model of
// Brand::kModels and adds to each model the unknown ribbon. The caller owns
// the objects: hand the table to DeviceConfig::freeRibbonConfigs().
DeviceConfig::RibbonTable getRibbonConfigs();
