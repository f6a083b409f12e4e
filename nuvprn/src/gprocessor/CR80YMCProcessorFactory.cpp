/*
 * Assembles the processing chains for colour panels from the job's options. Chains are built from
 * the last step backwards: each new processor receives the chain made so far as its successor, and
 * the newest one becomes the head that is returned. The bit converters take no successor, so they
 * have to be created first and end their chain. The constructor's flag affects the output chain
 * only.
 */
#include "gprocessor/CR80YMCProcessorFactory.h"

#include "gprocessor/Convert7to8bitProcessor.h"
#include "gprocessor/Convert8to7bitProcessor.h"
#include "gprocessor/GammaCorrectionProcessor.h"
#include "gprocessor/GdiOptionKeys.h"
#include "gprocessor/StandardSmoothingProcessor.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::gprocessor {

namespace keys = option::keys;

CR80YMCProcessorFactory::CR80YMCProcessorFactory(bool gammaCorrection) : gammaCorrection_(gammaCorrection)
{
    log::InternalLog::print(
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [CR80YMCProcessorFactory::CR80YMCProcessorFactory] [Object LifeLine] "
        L"[+CR80YMCProcessorFactory (%lx)]",
        reinterpret_cast<unsigned long>(this));
}

CR80YMCProcessorFactory::~CR80YMCProcessorFactory()
{
    log::InternalLog::print(
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [CR80YMCProcessorFactory::~CR80YMCProcessorFactory] [Object LifeLine] "
        L"[-CR80YMCProcessorFactory (%lx)]",
        reinterpret_cast<unsigned long>(this));
}

// Any type other than the two chains yields null.
IGDataProcessor* CR80YMCProcessorFactory::build(option::IGDataOptions* options, ProcessorType type)
{
    switch (type) {
    case INPUT_CHAIN:
        return inputBuild(options);
    case OUTPUT_CHAIN:
        return outputBuild(options);
    default:
        return nullptr;
    }
}

IGDataProcessor* CR80YMCProcessorFactory::smoothing(option::IGDataOptions* options, int code,
                                                    IGDataProcessor* chain, const wchar_t* allocLine,
                                                    log::LogType level)
{
    // Code 8 gives two passes, code 7 one, and any other code none, in which case the chain comes
    // back as it was, possibly null. With code 8 the result is smoothing, smoothing, then the
    // former chain.
    const int passes = code == 8 ? 2 : (code == 7 ? 1 : 0);
    for (int i = 0; i < passes; ++i) {
        chain = new StandardSmoothingProcessor(options, chain);
        log::InternalLog::print(level, allocLine, reinterpret_cast<unsigned long>(chain));
    }
    return chain;
}

IGDataProcessor* CR80YMCProcessorFactory::inputBuild(option::IGDataOptions* options)
{
    IGDataProcessor* chain = nullptr;
    // Without options there is no input chain at all, whereas outputBuild can still return a gamma
    // step.
    if (options == nullptr) {
        return nullptr;
    }
    // Only code 4 adds the expansion; other codes leave the chain empty at this point.
    if (options->getOption(keys::COLOR_CODING_INPUT) == 4) {
        chain = new Convert7to8bitProcessor();
        log::InternalLog::print(log::LogType::DEBUG,
                                L"[RAWPROCESSOR] [CR80YMCProcessorFactory::inputBuild] [MEM] [ALLOC - NEW "
                                L"Convert7to8bitProcessor \tPTR: %lx]",
                                reinterpret_cast<unsigned long>(chain));
    }
    // The result is null when neither the coding nor the smoothing option asks for a step.
    return smoothing(options, options->getOption(keys::INPUT_SMOOTHING), chain,
                     L"[RAWPROCESSOR] [CR80YMCProcessorFactory::inputBuild] [MEM] [ALLOC - NEW "
                     L"StandardSmoothingProcessor \tPTR: %lx]",
                     log::LogType::DEBUG);
}

IGDataProcessor* CR80YMCProcessorFactory::outputBuild(option::IGDataOptions* options)
{
    IGDataProcessor* chain = nullptr;
    if (options != nullptr && options->getOption(keys::COLOR_CODING_OUTPUT) == 4) {
        // The packer has to stay at the end: the steps in front of it work on one byte per pixel,
        // which no longer exists once eight values share seven bytes.
        chain = new Convert8to7bitProcessor();
        log::InternalLog::print(log::LogType::TRACE,
                                L"[RAWPROCESSOR] [CR80YMCProcessorFactory::outputBuild] [MEM] [ALLOC - NEW "
                                L"Convert8to7bitProcessor \tPTR: %lx]",
                                reinterpret_cast<unsigned long>(chain));
    }
    if (options != nullptr) {
        chain = smoothing(options, options->getOption(keys::OUTPUT_SMOOTHING), chain,
                          L"[RAWPROCESSOR] [CR80YMCProcessorFactory::outputBuild] [MEM] [ALLOC - NEW "
                          L"StandardSmoothingProcessor \tPTR: %lx]",
                          log::LogType::TRACE);
    }
    // Added last and therefore run first, so the lookup sees whole bytes before anything is
    // packed. This step depends on the constructor flag alone and is created even with null
    // options, which are then passed on as null.
    if (gammaCorrection_) {
        chain = new GammaCorrectionProcessor(chain, options);
        log::InternalLog::print(log::LogType::TRACE,
                                L"[RAWPROCESSOR] [CR80YMCProcessorFactory::outputBuild] [MEM] [ALLOC - NEW "
                                L"GammaCorrectionProcessor \tPTR: %lx]",
                                reinterpret_cast<unsigned long>(chain));
    }
    return chain;
}

} // namespace nuvprn::processor::raw::gprocessor
