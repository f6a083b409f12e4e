/*
 * Keeps the shared printer table in step with the map handed in. An update drops the names that
 * the new map lacks and then inserts or overwrites the rest, all under one write lock, so a reader
 * never meets a half-updated table.
 */
#include "PrinterInfoStore.h"

#include <nuvcore/Log.h>

#include <QWriteLocker>

PrinterInfoMap PrinterInfoStore::_sPrintersInfo;
QReadWriteLock PrinterInfoStore::_sInfoMutex;

namespace {
constexpr const char* kLogger = "NuvNotify";
}

void PrinterInfoStore::updatePrintersInfo(PrinterInfoMap const& map)
{
    QWriteLocker locker(&_sInfoMutex);
    nuvcore::LogMessage(kLogger, Poco::Message::PRIO_TRACE, __FILE__, __LINE__).log()
        << "[PrinterInfoStore] updatePrintersInfo";
    // A separate list of the keys, so that removing entries does not disturb the loop. With A and
    // B stored and B and C in the map, A goes, B is overwritten and C is added.
    const QStringList known = _sPrintersInfo.keys();
    for (const QString& name : known) {
        if (!map.contains(name)) {
            nuvcore::LogMessage(kLogger, Poco::Message::PRIO_TRACE, __FILE__, __LINE__).log()
                << "[PrinterInfoStore] remove " << name.toStdString();
            _sPrintersInfo.remove(name);
        }
    }
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        _sPrintersInfo.insert(it.key(), it.value());
        // A null entry is stored as well, and its lookup then gives the same null as an unknown
        // name.
        if (it.value()) {
            nuvcore::LogMessage(kLogger, Poco::Message::PRIO_TRACE, __FILE__, __LINE__).log()
                << "[PrinterInfoStore] update " << it.key().toStdString()
                << " major=" << static_cast<int>(it.value()->getMajorState())
                << " minor=" << static_cast<int>(it.value()->getMinorState());
        } else {
            nuvcore::LogMessage(kLogger, Poco::Message::PRIO_WARNING, __FILE__, __LINE__).log()
                << "[PrinterInfoStore] update " << it.key().toStdString() << " with NULL info";
        }
    }
}

PrinterInfoPtr PrinterInfoStore::getPrinterInfo(QString id)
{
    QReadLocker locker(&_sInfoMutex);
    return _sPrintersInfo.value(id);
}
