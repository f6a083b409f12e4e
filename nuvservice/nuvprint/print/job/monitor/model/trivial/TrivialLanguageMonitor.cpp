#include "nuvprint/print/job/monitor/model/trivial/TrivialLanguageMonitor.h"

#include "slice/ErrorCode.h"
#include <nuvcore/Log.h>

namespace nuvprint::job::monitor::model::trivial {

using nuvcore::ErrorCode;

TrivialLanguageMonitor::TrivialLanguageMonitor(nuvcore::transversal::IProviderTransversalObject* provider)
    : AbstractLanguageMonitor(provider, nuvcore::type::DeviceTypeEnum::DT_TRIVIAL)
{
}

TrivialLanguageMonitor::~TrivialLanguageMonitor()
{
    if (state_ == kDocumentOpen)
        EndDoc();
}

int TrivialLanguageMonitor::Initialize()
{
    // The trivial family keeps the standard parser, which its Write never asks.
    return createParser("TrivialLanguageMonitor", nuvcore::type::DeviceTypeEnum::DT_NUVARA);
}

int TrivialLanguageMonitor::StartDoc()
{
    return startDocument("TrivialLanguageMonitor", false);
}

int TrivialLanguageMonitor::EndDoc()
{
    return endDocument("TrivialLanguageMonitor");
}

int TrivialLanguageMonitor::Write(unsigned char* data, unsigned int length, unsigned int* written)
{
    log("[NuvPrint] [TrivialLanguageMonitor::Write] [deviceName: %s]");
    unsigned int ignored = 0;
    if (written == nullptr)
        written = &ignored;
    if (state_ != kDocumentOpen) {
        log("[NuvPrint] [TrivialLanguageMonitor::Write] [No writing] [deviceName: %s]",
            Poco::Message::PRIO_WARNING);
        *written = 0;
        return ErrorCode::kFailed;
    }
    const std::string length_ = std::to_string(length);
    log("[NuvPrint] [TrivialLanguageMonitor::Write] [Send data to WritePort (" + length_ +
        ")] [deviceName: %s]");
    const std::string clientId = sessionClientId();
    unsigned int sent = 0;
    const int result = SendDataToDevice(&clientId, data, length, &sent, false, nullptr, nullptr,
                                        nuvcore::type::DeviceComSessionAction::DCSA_WRITE, kSendTimeoutMs);
    if (result != 0) {
        log("[NuvPrint] [TrivialLanguageMonitor::Write] [Send data to WritePort (" + length_ +
            ")] [Fail (bytes sent " + std::to_string(sent) + ")] [deviceName: %s]");
        *written = sent;
    } else {
        log("[NuvPrint] [TrivialLanguageMonitor::Write] [Send data to WritePort (" + length_ +
            ")] [Pass] [deviceName: %s]");
        *written = length;
    }
    log("[NuvPrint] [TrivialLanguageMonitor::Write] [Exit] [deviceName: %s]");
    return result;
}

} // namespace nuvprint::job::monitor::model::trivial
