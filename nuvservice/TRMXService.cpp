/*
 * Handles the service's command line and guards its configuration. The framework passes each
 * option to handleOption, then calls initialize, which loads the properties file, and then main,
 * which shows the help, reports a failed load, runs a command or enters the main loop. Errors of
 * the first load are kept as text until main, so that the help can still be shown. Reads and
 * reloads of the configuration share one lock, as a reload may come while other threads read.
 */
#include "TRMXService.h"

#include <nuvcommon/PathManager.h>

#include "LogManager.h"
#include <nuvara/com/NuvService.h>

#include <Poco/Exception.h>
#include <Poco/Util/HelpFormatter.h>
#include <Poco/Util/Option.h>
#include <Poco/Util/OptionSet.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {

std::atomic<TRMXService*> currentApplication{nullptr};

} // namespace

TRMXService::TRMXService()
{
    currentApplication = this;
}

TRMXService::~TRMXService()
{
    TRMXService* self = this;
    // Cleared only while it still points to this object, so a later instance that took the place
    // stays current. The exchange writes to its first argument on failure, hence the local copy of
    // this.
    currentApplication.compare_exchange_strong(self, nullptr);
}

TRMXService* TRMXService::current()
{
    return currentApplication.load();
}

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
    // Held for the whole load, so no reader meets a configuration that is being changed.
    std::lock_guard<std::mutex> guard(configurationLock_);
    try {
        loadConfiguration(configFilePath(), 0);
        return true;
    } catch (const Poco::Exception&) {
        return false;
    }
}

// Runs read under the lock and turns a POCO exception into the default: configInt with default 7
// gives 7 for an absent key and also for the text "abc". The mutex is not recursive, so read must
// not call configBool, configInt, configText or reloadConfiguration.
template <typename T, typename Read>
T TRMXService::readConfig(T defaultValue, Read read)
{
    std::lock_guard<std::mutex> guard(configurationLock_);
    try {
        return read();
    } catch (const Poco::Exception&) {
        return defaultValue;
    }
}

bool TRMXService::configBool(const std::string& key, bool defaultValue)
{
    return readConfig(defaultValue, [&] { return config().getBool(key, defaultValue); });
}

int TRMXService::configInt(const std::string& key, int defaultValue)
{
    return readConfig(defaultValue, [&] { return config().getInt(key, defaultValue); });
}

bool TRMXService::configText(const std::string& key, std::string* value)
{
    // The check and the read happen under one hold of the lock, so a reload cannot come between
    // them. If getString throws, the assignment has not happened and the answer is false.
    return readConfig(false, [&] {
        if (!config().has(key))
            return false;
        *value = config().getString(key);
        return true;
    });
}

void TRMXService::initialize(Poco::Util::Application& self)
{
    Poco::Util::ServerApplication::initialize(self);
    std::lock_guard<std::mutex> guard(configurationLock_);
    try {
        // Options are handled before this call, so a path given with --config already applies to
        // the first load.
        loadConfiguration(configFilePath(), 0);
    } catch (const Poco::Exception& error) {
        // Reported by main() with exit code 70 whatever the command; --help
        // still shows the help.
        loadError_ = error.displayText();
    }
}

void TRMXService::defineOptions(Poco::Util::OptionSet& options)
{
    // The framework's own daemon options are left out on purpose: launchd runs
    // the service in the foreground.
    defineServiceOptions(options);
}

// Static, so that orderServiceArguments can ask for the same options before a service object
// exists. An option added here needs a branch in handleOption to have an effect.
void TRMXService::defineServiceOptions(Poco::Util::OptionSet& options)
{
    options.addOption(
        Poco::Util::Option("help", "h", "Display this help.").required(false).repeatable(false));
    options.addOption(Poco::Util::Option("console", "c", "Start service in console mode.")
                          .required(false)
                          .repeatable(false));
    // The required argument is what makes orderServiceArguments keep PATH next to its option
    // instead of moving it behind "--".
    options.addOption(Poco::Util::Option("config", "f", "Custom configuration file.")
                          .required(false)
                          .repeatable(false)
                          .argument("PATH", true));
}

void TRMXService::handleOption(const std::string& name, const std::string& value)
{
    Poco::Util::ServerApplication::handleOption(name, value);
    // The name is the full one even when the short form was typed, so "-h" arrives as "help".
    if (name == "help") {
        helpRequested_ = true;
        // Whatever follows is not parsed, so a faulty option after --help does not prevent the
        // help.
        stopOptionsProcessing();
    } else if (name == "console") {
        console_ = true;
    } else if (name == "config") {
        customConfigPath_ = value;
    }
}

