/*
 * Hands its constructor arguments unchanged to CR80MonoDataManager together with its own class
 * name; it overrides nothing, so pixel access is the base class's.
 */
#include "datamanager/MtarCR80MonoDataManager.h"

namespace nuvprn::processor::raw::datamanager {

MtarCR80MonoDataManager::MtarCR80MonoDataManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media,
                                                 type::CardOrientation orientation, bool invert)
    : CR80MonoDataManager(memory, media, orientation, invert, L"MtarCR80MonoDataManager")
{
}

} // namespace nuvprn::processor::raw::datamanager
