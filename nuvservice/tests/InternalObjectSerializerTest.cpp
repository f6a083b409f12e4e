#include "slice/server/request/internal/InternalObjectSerializer.h"
#include "slice/server/request/JsonRpcReply.h"

#include <nuvservice/interslice/com/object/MapObjectManager.h>
#include <nuvtest/TestSliceEntryPoint.h>

#include <Poco/Exception.h>
#include <Poco/JSON/JSONException.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using sliceServer::InternalObjectSerializer;

namespace {

using TextMap = std::map<std::string, std::string>;

class InternalObjectSerializerTest : public ::testing::Test
{
protected:
    InternalObjectSerializer serializer{nullptr, {}};
    interslice::com::object::MapObjectManager registry{nullptr};

    // The in-object a params text gives, described; "fail" when refused.
    std::string in(std::string params)
    {
        Poco::Any object;
        if (serializer.Deserialize(&params, &object) != 0)
            return object.empty() ? "fail" : "fail, but an object was made";
        std::string text = TestSliceEntryPoint::describe(&object);
        registry.Delete(&object);
        return text;
    }

    // The result members an out-object gives; "fail" when refused.
    std::string out(Poco::Any object)
    {
        Poco::SharedPtr<Poco::JSON::Object> result = new Poco::JSON::Object;
        const int answer = serializer.Serialize(&object, result);
        registry.Delete(&object);
        return answer == 0 ? sliceServer::compactJson(*result) : "fail";
    }
};

} // namespace

TEST_F(InternalObjectSerializerTest, ParamsBecomeInObjects)
{
    struct Case
    {
        std::string params;
        std::string object;
    } cases[] = {
        {"", "none"},
        {R"({"content":"true"})", "text:true"},
        {R"({"content":5})", "fail"},
        {R"({"content":null,"contentList":["a"]})", "list:[a]"},
        {R"({"content":"x","contentList":["a"]})", "text:x"},
        {R"({"contentList":["a","b"]})", "list:[a,b]"},
        {R"({"contentList":[]})", "list:[]"},
        {R"({"contentList":["a",1]})", "fail"},
        {R"({"contentList":["a",null]})", "fail"},
        {R"({"contentList":["a",1],"content":"first key"})", "text:first key"},
        {R"({"contentList":["a",1],"contentMap":[{"a":"1"}]})", "fail"},
        {R"({"contentMap":[{"a":"1"},{"b":"2"}]})", "map:{a=1,b=2}"},
        {R"({"contentMap":[{"a":"1"},{"a":"2"}]})", "map:{a=2}"},
        {R"({"contentMap":[{"a":"1","b":"2"}]})", "fail"},
        {R"({"contentMap":[{"a":1}]})", "fail"},
        {R"({"contentMap":["a"]})", "fail"},
        {R"({"contentMap":[]})", "map:{}"},
        {R"({"contentMap1":[{"k":["a","b"]},{"j":[]}]})", "map1:{j=[],k=[a,b]}"},
        {R"({"contentMap1":[{"k":["a"]},{"k":["b"]}]})", "map1:{k=[b]}"},
        {R"({"contentMap1":[{"k":"a"}]})", "fail"},
        {R"({"contentMap2":[{"k":[{"a":"1"},{"b":"2"}]}]})", "map2:{k={a=1,b=2}}"},
        {R"({"contentMap2":[{"k":[{"a":"1"},{"a":"2"}]}]})", "map2:{k={a=1}}"},
        {R"({"contentMap2":[{"k":[{"a":"1"}]},{"k":[{"b":"2"}]}]})", "map2:{k={b=2}}"},
        {R"({"contentMap2":[{"k":[{"a":null}]}]})", "fail"},
        {R"({"contentObjectType":"x","contentObject":{}})", "fail"},
        {R"({})", "fail"},
        {R"({"other":"x"})", "fail"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(in(c.params), c.object) << c.params;
}

TEST_F(InternalObjectSerializerTest, ParamsThatDoNotParseAsAnObjectThrow)
{
    for (std::string params : {std::string("{"), std::string("[1]"), std::string("\"x\"")}) {
        Poco::Any object;
        EXPECT_THROW(serializer.Deserialize(&params, &object), Poco::Exception) << params;
        EXPECT_TRUE(object.empty());
    }
}

TEST_F(InternalObjectSerializerTest, OutObjectsBecomeResultMembers)
{
    using ListMap = std::map<std::string, std::vector<std::string>*>;
    using MapMap = std::map<std::string, TextMap*>;
    using AnyMap = std::map<std::string, Poco::Any>;
    EXPECT_EQ(out(new std::string("true")), R"({"content":"true"})");
    EXPECT_EQ(out(new std::vector<std::string>{"b", "a"}), R"({"contentList":["b","a"]})");
    EXPECT_EQ(out(new std::vector<std::string>), R"({"contentList":[]})");
    EXPECT_EQ(out(new TextMap{{"b", "2"}, {"a", "1"}}), R"({"contentMap":[{"a":"1"},{"b":"2"}]})");
    EXPECT_EQ(out(new ListMap{{"k", new std::vector<std::string>{"a", "b"}}}),
              R"({"contentMap1":[{"k":["a","b"]}]})");
    EXPECT_EQ(out(new MapMap{{"k", new TextMap{{"a", "1"}, {"b", "2"}}}}),
              R"({"contentMap2":[{"k":[{"a":"1"},{"b":"2"}]}]})");
    EXPECT_EQ(out(new AnyMap{{"a", Poco::Any(std::string("1"))}, {"b", Poco::Any()}}),
              R"({"contentMap3":[{"a":"1"},{"b":null}]})");
    EXPECT_EQ(out(Poco::Any()), "fail");
    EXPECT_EQ(out(new std::vector<unsigned char>{1}), "fail");
    int unlisted = 3;
    EXPECT_EQ(out(&unlisted), "fail");
    EXPECT_EQ(serializer.Serialize(nullptr, new Poco::JSON::Object), 1);
    Poco::Any text = new std::string("x");
    EXPECT_EQ(serializer.Serialize(&text, nullptr), 1);
    registry.Delete(&text);
}

TEST_F(InternalObjectSerializerTest, AnAnyMapValueThatIsNotTextThrows)
{
    Poco::Any object = new std::map<std::string, Poco::Any>{{"a", Poco::Any(5)}};
    EXPECT_THROW(serializer.Serialize(&object, new Poco::JSON::Object), Poco::BadCastException);
    registry.Delete(&object);
}
