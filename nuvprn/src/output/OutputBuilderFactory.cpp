/*
 * Maps a panel type and a printer family to a newly allocated builder. The choice runs in two
 * passes: types that get the same builder for every family are settled first, then the remaining
 * ones are chosen by family. The media comes from the data manager and is passed on unchecked.
 */
#include "output/OutputBuilderFactory.h"

#include "output/CR80BmpOutputBuilder.h"
#include "output/CR80MonoDbOutputBuilder.h"
#include "output/CR80UvDbOutputBuilder.h"
#include "output/CR80YMCOutputBuilder.h"
#include "output/MtarCR80MonoDbOutputBuilder.h"
#include "output/MtarCR80UvDbOutputBuilder.h"
#include "output/MtarCR80YMCOutputBuilder.h"

namespace nuvprn::processor::raw::output {

IGDataOutputBuilder* OutputBuilderFactory::build(datamanager::Data::DataType type,
                                                 option::IGDataOptions* options,
                                                 datamanager::IGDataMemoryManager* memory,
                                                 datamanager::IGDataManager* data,
                                                 PrinterFamily::PrinterFamilyName family)
{
    namespace Data = datamanager::Data;
    if (data == nullptr) {
        return nullptr;
    }
    graphic::MediaDefinition* media = data->getMedia();
    const bool montaro = family == PrinterFamily::MONTARO_FAMILY;
    const bool known = montaro || family == PrinterFamily::STANDARD_FAMILY;
    // The family plays no part in these three, so a silver panel gets the Montaro builder even
    // with the standard family.
    switch (type) {
    case Data::SILVER_PANEL:
        return new MtarCR80MonoDbOutputBuilder(type, options, memory, media);
    case Data::UV_PANEL:
        return new CR80UvDbOutputBuilder(options, memory, media);
    case Data::BMP_8:
        return new CR80BmpOutputBuilder(type, options, memory, data, media);
    default:
        break;
    }
    // This test has to stay behind the first switch; ahead of it, an unknown family would lose the
    // three types above too.
    if (!known) {
        return nullptr;
    }
    switch (type) {
    case Data::COLOR_PANEL:
        // The cast gives both arms of the conditional a common type, without which two different
        // builder pointers would not compile.
        return montaro
                   ? static_cast<IGDataOutputBuilder*>(new MtarCR80YMCOutputBuilder(options, memory, media))
                   : new CR80YMCOutputBuilder(options, memory, media);
    case Data::MONO_PANEL:
        return montaro ? static_cast<IGDataOutputBuilder*>(
                             new MtarCR80MonoDbOutputBuilder(type, options, memory, media))
                       : new CR80MonoDbOutputBuilder(type, options, memory, media);
    case Data::OVERLAY_PANEL:
    case Data::SECOND_OVERLAY_PANEL:
        return montaro
                   ? static_cast<IGDataOutputBuilder*>(new MtarCR80UvDbOutputBuilder(options, memory, media))
                   : new CR80MonoDbOutputBuilder(type, options, memory, media);
    case Data::COLOR_BMP_24:
    case Data::BMP_1:
        return new CR80BmpOutputBuilder(type, options, memory, data, media);
    // The standard family is handed COLOR_BMP_24 instead, so its builder cannot tell the two types
    // apart.
    case Data::COLOR_BMP_24_MONO:
        return new CR80BmpOutputBuilder(montaro ? type : Data::COLOR_BMP_24, options, memory, data, media);
    default:
        return nullptr;
    }
}

} // namespace nuvprn::processor::raw::output
