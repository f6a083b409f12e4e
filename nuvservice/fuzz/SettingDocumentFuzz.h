#pragma once

// The body of the settings document harness, shared by the libFuzzer
// harness and the corpus replay of the unit tests. Input: the document text
// that "SETTING.Import" with "xml" reads. A document with a document type
// declaration is never read; a document that is read writes back into one
// that reads as the same values.

#include "slice/server/request/sdk/SettingsManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace settingfuzz {

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

inline void fuzzOne(const std::uint8_t* data, std::size_t size)
{
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    sliceServer::SettingsManager::Values values = {{"kept", "1"}};
    const bool read = sliceServer::SettingsManager::ReadDocument(xml, &values);
    if (!read) {
        check(values.size() == 1 && values.count("kept") == 1);
        return;
    }
    check(xml.find("<!DOCTYPE") == std::string_view::npos);
    sliceServer::SettingsManager::Values again;
    check(sliceServer::SettingsManager::ReadDocument(sliceServer::SettingsManager::Document(values), &again));
    check(again == values);
}

} // namespace settingfuzz
