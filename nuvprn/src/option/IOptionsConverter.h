#pragma once

namespace nuvprn::processor::raw::option {

// Turns a job's options bundle (with the page header and the default options)
// into its option sets, tagged commands, rectangles and resource readers.
class IOptionsConverter
{
public:
    virtual ~IOptionsConverter() = default;
    // 0 when converted; 1 when the job options lack any of their sets.
    virtual int convert() = 0;
};

} // namespace nuvprn::processor::raw::option
