#pragma once

#include "gprocessor/GDProcessorIFactory.h"

namespace nuvprn::processor::raw::gprocessor {

/// Colour panels: the input chain smooths and expands 7-bit data, the output chain corrects gamma
/// (retransfer family), smooths and packs to 7 bits, each step as the options ask.
class CR80YMCProcessorFactory : public GDProcessorIFactory
{
public:
    /// `gammaCorrection`: the output chain starts with a gamma correction.
    explicit CR80YMCProcessorFactory(bool gammaCorrection);
    ~CR80YMCProcessorFactory() override;
    IGDataProcessor* build(option::IGDataOptions* options, ProcessorType type) override;
    IGDataProcessor* inputBuild(option::IGDataOptions* options);
    IGDataProcessor* outputBuild(option::IGDataOptions* options);

private:
    /// Wraps `chain` in one (code 7) or two (code 8) smoothing steps.
    static IGDataProcessor* smoothing(option::IGDataOptions* options, int code, IGDataProcessor* chain,
                                      const wchar_t* allocLine, log::LogType level);

    bool gammaCorrection_;
};

} // namespace nuvprn::processor::raw::gprocessor
