/*
 * Maps a data type, and for some types the printer family, to a newly allocated parser wired to
 * the caller's single memory manager.
 */
#include "input/DataParserFactory.h"

#include "input/CR80BmpParser.h"
#include "input/CR80DBParser.h"
#include "input/MtarCR80BmpParser.h"
#include "input/MtarCR80DBParser.h"

namespace nuvprn::processor::raw::input {

IGDataParser* DataParserFactory::build(datamanager::Data::DataType type,
                                       datamanager::IGDataMemoryManager* manager,
                                       IGDataParser::AlignmentOutputBuffer alignment,
                                       PrinterFamily::PrinterFamilyName family)
{
    // A family that is neither of these two gets null wherever the family is consulted below.
    const bool retransfer = family == PrinterFamily::MONTARO_FAMILY;
    const bool standard = family == PrinterFamily::STANDARD_FAMILY;
    switch (type) {
    case datamanager::Data::COLOR_PANEL:
    case datamanager::Data::MONO_PANEL:
    case datamanager::Data::OVERLAY_PANEL: {
        // Exactly one of the three pointers receives the manager. The parser skips panels whose
        // manager is null, so a file holding several kinds of panel yields just the requested one.
        datamanager::IGDataMemoryManager* colour = type == datamanager::Data::COLOR_PANEL ? manager : nullptr;
        datamanager::IGDataMemoryManager* mono = type == datamanager::Data::MONO_PANEL ? manager : nullptr;
        datamanager::IGDataMemoryManager* third =
            type == datamanager::Data::OVERLAY_PANEL ? manager : nullptr;
        if (retransfer) {
            return new MtarCR80DBParser(colour, mono, third, nullptr);
        }
        return standard ? new CR80DBParser(colour, mono, third, nullptr, nullptr) : nullptr;
    }
    // For this type and the next two the family is not consulted: the panel type alone decides the
    // parser, and the manager's place in the argument list decides which panel it receives.
    case datamanager::Data::SECOND_OVERLAY_PANEL:
        return new CR80DBParser(nullptr, nullptr, nullptr, manager, nullptr);
    case datamanager::Data::SILVER_PANEL:
        return new MtarCR80DBParser(nullptr, nullptr, nullptr, manager);
    case datamanager::Data::UV_PANEL:
        return new CR80DBParser(nullptr, nullptr, nullptr, nullptr, manager);
    case datamanager::Data::COLOR_BMP_24:
    case datamanager::Data::BMP_8:
    case datamanager::Data::COLOR_BMP_24_MONO:
    case datamanager::Data::BMP_1:
        // Only the bitmap parsers take the alignment; it has no effect on the panel types.
        if (retransfer) {
            return new MtarCR80BmpParser(manager, alignment);
        }
        return standard ? new CR80BmpParser(manager, alignment) : nullptr;
    default:
        return nullptr;
    }
}

} // namespace nuvprn::processor::raw::input
