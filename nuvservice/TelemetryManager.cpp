#include "TelemetryManager.h"

#include "FileWatch.h"
#include "TRMXService.h"
#include "TextFileRewriter.h"

#include <atomic>

namespace {

std::atomic<TelemetryManager*> instance{nullptr};

} // namespace

TelemetryManager::TelemetryManager(TRMXService* application) : application_(application) {}

TelemetryManager* TelemetryManager::getInstance(TRMXService* application)
{
    if (instance.load() == nullptr && application != nullptr)
        instance = new TelemetryManager(application);
    return instance.load();
}

TelemetryManager* TelemetryManager::getInstance()
{
    return instance.load();
}

void TelemetryManager::release()
{
    delete instance.exchange(nullptr);
}

void TelemetryManager::start()
{
    _configure();
    if (watcher_ == nullptr) {
        watcher_ = FileWatch::watch(this, QString::fromStdString(application_->configFilePath()),
                                    [this] { _configure(); });
    }
}

void TelemetryManager::_configure()
{
    application_->reloadConfiguration();
}

bool TelemetryManager::enabled() const
{
    return application_->configBool("TRMXService.enableTelemetry", true);
}

bool TelemetryManager::setEnabled(bool on)
{
    return TextFileRewriter::rewrite(application_->configFilePath(), [&](const std::string& text) {
        return TextFileRewriter::replaceValue(text, "TRMXService.enableTelemetry", "a-zA-Z",
                                              on ? "true" : "false");
    });
}
