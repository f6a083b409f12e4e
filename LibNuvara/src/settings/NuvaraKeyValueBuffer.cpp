#include <nuvara/settings/NuvaraKeyValueBuffer.h>

#include <nuvcore/Log.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace nuvara {

NuvaraKeyValueBuffer::NuvaraKeyValueBuffer() = default;

NuvaraKeyValueBuffer::NuvaraKeyValueBuffer(bool readOnly) : readOnly_(readOnly) {}

NuvaraKeyValueBuffer::NuvaraKeyValueBuffer(const std::string& text)
{
    setBuffer(text);
}

NuvaraKeyValueBuffer::NuvaraKeyValueBuffer(const char* text)
    : NuvaraKeyValueBuffer(std::string(text ? text : ""))
{
}

NuvaraKeyValueBuffer::NuvaraKeyValueBuffer(const NuvaraKeyValueBuffer& other)
{
    std::lock_guard<std::recursive_mutex> lock(other.mutex_);
    pairs_ = other.pairs_;
    separator_ = other.separator_;
    readOnly_ = other.readOnly_;
}

NuvaraKeyValueBuffer& NuvaraKeyValueBuffer::operator=(const NuvaraKeyValueBuffer& other)
{
    if (this != &other) {
        std::scoped_lock lock(mutex_, other.mutex_);
        pairs_ = other.pairs_;
        separator_ = other.separator_;
        readOnly_ = other.readOnly_;
    }
    return *this;
}

NuvaraKeyValueBuffer::~NuvaraKeyValueBuffer() = default;

bool NuvaraKeyValueBuffer::load()
{
    return false;
}

bool NuvaraKeyValueBuffer::save()
{
    return false;
}

void NuvaraKeyValueBuffer::setBuffer(const std::string& text)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (readOnly_) {
        return;
    }
    pairs_.clear();
    std::string key;
    std::string value;
    bool readingKey = true;
    for (char c : text) {
        if (c != separator_) {
            (readingKey ? key : value) += c;
        } else if (readingKey) {
            readingKey = false;
        } else {
            if (!key.empty()) {
                if (value.empty()) {
                    pairs_.erase(key);
                } else {
                    pairs_[key] = value;
                }
            }
            key.clear();
            value.clear();
            readingKey = true;
        }
    }
}

std::string NuvaraKeyValueBuffer::buffer() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::string text;
    text.reserve(pairs_.size() * 16);
    for (const auto& [key, value] : pairs_) {
        text += key;
        text += separator_;
        text += value;
        text += separator_;
    }
    return text;
}

bool NuvaraKeyValueBuffer::contains(const std::string& key) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return pairs_.find(key) != pairs_.end();
}

std::string NuvaraKeyValueBuffer::value(const std::string& key) const
{
    return value(key, std::string());
}

std::string NuvaraKeyValueBuffer::value(const std::string& key, const std::string& fallback) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto found = pairs_.find(key);
    return found != pairs_.end() ? found->second : fallback;
}

bool NuvaraKeyValueBuffer::valueToInt(const std::string& key, int& out) const
{
    const std::string text = value(key);
    if (text.empty()) {
        return false;
    }
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || number < INT_MIN || number > INT_MAX) {
        return false;
    }
    out = static_cast<int>(number);
    return true;
}

bool NuvaraKeyValueBuffer::setValue(const std::string& key, const std::string& value)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (readOnly_ || key.empty()) {
        return false;
    }
    if (key.find(separator_) != std::string::npos || value.find(separator_) != std::string::npos) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "Refused to store the key " << key << ": the key or its value holds the separator character "
            << static_cast<int>(static_cast<unsigned char>(separator_));
        return false;
    }
    if (value.empty()) {
        pairs_.erase(key);
    } else {
        pairs_[key] = value;
    }
    return true;
}

bool NuvaraKeyValueBuffer::remove(const std::string& key)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return pairs_.erase(key) > 0;
}

std::size_t NuvaraKeyValueBuffer::size() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return pairs_.size();
}

char NuvaraKeyValueBuffer::separator() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return separator_;
}

void NuvaraKeyValueBuffer::setSeparator(char separator)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    separator_ = separator;
}

} // namespace nuvara
