#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>

// Units of the card designer and the card image bytes shared by the designer
// and the UV pipeline.
namespace nuvmanager::designer {

// Widget pixel v to printer dots along an axis of `extent` pixels and `dots`
// dots: the last pixel and beyond give the last dot; otherwise v scaled,
// rounded half away from zero and kept on the card.
int widgetToDots(int v, int extent, int dots);
// Printer dots to widget pixels: the last dot gives the full extent.
int dotsToWidget(int v, int dots, int extent);
// A number read from a stored value, kept on the card's dot range [0,
// dots - 1] before it is truncated to an int (so that no huge or negative
// value reaches the conversions).
int readDots(double value, int dots);

// The 12-byte header of card image bytes: width, height and bits per pixel,
// unsigned 32-bit little-endian.
QByteArray cardImageHeader(std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel);
// The picture's rows as it stores them (each padded to 4 bytes).
QByteArray imageRows(const QImage& image);
// The header of the picture's own size, then its rows.
QByteArray withHeader(const QImage& image, std::uint32_t bitsPerPixel);

} // namespace nuvmanager::designer
