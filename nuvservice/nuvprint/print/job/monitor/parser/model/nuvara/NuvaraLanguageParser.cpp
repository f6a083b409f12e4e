#include "nuvprint/print/job/monitor/parser/model/nuvara/NuvaraLanguageParser.h"

#include <nuvcore/Log.h>

#include <cstring>
#include <limits>

namespace nuvprint::job::monitor::parser::model::nuvara {

const NuvaraLanguageParser::CmdXmlEntry NuvaraLanguageParser::_CstCmdXmlNuvara[kItemCount] = {
    {"HEADER", 1}, {"/HEADER", 2}, {"DOC", 3},     {"/DOC", 4},    {"CARD", 5},
    {"/CARD", 6},  {"BINARY", 7},  {"/BINARY", 8}, {"MAG", 9},     {"/MAG", 10},
    {"FACE", 11},  {"/FACE", 12},  {"END", 13},    {"OPTION", 14}, {"/OPTION", 15},
};

namespace {

constexpr int kIdDoc = 3;
constexpr int kIdBinary = 7;
constexpr int kIdMag = 9;
constexpr int kIdOption = 14;
// itemKind is 2 plus the title's index in the item table.
constexpr std::uint32_t kKindDoc = 4;
constexpr std::uint32_t kKindBinary = 8;
constexpr std::uint32_t kKindMag = 10;
constexpr std::uint32_t kKindOption = 15;

// The results of the parsing steps: a step that completed its part answers
// a positive value, the flag parameter the value read.
constexpr int kDone = 1;
constexpr int kFlagZero = 1;
constexpr int kFlagOne = 2;
constexpr int kIncomplete = 0;
constexpr int kTooLong = -1;
constexpr int kBadCharacter = -2;

bool isAlnum(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

void debug(const char* format, const char* deviceName)
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log(format, std::string(deviceName));
}

} // namespace

NuvaraLanguageParser::NuvaraLanguageParser(nuvcore::transversal::IProviderTransversalObject* provider,
                                           const std::map<std::string, std::string>*)
    : AbstractLanguageParser(provider)
{
    InitializeParsing();
}

void NuvaraLanguageParser::InitializeParsing()
{
    if (deviceName_ != nullptr)
        debug("[NuvPrint] [NuvaraLanguageParser::InitializeParsing] [deviceName: %s]", deviceName());
    data_ = tagParsingData{};
    data_.positionValid = true;
    data_.state = START;
    data_.payloadRemaining = -1;
    data_.sizeValue = -1;
}

void NuvaraLanguageParser::SetBuffer(unsigned char* data, unsigned int length)
{
    debug("[NuvPrint] [NuvaraLanguageParser::SetBuffer] [deviceName: %s]", deviceName());
    data_.size = length;
    data_.data = data;
    data_.position = 0;
    data_.sendOffset = 0;
    data_.chunkLength = 0;
    data_.previousChunkLength = 0;
    data_.sendBase = 0;
}

Poco::Any NuvaraLanguageParser::GetParsingDataObject()
{
    debug("[NuvPrint] [NuvaraLanguageParser::GetParsingDataObject] [deviceName: %s]", deviceName());
    return Poco::Any(&data_);
}

int NuvaraLanguageParser::ParseItem()
{
    debug("[NuvPrint] [NuvaraLanguageParser::ParseItem] [deviceName: %s]", deviceName());
    auto outcome = [](int step) { return step == kIncomplete ? BUFFER_EXHAUSTED : PARSE_ERROR; };
    if ((data_.state & START) == 0)
        data_.itemStart = 0;
    if (data_.state & START) {
        int step = ParseXmlStart();
        if (step <= 0)
            return outcome(step);
    }
    if (data_.state & TITLE) {
        int step = ParseXmlCmdTitle();
        if (step <= 0)
            return outcome(step);
    }
    if (data_.state & SIZE_PARAMETER) {
        int step = ParseXmlSizeParam();
        if (step <= 0)
            return outcome(step);
    }
    if (data_.state & BOOL_PARAMETER) {
        int step = ParseXmlBoolParam();
        if (step <= 0)
            return outcome(step);
    }
    if (data_.state & DATA_PARAMETER) {
        int step = ParseXmlDataParam();
        if (step <= 0)
            return outcome(step);
    }
    if (data_.state & CLOSE) {
        int step = ParseXmlEnd();
        if (step <= 0)
            return outcome(step);
        return step;
    }
    if (data_.state & PAYLOAD) {
        int step = ParseXmlSizeProcessing();
        if (step <= 0)
            return outcome(step);
        return PAYLOAD_COMPLETE;
    }
    return PARSE_ERROR;
}

std::uint32_t NuvaraLanguageParser::scanStart() const
{
    return data_.positionValid ? data_.position : 0;
}

int NuvaraLanguageParser::endOfBuffer()
{
    data_.positionValid = false;
    data_.chunkLength = data_.size - data_.sendBase;
    // The monitor steps one past the position: the call ends there.
    data_.position = data_.size;
    return kIncomplete;
}

int NuvaraLanguageParser::ParseXmlStart()
{
    std::uint32_t from = scanStart();
    const void* found = from < data_.size ? std::memchr(data_.data + from, '<', data_.size - from) : nullptr;
    if (found == nullptr) {
        data_.chunkLength = data_.size - data_.sendBase;
        data_.position = 0;
        return kIncomplete;
    }
    auto i = static_cast<std::uint32_t>(static_cast<const unsigned char*>(found) - data_.data);
    data_.positionValid = true;
    data_.itemStart = i;
    data_.chunkLength = i + 1 - data_.sendBase;
    data_.position = i + 1;
    data_.itemKind = 0;
    data_.state = TITLE;
    return kDone;
}

int NuvaraLanguageParser::ParseXmlCmdTitle()
{
    if (data_.positionValid)
        data_.tokenLength = 0;
    for (std::uint32_t j = scanStart(); j < data_.size; ++j) {
        unsigned char c = data_.data[j];
        if (c == ' ' || c == '>') {
            data_.positionValid = true;
            data_.token[data_.tokenLength] = '\0';
            data_.position = j;
            for (int k = 0; k < kItemCount; ++k) {
                if (std::strcmp(data_.token, _CstCmdXmlNuvara[k].title) != 0)
                    continue;
                data_.itemKind = static_cast<std::uint32_t>(k) + 2;
                data_.chunkLength = j + 1 - data_.sendBase;
                switch (_CstCmdXmlNuvara[k].id) {
                case kIdDoc:
                    data_.state = BOOL_PARAMETER;
                    break;
                case kIdBinary:
                case kIdMag:
                    data_.state = SIZE_PARAMETER;
                    break;
                case kIdOption:
                    data_.state = DATA_PARAMETER;
                    break;
                default:
                    data_.state = CLOSE;
                    return kDone;
                }
                data_.position = j + 1;
                return kDone;
            }
            data_.itemKind = 1;
            data_.state = CLOSE;
            return kDone;
        }
        if (!isAlnum(c) && c != '/')
            return kBadCharacter;
        if (data_.tokenLength >= kMaxTokenLength)
            return kTooLong;
        data_.token[data_.tokenLength++] = static_cast<char>(c);
    }
    return endOfBuffer();
}

int NuvaraLanguageParser::ParseXmlAlnumParameter()
{
    for (std::uint32_t j = scanStart(); j < data_.size; ++j) {
        unsigned char c = data_.data[j];
        if (c == ' ' || c == '=' || c == '>') {
            data_.positionValid = true;
            data_.chunkLength = j + 1 - data_.sendBase;
            data_.token[data_.tokenLength] = '\0';
            data_.position = j;
            return kDone;
        }
        if (!isAlnum(c))
            return kBadCharacter;
        if (data_.tokenLength >= kMaxTokenLength)
            return kTooLong;
        data_.token[data_.tokenLength++] = static_cast<char>(c);
    }
    return endOfBuffer();
}

int NuvaraLanguageParser::readDigits()
{
    for (std::uint32_t j = scanStart(); j < data_.size; ++j) {
        unsigned char c = data_.data[j];
        if (c == ' ' || c == '>') {
            data_.positionValid = true;
            data_.chunkLength = j + 1 - data_.sendBase;
            data_.token[data_.tokenLength] = '\0';
            data_.position = j;
            return kDone;
        }
        if (!isDigit(c))
            return kBadCharacter;
        if (data_.tokenLength >= kMaxTokenLength)
            return kTooLong;
        data_.token[data_.tokenLength++] = static_cast<char>(c);
    }
    return endOfBuffer();
}

template <typename ReadValue>
int NuvaraLanguageParser::readParameter(ReadValue readValue)
{
    if (data_.positionValid) {
        data_.parameterIndex = 0;
        data_.tokenLength = 0;
    }
    if (data_.parameterIndex == 0) {
        int name = ParseXmlAlnumParameter();
        if (name <= 0)
            return name;
        std::memcpy(data_.parameterName, data_.token, data_.tokenLength + 1);
        data_.position += 1;
        data_.parameterIndex = 1;
        data_.tokenLength = 0;
    }
    return readValue();
}

int NuvaraLanguageParser::Bool_Param()
{
    return readParameter([this] {
        int read = readDigits();
        if (read <= 0)
            return read;
        if (std::strcmp(data_.token, "0") == 0)
            return kFlagZero;
        if (std::strcmp(data_.token, "1") == 0)
            return kFlagOne;
        return kTooLong;
    });
}

int NuvaraLanguageParser::Size_Param(std::int64_t* value)
{
    return readParameter([this, value] {
        int read = readDigits();
        if (read <= 0)
            return read;
        // A size is complete once its digits end, whatever its value (0
        // announces an empty payload); one that does not fit 64 bits is refused.
        if (data_.tokenLength == 0)
            return kBadCharacter;
        std::int64_t size = 0;
        for (std::uint32_t i = 0; i < data_.tokenLength; ++i) {
            int digit = data_.token[i] - '0';
            if (size > (std::numeric_limits<std::int64_t>::max() - digit) / 10)
                return kTooLong;
            size = size * 10 + digit;
        }
        *value = size;
        return kDone;
    });
}

int NuvaraLanguageParser::Data_Param()
{
    return readParameter([this] {
        int read = ParseXmlAlnumParameter();
        return read <= 0 ? read : kDone;
    });
}

int NuvaraLanguageParser::ParseXmlSizeParam()
{
    return parameterStep();
}

int NuvaraLanguageParser::ParseXmlBoolParam()
{
    return parameterStep();
}

int NuvaraLanguageParser::ParseXmlDataParam()
{
    return parameterStep();
}

int NuvaraLanguageParser::parameterStep()
{
    int read = kTooLong;
    switch (data_.itemKind) {
    case kKindDoc:
        read = Bool_Param();
        if (read > 0)
            data_.boolValue = read == kFlagOne;
        break;
    case kKindBinary:
    case kKindMag: {
        std::int64_t size = -1;
        read = Size_Param(&size);
        if (read > 0) {
            data_.payloadRemaining = size;
            data_.sizeValue = size;
        }
        break;
    }
    case kKindOption:
        read = Data_Param();
        break;
    default:
        break;
    }
    if (read <= 0)
        return read;
    data_.state = CLOSE;
    return kDone;
}

int NuvaraLanguageParser::ParseXmlEnd()
{
    std::uint32_t from = scanStart();
    const void* found = from < data_.size ? std::memchr(data_.data + from, '>', data_.size - from) : nullptr;
    if (found == nullptr)
        return endOfBuffer();
    auto j = static_cast<std::uint32_t>(static_cast<const unsigned char*>(found) - data_.data);
    data_.positionValid = true;
    data_.chunkLength = j + 1 - data_.sendBase;
    data_.position = j;
    data_.itemId =
        data_.itemKind >= 2 ? static_cast<std::uint32_t>(_CstCmdXmlNuvara[data_.itemKind - 2].id) : 0;
    if (data_.payloadRemaining >= 0) {
        data_.state = PAYLOAD;
        return ITEM_WITH_PAYLOAD;
    }
    data_.state = START;
    data_.payloadRemaining = -1;
    data_.sizeValue = -1;
    return ITEM_COMPLETE;
}

int NuvaraLanguageParser::ParseXmlSizeProcessing()
{
    std::uint32_t a = scanStart();
    std::int64_t available =
        data_.payloadContinues ? std::int64_t{data_.size} - a : std::int64_t{data_.size} - a - 1;
    if (data_.payloadRemaining < available) {
        std::int64_t last =
            data_.payloadContinues ? a + data_.payloadRemaining - 1 : a + data_.payloadRemaining;
        data_.payloadContinues = false;
        data_.sizeValue = data_.payloadRemaining;
        data_.payloadRemaining = 0;
        // Wraps to the largest value for a continued payload with no byte left
        // here, so that the monitor's step past it lands on index 0.
        auto e = static_cast<std::uint32_t>(last);
        if (data_.data[e + 1] != '<') {
            data_.payloadRemaining = -1;
            data_.sizeValue = -1;
            return kBadCharacter;
        }
        data_.positionValid = true;
        data_.state = START;
        data_.chunkLength = e + 1 - data_.sendBase;
        data_.payloadRemaining = -1;
        data_.sizeValue = -1;
        data_.position = e;
        return kDone;
    }
    data_.positionValid = false;
    data_.payloadContinues = true;
    data_.sizeValue = data_.payloadRemaining;
    data_.payloadRemaining -= available;
    data_.chunkLength = data_.size - data_.sendBase;
    data_.position = data_.size - 1;
    return kIncomplete;
}

} // namespace nuvprint::job::monitor::parser::model::nuvara
