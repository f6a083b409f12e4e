#include "AreaUnits.h"

#include <algorithm>
#include <cmath>

namespace nuvmanager::designer {

int widgetToDots(int v, int extent, int dots)
{
    if (dots <= 0 || extent <= 0) {
        return 0;
    }
    if (v >= extent - 1) {
        return dots - 1;
    }
    const long scaled = std::lround(double(v) * (double(dots) / double(extent)));
    return static_cast<int>(std::clamp<long>(scaled, 0, dots - 1));
}

int dotsToWidget(int v, int dots, int extent)
{
    if (dots <= 0) {
        return 0;
    }
    if (v == dots - 1) {
        return extent;
    }
    return static_cast<int>(std::lround(double(std::clamp(v, 0, dots - 1)) / double(dots) * double(extent)));
}

int readDots(double value, int dots)
{
    if (std::isnan(value) || dots <= 0) {
        return 0;
    }
    return static_cast<int>(std::clamp(value, 0.0, double(dots - 1)));
}

QByteArray cardImageHeader(std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel)
{
    QByteArray header;
    header.reserve(12);
    for (const std::uint32_t value : {width, height, bitsPerPixel}) {
        for (int shift = 0; shift < 32; shift += 8) {
            header.append(static_cast<char>((value >> shift) & 0xff));
        }
    }
    return header;
}

QByteArray imageRows(const QImage& image)
{
    if (image.isNull()) {
        return QByteArray();
    }
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), qsizetype(image.sizeInBytes()));
}

QByteArray withHeader(const QImage& image, std::uint32_t bitsPerPixel)
{
    return cardImageHeader(std::uint32_t(image.width()), std::uint32_t(image.height()), bitsPerPixel) +
           imageRows(image);
}

} // namespace nuvmanager::designer
