/*
 * Maps each colour byte through a gamma table built from the options, in place, then passes the
 * panel on. The table lives as long as the processor and is flattened into lookup arrays on each
 * run, so the per-pixel work is a single array access. The planes are taken in the order C, M, Y.
 */
#include "gprocessor/GammaCorrectionProcessor.h"

#include "graphic/gammatable/GammaTableBuilder.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::gprocessor {

GammaCorrectionProcessor::GammaCorrectionProcessor(IGDataProcessor* next, option::IGDataOptions* options)
    : GenericCompositeProcessor(next), table_(gammatable::GammaTableBuilder::build(options))
{
    logLife(L"GammaCorrectionProcessor", this, true);
}

GammaCorrectionProcessor::~GammaCorrectionProcessor()
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [GammaCorrectionProcessor::~GammaCorrectionProcessor] [MEM] "
                            L"[gammaTable FREE - \tPTR: %lx]",
                            reinterpret_cast<unsigned long>(table_));
    // The table is owned by this object, so it must not be shared or deleted elsewhere.
    delete table_;
    logLife(L"GammaCorrectionProcessor", this, false);
}

bool GammaCorrectionProcessor::_process(datamanager::IGDataManager* data,
                                        datamanager::IGDataMemoryManager* memory,
                                        graphic::MediaDefinition* media)
{
    if (!checked(L"[RAWPROCESSOR] [GammaCorrectionProcessor::process]", memory, media, false)) {
        return false;
    }
    unsigned char lut[3][256];
    for (int v = 0; v < 256; ++v) {
        lut[0][v] = static_cast<unsigned char>(table_->getNewC(v));
        lut[1][v] = static_cast<unsigned char>(table_->getNewM(v));
        lut[2][v] = static_cast<unsigned char>(table_->getNewY(v));
    }
    const unsigned long plane = static_cast<unsigned long>(media->width) * media->height;
    // The direct path needs all three planes in the buffer: 100 pixels need 300 bytes. An empty
    // panel takes the other branch, whose loop then does nothing, and is still handed over.
    if (plane > 0 && memory->getSize() >= 3 * plane) {
        unsigned char* buffer = memory->getBuffer(0);
        for (unsigned k = 0; k < 3; ++k) {
            unsigned char* p = buffer + k * plane;
            for (unsigned long i = 0; i < plane; ++i) {
                p[i] = lut[k][p[i]];
            }
        }
    } else {
        // A short buffer: byte by byte, the memory manager refusing what lies past its end.
        for (unsigned long i = 0; i < plane; ++i) {
            for (unsigned k = 0; k < 3; ++k) {
                // With 100 pixels per plane, pixel 5 of the third plane lies at 2 * 100 + 5 = 205.
                const auto offset = static_cast<unsigned>(k * plane + i);
                memory->setByte(offset, lut[k][memory->getByte(offset)]);
            }
        }
    }
    return handOver(data, memory, media);
}

} // namespace nuvprn::processor::raw::gprocessor
