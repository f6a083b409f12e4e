/*
 * Runs one option conversion on key/value pairs held in memory and keeps what it produced for a
 * test to inspect. ConverterTest::convert() empties the earlier results, packs the pairs with
 * payload() and runs the converter against the recording classes. Option values then lie in
 * jobOptions, read through doc(), card(), front() and back(), while commands and rectangles lie in
 * the two recorders. The refuse, commandTable and readers members are not reset by convert(), so a
 * test sets them before the call and they stay in force for later calls.
 */
#pragma once

#include "option/OptionsConverter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace nuvprn_test {

using namespace nuvprn::processor::raw;
using K = option::NuvGdiOptions;

// The commands a conversion handed over, in the order it added them.
struct Command
{
    int location;
    std::string bytes;
    unsigned short weight;
    int persistence;
    bool frame;
};

class RecordingLocations : public option::converter::ICommandLocations
{
public:
    bool add(int location, const unsigned char* data, int size, unsigned short weight, int persistence,
             bool frame) override
    {
        // Refuses before recording, so a refused command leaves no trace in the list.
        if (refuse) {
            return false;
        }
        // Built from pointer and size, since command bytes may contain zeros that would end a C
        // string early.
        commands.push_back({location,
                            std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(size)),
                            weight, persistence, frame});
        return true;
    }
    // The commands at one location, in the order they were added.
    std::vector<Command> at(int location) const
    {
        std::vector<Command> out;
        for (const Command& command : commands) {
            if (command.location == location) {
                out.push_back(command);
            }
        }
        return out;
    }
    std::vector<Command> commands;
    bool refuse = false;
};

// Filled by position from the arguments of add(), so the members must keep that order; swapping
// two of the unsigned ones would still compile.
struct Rect
{
    int face;
    unsigned x1, x2, y1, y2;
    unsigned char tag;
    int band;
};

class RecordingRectangles : public option::converter::ITextRectangles
{
public:
    AddResult add(int face, unsigned x1, unsigned x2, unsigned y1, unsigned y2, unsigned char tag,
                  int band) override
    {
        rects.push_back({face, x1, x2, y1, y2, tag, band});
        return ADDED;
    }
    std::vector<Rect> rects;
};

// The Montaro command table as a stand-in: the encoding request is the track
// coding character followed by the text, the no-transfer command the text and
// a line feed.
class FakeMontaro : public option::converter::IMontaroCommands
{
public:
    std::vector<unsigned char> magEncoding(const unsigned char* data, unsigned size,
                                           unsigned char coding) override
    {
        std::string out(1, static_cast<char>(coding));
        out.append(reinterpret_cast<const char*>(data), size);
        return {out.begin(), out.end()};
    }
    std::vector<unsigned char> noTransferArea(const char* areas) override
    {
        std::string text = areas;
        // An empty result tells the caller that there is no command, so no lone line feed is
        // returned.
        if (text.empty()) {
            return {};
        }
        text += '\n';
        return {text.begin(), text.end()};
    }
};

// The key/value payload of an OPTIONS bundle.
inline std::string payload(std::initializer_list<std::pair<std::string, std::string>> pairs)
{
    // Each name and value ends in a zero byte and one more zero closes the list: Resolution with
    // DPI600 takes 11 + 7 + 1 = 19 bytes, and an empty list is a single zero.
    std::string out;
    for (const auto& [name, value] : pairs) {
        out.append(name).push_back('\0');
        out.append(value).push_back('\0');
    }
    out.push_back('\0');
    return out;
}

// Converts a job's options into fresh option sets.
class ConverterTest : public ::testing::Test
{
protected:
    int convert(std::initializer_list<std::pair<std::string, std::string>> pairs,
                PrinterFamily::PrinterFamilyName family = PrinterFamily::STANDARD_FAMILY,
                cups_page_header2_t* header = nullptr, const std::string* defaults = nullptr)
    {
        // Cleared first so that a test can convert several times and see just the latest results.
        jobOptions.cleanUp();
        locations.commands.clear();
        rectangles.rects.clear();
        // Named rather than temporary because the converter is given a raw pointer into it and
        // runs after the constructor returns.
        const std::string bytes = payload(pairs);
        option::OptionsConverter converter(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<unsigned>(bytes.size()), &jobOptions, &locations,
                                           &rectangles, header, family, defaults, readers, commandTable);
        return converter.convert();
    }
    int doc(K::Keys key) { return jobOptions.getDocumentOptions()->getOption(key); }
    int card(K::Keys key) { return jobOptions.getCardOptions()->getOption(key); }
    int front(K::Keys key) { return jobOptions.getFrontFaceOptions()->getOption(key); }
    int back(K::Keys key) { return jobOptions.getBackFaceOptions()->getOption(key); }

    option::JobOptions jobOptions;
    RecordingLocations locations;
    RecordingRectangles rectangles;
    FakeMontaro montaro;
    option::converter::IMontaroCommands* commandTable = &montaro;
    input::ResourceReaders* readers = nullptr;
};

} // namespace nuvprn_test
