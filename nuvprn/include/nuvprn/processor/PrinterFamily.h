#pragma once

namespace nuvprn::processor::raw {

// The printer families the processor writes print files for.
class PrinterFamily
{
public:
    // Any int may arrive from a caller; the factories answer null for a
    // family they do not know.
    enum PrinterFamilyName : int
    {
        STANDARD_FAMILY = 0, // printers driven by escape-framed text commands
        MONTARO_FAMILY = 1,  // the retransfer printers
    };
};

} // namespace nuvprn::processor::raw
