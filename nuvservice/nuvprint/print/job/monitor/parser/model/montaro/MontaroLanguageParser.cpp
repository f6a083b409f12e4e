#include "nuvprint/print/job/monitor/parser/model/montaro/MontaroLanguageParser.h"

#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/Allocator.h>

#include <cstring>
#include <limits>

namespace nuvprint::job::monitor::parser::model::montaro {

const char* const MtarParserData::COMMAND_ITEM_DESCRIPTION = "COMMAND";
const char* const MtarParserData::DEFINE_ITEM_DESCRIPTION = "DEFINE";
const char* const MtarParserData::UNDEFINED_ITEM_DESCRIPTION = "UNDEFINED";

MtarParserData::~MtarParserData()
{
    nuvcore::Allocator::dealloc(content);
}

void MtarParserData::clear()
{
    nuvcore::Allocator::dealloc(content);
    content = nullptr;
    sizeReceived = false;
    contentReceived = false;
    keptLength = 0;
    sizeText.clear();
    itemLength = 0;
    itemType = UNDEFINED_ITEM;
    typeReceived = false;
    typeText[0] = typeText[1] = 0;
    typeLength = 0;
    lineFeedSkipped = false;
}

void MtarParserData::getDataType(char** out) const
{
    if (out == nullptr)
        return;
    switch (itemType) {
    case COMMAND_ITEM:
        *out = const_cast<char*>(COMMAND_ITEM_DESCRIPTION);
        break;
    case DEFINE_ITEM:
        *out = const_cast<char*>(DEFINE_ITEM_DESCRIPTION);
        break;
    case UNDEFINED_ITEM:
        *out = const_cast<char*>(UNDEFINED_ITEM_DESCRIPTION);
        break;
    default:
        *out = nullptr;
        break;
    }
}

void MtarParserData::setBuffer(unsigned char* buffer, unsigned int length)
{
    data = buffer;
    size = length;
    position = 0;
}

namespace {

constexpr unsigned char kLineFeed = 0x0A;
// A command whose content starts "Db" + letter + "," loses these 4 bytes.
constexpr std::uint32_t kPrefixLength = 4;

bool isLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

nuvcore::LogMessage debugLine(int line)
{
    return nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, line);
}

} // namespace

MontaroLanguageParser::MontaroLanguageParser(nuvcore::transversal::IProviderTransversalObject* provider,
                                             const std::map<std::string, std::string>*)
    : AbstractLanguageParser(provider)
{
}

MontaroLanguageParser::~MontaroLanguageParser()
{
    if (data_ != nullptr)
        nuvcore::MemTrace::free(typeid(data_), data_);
    delete data_;
}

void MontaroLanguageParser::debug(const char* format) const
{
    debugLine(__LINE__).log(format, std::string(deviceName()));
}

void MontaroLanguageParser::InitializeParsing()
{
    debug("[NuvPrint] [MontaroLanguageParser::InitializeParsing] [deviceName: %s]");
    delete data_;
    data_ = new MtarParserData;
}

void MontaroLanguageParser::SetBuffer(unsigned char* data, unsigned int length)
{
    debug("[NuvPrint] [MontaroLanguageParser::SetBuffer] [deviceName: %s]");
    if (data_ == nullptr) {
        debug("[NuvPrint] [MontaroLanguageParser::SetBuffer] [fail] [Parser data not initialized] "
              "[deviceName: %s]");
        return;
    }
    data_->setBuffer(data, length);
}

Poco::Any MontaroLanguageParser::GetParsingDataObject()
{
    return Poco::Any(data_);
}

int MontaroLanguageParser::ParseItem()
{
    debug("[NuvPrint] [MontaroLanguageParser::ParseItem] [deviceName: %s]");
    if (data_ == nullptr)
        return PARSE_ERROR;
    int result = parseItemType();
    if (result != ITEM_COMPLETE)
        return result;
    result = parseItemSize();
    if (result != ITEM_COMPLETE)
        return result;
    return parseItemContent();
}

int MontaroLanguageParser::parseItemType()
{
    debug("[NuvPrint] [MontaroLanguageParser::parseItemType] [Enter] [deviceName: %s]");
    MtarParserData& d = *data_;
    int result = BUFFER_EXHAUSTED;
    if (d.typeReceived) {
        result = ITEM_COMPLETE;
    } else if (d.isThereDataToParse()) {
        if (d.typeLength == 0 && !d.lineFeedSkipped && d.data[d.position] == kLineFeed) {
            d.lineFeedSkipped = true;
            ++d.position;
        }
        while (d.typeLength < 2 && d.isThereDataToParse())
            d.typeText[d.typeLength++] = static_cast<char>(d.data[d.position++]);
        if (d.typeLength == 2) {
            if ((d.typeText[0] != 'D' && d.typeText[0] != 'B') || d.typeText[1] != ',') {
                debug(
                    "[NuvPrint] [MontaroLanguageParser::parseItemType] [fail] [incorrect item type received] "
                    "[deviceName: %s]");
                result = PARSE_ERROR;
            } else {
                d.itemType = d.typeText[0] == 'B' ? COMMAND_ITEM : DEFINE_ITEM;
                d.typeReceived = true;
                char* description = nullptr;
                d.getDataType(&description);
                debugLine(__LINE__).log("[NuvPrint] [MontaroLanguageParser::parseItemType] [Item type: %s] "
                                        "[deviceName: %s]",
                                        std::string(description), std::string(deviceName()));
                result = ITEM_COMPLETE;
            }
        } else {
            debug("[NuvPrint] [MontaroLanguageParser::parseItemType] [Item type not yet received] "
                  "[deviceName: %s]");
        }
    }
    debug("[NuvPrint] [MontaroLanguageParser::parseItemType] [Exit] [deviceName: %s]");
    return result;
}

