#include "slice/server/request/JsonRpcReply.h"

#include <Poco/JSON/Parser.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The success reply is written without building its object: it must match
// what the object would have written, byte for byte, for every form of id
// and result a request can bring.
TEST(JsonRpcReply, ResultMatchesTheObjectItStandsFor)
{
    const std::vector<std::string> ids = {"7", "", "a\"b\\c", "\xc3\xa9t\xc3\xa9", "tab\there", "\x01"};
    // Each result as the echo service gets it: the parsed "data" member.
    const std::vector<std::string> results = {
        R"("hello")",
        R"("quote \" backslash \\ slash \/ newline \n unicode \u00e9 \ud83d\ude00 control \u0001")",
        R"({"b":[1,2.5,-3,true,false,null,"x"],"a":{"c":{}}})",
        R"([])",
        R"([{"k":"v"},[]])",
        "0",
        "-12345678901234",
        "1.5e300",
        "true",
        "false",
        "null",
    };
    for (const std::string& id : ids) {
        for (const std::string& text : results) {
            SCOPED_TRACE("id " + id + ", result " + text);
            Poco::JSON::Parser parser;
            const Poco::Dynamic::Var result =
                parser.parse(R"({"data":)" + text + "}").extract<Poco::JSON::Object::Ptr>()->get("data");
            Poco::JSON::Object object;
            object.set("id", id);
            object.set("jsonrpc", "2.0");
            object.set("result", result);
            EXPECT_EQ(sliceServer::jsonRpcResult(id, result), sliceServer::compactJson(object));
        }
    }
    Poco::JSON::Object empty;
    empty.set("id", "7");
    empty.set("jsonrpc", "2.0");
    empty.set("result", Poco::Dynamic::Var());
    EXPECT_EQ(sliceServer::jsonRpcResult("7", Poco::Dynamic::Var()), sliceServer::compactJson(empty));
    EXPECT_EQ(sliceServer::jsonRpcResult("7", Poco::Dynamic::Var()),
              R"({"id":"7","jsonrpc":"2.0","result":null})");
}

// Long string results are written by the reply's own writer: byte for byte
// what the stringifier writes, whatever bytes they hold.
TEST(JsonRpcReply, LongStringResultsMatchTheObjectTheyStandFor)
{
    std::string everyByte;
    for (int round = 0; round < 300; ++round)
        for (int byte = 0; byte < 256; ++byte)
            everyByte += static_cast<char>(byte);
    const std::vector<std::string> results = {
        std::string(64 * 1024, 'x'),
        std::string(70000, 'A') + "+/=",
        everyByte,
        std::string(40000, '"') + std::string(40000, '\\'),
        "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80" + std::string(65536, '\n'),
    };
    for (const std::string& text : results) {
        SCOPED_TRACE("result of " + std::to_string(text.size()) + " bytes");
        const Poco::Dynamic::Var result(text);
        Poco::JSON::Object object;
        object.set("id", "a\"b");
        object.set("jsonrpc", "2.0");
        object.set("result", result);
        EXPECT_EQ(sliceServer::jsonRpcResult("a\"b", result), sliceServer::compactJson(object));
    }
}

} // namespace
