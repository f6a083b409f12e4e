#pragma once

// The body of the permanent resources file harness, shared by the libFuzzer
// harness and the corpus replay of the unit tests. Input: a file image. What
// loads must write back to an image that loads to the same entries and the
// same image again, and every loaded id must be one the file can carry.

#include "slice/resource/PermanentStorageManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace permanentfuzz {

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

inline void fuzzOne(const std::uint8_t* data, std::size_t size)
{
    slice::resource::PermanentStorageManager loaded(nullptr, nullptr);
    const int records = loaded.load(data, size);
    std::map<std::string, std::string> list;
    check(loaded.getList(&list) == 0);
    check(list.size() <= static_cast<std::size_t>(records));
    for (const auto& [id, target] : list) {
        check(!id.empty() && id.find('\n') == std::string::npos && target.find('\n') == std::string::npos);
    }
    const std::string image = loaded.image();
    check(image.size() <= size + list.size());

    slice::resource::PermanentStorageManager again(nullptr, nullptr);
    check(again.load(reinterpret_cast<const unsigned char*>(image.data()), image.size()) ==
          static_cast<int>(list.size()));
    std::map<std::string, std::string> listAgain;
    check(again.getList(&listAgain) == 0 && listAgain == list);
    check(again.image() == image);
}

} // namespace permanentfuzz
