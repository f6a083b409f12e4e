#pragma once

// An owner of device managers that keeps ribbon types in memory and counts
// the reads and writes, for the device manager's tests.

#include <nuvservice/slice/device/DeviceManager.h>

#include <QObject>
#include <QString>

#include <map>

namespace nuvtest {

class CountingRibbonTypeStore : public QObject, public slice::device::IRibbonTypeStore
{
public:
    int ReadRibbonType(const QString& name) override
    {
        ++reads;
        const auto it = types.find(name);
        return it == types.end() ? -1 : it->second;
    }
    int WriteRibbonType(const QString& name, int type) override
    {
        ++writes;
        if (refuseWrites) {
            return 1;
        }
        types[name] = type;
        return 0;
    }

    std::map<QString, int> types;
    bool refuseWrites = false;
    int reads = 0;
    int writes = 0;
};

} // namespace nuvtest
