#pragma once

#include "nuvprint/print/job/monitor/parser/AbstractLanguageParser.h"

#include <cstdint>
#include <map>
#include <string>

namespace nuvprint::job::monitor::parser::model::montaro {

// The kind of the Montaro stream item being read.
enum MtarPrnItemType : std::int32_t
{
    COMMAND_ITEM = 0,   // "B," size "," content
    DEFINE_ITEM = 1,    // "D," name, line feed
    UNDEFINED_ITEM = 2, // no head read yet
};

// The item being read. An item cut between buffers is kept here (head bytes,
// size digits, content so far) and completed from the next buffer.
class MtarParserData
{
public:
    static const char* const COMMAND_ITEM_DESCRIPTION;
    static const char* const DEFINE_ITEM_DESCRIPTION;
    static const char* const UNDEFINED_ITEM_DESCRIPTION;

    MtarParserData() = default;
    virtual ~MtarParserData();
    MtarParserData(const MtarParserData&) = delete;
    MtarParserData& operator=(const MtarParserData&) = delete;

    // Ends the current item; the buffer, its size and the position stay.
    void clear();
    bool isThereDataToParse() const { return position < size; }
    // The description of itemType; null for an unknown value.
    void getDataType(char** out) const;
    void setBuffer(unsigned char* buffer, unsigned int length);

    std::uint32_t size = 0;
    unsigned char* data = nullptr;
    std::uint32_t position = 0;
    bool sizeReceived = false;
    bool contentReceived = false;
    std::uint32_t keptLength = 0;
    std::string sizeText;
    MtarPrnItemType itemType = UNDEFINED_ITEM;
    bool typeReceived = false;
    char typeText[2] = {0, 0};
    std::uint8_t typeLength = 0;
    std::uint32_t itemLength = 0;
    unsigned char* content = nullptr;
    // The one line feed allowed before the item has been stepped over (it
    // may end a buffer whose next one starts the head).
    bool lineFeedSkipped = false;
};

// Cuts the Montaro stream into declaration and command items. Items may be
// cut anywhere between buffers. A command item's content is copied into the
// record (the monitor sends it on its own); declarations and size texts are
// bounded by named limits, command sizes by 32 bits.
class MontaroLanguageParser : public AbstractLanguageParser
{
public:
    // The longest size text ("0012" is 12) and declaration name taken.
    static constexpr std::uint32_t kMaxSizeTextLength = 32;
    static constexpr std::uint32_t kMaxDeclarationLength = 4096;

    MontaroLanguageParser(nuvcore::transversal::IProviderTransversalObject* provider,
                          const std::map<std::string, std::string>* parameters);
    ~MontaroLanguageParser() override;

    void InitializeParsing() override;
    // Ignored (logged) before the first InitializeParsing.
    void SetBuffer(unsigned char* data, unsigned int length) override;
    // 1 format error (a wrong head, a size that is empty, 0, not decimal,
    // beyond 32 bits or holds a line feed, an empty declaration); 2 an item
    // is complete (itemType, content, itemLength); 5 the buffer is used up,
    // a cut item going on in the next one.
    int ParseItem() override;
    // A Poco::Any holding the MtarParserData pointer (null before the first
    // InitializeParsing); the record stays the parser's.
    Poco::Any GetParsingDataObject() override;

    int parseItemType();
    int parseItemSize();
    int parseItemContent();

private:
    void debug(const char* format) const;
    // Appends length bytes to the record's content.
    bool keep(const unsigned char* bytes, std::uint32_t length);

    MtarParserData* data_ = nullptr;
};

} // namespace nuvprint::job::monitor::parser::model::montaro
