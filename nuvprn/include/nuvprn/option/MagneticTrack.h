#pragma once

// What a magnetic track can hold under its encoding: the characters of the
// format and the most of them it takes. The raster filter refuses a job
// whose track its format cannot hold before anything of the job is sent,
// so that the job ends at once with the reason; the print-data processor
// refuses the same options from any other client. Header only: the filter
// links nothing of the processor.

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace nuvprn::option {

struct MagneticTrackFormat
{
    const char* name; // as the track's encoding option names it
    std::size_t most; // characters of data the track takes
    char first;       // the characters: one range of the ASCII table
    char last;
    const char* letters; // the range in words, for the job's reason
};

// ISO/IEC 7811 tracks: the encoder adds the start and end sentinels and the
// check character, so the data is three characters short of the track.
// Track 1 is alphanumeric (six-bit characters, blank to underscore: capital
// letters only), tracks 2 and 3 numeric (four-bit characters, 0 to ?).
inline constexpr MagneticTrackFormat kIso1Track{"ISO1", 76, ' ', '_',
                                                "capital letters, digits, blank and punctuation"};
inline constexpr MagneticTrackFormat kIso2Track{"ISO2", 37, '0', '?', "digits and : ; < = > ?"};
inline constexpr MagneticTrackFormat kIso3Track{"ISO3", 104, '0', '?', "digits and : ; < = > ?"};
// The other encodings (SIPASS, C2, JIS2, C4, JIS1) are the encoder's own:
// their text is held only to what the printer's track record takes and to
// printable characters (a control character would end the printer's
// command early).
inline constexpr MagneticTrackFormat kOtherTrack{nullptr, 255, ' ', '~', "printable characters"};

// The format that track `track` (1 to 3) is written in under the value of
// its encoding option (GMagT1Encoding to GMagT3Encoding). No value, or
// "NONE", leaves the track in its own ISO format, which is the printer's
// when the job chooses none.
inline const MagneticTrackFormat& magneticTrackFormat(int track, const char* encoding)
{
    static const MagneticTrackFormat* const kOwn[] = {&kIso1Track, &kIso2Track, &kIso3Track};
    if (encoding == nullptr || *encoding == '\0' || std::strcmp(encoding, "NONE") == 0)
        return track >= 1 && track <= 3 ? *kOwn[track - 1] : kOtherTrack;
    for (const MagneticTrackFormat* format : kOwn) {
        if (std::strcmp(encoding, format->name) == 0)
            return *format;
    }
    return kOtherTrack;
}

// Empty when `data` fits track `track` under `encoding` (an empty text has
// nothing to encode and always fits); else the job's reason, naming the
// track, its format and the limit that `data` breaks.
inline std::string magneticTrackProblem(int track, const char* encoding, std::string_view data)
{
    const MagneticTrackFormat& format = magneticTrackFormat(track, encoding);
    const std::string name = "Magnetic track " + std::to_string(track) +
                             (format.name != nullptr ? std::string(" (") + format.name + ")" : std::string());
    const std::string option = "Track" + std::to_string(track) + "Data";
    if (data.size() > format.most) {
        return name + " takes at most " + std::to_string(format.most) + " characters; " + option + " has " +
               std::to_string(data.size());
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c < format.first || c > format.last) {
            const unsigned char byte = static_cast<unsigned char>(c);
            char shown[16];
            if (byte >= 0x20 && byte < 0x7F)
                std::snprintf(shown, sizeof shown, "'%c'", c);
            else
                std::snprintf(shown, sizeof shown, "byte 0x%02X", byte);
            return name + " takes only " + format.letters + " ('" + format.first + "' to '" + format.last +
                   "'); " + option + " has " + shown + " at character " + std::to_string(i + 1);
        }
    }
    return std::string();
}

// The retransfer family (Montaro) encodes a track only in the formats it
// has an encoder character for (track 1: ISO1, JIS1, JIS2; track 2: ISO2;
// track 3: ISO3, JIS1) and leaves any other track out of the card. Empty
// when track `track` under `encoding` is encoded; else the job's reason.
inline std::string retransferTrackProblem(int track, const char* encoding)
{
    static constexpr const char* kEncoded[3][3] = {{"ISO1", "JIS1", "JIS2"}, {"ISO2"}, {"ISO3", "JIS1"}};
    if (track < 1 || track > 3)
        return "Magnetic track " + std::to_string(track) + " does not exist";
    std::string names;
    for (const char* name : kEncoded[track - 1]) {
        if (name == nullptr)
            break;
        if (encoding != nullptr && std::strcmp(encoding, name) == 0)
            return std::string();
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    return "Magnetic track " + std::to_string(track) + " is encoded by this printer only as " + names +
           " (GMagT" + std::to_string(track) + "Encoding), not " +
           (encoding != nullptr && *encoding != '\0' ? encoding : "NONE");
}

} // namespace nuvprn::option
