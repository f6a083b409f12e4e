#pragma once

#include <Poco/Any.h>

#include <string>

namespace nuvprint::job::monitor::parser {

// Finds the items of a printer family's command stream while the stream
// arrives in buffers. The buffers stay the caller's and are read in place.
class ILanguageParser
{
public:
    // Parse results of ParseItem.
    static constexpr int PARSE_ERROR = 1;
    static constexpr int ITEM_COMPLETE = 2;
    static constexpr int ITEM_WITH_PAYLOAD = 3;
    static constexpr int PAYLOAD_COMPLETE = 4;
    static constexpr int BUFFER_EXHAUSTED = 5;

    virtual ~ILanguageParser() = default;
    // 0 on success.
    virtual int Initialize(const std::string* deviceName) = 0;
    // Resets the parsing data for a new document.
    virtual void InitializeParsing() = 0;
    // The next buffer of the stream; it must stay valid until the next call.
    virtual void SetBuffer(unsigned char* data, unsigned int length) = 0;
    // One parse step on the current buffer: one of the results above.
    virtual int ParseItem() = 0;
    // A Poco::Any holding a pointer to the family's parsing data record,
    // which stays owned by the parser.
    virtual Poco::Any GetParsingDataObject() = 0;
};

} // namespace nuvprint::job::monitor::parser
