// What each magnetic track format holds: its most characters, one over, a
// character outside its alphabet, an empty track, and the format a track
// takes under each value of its encoding option.

#include <nuvprn/option/MagneticTrack.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using nuvprn::option::magneticTrackProblem;

struct TrackCase
{
    const char* name;
    int track;
    const char* encoding;
    std::string data;
    // Empty: the track fits; else a part of the reason.
    const char* reason;
};

TEST(MagneticTrack, EachFormatTakesItsCharactersUpToItsLength)
{
    const TrackCase cases[] = {
        // Each ISO format at its length, and one over.
        {"ISO1 full", 1, "ISO1", std::string(76, 'A'), ""},
        {"ISO1 one over", 1, "ISO1", std::string(77, 'A'),
         "Magnetic track 1 (ISO1) takes at most 76 characters; Track1Data has 77"},
        {"ISO2 full", 2, "ISO2", std::string(37, '9'), ""},
        {"ISO2 one over", 2, "ISO2", std::string(38, '9'),
         "Magnetic track 2 (ISO2) takes at most 37 characters; Track2Data has 38"},
        {"ISO3 full", 3, "ISO3", std::string(104, '0'), ""},
        {"ISO3 one over", 3, "ISO3", std::string(105, '0'),
         "Magnetic track 3 (ISO3) takes at most 104 characters; Track3Data has 105"},
        // The whole alphabet of each format, both ends included.
        {"ISO1 alphabet", 1, "ISO1", " !%0123456789?@AZ[\\]^_", ""},
        {"ISO2 alphabet", 2, "ISO2", "0123456789:;<=>?", ""},
        // A character outside the alphabet, named with its place.
        {"ISO1 small letter", 1, "ISO1", "ABcD", "Track1Data has 'c' at character 3"},
        {"ISO1 past underscore", 1, "ISO1", "`", "'`' at character 1"},
        {"ISO2 letter", 2, "ISO2", "12A4",
         "Magnetic track 2 (ISO2) takes only digits and : ; < = > ? ('0' to "
         "'?'); Track2Data has 'A' at character 3"},
        {"ISO3 blank", 3, "ISO3", "12 4", "' ' at character 3"},
        {"ISO2 below zero", 2, "ISO2", "/", "'/' at character 1"},
        {"carriage return", 1, "ISO1", "A\rB", "byte 0x0D at character 2"},
        {"byte above ASCII", 2, "ISO2", "1\xE9", "byte 0xE9 at character 2"},
        // An empty track has nothing to encode.
        {"empty ISO1", 1, "ISO1", "", ""},
        {"empty ISO2", 2, "ISO2", "", ""},
        {"empty, encoder's own format", 1, "JIS2", "", ""},
        // No encoding chosen: the track's own ISO format.
        {"track 2, no encoding", 2, nullptr, std::string(45, '1'),
         "Magnetic track 2 (ISO2) takes at most 37 characters; Track2Data has 45"},
        {"track 1, NONE", 1, "NONE", std::string(90, 'A'), "(ISO1) takes at most 76"},
        {"track 3, empty encoding", 3, "", "12A", "(ISO3) takes only digits"},
        // The encoding, not the track number, sets the format.
        {"track 2 in ISO1", 2, "ISO1", std::string(45, '1'), ""},
        {"track 1 in ISO2", 1, "ISO2", "ABC", "Magnetic track 1 (ISO2) takes only digits"},
        // The encoder's own formats: printable text up to the track record.
        {"JIS2 text", 1, "JIS2", "abc~ ", ""},
        {"C2 record full", 2, "C2", std::string(255, 'x'), ""},
        {"SIPASS over the record", 3, "SIPASS", std::string(256, 'x'),
         "Magnetic track 3 takes at most 255 characters; Track3Data has 256"},
        {"C4 control character", 2, "C4", "12\x1b", "byte 0x1B at character 3"},
    };
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = magneticTrackProblem(c.track, c.encoding, c.data);
        if (std::string(c.reason).empty())
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
}

} // namespace

namespace {

// The retransfer family encodes each track only in the formats it has an
// encoder character for; any other leaves the track out of the card.
TEST(MagneticTrack, TheRetransferFamilyEncodesEachTrackOnlyInItsOwnFormats)
{
    struct Case
    {
        int track;
        const char* encoding;
        const char* reason; // empty: encoded
    };
    const Case cases[] = {
        {1, "ISO1", ""},
        {1, "JIS1", ""},
        {1, "JIS2", ""},
        {2, "ISO2", ""},
        {3, "ISO3", ""},
        {3, "JIS1", ""},
        {1, nullptr,
         "Magnetic track 1 is encoded by this printer only as ISO1, JIS1, JIS2 (GMagT1Encoding), not NONE"},
        {1, "NONE", "not NONE"},
        {2, "ISO1", "Magnetic track 2 is encoded by this printer only as ISO2 (GMagT2Encoding), not ISO1"},
        {2, "", "not NONE"},
        {3, "SIPASS", "only as ISO3, JIS1 (GMagT3Encoding), not SIPASS"},
        {1, "C2", "not C2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.track) + " " + (c.encoding != nullptr ? c.encoding : "(none)"));
        const std::string problem = nuvprn::option::retransferTrackProblem(c.track, c.encoding);
        if (std::string(c.reason).empty())
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
}

} // namespace
