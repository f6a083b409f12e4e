#pragma once

#include "PrinterInfo.h"

#include <QReadWriteLock>

// The process-wide table of the latest information per printer. Any thread:
// an update replaces the whole table under the write lock.
class PrinterInfoStore
{
public:
    // After the call the store holds exactly the names and objects of `map`.
    static void updatePrintersInfo(PrinterInfoMap const& map);
    // The printer's latest information; null when the store lacks it. The
    // object stays valid for the caller whatever later updates do.
    static PrinterInfoPtr getPrinterInfo(QString id);

private:
    static PrinterInfoMap _sPrintersInfo;
    static QReadWriteLock _sInfoMutex;
};
