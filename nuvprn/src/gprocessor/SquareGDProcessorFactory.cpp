/*
 * Maps a panel or bitmap type, and for two types also the printer family, to a newly allocated
 * processor factory. The caller owns the result and asks it for the chains. A type that needs no
 * processing still gets a factory, whose build answers null, whereas a null factory means that the
 * type is not handled at all.
 */
#include "gprocessor/SquareGDProcessorFactory.h"

#include "gprocessor/CR80BmpMonoProcessorFactory.h"
#include "gprocessor/CR80MonochromeProcessorFactory.h"
#include "gprocessor/CR80YMCProcessorFactory.h"
#include "gprocessor/GrayBmpProcessorFactory.h"
#include "gprocessor/NullProcessorFactory.h"
#include "log/LifeLine.h"

namespace nuvprn::processor::raw::gprocessor {

GDProcessorIFactory* SquareGDProcessorFactory::build(datamanager::Data::DataType type,
                                                     PrinterFamily::PrinterFamilyName family)
{
    namespace Data = datamanager::Data;
    const bool montaro = family == PrinterFamily::MONTARO_FAMILY;
    GDProcessorIFactory* factory = nullptr;
    const wchar_t* name = nullptr;
    // Sets the factory and its log name together so that they cannot drift apart. It returns
    // nothing, which lets both arms of the conditional expressions below call it.
    const auto make = [&](GDProcessorIFactory* made, const wchar_t* madeName) {
        factory = made;
        name = madeName;
    };
    switch (type) {
    case Data::COLOR_PANEL:
        make(new CR80YMCProcessorFactory(montaro), L"CR80YMCProcessorFactory");
        break;
    case Data::MONO_PANEL:
        // Mono panels are processed for the Montaro family only, while silver panels get the same
        // factory for every family.
        montaro ? make(new CR80MonochromeProcessorFactory(), L"CR80MonochromeProcessorFactory")
                : make(new NullProcessorFactory(), L"NullProcessorFactory");
        break;
    case Data::SILVER_PANEL:
        make(new CR80MonochromeProcessorFactory(), L"CR80MonochromeProcessorFactory");
        break;
    case Data::COLOR_BMP_24_MONO:
        // The opposite choice to MONO_PANEL: here the Montaro family is the one left without
        // processing.
        montaro ? make(new NullProcessorFactory(), L"NullProcessorFactory")
                : make(new GrayBmpProcessorFactory(), L"GrayBmpProcessorFactory");
        break;
    case Data::BMP_1:
        make(new CR80BmpMonoProcessorFactory(), L"CR80BmpMonoProcessorFactory");
        break;
    case Data::OVERLAY_PANEL:
    case Data::SECOND_OVERLAY_PANEL:
    case Data::UV_PANEL:
    case Data::COLOR_BMP_24:
    case Data::BMP_8:
        make(new NullProcessorFactory(), L"NullProcessorFactory");
        break;
    default:
        // Leaves before the log call, so an allocation is logged only when a factory exists.
        return nullptr;
    }
    log::LifeLine::allocated(L"SquareGDProcessorFactory::build", name, factory);
    return factory;
}

} // namespace nuvprn::processor::raw::gprocessor
