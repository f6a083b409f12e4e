#pragma once

#include <nuvprn/datamanager/IGDataMemoryManager.h>
#include <nuvprn/input/IGDataParser.h>
#include <nuvprn/processor/PrinterFamily.h>

namespace nuvprn::processor::raw::input {

// Chooses the parser of a data type and family: raster databases for the
// panel types 0 to 5, bitmaps for 6 to 9. The caller owns the parser; null
// for a type above 9 or a family without such a parser.
class DataParserFactory
{
public:
    static IGDataParser* build(datamanager::Data::DataType type, datamanager::IGDataMemoryManager* manager,
                               IGDataParser::AlignmentOutputBuffer alignment,
                               PrinterFamily::PrinterFamilyName family);
};

} // namespace nuvprn::processor::raw::input
