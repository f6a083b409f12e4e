// nuvprn: the print-data processor on files, without a printer. Exit status 0
// on success, 1 on any failure (a bad command line included).
#include "Parameters.h"
#include "RawProcessorSim.h"

#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <cstdio>
#include <memory>

int main(int argc, const char** argv)
{
    Parameters parameters;
    if (!getParameters(argc, argv, &parameters)) {
        printUsage();
        std::puts("Error \r");
        return 1;
    }
    using nuvprn::log::InternalLog;
    InternalLog::console(true);
    // The processor's errors tell why a run failed, so they are always
    // shown; its debug switch, when on, shows its warnings too.
    if (InternalLog::getDebugValue(InternalLog::DEBUG_PCS_KEY_NAME) != 0) {
        InternalLog::setLogLevel(nuvprn::log::WARNING);
    } else {
        InternalLog::enable();
        InternalLog::setLogLevel(nuvprn::log::ERROR);
    }
    if (!nuvprn::alloc::Allocator::create()) {
        std::fputs("\r\nRawProcessorSimulator - ERROR: Unable to create allocator object\n\n", stderr);
        return 1;
    }
    auto simulator = std::make_unique<RawProcessorSim>(
        parameters.montaro ? nuvprn::processor::raw::PrinterFamily::MONTARO_FAMILY
                           : nuvprn::processor::raw::PrinterFamily::STANDARD_FAMILY);
    simulator->setDefaultOptions(parameters.defaultOptions.empty() ? nullptr
                                                                   : parameters.defaultOptions.data());
    std::fputs("\r\nProcessing... ", stdout);
    bool done = false;
    switch (parameters.mode) {
    case Parameters::ENCODE_IMAGES:
        done =
            simulator->encodePrn(parameters.input.data(), parameters.output.data(), parameters.front.data(),
                                 parameters.back.empty() ? nullptr : parameters.back.data());
        break;
    case Parameters::ENCODE_BUNDLES:
        done = simulator->encodePrn(parameters.input.data(), parameters.output.data());
        break;
    case Parameters::DECODE:
        done = simulator->decodePrn(parameters.input.data());
        break;
    }
    simulator.reset();
    nuvprn::alloc::Allocator::destroy(true);
    std::fflush(stdout);
    if (!done) {
        std::puts("Error \r");
        return 1;
    }
    std::puts("End \r");
    return 0;
}
