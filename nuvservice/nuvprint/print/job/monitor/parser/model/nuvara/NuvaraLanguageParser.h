#pragma once

#include "nuvprint/print/job/monitor/parser/AbstractLanguageParser.h"

#include <cstdint>
#include <map>

namespace nuvprint::job::monitor::parser::model::nuvara {

// Finds the tagged items of the standard family's stream ("<TITLE param>",
// with a payload of a announced size after "BINARY" and "MAG") in buffers
// cut anywhere. Each ParseItem call reports one event and, in chunkLength,
// the bytes consumed since the monitor's last send, so that the monitor
// forwards exactly those before it acts on the item. Never allocates;
// payloads are skipped by arithmetic.
class NuvaraLanguageParser : public AbstractLanguageParser
{
public:
    // Steps of the parse, one bit each.
    static constexpr std::uint32_t START = 1;
    static constexpr std::uint32_t TITLE = 2;
    static constexpr std::uint32_t SIZE_PARAMETER = 4;
    static constexpr std::uint32_t BOOL_PARAMETER = 8;
    static constexpr std::uint32_t DATA_PARAMETER = 16;
    static constexpr std::uint32_t CLOSE = 32;
    static constexpr std::uint32_t PAYLOAD = 64;

    // Titles, parameter names and values hold at most this many characters.
    static constexpr std::uint32_t kMaxTokenLength = 127;

    struct tagParsingData
    {
        std::uint32_t size;
        unsigned char* data;
        bool positionValid;
        bool payloadContinues;
        std::uint32_t state;
        std::uint32_t itemKind;
        std::uint32_t itemId;
        std::uint32_t position;
        std::uint32_t itemStart;
        std::int64_t payloadRemaining;
        std::int64_t sizeValue;
        bool boolValue;
        std::uint32_t parameterIndex;
        std::uint32_t tokenLength;
        char token[128];
        char parameterName[128];
        std::uint32_t sendOffset;
        std::uint32_t chunkLength;
        std::uint32_t previousChunkLength;
        std::uint32_t sendBase;
        bool resendPending;
        std::uint32_t resendLength;
        bool stopWriting;
    };

    struct CmdXmlEntry
    {
        char title[128];
        int id;
    };
    static constexpr int kItemCount = 15;
    static const CmdXmlEntry _CstCmdXmlNuvara[kItemCount];

    NuvaraLanguageParser(nuvcore::transversal::IProviderTransversalObject* provider,
                         const std::map<std::string, std::string>* parameters);

    void InitializeParsing() override;
    void SetBuffer(unsigned char* data, unsigned int length) override;
    // 1 parsing error; 2 an item without payload is complete; 3 a "BINARY"
    // or "MAG" item is complete and its payload follows (of 0 bytes too); 4
    // the payload is complete; 5 the buffer is used up (in START: no further
    // item in it; otherwise the item or payload goes on in the next buffer).
    int ParseItem() override;
    Poco::Any GetParsingDataObject() override;

private:
    // Each step answers a positive value when its part is complete, 0 when
    // the buffer ends first, -1 for a token of 128 characters, a bad flag, a
    // size beyond 64 bits or a parameter in an item without one, -2 for a
    // character the part does not allow.
    int ParseXmlStart();
    int ParseXmlCmdTitle();
    int ParseXmlSizeParam();
    int ParseXmlBoolParam();
    int ParseXmlDataParam();
    // The three parameter steps read the parameter by the item's kind.
    int parameterStep();
    int ParseXmlEnd();
    int ParseXmlSizeProcessing();
    int Bool_Param();
    int Size_Param(std::int64_t* value);
    int Data_Param();
    // Reads letters and digits into the token up to a space, '=' or '>'.
    int ParseXmlAlnumParameter();
    // The parameter name, then `readValue` for the value.
    template <typename ReadValue>
    int readParameter(ReadValue readValue);
    // Reads digits into the token up to a space or '>'.
    int readDigits();
    // The end of the buffer met inside a step.
    int endOfBuffer();
    std::uint32_t scanStart() const;

    tagParsingData data_{};
};

} // namespace nuvprint::job::monitor::parser::model::nuvara
