#include "TRMXService.h"

#include "PathManager.h"

#include <Poco/Exception.h>

TRMXService::TRMXService() = default;
TRMXService::~TRMXService() = default;

std::string TRMXService::configFilePath() const
{
    if (!customConfigPath_.empty())
        return customConfigPath_;
    return PathManager::getPathOfEntity(PathManager::ServicePropertiesFile);
}

void TRMXService::setCustomConfigPath(const std::string& path)
{
    customConfigPath_ = path;
}

bool TRMXService::reloadConfiguration()
{
    std::lock_guard<std::mutex> guard(configurationLock_);
    try {
        loadConfiguration(configFilePath(), 0);
        return true;
    } catch (const Poco::Exception&) {
        return false;
    }
}

bool TRMXService::configBool(const std::string& key, bool defaultValue)
{
    std::lock_guard<std::mutex> guard(configurationLock_);
    try {
        return config().getBool(key, defaultValue);
    } catch (const Poco::Exception&) {
        return defaultValue;
    }
}

int TRMXService::configInt(const std::string& key, int defaultValue)
{
    std::lock_guard<std::mutex> guard(configurationLock_);
    try {
        return config().getInt(key, defaultValue);
    } catch (const Poco::Exception&) {
        return defaultValue;
    }
}
