#pragma once

#include "input/IResourceReader.h"

namespace nuvprn::processor::raw::input {

// The fourteen resource reader slots of a job; the slots own their readers.
class ResourceReaders
{
public:
    enum ResourceType
    {
        FRONT_OVERLAY = 0,
        BACK_OVERLAY = 1,
        FRONT_BLACK = 2,
        BACK_BLACK = 3,
        FRONT_REWRITABLE = 4,
        BACK_REWRITABLE = 5,
        FRONT_COLOR_PROFILE = 6,
        BACK_COLOR_PROFILE = 7,
        FRONT_SECOND_OVERLAY = 8,
        BACK_SECOND_OVERLAY = 9,
        FRONT_SILVER = 10,
        BACK_SILVER = 11,
        FRONT_UV = 12,
        BACK_UV = 13,
    };
    static constexpr int kResourceTypeCount = 14;

    virtual ~ResourceReaders() = default;
    // The slot's reader, or null.
    virtual IResourceReader* get(ResourceType slot) = 0;
    // Replaces the slot's reader with one of `kind` over `source`; true when
    // a reader was built.
    virtual bool set(void* source, ResourceType slot, IResourceReader::ResourceReaderType kind) = 0;
};

} // namespace nuvprn::processor::raw::input