int MontaroLanguageParser::parseItemSize()
{
    debug("[NuvPrint] [MontaroLanguageParser::parseItemSize] [Enter] [deviceName: %s]");
    MtarParserData& d = *data_;
    int result = BUFFER_EXHAUSTED;
    auto fail = [&] {
        debug("[NuvPrint] [MontaroLanguageParser::parseItemSize] [fail] [incorrect item size received] "
              "[deviceName: %s]");
        return PARSE_ERROR;
    };
    if (d.itemType == DEFINE_ITEM || d.sizeReceived) {
        result = ITEM_COMPLETE;
    } else {
        while (d.isThereDataToParse()) {
            unsigned char c = d.data[d.position++];
            if (c == ',') {
                // An empty size, a size of 0 or one beyond 32 bits announces
                // no command that could be sent.
                std::uint64_t size = 0;
                for (char digit : d.sizeText) {
                    size = size * 10 + static_cast<std::uint64_t>(digit - '0');
                    if (size > std::numeric_limits<std::uint32_t>::max())
                        break;
                }
                if (d.sizeText.empty() || size == 0 || size > std::numeric_limits<std::uint32_t>::max()) {
                    result = fail();
                    break;
                }
                d.sizeReceived = true;
                d.itemLength = static_cast<std::uint32_t>(size);
                debugLine(__LINE__).log("[NuvPrint] [MontaroLanguageParser::parseItemSize] [Item size: %d] "
                                        "[deviceName: %s]",
                                        static_cast<int>(d.itemLength), std::string(deviceName()));
                result = ITEM_COMPLETE;
                break;
            }
            // A line feed or any other non-digit makes the size malformed.
            if (c < '0' || c > '9' || d.sizeText.size() >= kMaxSizeTextLength) {
                result = fail();
                break;
            }
            d.sizeText.push_back(static_cast<char>(c));
        }
    }
    debug("[NuvPrint] [MontaroLanguageParser::parseItemSize] [Exit] [deviceName: %s]");
    return result;
}

bool MontaroLanguageParser::keep(const unsigned char* bytes, std::uint32_t length)
{
    MtarParserData& d = *data_;
    unsigned char* grown = d.content == nullptr
                               ? nuvcore::Allocator::alloc(length)
                               : nuvcore::Allocator::realloc(d.content, d.keptLength + length);
    if (grown == nullptr)
        return false;
    std::memcpy(grown + d.keptLength, bytes, length);
    d.content = grown;
    d.keptLength += length;
    return true;
}

int MontaroLanguageParser::parseItemContent()
{
    debug("[NuvPrint] [MontaroLanguageParser::parseItemContent] [Enter] [deviceName: %s]");
    MtarParserData& d = *data_;
    int result = BUFFER_EXHAUSTED;
    if (d.contentReceived) {
        result = ITEM_COMPLETE;
    } else if (d.isThereDataToParse()) {
        const unsigned char* from = d.data + d.position;
        std::uint32_t left = d.size - d.position;
        if (d.itemType == DEFINE_ITEM) {
            const void* end = std::memchr(from, kLineFeed, left);
            std::uint32_t taken =
                end != nullptr ? static_cast<std::uint32_t>(static_cast<const unsigned char*>(end) - from)
                               : left;
            d.position += end != nullptr ? taken + 1 : taken;
            if (std::uint64_t{d.keptLength} + taken > kMaxDeclarationLength ||
                (taken > 0 && !keep(from, taken))) {
                debug("[NuvPrint] [MontaroLanguageParser::parseItemContent] [fail] [invalid declaration] "
                      "[deviceName: %s]");
                result = PARSE_ERROR;
            } else if (end != nullptr) {
                if (d.keptLength == 0) {
                    // "D," and a line feed: a declaration without a name.
                    debug("[NuvPrint] [MontaroLanguageParser::parseItemContent] [fail] [empty declaration] "
                          "[deviceName: %s]");
                    result = PARSE_ERROR;
                } else {
                    d.contentReceived = true;
                    d.itemLength = d.keptLength;
                    debugLine(__LINE__).log(
                        "[NuvPrint] [MontaroLanguageParser::parseItemContent] [item received: %s] "
                        "[deviceName: %s]",
                        std::string(reinterpret_cast<char*>(d.content), d.itemLength),
                        std::string(deviceName()));
                    result = ITEM_COMPLETE;
                }
            }
        } else {
            std::uint32_t taken = std::min(left, d.itemLength - d.keptLength);
            d.position += taken;
            if (!keep(from, taken)) {
                result = PARSE_ERROR;
            } else if (d.keptLength == d.itemLength) {
                const unsigned char* c = d.content;
                if (d.itemLength >= kPrefixLength && c[0] == 'D' && c[1] == 'b' && isLetter(c[2]) &&
                    c[3] == ',') {
                    std::memmove(d.content, d.content + kPrefixLength, d.itemLength - kPrefixLength);
                    d.itemLength -= kPrefixLength;
                }
                d.contentReceived = true;
                debugLine(__LINE__).log(
                    "[NuvPrint] [MontaroLanguageParser::parseItemContent] [item received: (%d "
                    "bytes)] [deviceName: %s]",
                    static_cast<int>(d.itemLength), std::string(deviceName()));
                result = ITEM_COMPLETE;
            }
        }
    }
    debug("[NuvPrint] [MontaroLanguageParser::parseItemContent] [Exit] [deviceName: %s]");
    return result;
}

} // namespace nuvprint::job::monitor::parser::model::montaro
