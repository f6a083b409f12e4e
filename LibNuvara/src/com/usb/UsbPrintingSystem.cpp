/*
 * Answers questions about printer queues by passing them to CupsUtils, through one shared object
 * for the process.
 */
#include <nuvara/com/usb/UsbPrintingSystem.h>

#include "com/cups/CupsUtils.h"

namespace nuvara {

UsbPrintingSystem::~UsbPrintingSystem() = default;

std::shared_ptr<UsbPrintingSystem> UsbPrintingSystem::system()
{
    // The pointer is never deleted, so static destructors can still use the object.
    static const auto* instance =
        new std::shared_ptr<UsbPrintingSystem>(std::make_shared<UsbPrintingSystem>());
    return *instance;
}

std::string UsbPrintingSystem::findName(const std::string& uri) const
{
    return CupsUtils::findName(uri);
}

bool UsbPrintingSystem::hasRunningJob(const std::string& name) const
{
    return CupsUtils::hasRunningJob(name);
}

bool UsbPrintingSystem::printsThroughService(const std::string& name) const
{
    return CupsUtils::printsThroughService(name);
}

bool UsbPrintingSystem::jobKeepsOff(const std::string& name, bool serviceWork) const
{
    // The two questions go in as callables, so neither is asked until CupsUtils::jobKeepsOff calls
    // it.
    return CupsUtils::jobKeepsOff(
        serviceWork, [&] { return hasRunningJob(name); }, [&] { return printsThroughService(name); });
}

} // namespace nuvara
