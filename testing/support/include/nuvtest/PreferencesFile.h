#pragma once

#include "nuvtest/Files.h"
#include "nuvtest/TestRoot.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace nuvtest {

// The desktop programs' preferences file inside a private root: `pathOf`
// gives its path once NUVARA_ROOT points into the root; its folder is made.
class PreferencesFile
{
public:
    explicit PreferencesFile(const std::function<std::string()>& pathOf) : path_(pathOf())
    {
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
    }

    const std::string& path() const { return path_; }

    // Qt keeps a parsed file until its size or time changes, so each text
    // written here gets a later time, as another program's write would.
    void write(const std::string& text)
    {
        writeFile(path_, text);
        stamp_ += std::chrono::seconds(1);
        std::filesystem::last_write_time(path_, stamp_);
    }

    std::string text() const { return readFile(path_); }

private:
    TestRoot root_;
    std::string path_;
    std::filesystem::file_time_type stamp_ = std::filesystem::file_time_type::clock::now();
};

} // namespace nuvtest
