#include "slice/print/job/model/montaro/MontaroJobSupervisor.h"

#include <Poco/Exception.h>
#include <Poco/Util/Application.h>

namespace slice::print::job::model::montaro {

namespace {

constexpr int kStandardProcessor = 0;
constexpr int kMontaroFamily = 1;

// The service's executable folder with its separator; empty outside the service.
std::string applicationDir()
{
    try {
        return Poco::Util::Application::instance().config().getString("application.dir", "");
    } catch (const Poco::Exception&) {
        return {};
    }
}

} // namespace

const std::string MontaroJobSupervisor::MONTARO_DEFAULT_OPTIONS_FILE = "defaultOptions/MontaroDefaultOptions";

MontaroJobSupervisor::MontaroJobSupervisor(nuvcore::transversal::IProviderTransversalObject* provider,
                                           JobParts parts)
    : AbstractJobSupervisor(provider, std::move(parts))
{
    setLanguageMonitorReady(false);
}

int MontaroJobSupervisor::Initialize()
{
    return CommonInitialize(nuvcore::type::DeviceTypeEnum::DT_MONTARO, "MontaroJobSupervisor");
}

int MontaroJobSupervisor::InitializePrintJobProcessor()
{
    return CommonPrintJobProcessorStep("MontaroJobSupervisor", kStandardProcessor, kMontaroFamily, [this] {
        return getOptionsContent(applicationDir() + MONTARO_DEFAULT_OPTIONS_FILE);
    });
}

} // namespace slice::print::job::model::montaro
