#include "option/converter/OptionsConverterData.h"

#include <nuvprn/input/ResourceReaders.h>
#include <nuvprn/log/InternalLog.h>

#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace nuvprn::processor::raw::option::converter {

namespace {

std::string withoutBlanks(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            out += c;
        }
    }
    return out;
}

} // namespace

void OptionsConverterData::setDefaultOptions(const std::string* text)
{
    if (text == nullptr || text->empty()) {
        log::InternalLog::print(log::WARNING,
                                L"[RAWPROCESSOR] [OptionsConverterData::setDefaultOptions] [WARNING Unable "
                                L"to load default options - Default internal options will be used]");
        return;
    }
    size_t start = 0;
    auto nextLine = [&](std::string* line) {
        if (start >= text->size()) {
            return false;
        }
        size_t end = text->find('\n', start);
        if (end == std::string::npos) {
            end = text->size();
        }
        *line = text->substr(start, end - start);
        start = end + 1;
        return true;
    };
    std::string name;
    std::string value;
    while (nextLine(&name) && nextLine(&value)) {
        if (!name.empty() && !value.empty()) {
            defaultOptions.emplace(withoutBlanks(name), withoutBlanks(value));
        }
    }
}

const char* OptionsConverterData::getDefaultValue(const char* name) const
{
    if (name == nullptr || defaultOptions.empty()) {
        return nullptr;
    }
    auto it = defaultOptions.find(name);
    return it != defaultOptions.end() ? it->second.c_str() : nullptr;
}

const char* OptionsConverterData::featureNoDefault(const char* name) const
{
    return settings != nullptr ? settings->findFeature(name, nullptr) : nullptr;
}

const char* OptionsConverterData::feature(const char* name) const
{
    const char* value = featureNoDefault(name);
    return value != nullptr ? value : getDefaultValue(name);
}

bool OptionsConverterData::matches(const char* value, const char* word)
{
    return value != nullptr && std::strncmp(value, word, std::strlen(word)) == 0;
}

std::optional<int> OptionsConverterData::firstMatch(const char* value, std::initializer_list<Choice> choices)
{
    for (const Choice& choice : choices) {
        if (matches(value, choice.word)) {
            return choice.value;
        }
    }
    return std::nullopt;
}

bool OptionsConverterData::isDigits(const char* text)
{
    if (text == nullptr || *text == '\0') {
        return false;
    }
    for (; *text != '\0'; ++text) {
        if (std::isdigit(static_cast<unsigned char>(*text)) == 0) {
            return false;
        }
    }
    return true;
}

int OptionsConverterData::twoDigitValue(const char* text, int fallback)
{
    if (text == nullptr) {
        return fallback;
    }
    const size_t length = std::strlen(text);
    const char* digits = nullptr;
    if ((length == 5 || length == 4) && std::strncmp(text, "VAL", 3) == 0) {
        digits = text + 3;
    } else if (length == 2 || length == 1) {
        digits = text;
    }
    if (digits == nullptr || !isDigits(digits)) {
        return fallback;
    }
    int value = 0;
    for (; *digits != '\0'; ++digits) {
        value = value * 10 + (*digits - '0');
    }
    return value;
}

int OptionsConverterData::model() const
{
    return document()->getOption(NuvGdiOptions::PRINTER_MODEL);
}

bool OptionsConverterData::addCommand(int location, const void* data, int size, unsigned short weight,
                                      int persistence, bool frame)
{
    if (aggregator != nullptr && aggregator->add(location, static_cast<const unsigned char*>(data), size,
                                                 weight, persistence, frame)) {
        return true;
    }
    log::InternalLog::print(
        log::ERROR,
        L"[RAWPROCESSOR] [OptionsConverterData::addCommand] [ERROR - command of %d bytes refused "
        L"at location %d (weight %u)]",
        size, location, static_cast<unsigned>(weight));
    fail(COMMAND_REFUSED);
    return false;
}

bool OptionsConverterData::addFormatted(int location, unsigned short weight, const char* format, ...)
{
    char command[kCommandSize];
    command[0] = '\x1b';
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(command + 1, sizeof(command) - 2, format, arguments);
    va_end(arguments);
    if (length < 0 || length + 2 > kCommandSize - 1) {
        fail(COMMAND_REFUSED);
        return false;
    }
    command[length + 1] = '\r';
    return addCommand(location, command, length + 2, weight, 0);
}

void OptionsConverterData::registerFaceFiles(std::array<const char*, 2> features, NuvGdiOptions::Keys key,
                                             int expected, std::array<int, 2> resources) const
{
    for (int side = 0; side < 2; ++side) {
        if (face(side)->getOption(key) == expected) {
            registerFile(featureNoDefault(features[side]), resources[side]);
        }
    }
}

void OptionsConverterData::fail(int code)
{
    if (failure == NO_FAILURE) {
        failure = code;
    }
}

bool OptionsConverterData::registerFile(const char* path, int resource) const
{
    return readers != nullptr && path != nullptr &&
           readers->set(const_cast<char*>(path), static_cast<input::ResourceReaders::ResourceType>(resource),
                        input::IResourceReader::FILE_READER);
}

int OptionsConverterData::decimalValue(const char* text)
{
    if (text == nullptr) {
        return 0;
    }
    while (std::isspace(static_cast<unsigned char>(*text)) != 0) {
        ++text;
    }
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') {
        ++text;
    }
    long long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)) != 0; ++text) {
        if (value <= INT_MAX) {
            value = value * 10 + (*text - '0');
        }
    }
    if (value > INT_MAX) {
        value = INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

int OptionsConverterData::parseValueList(const char* text, int* values, int max)
{
    if (text == nullptr || values == nullptr) {
        return 0;
    }
    int count = 0;
    long long current = 0;
    bool pending = false;
    for (; *text != '\0' && count < max; ++text) {
        if (*text == ':' || *text == ';') {
            values[count++] = static_cast<int>(current);
            current = 0;
            pending = false;
        } else if (std::isdigit(static_cast<unsigned char>(*text)) != 0) {
            current = current * 10 + (*text - '0');
            if (current > INT_MAX) {
                current = INT_MAX;
            }
            pending = true;
        }
    }
    if (pending && count < max) {
        values[count++] = static_cast<int>(current);
    }
    return count;
}

} // namespace nuvprn::processor::raw::option::converter
