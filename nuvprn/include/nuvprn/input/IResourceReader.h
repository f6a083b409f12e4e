#pragma once

#include <nuvprn/datamanager/Data.h>

namespace nuvprn::processor::raw::graphic {
class MediaDefinition;
}

namespace nuvprn::processor::raw::input {

// A reader of one custom resource of a job (a panel image or a colour
// profile), over a file or a bundle.
class IResourceReader
{
public:
    enum ResourceReaderType
    {
        FILE_READER = 0,   // source: a path
        BUNDLE_READER = 1, // source: a bundle::Bundle* that stays the caller's
    };
    // The resource at the media's size in the data type (the raw bytes for a
    // colour profile) and its size in *size; null with size 0 when it cannot
    // be delivered. The bytes belong to the reader (or its bundle) and stay
    // valid until the next read or the reader's end.
    virtual unsigned char* read(graphic::MediaDefinition* media, datamanager::Data::DataType type,
                                unsigned int* size) = 0;
    virtual ~IResourceReader() = default;
};

} // namespace nuvprn::processor::raw::input
