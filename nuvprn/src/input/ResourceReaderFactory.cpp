/*
 * Turns an untyped source pointer into a reader, with `type` alone deciding what the pointer is
 * cast to. A `type` that does not match the real source is therefore undefined behaviour.
 */
#include "input/ResourceReaderFactory.h"

#include "input/BundleResourceReader.h"
#include "input/FileResourceReader.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::input {

IResourceReader* ResourceReaderFactory::build(void* source, PrinterFamily::PrinterFamilyName family,
                                              IResourceReader::ResourceReaderType type, bool bitmap)
{
    log::InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [ResourceReaderFactory::build] [\tobj: %lx]",
                            log::logPtr(source));
    switch (type) {
    case IResourceReader::BUNDLE_READER:
        return new BundleResourceReader(static_cast<bundle::Bundle*>(source), bitmap);
    case IResourceReader::FILE_READER:
        // Only null and length are checked before construction; whether the path lies in a
        // resource folder is decided later, in the reader.
        if (!FileResourceReader::isAcceptedPath(static_cast<const char*>(source))) {
            return nullptr;
        }
        return new FileResourceReader(static_cast<const char*>(source), family, bitmap);
    default:
        return nullptr;
    }
}

} // namespace nuvprn::processor::raw::input
