#pragma once

#include "nuvprint/print/job/monitor/AbstractLanguageMonitor.h"
#include "nuvprint/print/job/monitor/parser/model/nuvara/NuvaraLanguageParser.h"

#include <string>
#include <vector>

namespace nuvprint::job::monitor::model::nuvara {

// The standard family's monitor: forwards the tagged stream unchanged, in
// chunks cut at its items, and runs the document, card and face checkpoints
// once an item is complete and sent. The stream is sent straight from the
// caller's buffers; items and payloads may be cut anywhere between buffers.
class NuvaraLanguageMonitor : public AbstractLanguageMonitor
{
public:
    static const std::string _CstNuvaraLanguageMonitorItemOptionDpi;       // "Dpi"
    static const std::string _CstNuvaraLanguageMonitorItemOptionDpiValue1; // "600x300"
    static const std::string _CstNuvaraLanguageMonitorItemOptionDpiValue2; // "1200x300"

    explicit NuvaraLanguageMonitor(nuvcore::transversal::IProviderTransversalObject* provider);
    ~NuvaraLanguageMonitor() override;

    using AbstractLanguageMonitor::Initialize;
    int Initialize() override;
    // 0, 1 not initialised, 62 the start checkpoint cancelled.
    int StartDoc() override;
    // 0, or 1 without an open document.
    int EndDoc() override;
    // 0 with written = length: the buffer was parsed and sent. 0 with
    // written 0: writing is stopped (a cancel earlier in the document).
    // 62 with written 0: an item's checkpoint cancelled the job (the bytes up
    // to that item were sent). 1 with written = length: a parsing error, the
    // rest of the buffer dropped. 1 with written = bytes sent before it: a
    // chunk could not be sent and the job goes on; the chunk is kept (copied)
    // and sent again at the start of the next call, before that call's
    // buffer, which is then parsed and sent as usual. 1 with written 0:
    // no document open, or the kept chunk failed again.
    int Write(unsigned char* data, unsigned int length, unsigned int* written) override;
    // The inherited send with the time-out forced to kSendTimeoutMs.
    int SendDataToDevice(const std::string* clientId, unsigned char* data, unsigned int length,
                         unsigned int* sent, bool wantAnswer, unsigned char** answer,
                         unsigned int* answerLength, nuvcore::type::DeviceComSessionAction action,
                         unsigned int timeoutMs) override;

private:
    using ParsingData = parser::model::nuvara::NuvaraLanguageParser::tagParsingData;

    ParsingData* parsingData();
    // Sends `length` bytes under the session; true when sent.
    bool sendChunk(unsigned char* data, unsigned int length);
    // The RAWCOMMANDERROR checkpoint after a failed send; true: go on.
    bool rawCommandError();
    // The item's checkpoint; false when it cancelled the job.
    bool itemCheckpoint(ParsingData& d);
    void line(const std::string& text) const;

    // A chunk that could not be sent, kept for the next call.
    std::vector<unsigned char> kept_;
};

} // namespace nuvprint::job::monitor::model::nuvara
