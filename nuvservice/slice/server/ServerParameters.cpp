#include <nuvservice/slice/server/ServerParameters.h>

#include <Poco/NumberParser.h>

namespace sliceServer {

std::map<std::string, std::string> ServerParameters::snapshot()
{
    std::lock_guard<std::mutex> guard(lock);
    return values;
}

int parseInt(const std::string& text, int defaultValue)
{
    int value = 0;
    return Poco::NumberParser::tryParse(text, value, ',') ? value : defaultValue;
}

long long parseInt64(const std::string& text, long long defaultValue)
{
    Poco::Int64 value = 0;
    return Poco::NumberParser::tryParse64(text, value, ',') ? static_cast<long long>(value) : defaultValue;
}

bool isInteger(const std::string& text)
{
    Poco::Int64 value = 0;
    return Poco::NumberParser::tryParse64(text, value, ',');
}

int readInt(const std::map<std::string, std::string>& values, const std::string& key, int defaultValue)
{
    auto found = values.find(key);
    return found == values.end() ? defaultValue : parseInt(found->second, defaultValue);
}

long long readInt64(const std::map<std::string, std::string>& values, const std::string& key,
                    long long defaultValue)
{
    auto found = values.find(key);
    return found == values.end() ? defaultValue : parseInt64(found->second, defaultValue);
}

} // namespace sliceServer
