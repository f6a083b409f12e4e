#pragma once

#include <nuvprn/input/IResourceReader.h>
#include <nuvprn/processor/PrinterFamily.h>

namespace nuvprn::processor::raw::input {

// The fourteen resource reader slots of a job; the slots own their readers.
// One thread at a time.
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

    explicit ResourceReaders(PrinterFamily::PrinterFamilyName family = PrinterFamily::STANDARD_FAMILY);
    virtual ~ResourceReaders();
    ResourceReaders(const ResourceReaders&) = delete;
    ResourceReaders& operator=(const ResourceReaders&) = delete;

    // The slot's reader, or null (also for a slot outside the table).
    virtual IResourceReader* get(ResourceType slot);
    // Replaces the slot's reader with one of `kind` over `source` (a bitmap
    // reader, except for the two colour profile slots); true when a reader
    // was built. The old reader is deleted in every case.
    virtual bool set(void* source, ResourceType slot, IResourceReader::ResourceReaderType kind);
    // Deletes every reader.
    void clearReaders();

private:
    IResourceReader* readers_[kResourceTypeCount] = {};
    PrinterFamily::PrinterFamilyName family_;
};

} // namespace nuvprn::processor::raw::input
