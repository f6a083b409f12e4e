/*
 * Chooses the pixel class from the data type and, for overlays, the printer family, then fills it
 * with the given components. The new pixel has no levels bound, so the initial ones apply until
 * the caller sets others.
 */
#include "graphic/pixel/PixelFactory.h"

#include "gprocessor/RgbToGrayConverter.h"
#include "graphic/pixel/ColorPixel.h"
#include "graphic/pixel/MonochromePixel.h"
#include "log/LifeLine.h"

namespace nuvprn::processor::raw::graphic::pixel {

IPixel* PixelFactory::build(datamanager::Data::DataType type, unsigned char a, unsigned char b,
                            unsigned char c, PrinterFamily::PrinterFamilyName family)
{
    namespace Data = datamanager::Data;
    bool monochrome = false;
    switch (type) {
    case Data::MONO_PANEL:
    case Data::SILVER_PANEL:
    case Data::BMP_1:
        monochrome = true;
        break;
    case Data::OVERLAY_PANEL:
    case Data::SECOND_OVERLAY_PANEL:
        // Overlay panels get a colour pixel only for MONTARO_FAMILY.
        monochrome = family != PrinterFamily::MONTARO_FAMILY;
        break;
    case Data::COLOR_PANEL:
    case Data::UV_PANEL:
    case Data::COLOR_BMP_24:
    case Data::BMP_8:
    case Data::COLOR_BMP_24_MONO:
        break;
    default:
        // Returns before anything is allocated, so the caller must check for null but has nothing
        // to release.
        return nullptr;
    }
    IPixel* pixel = nullptr;
    if (monochrome) {
        pixel = new MonochromePixel();
        const unsigned grey =
            gprocessor::RgbToGrayConverter::rgbToGray(a, b, c, gprocessor::RgbToGrayConverter::AVERAGE);
        // The grey is compared here because the three-component set would turn the pixel on for
        // any non-zero byte. The comparison is strict: at level 253, grey 253 stays white and 254
        // becomes black. Binding other levels later does not revise this decision.
        pixel->set(grey > pixel->levels().BlackLevel ? PixelColor::BLACK : PixelColor::WHITE);
        log::LifeLine::allocated(L"PixelFactory::build", L"MonochromePixel", pixel);
    } else {
        pixel = new ColorPixel();
        pixel->set(a, b, c);
        log::LifeLine::allocated(L"PixelFactory::build", L"ColorPixel", pixel);
    }
    return pixel;
}

} // namespace nuvprn::processor::raw::graphic::pixel
