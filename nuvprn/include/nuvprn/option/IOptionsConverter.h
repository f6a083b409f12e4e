#pragma once

namespace nuvprn::processor::raw::option {

// Turns a job's options bundle (with the page header and the default options)
// into its option sets, tagged commands, rectangles and resource readers.
class IOptionsConverter
{
public:
    virtual ~IOptionsConverter() = default;
    // 0 when converted; 1 when the job options lack any of their sets or
    // there are no settings; 2 when a printer command could not be stored, 3
    // for magnetic track data beyond the track's capacity (the job must then
    // not be printed).
    virtual int convert() = 0;
};

} // namespace nuvprn::processor::raw::option
