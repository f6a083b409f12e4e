#pragma once

#include "GenericInfos.h"

#include <QMap>
#include <QObject>

class DeviceLink;
class InfosHandler;

// One printer's infos handlers by InfosType. It owns the handlers it creates
// or is given with addInfosHandler and deletes them with itself; the shared
// ones (the manager-wide preferences) stay their owner's. Main thread only.
class InfosHandlerContainer : public QObject
{
    Q_OBJECT

public:
    InfosHandlerContainer();
    ~InfosHandlerContainer() override;

    // Inserts the handler as owned; a null handler is refused with a warning.
    // A type already held keeps its handler: the new one is deleted.
    void addInfosHandler(GenericInfos::InfosType type, InfosHandler* handler);
    // Inserts every handler of the map as shared, except under a type
    // already held.
    void addInfosHandlers(QMap<GenericInfos::InfosType, InfosHandler*>& handlers);

    bool isInfoSupported(const GenericInfos::InfosType& type) const;
    // The handler of the type, or null; a lookup never inserts.
    InfosHandler* getInfosHandler(GenericInfos::InfosType type) const;
    InfosHandler* operator[](GenericInfos::InfosType type) const { return getInfosHandler(type); }

    // Creates a handler, of the kind the configuration table gives, for each
    // type the printer's model lists (types without a row are logged and
    // left out, types already held are skipped).
    void createInfosHandlerFromListKey(DeviceLink* deviceHandler);

    int size() const { return static_cast<int>(_infosHandlers.size()); }

private:
    struct Entry
    {
        int shared = 0;
        InfosHandler* handler = nullptr;
    };

    QMap<GenericInfos::InfosType, Entry> _infosHandlers;
};
