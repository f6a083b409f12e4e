#pragma once

#include <Poco/Util/ServerApplication.h>

#include <mutex>
#include <string>

// The service application. Its configuration is the properties file, loaded
// at priority 0; a reload goes in front of the earlier loads, so the newest
// value of a key wins. Reads and reloads of the configuration hold one lock.
class TRMXService : public Poco::Util::ServerApplication
{
public:
    TRMXService();
    ~TRMXService() override;

    // The path given with --config when not empty, else the service's
    // properties file.
    std::string configFilePath() const;
    void setCustomConfigPath(const std::string& path);

    // Loads the properties file again; false (configuration unchanged) when
    // it cannot be loaded.
    bool reloadConfiguration();
    // A boolean or integer key, or the default when the key is absent or its
    // value is not of that kind.
    bool configBool(const std::string& key, bool defaultValue);
    int configInt(const std::string& key, int defaultValue);

private:
    std::string customConfigPath_;
    std::mutex configurationLock_;
};
