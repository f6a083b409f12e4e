#pragma once

#include "nuvprint/print/job/monitor/AbstractLanguageMonitor.h"

namespace nuvprint::job::monitor::model::trivial {

// Forwards each buffer whole, unparsed, with the job's start and end checkpoints.
class TrivialLanguageMonitor : public AbstractLanguageMonitor
{
public:
    explicit TrivialLanguageMonitor(nuvcore::transversal::IProviderTransversalObject* provider);
    ~TrivialLanguageMonitor() override;

    using AbstractLanguageMonitor::Initialize;
    int Initialize() override;
    // 0, 1 not initialised, 62 the start checkpoint cancelled.
    int StartDoc() override;
    // 0, or 1 without an open document.
    int EndDoc() override;
    // One send of the whole buffer: its result (0 with written = length),
    // 1 with written 0 outside a document.
    int Write(unsigned char* data, unsigned int length, unsigned int* written) override;
};

} // namespace nuvprint::job::monitor::model::trivial
