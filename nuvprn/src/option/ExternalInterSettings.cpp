#include "option/ExternalInterSettings.h"

#include <nuvprn/log/InternalLog.h>

#include <cstring>
#include <string>

namespace nuvprn::processor::raw::option {

using log::InternalLog;

ExternalInterSettings::ExternalInterSettings() : buffer_{}, len_(1) {}

ExternalInterSettings::ExternalInterSettings(char* buffer, int length) : buffer_{}, len_(0)
{
    readPCSettingsFromBuffer(buffer, length);
}

bool ExternalInterSettings::readPCSettingsFromBuffer(char* buffer, int length)
{
    std::memset(buffer_, 0, sizeof(buffer_));
    len_ = 0;
    if (buffer == nullptr || length < 0 || length > kMaxContent) {
        InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [ExternalInterSettings::readPCSettingsFromBuffer] [WARNING - settings "
            L"buffer refused (length %d, limit %d)]",
            length, kMaxContent);
        return false;
    }
    std::memcpy(buffer_, buffer, static_cast<size_t>(length));
    len_ = length;
    return true;
}

bool ExternalInterSettings::pairAt(int offset, Pair* pair) const
{
    if (offset < 0 || offset >= len_) {
        return false;
    }
    // buffer_[len_] is always NUL, so strlen stays inside the buffer.
    pair->name = offset;
    pair->value = offset + static_cast<int>(std::strlen(buffer_ + offset)) + 1;
    if (pair->value >= len_) {
        return false;
    }
    int next = pair->value + static_cast<int>(std::strlen(buffer_ + pair->value)) + 1;
    pair->next = next > len_ ? len_ : next;
    return true;
}

char* ExternalInterSettings::findFeature(const char* name, int* position)
{
    if (name == nullptr) {
        return nullptr;
    }
    Pair pair{};
    for (int offset = position != nullptr ? *position : 0; pairAt(offset, &pair); offset = pair.next) {
        if (std::strcmp(buffer_ + pair.name, name) == 0) {
            if (position != nullptr) {
                *position = pair.next;
            }
            return buffer_ + pair.value;
        }
    }
    return nullptr;
}

int ExternalInterSettings::findFeaturePosition(const char* name)
{
    int position = 0;
    Pair pair{};
    for (; name != nullptr && pairAt(position, &pair); position = pair.next) {
        if (std::strcmp(buffer_ + pair.name, name) == 0) {
            return position;
        }
    }
    return -1;
}

int ExternalInterSettings::appendOffset() const
{
    if (len_ == 1 || (len_ >= 2 && buffer_[len_ - 1] == '\0' && buffer_[len_ - 2] == '\0')) {
        return len_ - 1;
    }
    // A bundle's content may end right after its last value (or inside it):
    // the new pair starts after the terminator, which buffer_[len_] provides.
    return buffer_[len_ - 1] == '\0' ? len_ : len_ + 1;
}

bool ExternalInterSettings::fits(const char* name, const char* value) const
{
    // The pair, its two terminators and the final NUL from the append offset.
    const size_t end = static_cast<size_t>(appendOffset()) + std::strlen(name) + std::strlen(value) + 3;
    return end <= static_cast<size_t>(kMaxContent);
}

bool ExternalInterSettings::insertSetting(const char* name, const char* value)
{
    if (name == nullptr || value == nullptr || len_ <= 0 || !fits(name, value)) {
        return false;
    }
    const int offset = appendOffset();
    const size_t nameLength = std::strlen(name) + 1;
    const size_t valueLength = std::strlen(value) + 1;
    std::memcpy(buffer_ + offset, name, nameLength);
    std::memcpy(buffer_ + offset + nameLength, value, valueLength);
    len_ = offset + static_cast<int>(nameLength + valueLength) + 1;
    buffer_[len_ - 1] = '\0';
    return true;
}

bool ExternalInterSettings::removeSetting(const char* name)
{
    int offset = findFeaturePosition(name);
    Pair pair{};
    if (offset < 0 || !pairAt(offset, &pair)) {
        return false;
    }
    const int removed = pair.next - pair.name;
    std::memmove(buffer_ + pair.name, buffer_ + pair.next, static_cast<size_t>(len_ - pair.next));
    std::memset(buffer_ + len_ - removed, 0, static_cast<size_t>(removed));
    len_ -= removed;
    return true;
}

bool ExternalInterSettings::updateSetting(const char* name, const char* value)
{
    if (name == nullptr || value == nullptr || len_ <= 0) {
        return false;
    }
    const char* current = findFeature(name, nullptr);
    if (current == nullptr) {
        return insertSetting(name, value);
    }
    // The old pair stays when the new one cannot be stored.
    const std::string previous(current);
    removeSetting(name);
    if (insertSetting(name, value)) {
        return true;
    }
    insertSetting(name, previous.c_str());
    return false;
}

bool ExternalInterSettings::updatePCSettingsFromBuffer(char* buffer)
{
    if (buffer == nullptr) {
        return true;
    }
    for (char* name = buffer; *name != '\0';) {
        const size_t nameLength = std::strlen(name);
        if (nameLength + 2 > static_cast<size_t>(kMaxContent)) {
            break;
        }
        char* value = name + nameLength + 1;
        updateSetting(name, value);
        name = value + std::strlen(value) + 1;
    }
    return true;
}

bool ExternalInterSettings::writePCSettingsToBuffer(char* out, int* size)
{
    if (out == nullptr || size == nullptr || *size < 0) {
        return false;
    }
    std::memset(out, 0, static_cast<size_t>(*size));
    if (len_ < *size) {
        std::memcpy(out, buffer_, static_cast<size_t>(len_));
        *size = len_;
        return true;
    }
    *size = 0;
    return false;
}

void ExternalInterSettings::logSettings()
{
    InternalLog::print(log::DEBUG, L"[ExternalInterSettings::logSettings] settings buffer size = %d", len_);
    Pair pair{};
    int offset = 0;
    for (; pairAt(offset, &pair); offset = pair.next) {
        InternalLog::print(log::DEBUG, L"[ExternalInterSettings::logSettings] %hs = %hs", buffer_ + pair.name,
                           buffer_ + pair.value);
    }
    InternalLog::print(log::DEBUG, L"[ExternalInterSettings::logSettings] %hs = %hs",
                       buffer_ + (offset < len_ ? offset : len_), "");
}

} // namespace nuvprn::processor::raw::option
