#pragma once

#include <Poco/Util/ServerApplication.h>

#include <mutex>
#include <string>
#include <vector>

namespace interslice::com {
class IComManager;
}
namespace nuvcore::transversal {
class ITransversalObjectProvider;
}

// The service application: its command line (--help, --console, --config
// PATH; start, stop, restart, set-log-level N), and without a command the
// service itself: the slices built on the bus in a fixed order, printer
// detection started, the event loop until SIGTERM or SIGINT, then the fixed
// shutdown. Exit codes: 0 done, 64 usage, 70 failure (a failed start-up
// included), 78 option error. Its configuration is the properties file,
// loaded at priority 0; a reload goes in front of the earlier loads, so the
// newest value of a key wins; reads and reloads hold one lock.
class TRMXService : public Poco::Util::ServerApplication
{
public:
    static constexpr int kExitStartupFailed = 70;

    // The application object of this process while it exists, else null.
    static TRMXService* current();

    // The service's options (help, console, config), as defineOptions adds them.
    static void defineServiceOptions(Poco::Util::OptionSet& options);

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
    // The text of a key; false (and *value untouched) when it is absent.
    bool configText(const std::string& key, std::string* value);

protected:
    void initialize(Poco::Util::Application& self) override;
    void defineOptions(Poco::Util::OptionSet& options) override;
    void handleOption(const std::string& name, const std::string& value) override;
    int main(const std::vector<std::string>& args) override;

private:
    // read() under the configuration lock; defaultValue when it throws.
    template <typename T, typename Read>
    T readConfig(T defaultValue, Read read);
    void _showHelp();
    // The service itself; answers 0, or kExitStartupFailed after a failed start-up.
    int _mainLoop();

    bool helpRequested_ = false;
    bool console_ = false;
    std::string customConfigPath_;
    std::string loadError_;
    nuvcore::transversal::ITransversalObjectProvider* provider_ = nullptr;
    interslice::com::IComManager* bus_ = nullptr;
    std::mutex configurationLock_;
};
