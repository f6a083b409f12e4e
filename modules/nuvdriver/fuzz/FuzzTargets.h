/*
 * Feeds raw bytes to the driver's parsers and readers and checks what comes back against the input
 * itself. Each function stands alone, keeps no state between calls and reports a broken rule
 * through require, which aborts the process. Input that a parser refuses is a normal outcome and
 * mostly just ends the check.
 */
#pragma once

// The checks behind the filter's libFuzzer harnesses, shared with the corpus
// replay test of the normal build. Each takes untrusted bytes and aborts when
// an invariant breaks; sanitizers catch reads outside the input.

#include "alloc/Allocator.h"
#include "bundle/Bundle.h"
#include "bundle/parser/BundleParser.h"
#include "log/NuvLog.h"
#include "options/CupsSettingsReader.h"
#include "options/FileResourceReader.h"
#include "util/BmpReader.h"
#include "util/LittleEndian.h"
#include "util/Util.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nuvdriverfuzz {

// Unlike assert, this stays active when NDEBUG is defined, so the checks hold in optimized builds
// too.
inline void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The first byte seeds the piece sizes (1 to 16 bytes); the rest is a bundle
// stream. Every bundle the parser completes must be the next bundle of the
// stream, byte for byte.
inline void bundleParser(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return;
    }
    // Setting the lowest bit makes the seed odd and so never zero; first bytes 2 and 3 therefore
    // give the same piece sizes. The same input always yields the same pieces, so a failure can be
    // repeated.
    uint32_t seed = data[0] | 1U;
    const uint8_t* stream = data + 1;
    const size_t length = size - 1;
    driver::bundle::parser::BundleParser parser;
    size_t at = 0;
    size_t expected = 0;
    bool stop = false;
    while (at < length && !stop) {
        seed = seed * 1103515245U + 12345U;
        // Four bits of the seed give 0 to 15, plus 1, capped at what is left. With 3 bytes
        // remaining and a drawn size of 9, the piece is 3.
        const size_t piece = std::min<size_t>(length - at, 1 + ((seed >> 16) % 16));
        // Each piece gets an allocation of exactly its own size, so a read past its end is visible
        // to a sanitizer instead of landing in the next piece.
        unsigned char* buffer = driver::alloc::Allocator::alloc(static_cast<unsigned>(piece));
        std::memcpy(buffer, stream + at, piece);
        parser.setParseBuffer(buffer, static_cast<unsigned>(piece));
        at += piece;
        while (parser.isThereDataToRead() && !stop) {
            if (!parser.parse()) {
                // A false result has two meanings: on a parsing error the whole run stops;
                // otherwise the bundle is not complete yet and the outer loop supplies the next
                // piece.
                stop = parser.isParsingError();
                break;
            }
            // The unique_ptr deletes the bundle at the end of each round, so the parser has to
            // give up ownership of it.
            std::unique_ptr<driver::bundle::Bundle> bundle(parser.getCurrentBundle());
            require(bundle != nullptr);
            const uint32_t total = driver::util::getLe32(stream + expected);
            require(total >= 8 && total <= driver::bundle::parser::BundleParser::kMaxBundleLength);
            // A bundle may not be reported before its last byte has been handed over; `at` counts
            // the bytes given so far.
            require(expected + total <= at);
            if (bundle->getBuffer() != nullptr) {
                // The length word counts the 8 bytes ahead of the payload, so a 12-byte payload
                // has a total of 20. The comparison starts 8 bytes before the payload and so
                // covers those bytes as well.
                require(bundle->getSize() + 8 == total);
                require(std::memcmp(bundle->getBuffer() - 8, stream + expected, total) == 0);
            } else {
                require(total == 8);
            }
            expected += total;
            parser.clearRequestFields();
        }
    }
}

inline void backChannel(const uint8_t* data, size_t size)
{
    // The parser takes a non-const pointer, so it works on a copy and the original input stays
    // available for the search at the end.
    std::vector<char> bytes(data, data + size);
    int offset = -1;
    auto frame =
        driver::util::Util::parserBackChannelBuffer(static_cast<int>(bytes.size()), bytes.data(), &offset);
    if (frame.empty()) {
        return;
    }
    // This bounds check comes first because the next two lines read at offset - 3 and offset + 17,
    // both inside the frame only once it holds.
    require(offset >= 3 && static_cast<size_t>(offset) + 20 <= frame.size());
    require(frame[static_cast<size_t>(offset)] == 16 && frame[static_cast<size_t>(offset) - 3] == 0);
    require(frame[static_cast<size_t>(offset) + 17] == 2);
    // Whatever follows the 20 bytes at offset comes in groups of five: with offset 3, a frame of
    // 23 or 28 bytes passes and one of 25 does not.
    require((frame.size() - static_cast<size_t>(offset) - 20) % 5 == 0);
    // The frame is a piece of the input.
    bool found = false;
    // Adding to i avoids size - frame.size(), which would wrap to a huge number if the frame were
    // longer than the input.
    for (size_t i = 0; i + frame.size() <= size && !found; ++i) {
        found = std::memcmp(data + i, frame.data(), frame.size()) == 0;
    }
    require(found);
}

