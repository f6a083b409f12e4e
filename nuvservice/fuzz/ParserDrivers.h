#pragma once

// Drives the job monitor parsers the way their language monitors do
// (standard: forward each consumed chunk, step past items; Montaro: treat
// each complete item, continue cut items with the next buffer), recording
// what would reach the printer. Shared by the unit tests, the fuzz
// harnesses and the benchmark.

#include "nuvprint/print/job/monitor/parser/model/montaro/MontaroLanguageParser.h"
#include "nuvprint/print/job/monitor/parser/model/nuvara/NuvaraLanguageParser.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace nuvtest::monitor {

using nuvprint::job::monitor::parser::model::montaro::MontaroLanguageParser;
using nuvprint::job::monitor::parser::model::montaro::MtarParserData;
using nuvprint::job::monitor::parser::model::nuvara::NuvaraLanguageParser;

// What a run sent and met, in order.
struct StreamRun
{
    std::string sent;
    // Standard: item ids ("3:1" for DOC with its flag), "P" for a payload
    // end. Montaro: "D:<name>" and "B:<length>".
    std::vector<std::string> items;
    // The checkpoints the monitor's table gives for these items.
    std::vector<int> checkpoints;
    int errors = 0;
    bool overRead = false;
    bool operator==(const StreamRun& other) const
    {
        return sent == other.sent && items == other.items && checkpoints == other.checkpoints &&
               errors == other.errors && overRead == other.overRead;
    }
};

// Keeps the bytes (tests, fuzzing) or only counts them (benchmark).
struct KeepingSink
{
    void operator()(StreamRun& run, const unsigned char* data, std::uint32_t length) const
    {
        run.sent.append(reinterpret_cast<const char*>(data), length);
    }
};
struct CountingSink
{
    std::uint64_t* bytes;
    void operator()(StreamRun&, const unsigned char*, std::uint32_t length) const { *bytes += length; }
};

template <typename Sink = KeepingSink>
class NuvaraDriver
{
public:
    explicit NuvaraDriver(Sink sink = Sink{}) : parser_(nullptr, nullptr), sink_(sink)
    {
        parser_.Initialize(&name_);
        parser_.InitializeParsing();
        data_ = Poco::AnyCast<NuvaraLanguageParser::tagParsingData*>(parser_.GetParsingDataObject());
    }

    // 0 the buffer was taken, 1 a parsing error dropped its rest.
    int write(unsigned char* buffer, std::uint32_t length)
    {
        parser_.SetBuffer(buffer, length);
        auto& d = *data_;
        // Every step consumes at least one byte or ends the buffer.
        for (std::uint64_t guard = 0; guard <= 2ull * length + 8; ++guard) {
            int result = parser_.ParseItem();
            if (result == 1) {
                d.state = NuvaraLanguageParser::START;
                ++run.errors;
                return 1;
            }
            if (result == 5 && d.state == NuvaraLanguageParser::START)
                d.position = d.size;
            else if (result != 3)
                d.position += 1;
            d.sendOffset += d.previousChunkLength;
            if (d.chunkLength > 0) {
                if (std::uint64_t{d.sendOffset} + d.chunkLength > length) {
                    run.overRead = true;
                    return 1;
                }
                sink_(run, buffer + d.sendOffset, d.chunkLength);
            }
            d.sendBase += d.chunkLength;
            d.previousChunkLength = d.chunkLength;
            if (result == 2 || result == 3)
                item();
            else if (result == 4)
                run.items.push_back("P");
            if (d.position >= d.size)
                return 0;
        }
        run.overRead = true;
        return 1;
    }

    StreamRun run;
    NuvaraLanguageParser::tagParsingData* data() const { return data_; }

private:
    void item()
    {
        const auto& d = *data_;
        std::string text = std::to_string(d.itemId);
        if (d.itemId == 3)
            text += d.boolValue ? ":1" : ":0";
        if (d.itemId == 14)
            text += std::string(":") + d.parameterName + "=" + d.token;
        run.items.push_back(text);
        // DOC 3, CARD 7, /CARD 9, MAG 2, FACE 5, /FACE 6, /DOC 13, END 14,
        // OPTION Dpi 4; the other items run none.
        switch (d.itemId) {
        case 3:
            run.checkpoints.push_back(3);
            break;
        case 4:
            run.checkpoints.push_back(13);
            break;
        case 5:
            run.checkpoints.push_back(7);
            break;
        case 6:
            run.checkpoints.push_back(9);
            break;
        case 9:
            run.checkpoints.push_back(2);
            break;
        case 11:
            run.checkpoints.push_back(5);
            break;
        case 12:
            run.checkpoints.push_back(6);
            break;
        case 13:
            run.checkpoints.push_back(14);
            break;
        case 14:
            if (std::string(d.parameterName) == "Dpi")
                run.checkpoints.push_back(4);
            break;
        default:
            break;
        }
    }

