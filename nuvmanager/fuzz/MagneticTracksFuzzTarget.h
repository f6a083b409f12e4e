#pragma once

// The check of the magnetic track reads, shared by its libFuzzer harness and
// the unit test that replays its corpus. Aborts when an invariant breaks.

#include "InfosClasses.h"
#include "MagneticRequests.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace nuvmanagerfuzz {

// A read's record as the printer's replies left it: the first byte selects
// the tracks (bits 0 to 2) and fails the read as a whole (bit 3), the next
// three are the tracks' results (signed), the rest fills the track buffers,
// not necessarily NUL-terminated. Unselected tracks stay as they were; a
// selected track ends with a code of its own, the read's, or 0 and a text
// taken from its own buffer only.
inline void magneticTracks(const uint8_t* data, size_t size)
{
    nuvara_mag_tracks_s record{};
    nuvara_mag_init(&record);
    const uint8_t flags = size > 0 ? data[0] : 0;
    for (size_t index = 0; index < 3; ++index) {
        record.result[index] = 1 + index < size ? static_cast<int8_t>(data[1 + index]) : 0;
    }
    if (size > 4) {
        const size_t text = size - 4;
        std::memcpy(record.data, data + 4, text < sizeof record.data ? text : sizeof record.data);
    }
    const int readCode = (flags & 8) != 0 ? -50 : 0;

    SendCmdReadTracks tracks;
    const QString before = QStringLiteral("before");
    tracks._tracksData = {before, before, before};
    tracks._tracksSelected = {(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
    takeReadTracks(record, readCode, tracks);

    for (int index = 0; index < 3; ++index) {
        const int status = tracks._tracksResult.at(index);
        const QString& read = tracks._tracksData.at(index);
        if (!tracks._tracksSelected.at(index)) {
            if (status != -1 || read != before) {
                std::abort();
            }
            continue;
        }
        const int result = record.result[index];
        if (status > 0 || (result < 0 && status != result) || (status < 0 && read != before)) {
            std::abort();
        }
        if (status == 0 && read.toUtf8().size() > static_cast<qsizetype>(sizeof record.data[index]) * 3) {
            std::abort();
        }
    }
}

} // namespace nuvmanagerfuzz
