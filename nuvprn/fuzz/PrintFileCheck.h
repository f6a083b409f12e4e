#pragma once

// The print-file decoder over one input, shared by the libFuzzer harness and
// its corpus replay: the first byte picks the family (bit 0), the rest is the
// print file. The command text, both zone listings and a whole decode into a
// scratch folder must finish without a fault; the text never carries an ESC
// byte or more bytes than the file plus its markers.

#include <nuvprn/decoder/RawDecoder.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace nuvprn::fuzz {

inline void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// Decodes `data` as described above, writing into `scratch` (an existing
// folder, emptied afterwards); the decode's result.
inline int checkPrintFile(const std::uint8_t* data, std::size_t size, const std::string& scratch)
{
    using processor::raw::PrinterFamily;
    using processor::raw::decoder::RawDecoder;
    if (size == 0) {
        return 0;
    }
    const auto family = (data[0] & 1) != 0 ? PrinterFamily::MONTARO_FAMILY : PrinterFamily::STANDARD_FAMILY;
    const std::uint8_t* file = data + 1;
    const std::size_t length = size - 1;

    for (bool markers : {true, false}) {
        const std::string text = RawDecoder::cleanCommands(file, length, markers);
        require(text.find('\x1B') == std::string::npos);
        // Each byte gives at most one character, each section at most its two
        // markers and a line end, each header one line end.
        require(text.size() <= 3 * length + 32);
        if (!markers) {
            RawDecoder::standardZoneListing(text);
        }
    }
    RawDecoder::montaroZoneListing(file, length);

    const std::string path = scratch + "/input.prn";
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(file, 1, length, out);
        std::fclose(out);
    }
    RawDecoder decoder(family);
    const int result = decoder.decodePrn(path.c_str(), (scratch + "/out").c_str());
    require(result >= 0 && result <= 2);
    std::error_code ignored;
    std::filesystem::remove_all(scratch + "/out", ignored);
    std::filesystem::remove(path, ignored);
    return result;
}

} // namespace nuvprn::fuzz
