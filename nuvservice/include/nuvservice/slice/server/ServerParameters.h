#pragma once

#include <map>
#include <mutex>
#include <string>

namespace sliceServer {

// The request server's parameter map, owned by the server manager and shared
// by its three servers; every read and write of `values` holds `lock`.
struct ServerParameters
{
    std::mutex lock;
    std::map<std::string, std::string> values;

    // A copy of the values, taken under the lock.
    std::map<std::string, std::string> snapshot();
};

// A decimal integer, with "," accepted as thousands separator; defaultValue
// when the text is not one.
int parseInt(const std::string& text, int defaultValue);
long long parseInt64(const std::string& text, long long defaultValue);
bool isInteger(const std::string& text);

// The map's integer under key: defaultValue when absent or not a number.
int readInt(const std::map<std::string, std::string>& values, const std::string& key, int defaultValue);
long long readInt64(const std::map<std::string, std::string>& values, const std::string& key,
                    long long defaultValue);

} // namespace sliceServer
