#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace nuvara {

// A set of key/value pairs and its serial text: for each pair in ascending
// byte order of the keys, the key, the separator, the value, the separator.
// Texts are taken byte for byte (no trimming, escaping or comments); no key
// and no value is empty, and none may hold the separator.
//
// Every member locks the buffer, so one buffer may be used from several
// threads; a sequence of calls (load, change, save) is not one step.
class NuvaraKeyValueBuffer
{
public:
    // Empty, separator NUL. A read-only buffer ignores setBuffer and setValue.
    NuvaraKeyValueBuffer();
    explicit NuvaraKeyValueBuffer(bool readOnly);
    // Separator NUL, writable, then setBuffer(text).
    explicit NuvaraKeyValueBuffer(const std::string& text);
    // Without it a string literal would pick the bool constructor.
    explicit NuvaraKeyValueBuffer(const char* text);

    NuvaraKeyValueBuffer(const NuvaraKeyValueBuffer& other);
    NuvaraKeyValueBuffer& operator=(const NuvaraKeyValueBuffer& other);

    virtual ~NuvaraKeyValueBuffer();

    // Nothing behind the plain buffer: both answer false.
    virtual bool load();
    virtual bool save();

    // Replaces the whole content by the pairs parsed from text: tokens each
    // ended by the separator, alternately key and value. A pair with an empty
    // key is dropped, an empty value removes the key, an unterminated last
    // token is discarded. Nothing happens on a read-only buffer.
    void setBuffer(const std::string& text);
    // The serial text of the content; empty for an empty buffer.
    std::string buffer() const;

    bool contains(const std::string& key) const;
    // The value, or an empty text (or fallback) when key is absent.
    std::string value(const std::string& key) const;
    std::string value(const std::string& key, const std::string& fallback) const;
    // The value read as a base-10 int the way std::stoi does (leading blanks,
    // a sign, digits, then anything); out is written only when it answers true.
    // False for an absent key, a value without leading digits or a number
    // outside the int range.
    bool valueToInt(const std::string& key, int& out) const;

    // Inserts or replaces the pair; an empty value removes key. Answers false,
    // changing nothing, on a read-only buffer, for an empty key, and (with an
    // error logged) for a key or value that holds the separator, which would
    // shift every later pair of the serial text.
    bool setValue(const std::string& key, const std::string& value);
    // True when a pair was removed.
    bool remove(const std::string& key);

    // Number of pairs.
    std::size_t size() const;

    char separator() const;
    void setSeparator(char separator);

protected:
    // Held by every member; recursive so that derived classes can hold it
    // around calls of the public members.
    mutable std::recursive_mutex mutex_;

private:
    std::map<std::string, std::string> pairs_;
    char separator_ = '\0';
    bool readOnly_ = false;
};

} // namespace nuvara