    std::string name_ = "printer";
    NuvaraLanguageParser parser_;
    NuvaraLanguageParser::tagParsingData* data_ = nullptr;
    Sink sink_;
};

template <typename Sink = KeepingSink>
class MontaroDriver
{
public:
    explicit MontaroDriver(Sink sink = Sink{}) : parser_(nullptr, nullptr), sink_(sink)
    {
        parser_.Initialize(&name_);
        parser_.InitializeParsing();
        data_ = Poco::AnyCast<MtarParserData*>(parser_.GetParsingDataObject());
    }

    // 0 the buffer was taken (a cut item goes on in the next), 1 a format
    // error dropped its rest.
    int write(unsigned char* buffer, std::uint32_t length)
    {
        parser_.SetBuffer(buffer, length);
        for (std::uint64_t guard = 0; guard <= std::uint64_t{length} + 8; ++guard) {
            int result = parser_.ParseItem();
            if (result == 1) {
                data_->clear();
                ++run.errors;
                return 1;
            }
            if (result != 2)
                return 0;
            treat();
            data_->clear();
        }
        run.overRead = true;
        return 1;
    }

    StreamRun run;
    MtarParserData* data() const { return data_; }

private:
    void treat()
    {
        const auto& d = *data_;
        if (d.itemType == nuvprint::job::monitor::parser::model::montaro::COMMAND_ITEM) {
            run.items.push_back("B:" + std::to_string(d.itemLength));
            sink_(run, d.content, d.itemLength);
            return;
        }
        std::string name(reinterpret_cast<const char*>(d.content), d.itemLength);
        run.items.push_back("D:" + name);
        if (name == "CARD_BEGIN")
            run.checkpoints.push_back(7);
        else if (name == "CARD_END")
            run.checkpoints.push_back(9);
        else if (name == "MAG_ISO_BEGIN")
            run.checkpoints.push_back(2);
        else if (name == "MAG_JIS_BEGIN")
            run.checkpoints.push_back(17);
        else if (name == "DOC_END")
            run.checkpoints.push_back(13);
    }

    std::string name_ = "printer";
    MontaroLanguageParser parser_;
    MtarParserData* data_ = nullptr;
    Sink sink_;
};

// Feeds `stream` in pieces of the given lengths (the last one takes the
// rest), each piece in a buffer of its own so that a sanitizer sees any
// read past it.
template <typename Driver>
StreamRun feed(const std::string& stream, const std::vector<std::uint32_t>& pieces)
{
    Driver driver;
    std::size_t at = 0;
    for (std::size_t i = 0; i <= pieces.size() && at <= stream.size(); ++i) {
        std::size_t length =
            i < pieces.size() ? std::min<std::size_t>(pieces[i], stream.size() - at) : stream.size() - at;
        std::vector<unsigned char> piece(stream.begin() + static_cast<std::ptrdiff_t>(at),
                                         stream.begin() + static_cast<std::ptrdiff_t>(at + length));
        driver.write(piece.data(), static_cast<std::uint32_t>(length));
        at += length;
        if (i >= pieces.size())
            break;
    }
    return driver.run;
}

// Piece lengths from a seed byte: 0 feeds byte by byte, larger seeds cut
// longer pieces.
inline std::vector<std::uint32_t> piecesFromSeed(unsigned char seed, std::size_t total)
{
    std::vector<std::uint32_t> pieces;
    std::uint32_t state = 2463534242u ^ seed;
    std::size_t covered = 0;
    while (covered < total) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        std::uint32_t length = 1 + state % (1u + seed);
        pieces.push_back(length);
        covered += length;
    }
    return pieces;
}

} // namespace nuvtest::monitor

namespace nuvtest::monitor {

// The fuzz input: one seed byte for the piece lengths, then the stream.
// Every piece split must read nothing outside its piece and, when the
// stream parses without error as one buffer, give the same bytes, items and
// checkpoints as one buffer. Answers false on a difference.
template <typename Driver>
bool splitsAgree(const unsigned char* input, std::size_t size)
{
    if (size == 0)
        return true;
    const std::string stream(reinterpret_cast<const char*>(input + 1), size - 1);
    const StreamRun whole = feed<Driver>(stream, {});
    const StreamRun split = feed<Driver>(stream, piecesFromSeed(input[0], stream.size()));
    if (whole.overRead || split.overRead)
        return false;
    return whole.errors != 0 || split == whole;
}

} // namespace nuvtest::monitor