// Settings file text, a 0xFF byte, then job options: the buffer stays within
// its 32,000 bytes and splits back into the option map.
inline void options(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Without a 0xFF byte, find returns npos: the whole input is then settings text and the job
    // options are empty.
    const size_t split = input.find('\xff');
    const std::string file = input.substr(0, split);
    const std::string job = split == std::string::npos ? std::string() : input.substr(split + 1);
    cups_option_t* jobOptions = nullptr;
    const int count = cupsParseOptions(job.c_str(), 0, &jobOptions);
    cups_page_header2_t header = {};
    driver::options::CupsSettingsReader reader({jobOptions, count, nullptr, &header, nullptr});
    reader.readSettingsText(file);
    reader.manageSpecificOsSettings();
    reader.serialise();
    const int used = reader.getBufferSize();
    require(used >= 1 && used <= reader.getSettingsMaxSize());
    const auto* buffer = reinterpret_cast<const char*>(reader.getBuffer());
    // An empty map is written as a single NUL, which the splitting loop below would misread as a
    // name without a value, so it has its own case.
    if (reader.optionMap().empty()) {
        require(used == 1 && buffer[0] == '\0');
    } else {
        std::map<std::string, std::string> back;
        size_t at = 0;
        while (at < static_cast<size_t>(used)) {
            // Names and values alternate, each ended by a NUL. For name "ab" and value "c", `at`
            // moves from 0 to 3 to 5.
            const std::string name(buffer + at);
            at += name.size() + 1;
            // Strictly less, because a value, if only its NUL, must follow each name; after the
            // value the position may equal the end.
            require(at < static_cast<size_t>(used));
            const std::string value(buffer + at);
            at += value.size() + 1;
            require(at <= static_cast<size_t>(used));
            back[name] = value;
        }
        require(back == reader.optionMap());
    }
    cupsFreeOptions(count, jobOptions);
}

inline void logConfig(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool raster = parseLogConfig(text, TAG_RASTER);
    const bool monitor = parseLogConfig(text, TAG_MONITOR);
    // Each switch needs its own key; white space counts nowhere in a line.
    std::string compact;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            compact += c;
        }
    }
    // The rule runs one way only: a switch that is on needs its key in the text, but a key in the
    // text need not turn it on.
    require(!raster || compact.find("KVDDRVK") != std::string::npos);
    require(!monitor || compact.find("KVDLM") != std::string::npos);
}

inline void resourceReader(const uint8_t* data, size_t size)
{
    unsigned width = 0, height = 0, pixels = 0;
    int bits = 0;
    unsigned char* out = nullptr;
    const bool ok = driver::options::FileResourceReader::split(data, static_cast<unsigned>(size), &width,
                                                               &height, &pixels, &bits, &out);
    // Success depends on the length alone: 12 bytes are enough. An input of exactly 12 gives no
    // pixels and a null buffer; one of 15 gives 3 pixel bytes.
    require(ok == (size >= 12));
    if (ok) {
        require(pixels == size - 12);
        require(width == driver::util::getLe32(data));
        require((out == nullptr) == (pixels == 0));
        require(pixels == 0 || std::memcmp(out, data + 12, pixels) == 0);
    }
    // The pixel buffer is a separate allocation that the caller has to release.
    if (out != nullptr) {
        driver::alloc::Allocator::dealloc(out);
    }
}

inline void bmpReader(const uint8_t* data, size_t size)
{
    // The cast only satisfies the signature, as the stream is opened for reading. A failed open
    // ends the check without an error.
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (file == nullptr) {
        return;
    }
    driver::util::bmp::BmpReader reader;
    if (reader.loadHeader(file) && reader.validateFormat()) {
        require(reader.width > 0 && reader.height > 0);
        // The length limit is checked before loadRaster is called. A null raster is accepted
        // below, since a valid header does not guarantee that the pixels can be loaded.
        require(reader.rasterLength <= driver::util::bmp::BmpReader::kMaxRasterLength);
        unsigned char* raster = reader.loadRaster(file);
        if (raster != nullptr) {
            driver::alloc::Allocator::dealloc(raster);
        }
    }
    fclose(file);
}

} // namespace nuvdriverfuzz
