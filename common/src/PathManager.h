#pragma once

#include <string>

// The suite's folders and files, each a fixed system path resolved through
// nuvcore::SystemPaths (so NUVARA_ROOT moves them all). Any thread.
class PathManager
{
public:
    enum Entity
    {
        // /opt/nuvara/var/log/nuvservice.log
        ServiceLogFile = 5,
        // /opt/nuvara/etc/nuvservice.properties
        ServicePropertiesFile = 6,
        // /etc/printers/driver.conf
        DriverConfigurationFile = 11,
    };

    // Folder, separator and file name of the entity; "" for an entity the
    // table does not hold.
    static std::string getPathOfEntity(Entity entity);
};
