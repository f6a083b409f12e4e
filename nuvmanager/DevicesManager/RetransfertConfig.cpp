/*
 * Keeps a map of the user's retransfer sets in step with their preferences group. getConfig and
 * compareConfig look only in the map, so loadConfigs must have run before them. Writes go to the
 * preferences first and then either reload the whole map or patch one entry; a reload renumbers
 * the ids and signals the watcher, a patch does neither.
 */
#include "RetransfertConfig.h"

#include "StoredNumbers.h"

#include <nuvcommon/NuvManagerSettings.h>

QMap<QString, retransfertCardType_s> RetransfertConfig::_retransfertConfigs;
RetransfertConfigWatcher RetransfertConfig::_retransfertConfigsWatcher;

namespace {

const auto kGroup = NuvManagerSettings::RetransfertCustomConfigsGroup;

// Writes the set under `name`; false for a name the store refuses.
bool store(const QString& name, int frontSpeed, int backSpeed, int temperature)
{
    return NuvManagerSettings::setCustomStringValueByGroup(
        kGroup, name, storednumbers::format({frontSpeed, backSpeed, temperature}));
}

} // namespace

retransfertCardType_s retransfertconfig::fromStoredText(const QString& text, int id)
{
    // Indices 0 to 2 are read without a size check, so parse() has to give three numbers for
    // whatever text is stored.
    const QList<int> numbers = storednumbers::parse(text, 3);
    return {id, numbers[0], numbers[1], numbers[2]};
}

void RetransfertConfig::loadConfigs()
{
    _retransfertConfigs.clear();
    for (const QString& key : NuvManagerSettings::getChildKeysByGroup(kGroup)) {
        const QString text =
            NuvManagerSettings::getCustomStringValueByGroup(kGroup, key, QStringLiteral("NaN"));
        // The size before the insertion plus one: the first key gets 1, the third 3. An id holds
        // only until the next load.
        const int id = static_cast<int>(_retransfertConfigs.size()) + 1;
        _retransfertConfigs.insert(key, retransfertconfig::fromStoredText(text, id));
    }
    // Emitted once the map is complete, so a slot that calls getConfig sees the new sets.
    emit _retransfertConfigsWatcher.retransfertConfigUpdated();
}

retransfertCardType_s RetransfertConfig::getConfig(const QString& name)
{
    return _retransfertConfigs.value(name, retransfertCardType_s{});
}

bool RetransfertConfig::saveCustomConfig(const QString& name, int frontSpeed, int backSpeed, int temperature)
{
    if (!store(name, frontSpeed, backSpeed, temperature)) {
        return false;
    }
    loadConfigs();
    return true;
}

bool RetransfertConfig::updateCustomConfig(const QString& name, int frontSpeed, int backSpeed,
                                           int temperature)
{
    if (!store(name, frontSpeed, backSpeed, temperature)) {
        return false;
    }
    // A name that is stored but not yet in the map is not added here; it appears at the next load.
    const auto it = _retransfertConfigs.find(name);
    if (it != _retransfertConfigs.end()) {
        it->frontSpeed = frontSpeed;
        it->backSpeed = backSpeed;
        it->temperature = temperature;
    }
    return true;
}

void RetransfertConfig::deleteCustomConfig(const QString& name)
{
    NuvManagerSettings::removeCustomByGroup(kGroup, name);
    // Reloading closes the gap in the ids: when the first of three sets goes, the other two become
    // 1 and 2.
    loadConfigs();
}

int RetransfertConfig::compareConfig(retransfertCardType_s values)
{
    for (const retransfertCardType_s& set : std::as_const(_retransfertConfigs)) {
        if (set.frontSpeed == values.frontSpeed && set.backSpeed == values.backSpeed &&
            set.temperature == values.temperature) {
            return set.id;
        }
    }
    return 0;
}
