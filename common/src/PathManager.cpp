#include "PathManager.h"

#include "SystemPaths.h"

std::string PathManager::getPathOfEntity(Entity entity)
{
    switch (entity) {
    case ServiceLogFile:
        return nuvcore::SystemPaths::resolve("/opt/nuvara/var/log", "nuvservice.log");
    case ServicePropertiesFile:
        return nuvcore::SystemPaths::resolve("/opt/nuvara/etc", "nuvservice.properties");
    case DriverConfigurationFile:
        return nuvcore::SystemPaths::resolve(nuvcore::SystemPaths::kPrinters, "driver.conf");
    }
    return "";
}
