#pragma once

// The UV printing image of a picture file, shared by the libFuzzer harness
// and the unit test that replays its corpus. The input is the file's bytes,
// read by Qt's image loaders as the UV options block reads an operator's
// image; a picture that loads goes through the UV image pipe (printing
// type; the input's size picks invert and rotation) and a broken rule
// aborts: the bytes out are always the whole UV bitmap, 2,633,484 bytes with
// the header 2032, 1296, 8 (little-endian), and the picture shown has the
// card's size. A file that loads no picture gives the pipe an empty picture:
// the header alone. The loaders may take at most 64 MiB for a picture. An
// image loader needs an application: one offscreen application is made when
// there is none.

#include "UVImagePipe.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace nuvmanagerfuzz {

inline constexpr qsizetype kUvBitmapSize = 12 + qsizetype(2032) * 1296;

inline void ensureImageApplication()
{
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "nuvmanager_uv_image_fuzz";
        static char* argv[] = {name, nullptr};
        // Never destroyed: Qt's own statics may be gone at exit.
        new QGuiApplication(argc, argv);
    }
}

inline void uvImagePipe(const uint8_t* data, size_t size)
{
    ensureImageApplication();
    QImageReader::setAllocationLimit(64);
    QImage picture;
    picture.loadFromData(reinterpret_cast<const uchar*>(data), int(size));

    UVImagePipe pipe;
    pipe.setUvType(UVImagePipe::UvPrinting);
    QByteArray out;
    QImage shown;
    QObject::connect(&pipe, &UVImagePipe::byteArrayOutput, [&out](QByteArray& bytes) { out = bytes; });
    QObject::connect(&pipe, &UVImagePipe::imageOutput, [&shown](QImage& image) { shown = image; });
    pipe.setActivateInvertion((size & 1) != 0);
    pipe.setActivateRotation((size & 2) != 0);
    pipe.setImageData(picture);

    // The header's three little-endian words, byte by byte.
    const auto word = [&out](qsizetype at) {
        quint32 value = 0;
        for (qsizetype i = 3; i >= 0; --i) {
            value = (value << 8) | static_cast<uchar>(out.at(at + i));
        }
        return value;
    };
    if (out.size() < 12 || word(0) != 2032 || word(4) != 1296 || word(8) != 8) {
        std::abort();
    }
    if (picture.isNull()) {
        if (out.size() != 12) {
            std::abort();
        }
        return;
    }
    if (out.size() != kUvBitmapSize || shown.size() != QSize(2032, 1296)) {
        std::abort();
    }
}

} // namespace nuvmanagerfuzz
