#pragma once

// The face viewer's reading of decoded file names, shared by the libFuzzer
// harness and the unit test that replays its corpus. A broken rule aborts:
// - the input as a file name: extractFileIndex answers without failing, and
//   0 unless the name has a "_";
// - the input as the base of a decoded name (base_<n>_<panel>.bmp, n from
//   the first four bytes): extractFileIndex gives n back, whatever the base
//   holds, for every panel word;
// - the input as a panel word: toImgType gives Unknown unless it is one of
//   the six words, and a known word's text is the word itself.

#include "PrnFaceViewerWidget.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace nuvmanagerfuzz {

inline void prnFaceNames(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int index = PrnFaceViewerWidget::extractFileIndex(text);
    if (index != 0 && !text.contains(QLatin1Char('_'))) {
        std::abort();
    }

    std::int32_t face = 0;
    if (size > 0) {
        std::memcpy(&face, data, size < sizeof(face) ? size : sizeof(face));
    }
    static const char* const kWords[] = {"All", "color", "black", "overlay", "overlay_second",
                                         "uv",  "silver"};
    for (const char* word : kWords) {
        const QString name =
            text + QLatin1Char('_') + QString::number(face) + QLatin1Char('_') + QLatin1String(word) + ".bmp";
        if (PrnFaceViewerWidget::extractFileIndex(name) != face) {
            std::abort();
        }
    }

    const PrnFaceViewerWidget::ImgType type = PrnFaceViewerWidget::toImgType(text);
    if (type < PrnSplittedSelection::All || type > PrnSplittedSelection::Unknown ||
        type == PrnSplittedSelection::NoTransfer) {
        std::abort();
    }
    bool known = false;
    for (int k = 0; k < 6; ++k) {
        known = known || text == QLatin1String(kWords[k]);
    }
    if (known != (type != PrnSplittedSelection::Unknown)) {
        std::abort();
    }
    if (known && text != QLatin1String(PrnFaceViewerWidget::toString(type))) {
        std::abort();
    }
}

} // namespace nuvmanagerfuzz
