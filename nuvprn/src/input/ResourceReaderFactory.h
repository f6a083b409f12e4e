#pragma once

#include <nuvprn/input/IResourceReader.h>
#include <nuvprn/processor/PrinterFamily.h>

namespace nuvprn::processor::raw::input {

// Builds the reader of a resource source: a bundle reader over a
// bundle::Bundle* (type 1) or a file reader over a path (type 0). Null for
// another type or a path the file reader refuses. The caller owns the reader.
class ResourceReaderFactory
{
public:
    static IResourceReader* build(void* source, PrinterFamily::PrinterFamilyName family,
                                  IResourceReader::ResourceReaderType type, bool bitmap);
};

} // namespace nuvprn::processor::raw::input
