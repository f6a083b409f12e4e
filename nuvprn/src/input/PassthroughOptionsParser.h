#pragma once

#include "input/IPassthroughOptionsParser.h"

namespace nuvprn::processor::raw::input {

// The passthrough syntax: items "[WORD, weight, lifetime] command" separated
// by '|'; the block is optional (document head, weight 0, kept), as are its
// weight and lifetime ('O' once, 'A' always). Words: DH, DT, CH, CT, FH, FT,
// BH, BT in any case. Blanks may stand around every part.
class PassthroughOptionsParser : public IPassthroughOptionsParser
{
public:
    static constexpr char DefaultCmdSeparator = '|';
    static constexpr char DefaultLocationStartChar = '[';
    static constexpr char DefaultLocationEndChar = ']';
    static constexpr char DefaultLocationSeparator = ',';
    static constexpr const char* DOCHEAD_DESC = "DH";
    static constexpr const char* DOCTAIL_DESC = "DT";
    static constexpr const char* CARDHEAD_DESC = "CH";
    static constexpr const char* CARDTAIL_DESC = "CT";
    static constexpr const char* FRONTFACEHEAD_DESC = "FH";
    static constexpr const char* FRONTFACETAIL_DESC = "FT";
    static constexpr const char* BACKFACEHEAD_DESC = "BH";
    static constexpr const char* BACKFACETAIL_DESC = "BT";
    // The tag of an unknown location word.
    static constexpr int kInvalidTag = 8;
    // Letters of a location word and digits of a weight.
    static constexpr int kMaxWordLength = 255;
    static constexpr int kMaxWeightDigits = 255;
    // Largest priority weight (the command lists keep 16-bit weights).
    static constexpr int kMaxPriorityWeight = 65535;

    PassthroughOptionsParser();
    PassthroughOptionsParser(char commandSeparator, char locationStart, char locationEnd,
                             char locationSeparator);
    ~PassthroughOptionsParser() override = default;

    bool begin(const unsigned char* text, int size) override;
    bool next() override;
    int getPrintingTag() override { return tag_; }
    const unsigned char* getCommand() override;
    int getCommandSize() override { return commandLength_; }
    int getPriority() override { return priority_; }
    int getPersistence() override { return persistence_; }

    // The tag of an upper-case location word, kInvalidTag when unknown.
    static int parseTag(const char* word);

private:
    bool parseLocation();
    bool parseSection();
    bool parsePriorityWeight();
    bool parseLifetime();
    void parseEscapeCommand();
    void trimEscapeCommand();
    bool findLocationStartChar();
    bool findLocationSeparator();
    bool findLocationEndChar();
    // Skips blanks; true when a character follows.
    bool findNonBlankChar();
    bool atEnd() const { return cursor_ >= size_; }
    static bool isBlank(unsigned char c);

    const unsigned char* text_ = nullptr;
    int size_ = 0;
    int commandStart_ = 0;
    int commandLength_ = 0;
    int tag_ = kInvalidTag;
    int priority_ = 0;
    int persistence_ = 1;
    int cursor_ = 0;
    bool ended_ = true;
    char commandSeparator_;
    char locationStart_;
    char locationEnd_;
    char locationSeparator_;
};

} // namespace nuvprn::processor::raw::input
