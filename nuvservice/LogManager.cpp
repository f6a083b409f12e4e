#include "LogManager.h"

#include "FileWatch.h"
#include "TRMXService.h"
#include "TextFileRewriter.h"
#include <nuvara/utils/PrintingGroup.h>
#include <nuvcommon/PathManager.h>
#include <nuvcore/Log.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kDefaultLevel = 7;
constexpr const char* kPattern = "%q>%d/%m-%y/%m/%d|%H:%M:%S:%i>%[logger]> %t (%U:%u)";

// Whether driver.conf (or the link at its path) is this process's own. Its
// folder, /etc/printers, is the suite's group's to write: a file or link that
// another user made there decides nothing, neither the logs at the start nor
// where a rewrite leads; a new file of the service's own replaces it.
bool ownDriverFile(const std::string& path)
{
    struct stat info = {};
    return ::lstat(path.c_str(), &info) == 0 && info.st_uid == ::geteuid();
}

} // namespace

LogManager::LogManager(TRMXService* application) : application_(application) {}

LogManager::~LogManager()
{
    // The service stops: every line still queued is written.
    nuvcore::Log::setAsynchronous(false);
}

void LogManager::start(bool console)
{
    console_ = console;
    const std::string driverPath = PathManager::getPathOfEntity(PathManager::DriverConfigurationFile);
    std::ifstream driver;
    if (ownDriverFile(driverPath))
        driver.open(driverPath);
    if (driver) {
        std::stringstream text;
        text << driver.rdbuf();
        // The driver logs being on switch the service log on at priority 7.
        if (text.str().find("512") != std::string::npos && _setServiceLog(kDefaultLevel))
            _setDriverLog(kDefaultLevel);
    }
    _configure();
    if (watcher_ == nullptr) {
        watcher_ = FileWatch::watch(this, QString::fromStdString(application_->configFilePath()),
                                    [this] { _configure(); });
    }
    // Requests never wait for the log: lines are written off their threads.
    nuvcore::Log::setAsynchronous(true);
}

void LogManager::_configure()
{
    application_->reloadConfiguration();
    nuvcore::Log& root = nuvcore::Log::get("");
    if (!console_ && !application_->configBool("TRMXService.log", true)) {
        root.setEnabled(false);
        return;
    }
    if (!fileOutputSet_) {
        root.setFilePath(PathManager::getPathOfEntity(PathManager::ServiceLogFile));
        root.setFileOutputEnabled(true);
        fileOutputSet_ = true;
    }
    root.setEnabled(true);
    nuvcore::Log::get("LibNuvara").setEnabled(true);
    root.setLevel(
        static_cast<Poco::Message::Priority>(application_->configInt("TRMXService.loglevel", kDefaultLevel)));
    root.setConsoleOutputEnabled(true);
    root.setPattern(kPattern);
}

int LogManager::level() const
{
    return application_->configInt("TRMXService.loglevel", kDefaultLevel);
}

bool LogManager::setLevel(int level)
{
    if (level < kLowestLevel || level > kHighestLevel)
        return false;
    return _setServiceLog(level) && _setDriverLog(level);
}

bool LogManager::_setServiceLog(int level)
{
    const std::string enabled = level != 0 ? "true" : "false";
    const int written = level != 0 ? level : this->level();
    return TextFileRewriter::rewrite(application_->configFilePath(), [&](const std::string& text) {
        std::string out = TextFileRewriter::replaceValue(text, "TRMXService.log", "a-zA-Z", enabled);
        return TextFileRewriter::replaceValue(out, "TRMXService.loglevel", "0-9", std::to_string(written));
    });
}

bool LogManager::_setDriverLog(int level)
{
    const std::string value = level <= 0 ? "0" : "512";
    const std::string path = PathManager::getPathOfEntity(PathManager::DriverConfigurationFile);
    if (ownDriverFile(path)) {
        return TextFileRewriter::rewrite(path, [&](const std::string& text) {
            std::string out = TextFileRewriter::replaceValue(text, "KVDDRVK", "0-9", value, true);
            return TextFileRewriter::replaceValue(out, "KVDLM", "0-9", value, true);
        });
    }
    const std::string group = nuvara::PrintingGroup::name();
    gid_t gid = 0;
    int error = 0;
    if (nuvara::PrintingGroup::lookUp(group, gid, error) != nuvara::PrintingGroup::Lookup::Found)
        return false;
    return TextFileRewriter::create(path, "KVDDRVK = " + value + "\nKVDLM = " + value + "\n", 0660, gid,
                                    group);
}