void TRMXService::_showHelp()
{
    const std::string command = commandName();
    std::printf("usage: %s [OPTIONS] [COMMAND]\n", command.c_str());
    std::printf("\n");
    std::puts("Options :");
    std::printf("    --help                  %s\n", "Display this help.");
    std::printf("    --console               %s\n", "Start service in console mode.");
    std::printf("    --config PATH, -f PATH  %s\n", "Custom configuration file.");
    std::printf("\n");
    const char* lines[] = {
        "Commands :",
        "    start               Start the service then exit.",
        "    stop                Stop the service then exit.",
        "    restart             Restart the service then exit.",
        "    set-log-level N     Set the log level of the service then exit.",
        "    add-printer A B C D A=Printer name",
        "                        B=Printer address (ip or hostname)",
        "                        C=Printer model",
        "                        D=Port name",
    };
    for (const char* line : lines)
        std::puts(line);
    std::fflush(stdout);
}

int TRMXService::main(const std::vector<std::string>& args)
{
    // The help needs no properties: it is shown whether or not they load.
    if (helpRequested_) {
        _showHelp();
        return EXIT_OK;
    }
    if (!loadError_.empty()) {
        std::fprintf(stderr, "%s\n", loadError_.c_str());
        return EXIT_SOFTWARE;
    }
    // The framework has removed the options by now: "--console" alone leaves no arguments and runs
    // the service in this process, while any command makes the process do its work and exit.
    if (args.empty())
        return _mainLoop();
    nuvara::NuvService* client = nuvara::NuvService::getSharedInstance();
    const std::string& command = args[0];
    // Every failure says why on one line of standard error.
    auto launched = [&](bool done, const char* verb) {
        if (!done) {
            std::fprintf(stderr, "%s: could not %s the service %s: the service launcher failed\n",
                         command.c_str(), verb, client->name().c_str());
        }
        return done ? EXIT_OK : EXIT_SOFTWARE;
    };
    if (command == "stop")
        return launched(client->stop(), "stop");
    if (command == "start")
        return launched(client->start(), "start");
    if (command == "restart")
        return launched(client->restart(), "restart");
    // Without a level the command falls through to the help and the usage code at the end.
    if (command == "set-log-level" && args.size() >= 2) {
        // The whole argument is the level: "abc" or "8x" must not quietly
        // become 0 (logging off) or 8.
        const std::string& text = args[1];
        int level = 0;
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data(), end, level);
        // All three conditions are needed. "8x" parses as 8 but stops at the "x", so ptr is not at
        // the end; a value too large for int sets ec; both count as no number. "-1" and "9" are
        // numbers and fail only the range check below.
        const bool number = !text.empty() && parsed.ec == std::errc() && parsed.ptr == end;
        const bool inRange =
            number && level >= LogManager::kLowestLevel && level <= LogManager::kHighestLevel;
        if (!inRange) {
            if (number) {
                std::fprintf(stderr, "%s: level %d is not between %d and %d\n", command.c_str(), level,
                             LogManager::kLowestLevel, LogManager::kHighestLevel);
            } else {
                std::fprintf(stderr, "%s: \"%s\" is not a level: a whole number from %d to %d\n",
                             command.c_str(), text.c_str(), LogManager::kLowestLevel,
                             LogManager::kHighestLevel);
            }
            std::fprintf(stderr, "usage: %s set-log-level N    (N from %d to %d)\n", commandName().c_str(),
                         LogManager::kLowestLevel, LogManager::kHighestLevel);
            // A number out of range, such as 9, gives 70; text that is no number gives 64.
            return number ? EXIT_SOFTWARE : EXIT_USAGE;
        }
        // The manager is not started here: it only writes the files, and a running service picks
        // up the level by watching its properties file.
        LogManager manager(this);
        if (manager.setLevel(level))
            return EXIT_OK;
        std::fprintf(stderr, "%s: could not write the level into %s or the driver configuration file\n",
                     command.c_str(), configFilePath().c_str());
        return EXIT_SOFTWARE;
    }
    // Reached by an unknown command as well as by set-log-level without its level.
    _showHelp();
    return EXIT_USAGE;
}
