/*
 * Creates a gamma table and converts the integer options of a face into the ranges its apply
 * methods take. The adjustments are only recorded here; the table folds them in at its first
 * lookup.
 */
#include "graphic/gammatable/GammaTableBuilder.h"

#include "gprocessor/GdiOptionKeys.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::gprocessor::gammatable {

namespace keys = option::keys;

GammaTable* GammaTableBuilder::build(option::IGDataOptions* options)
{
    auto* table = new GammaTable();
    log::InternalLog::print(
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [gammatable::GammaTableBuilder] [MEM] [ALLOC - NEW GammaTable \tPTR: %lx]",
        reinterpret_cast<unsigned long>(table));
    if (options == nullptr) {
        return table;
    }
    const int contrast = options->getOption(keys::CONTRAST);
    const int brightness = options->getOption(keys::BRIGHTNESS);
    const int gamma = options->getOption(keys::GAMMA);
    const int gammaFactor = options->getOption(keys::GAMMA_FACTOR);
    // Zero leaves contrast neutral instead of mapping to -50. Otherwise each step is worth 5:
    // option 1 gives -45, 10 gives 0 and 20 gives 50. Brightness follows the same scale.
    if (contrast != 0) {
        table->applyContrast(static_cast<float>(contrast) * 100.0f / 20.0f - 50.0f);
    }
    if (brightness != 0) {
        table->applyBrightness(static_cast<float>(brightness) * 100.0f / 20.0f - 50.0f);
    }
    // The factor counts only while the gamma option is 1. Factor 5 gives 0.4, 10 gives 1.0 and 20
    // gives 2.2; lower factors are clamped to 0.4 by applyGamma.
    if (gamma == 1 && gammaFactor != 0) {
        table->applyGamma((GammaTable::MAX_GAMMA_FACTOR - GammaTable::MIN_GAMMA_FACTOR) *
                              static_cast<float>(gammaFactor - 5) / 15.0f +
                          GammaTable::MIN_GAMMA_FACTOR);
    }
    return table;
}

} // namespace nuvprn::processor::raw::gprocessor::gammatable
