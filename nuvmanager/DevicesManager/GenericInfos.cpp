/*
 * Implements the skip-recopy guard in front of the leaf classes' recopy, the creation of a record
 * by type number, and the joining of request maps.
 */
#include "GenericInfos.h"

GenericInfos::GenericInfos() = default;

GenericInfos::~GenericInfos() = default;

bool GenericInfos::genericRecopy(const GenericInfos& source)
{
    if (source._skipRecopy) {
        return false;
    }
    return recopy(source);
}

GenericInfos* GenericInfos::createGenericInfos(InfosType type)
{
    const auto it = _allConstructor.constFind(type);
    if (it == _allConstructor.constEnd() || it.value() == nullptr) {
        return nullptr;
    }
    return it.value()();
}

// QMap::insert replaces the value of an existing key: {A:1} followed by {A:3, B:2} gives {A:3,
// B:2}.
QMap<GenericInfos::InfosType, int> merge(const QList<QMap<GenericInfos::InfosType, int>>& maps)
{
    QMap<GenericInfos::InfosType, int> result;
    for (const auto& map : maps) {
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            result.insert(it.key(), it.value());
        }
    }
    return result;
}
