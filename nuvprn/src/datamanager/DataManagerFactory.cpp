/*
 * Maps a panel or bitmap type, and for some types the printer family, to a newly allocated
 * manager. The manager receives the memory and media pointers without taking ownership, so both
 * must outlive its use. Callers have to expect null, and only the missing media is logged.
 */
#include "datamanager/DataManagerFactory.h"

#include "datamanager/CR80ColorBmp8BppManager.h"
#include "datamanager/CR80ColorBmpManager.h"
#include "datamanager/CR80GrayDataManager.h"
#include "datamanager/CR80MonoDataManager.h"
#include "datamanager/CR80UvDataManager.h"
#include "datamanager/CR80YMCManager.h"
#include "datamanager/MtarCR80MonoDataManager.h"
#include "datamanager/MtarCR80YMCManager.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::datamanager {

IGDataManager* DataManagerFactory::build(Data::DataType type, IGDataMemoryManager* memory,
                                         graphic::MediaDefinition* media,
                                         PrinterFamily::PrinterFamilyName family)
{
    // Only media is checked. Null memory goes through to the manager, where GenericDataManager's
    // newRaster and areValidCoordinates return false for it.
    if (media == nullptr) {
        log::InternalLog::print(log::LogType::WARNING,
                                L"[DataManagerFactory::build] [WARNING - null media - return NULL]");
        return nullptr;
    }
    const bool standard = family == PrinterFamily::STANDARD_FAMILY;
    const bool montaro = family == PrinterFamily::MONTARO_FAMILY;
    switch (type) {
    case Data::COLOR_PANEL:
        return standard ? new CR80YMCManager(memory, media)
                        : (montaro ? new MtarCR80YMCManager(memory, media) : nullptr);
    case Data::MONO_PANEL:
        // The orientation decides the raster's shape: from ORIENTATION_2 on, GenericDataManager
        // swaps media width and height, while ORIENTATION_0 keeps them.
        return standard
                   ? new CR80MonoDataManager(memory, media, type::ORIENTATION_2)
                   : (montaro ? new MtarCR80MonoDataManager(memory, media, type::ORIENTATION_0) : nullptr);
    case Data::OVERLAY_PANEL:
    case Data::SECOND_OVERLAY_PANEL:
        // The cast gives the differing pointer types of the two branches a common type, which the
        // conditional operator needs.
        return standard
                   ? static_cast<IGDataManager*>(new CR80MonoDataManager(memory, media, type::ORIENTATION_2))
                   : (montaro ? new CR80GrayDataManager(memory, media) : nullptr);
    case Data::SILVER_PANEL:
        // The family is not consulted here, nor for the UV, 24-bit and 8-bit bitmap types below.
        return new MtarCR80MonoDataManager(memory, media, type::ORIENTATION_0);
    case Data::UV_PANEL:
        return new CR80UvDataManager(memory, media);
    case Data::COLOR_BMP_24:
        return new CR80ColorBmpManager(memory, media);
    case Data::BMP_8:
        return new CR80ColorBmp8BppManager(memory, media);
    case Data::COLOR_BMP_24_MONO:
        return standard ? static_cast<IGDataManager*>(new CR80ColorBmpManager(memory, media))
                        : (montaro ? new CR80GrayDataManager(memory, media) : nullptr);
    case Data::BMP_1:
        // The final true sets the invert flag, so in this bitmap a set bit means white.
        return standard ? new CR80MonoDataManager(memory, media, type::ORIENTATION_0, true)
                        : (montaro ? new MtarCR80MonoDataManager(memory, media, type::ORIENTATION_0, true)
                                   : nullptr);
    default:
        return nullptr;
    }
}

} // namespace nuvprn::processor::raw::datamanager
