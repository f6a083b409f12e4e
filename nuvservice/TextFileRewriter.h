#pragma once

#include <functional>
#include <string>

// Rewrites the small text files the service owns settings in (its
// properties file, driver.conf) without ever leaving a half-written file.
class TextFileRewriter
{
public:
    TextFileRewriter() = delete;

    // Reads the file (which must open for reading and writing), passes its
    // text to `edit` and puts the result in place through a temporary file in
    // the same folder and a rename; owner, group, mode and access list stay.
    // An unchanged text is not rewritten. False when the file cannot be
    // opened or the new text cannot be written whole.
    static bool rewrite(const std::string& path, const std::function<std::string(const std::string&)>& edit);

    // Writes `text` as a new file through a temporary file and a rename; the
    // file gets `mode`, the group `gid` and the access entry of `aclGroup`
    // before it appears under `path`. False on any failure.
    static bool create(const std::string& path, const std::string& text, unsigned mode, unsigned gid,
                       const std::string& aclGroup);

    // In every line of `text` that starts with `key` (after blanks), then
    // " *= *" and a value of `valueClass` characters, replaces key and value by
    // "key = value"; the rest of the line and every other byte stay. With
    // wholeLine the value must end its line and the line must end with a line
    // feed.
    static std::string replaceValue(const std::string& text, const std::string& key, const char* valueClass,
                                    const std::string& value, bool wholeLine = false);
};
