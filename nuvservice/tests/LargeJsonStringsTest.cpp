/*
 * Compares two ways of parsing the same JSON: POCO alone, and POCO on a compact text from which
 * long plain string values were taken, followed by putting them back into the parsed result. Both
 * results are written out as text, or become "error" when parsing throws, and must be equal. The
 * object that set the values aside must also restore them, since it keeps them in between.
 */
#include "slice/server/request/LargeJsonStrings.h"

#include "slice/server/request/JsonRpcReply.h"

#include <Poco/JSON/Object.h>
#include <Poco/JSON/Parser.h>
#include <Poco/JSON/Stringifier.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using sliceServer::LargeJsonStrings;

namespace {

// Exactly the smallest size that is set aside; one byte less stays in the text.
const std::string kLong(LargeJsonStrings::kMinimumSize, 'A');
// Differs from kLong in length and content, so two values restored in each other's place would be
// noticed.
const std::string kLonger = std::string(LargeJsonStrings::kMinimumSize + 3, 'b') + "+/=";

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Both ways of parsing are written by this one function, so a difference in the texts comes from
// the parsed values.
std::string stringified(const Poco::Dynamic::Var& value)
{
    std::ostringstream out;
    Poco::JSON::Stringifier::stringify(value, out, 0, 0, Poco::JSON_WRAP_STRINGS);
    return out.str();
}

// What POCO alone makes of the text, or "error".
std::string parsedByPoco(const std::string& json)
{
    try {
        Poco::JSON::Parser parser;
        return stringified(parser.parse(json));
    } catch (const std::exception&) {
        return "error";
    }
}

// What the text becomes with its long values set aside and put back.
std::string parsedWithValuesSetAside(const std::string& json, std::size_t* setAside)
{
    LargeJsonStrings large;
    std::string compact;
    *setAside = large.setAside(json, &compact) ? large.pending() : 0;
    try {
        Poco::JSON::Parser parser;
        // When nothing is set aside the compact text is not filled, so the original has to be
        // parsed.
        Poco::Dynamic::Var parsed = parser.parse(*setAside > 0 ? compact : json);
        large.restore(parsed);
        // A value still pending here would mean that its marker was not found in the parsed
        // result.
        EXPECT_EQ(large.pending(), 0u);
        return stringified(parsed);
    } catch (const std::exception&) {
        return "error";
    }
}

} // namespace

// Whatever the request holds, setting its long values aside changes nothing
// in what it parses to, or in whether it parses at all.
TEST(LargeJsonStrings, TheParsedRequestIsTheSame)
{
    // Long enough to qualify, but the escapes at its end must be decoded, so the whole value is
    // left to the parser.
    const std::string escaped = std::string(LargeJsonStrings::kMinimumSize, 'x') + "\\n\\u00e9";
    const std::string utf8 = std::string(LargeJsonStrings::kMinimumSize, 'x') + "\xc3\xa9";
    struct Case
    {
        const char* name;
        std::string json;
        // How many values are taken out of the text, counted before parsing: broken requests can
        // have 1 here and still end in "error".
        std::size_t setAside;
    };
    const Case cases[] = {
        {"a member", R"({"id":1,"params":{"data":)" + quoted(kLong) + "}}", 1},
        {"spaces around", "{ \"data\" :\n " + quoted(kLong) + " \t}", 1},
        {"deep in objects and arrays",
         R"({"a":[1,{"b":[)" + quoted(kLong) + "," + quoted(kLonger) + R"(,"short"]}],"c":)" + quoted(kLong) +
             "}",
         3},
        {"an array's item", "[" + quoted(kLonger) + ",2]", 1},
        {"one byte short", R"({"data":")" + kLong.substr(1) + "\"}", 0},
        {"a long key stays", "{" + quoted(kLong) + R"(:"v"})", 0},
        {"a long key before a long value", "{" + quoted(kLong) + " : " + quoted(kLonger) + "}", 1},
        {"escapes stay with the parser", R"({"data":")" + escaped + "\"}", 0},
        {"an escaped quote inside", R"({"data":")" + kLong + R"(\"still inside)" + kLong + "\"}", 0},
        {"UTF-8 stays with the parser", R"({"data":")" + utf8 + "\"}", 0},
        {"a value beside an escaped one", R"({"e":")" + escaped + R"(","p":)" + quoted(kLong) + "}", 1},
        {"a text that looks like a marker", R"({"a":"nuvara-set-aside-0","b":)" + quoted(kLong) + "}", 1},
        // Broken requests stay broken.
        {"unterminated value", R"({"data":")" + kLong, 0},
        {"missing brace", R"({"data":)" + quoted(kLong), 1},
        {"value where a key goes", "{" + quoted(kLong) + "}", 1},
        {"bare control byte", R"({"data":")" + kLong + "\x01\"}", 0},
        {"trailing bytes", R"({"data":)" + quoted(kLong) + "} x", 1},
    };
    // Keys are never set aside, so a long key before a long value counts 1, not 2. The sender's
    // own "nuvara-set-aside-0" must come back as that text and not be exchanged for the long value
    // beside it.
    for (const Case& c : cases) {
        std::size_t setAside = 0;
        EXPECT_EQ(parsedWithValuesSetAside(c.json, &setAside), parsedByPoco(c.json)) << c.name;
        EXPECT_EQ(setAside, c.setAside) << c.name;
    }
}

// The compact text holds none of a long value's bytes.
TEST(LargeJsonStrings, TheCompactTextIsShort)
{
    const std::string json = R"({"id":"1","params":{"data":)" + quoted(std::string(8u << 20, 'Q')) + "}}";
    LargeJsonStrings large;
    std::string compact;
    ASSERT_TRUE(large.setAside(json, &compact));
    // From a value of 8 MiB, less than 200 bytes remain for the members around it and the marker.
    EXPECT_LT(compact.size(), 200u);
    EXPECT_EQ(compact.find("QQ"), std::string::npos);
    // These 27 characters reach up to the colon after "data": what precedes the value is copied
    // unchanged.
    EXPECT_EQ(compact.substr(0, 27), R"({"id":"1","params":{"data":)");

    // A false return leaves the output string as it was, so callers must go on with their original
    // text.
    std::string untouched = "kept";
    EXPECT_FALSE(large.setAside(R"({"id":"1"})", &untouched));
    EXPECT_EQ(untouched, "kept");
}
