#include "slice/server/request/LargeJsonStrings.h"

#include <Poco/JSON/Array.h>
#include <Poco/JSON/Object.h>

#include <charconv>
#include <cstdio>
#include <random>

namespace sliceServer {

namespace {

// The markers' common start: a token drawn once per process, so that no
// string a client sends can pass for a marker.
const std::string& markerPrefix()
{
    static const std::string prefix = [] {
        std::random_device random;
        char text[64];
        std::snprintf(text, sizeof(text), "nuvara-set-aside-%08x%08x%08x%08x-", random(), random(), random(),
                      random());
        return std::string(text);
    }();
    return prefix;
}

bool isJsonSpace(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

} // namespace

bool LargeJsonStrings::setAside(std::string_view json, std::string* compact)
{
    struct Span
    {
        std::size_t begin; // first byte of the value, after its opening quote
        std::size_t end;   // its closing quote
    };
    std::vector<Span> spans;
    std::size_t kept = 0;
    std::size_t at = 0;
    while (at < json.size()) {
        if (json[at] != '"') {
            ++at;
            continue;
        }
        const std::size_t begin = ++at;
        bool plain = true;
        while (at < json.size() && json[at] != '"') {
            const auto byte = static_cast<unsigned char>(json[at]);
            if (byte == '\\') {
                plain = false;
                at += 2; // the escaped byte never ends the string
                continue;
            }
            if (byte < 0x20 || byte > 0x7E)
                plain = false;
            ++at;
        }
        if (at >= json.size())
            break; // unterminated: the parser reports it
        const std::size_t end = at++;
        if (!plain || end - begin < minimumSize_)
            continue;
        std::size_t next = at;
        while (next < json.size() && isJsonSpace(json[next]))
            ++next;
        if (next < json.size() && json[next] == ':')
            continue; // an object key
        spans.push_back({begin, end});
        kept += end - begin;
    }
    if (spans.empty())
        return false;

    const std::string& prefix = markerPrefix();
    std::string text;
    text.reserve(json.size() - kept + spans.size() * (prefix.size() + 20));
    std::size_t from = 0;
    for (const Span& span : spans) {
        text.append(json.data() + from, span.begin - from);
        text += prefix;
        text += std::to_string(values_.size());
        values_.emplace_back(json.data() + span.begin, span.end - span.begin);
        from = span.end;
    }
    text.append(json.data() + from, json.size() - from);
    pending_ += spans.size();
    *compact = std::move(text);
    return true;
}

bool LargeJsonStrings::restoreString(Poco::Dynamic::Var& value)
{
    const std::string& held = value.extract<std::string>();
    const std::string& prefix = markerPrefix();
    if (held.size() <= prefix.size() || held.compare(0, prefix.size(), prefix) != 0)
        return false;
    std::size_t index = 0;
    const char* first = held.data() + prefix.size();
    const char* last = held.data() + held.size();
    const auto [end, error] = std::from_chars(first, last, index);
    if (error != std::errc() || end != last || index >= values_.size())
        return false;
    // The Var owns its string (the parsed request is no constant): the value
    // moves in without a copy.
    const_cast<std::string&>(held).swap(values_[index]);
    std::string().swap(values_[index]);
    --pending_;
    return true;
}

void LargeJsonStrings::restore(Poco::Dynamic::Var& parsed)
{
    // An explicit stack: a deeply nested request must not exhaust this thread's.
    std::vector<Poco::Dynamic::Var*> stack{&parsed};
    while (!stack.empty() && pending_ > 0) {
        Poco::Dynamic::Var* value = stack.back();
        stack.pop_back();
        if (value->type() == typeid(std::string)) {
            restoreString(*value);
        } else if (value->type() == typeid(Poco::JSON::Object::Ptr)) {
            Poco::JSON::Object::Ptr object = value->extract<Poco::JSON::Object::Ptr>();
            if (!object.isNull())
                for (auto& member : *object)
                    stack.push_back(&member.second);
        } else if (value->type() == typeid(Poco::JSON::Array::Ptr)) {
            Poco::JSON::Array::Ptr array = value->extract<Poco::JSON::Array::Ptr>();
            // POCO's arrays only hand out their items as constants; the items
            // themselves are not, and the array is this request's own.
            if (!array.isNull())
                for (const Poco::Dynamic::Var& item : *array)
                    stack.push_back(const_cast<Poco::Dynamic::Var*>(&item));
        }
    }
}

} // namespace sliceServer
