#pragma once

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
    virtual ~IResourceReader() = default;
};

} // namespace nuvprn::processor::raw::input
