/*
 * Keeps one owned reader per slot, built through the factory for a fixed printer family and
 * deleted on replacement, clearing or destruction.
 */
#include <nuvprn/input/ResourceReaders.h>

#include "input/ResourceReaderFactory.h"

namespace nuvprn::processor::raw::input {

ResourceReaders::ResourceReaders(PrinterFamily::PrinterFamilyName family) : family_(family) {}

ResourceReaders::~ResourceReaders()
{
    clearReaders();
}

IResourceReader* ResourceReaders::get(ResourceType slot)
{
    return slot >= 0 && slot < kResourceTypeCount ? readers_[slot] : nullptr;
}

bool ResourceReaders::set(void* source, ResourceType slot, IResourceReader::ResourceReaderType kind)
{
    if (slot < 0 || slot >= kResourceTypeCount) {
        return false;
    }
    // The old reader goes first, so a refused source leaves the slot null.
    delete readers_[slot];
    const bool bitmap = slot != FRONT_COLOR_PROFILE && slot != BACK_COLOR_PROFILE;
    readers_[slot] = ResourceReaderFactory::build(source, family_, kind, bitmap);
    return readers_[slot] != nullptr;
}

void ResourceReaders::clearReaders()
{
    for (IResourceReader*& reader : readers_) {
        delete reader;
        // Nulling the slot prevents a second delete by a later set or the destructor.
        reader = nullptr;
    }
}

} // namespace nuvprn::processor::raw::input
