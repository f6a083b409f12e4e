#pragma once

#include <nuvcore/StringUtils.h>

#include <string>
#include <utility>
#include <vector>

namespace settingstest {

// The pairs of a text such as "ON=E,OFF=D" (items split at `items`, each at
// the first `within`); an empty text gives no pair.
inline std::vector<std::pair<std::string, std::string>> pairsOf(const std::string& text, char items = ',',
                                                                char within = '=')
{
    std::vector<std::pair<std::string, std::string>> pairs;
    if (text.empty()) {
        return pairs;
    }
    for (const std::string& item : nuvcore::StringUtils::split(text, items)) {
        const auto at = item.find(within);
        pairs.emplace_back(item.substr(0, at), at == std::string::npos ? std::string() : item.substr(at + 1));
    }
    return pairs;
}

} // namespace settingstest
