/*
 * Configures CR80YMCManager through a Layout made of the class name, three flags and the three
 * error texts for setPixel and getPixel. Pixel access itself is inherited, so a layout change
 * belongs in these values.
 */
#include "datamanager/MtarCR80YMCManager.h"

namespace nuvprn::processor::raw::datamanager {

MtarCR80YMCManager::MtarCR80YMCManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media)
    : CR80YMCManager(memory, media,
                     Layout{L"MtarCR80YMCManager", false, false, true,
                            L"[MtarCR80YMCManager] setPixel : Given coordinates are invalid !",
                            L"[MtarCR80YMCManager] setPixel : Error setting byte of memory manager",
                            L"[MtarCR80YMCManager] getPixel : Given coordinates are invalid !"})
{
}

} // namespace nuvprn::processor::raw::datamanager
