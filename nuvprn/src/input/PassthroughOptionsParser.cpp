/*
 * Cuts a text into commands in one forward pass. begin stores the text and resets the state; each
 * next reads an optional location block, then the command up to the separator, and the getters
 * describe that item until the following call. All helpers share cursor_, and commands are offsets
 * into the caller's text, not copies. For "[CH, 5, O] abc | def" the first item is "abc" at the
 * card head with weight 5, removed after a card; the second is "def" at the document head with
 * weight 0, kept.
 */
#include "input/PassthroughOptionsParser.h"

#include "type/AggregatePersistence.h"
#include <nuvprn/log/InternalLog.h>

#include <cctype>
#include <cstring>
#include <string>

namespace nuvprn::processor::raw::input {

using log::InternalLog;

PassthroughOptionsParser::PassthroughOptionsParser()
    : PassthroughOptionsParser(DefaultCmdSeparator, DefaultLocationStartChar, DefaultLocationEndChar,
                               DefaultLocationSeparator)
{
}

PassthroughOptionsParser::PassthroughOptionsParser(char commandSeparator, char locationStart,
                                                   char locationEnd, char locationSeparator)
    : commandSeparator_(commandSeparator), locationStart_(locationStart), locationEnd_(locationEnd),
      locationSeparator_(locationSeparator)
{
}

bool PassthroughOptionsParser::isBlank(unsigned char c)
{
    // The unsigned parameter matters: std::isspace is undefined for negative values, which a
    // signed char above 127 would give.
    return std::isspace(c) != 0;
}

bool PassthroughOptionsParser::begin(const unsigned char* text, int size)
{
    // These values hold until the first next; the defaults of an item are set in parseLocation.
    priority_ = 0;
    persistence_ = 1;
    cursor_ = 0;
    commandStart_ = 0;
    commandLength_ = 0;
    tag_ = kInvalidTag;
    if (text == nullptr || size <= 0) {
        InternalLog::print(log::DEBUG,
                           L"[RAWPROCESSOR] [PassthroughOptionsParser::begin] [Null or zero length input]");
        text_ = nullptr;
        size_ = 0;
        ended_ = true;
        return false;
    }
    text_ = text;
    size_ = size;
    ended_ = false;
    return true;
}

const unsigned char* PassthroughOptionsParser::getCommand()
{
    return commandLength_ > 0 ? text_ + commandStart_ : nullptr;
}

bool PassthroughOptionsParser::next()
{
    // Cleared first so that getCommand returns null after each failed call.
    commandLength_ = 0;
    if (ended_ || atEnd()) {
        ended_ = true;
        return false;
    }
    if (!parseLocation()) {
        InternalLog::print(log::DEBUG,
                           L"[RAWPROCESSOR] [PassthroughOptionsParser::next] [End of parsing (location)]");
        ended_ = true;
        return false;
    }
    parseEscapeCommand();
    trimEscapeCommand();
    // Checked after trimming, so a command of blanks counts as empty. In "a||b" the second item is
    // empty and ends the parsing, and "b" is never reached; in "a|" the end of the text is met
    // first.
    if (commandLength_ == 0) {
        InternalLog::print(
            log::DEBUG, L"[RAWPROCESSOR] [PassthroughOptionsParser::next] [End of parsing (trim esc cmd)]");
        ended_ = true;
        return false;
    }
    return true;
}

// Moves the cursor over blanks only, so after a mismatch the find methods can test the same
// character against another delimiter.
bool PassthroughOptionsParser::findNonBlankChar()
{
    while (!atEnd() && isBlank(text_[cursor_])) {
        ++cursor_;
    }
    return !atEnd();
}

bool PassthroughOptionsParser::findLocationStartChar()
{
    return findNonBlankChar() && text_[cursor_] == static_cast<unsigned char>(locationStart_);
}

bool PassthroughOptionsParser::findLocationSeparator()
{
    return findNonBlankChar() && text_[cursor_] == static_cast<unsigned char>(locationSeparator_);
}

bool PassthroughOptionsParser::findLocationEndChar()
{
    return findNonBlankChar() && text_[cursor_] == static_cast<unsigned char>(locationEnd_);
}

bool PassthroughOptionsParser::parseLocation()
{
    // Defaults come first because the block, or its later parts, may be missing; only the parts
    // present overwrite them.
    tag_ = type::DOCUMENT_HEAD;
    priority_ = 0;
    persistence_ = 0;
    // Without a start character the item is all command, which is a success. A command that itself
    // begins with that character would be read as a block.
    if (!findLocationStartChar()) {
        return true;
    }
    ++cursor_;
    if (!parseSection()) {
        return false;
    }
    // The lifetime is looked for only behind a weight separator. "[CH,,O]" is valid, since a
    // weight without digits is 0, whereas "[CH,O]" fails at the end character.
    if (findLocationSeparator()) {
        ++cursor_;
        if (!parsePriorityWeight()) {
            return false;
        }
        if (findLocationSeparator()) {
            ++cursor_;
            if (!parseLifetime()) {
                return false;
            }
        }
    }
    if (!findLocationEndChar()) {
        return false;
    }
    ++cursor_;
    return true;
}

bool PassthroughOptionsParser::parseSection()
{
    if (!findNonBlankChar()) {
        return false;
    }
    std::string word;
    while (!atEnd() && std::isalpha(text_[cursor_]) != 0) {
        if (static_cast<int>(word.size()) == kMaxWordLength) {
            return false;
        }
        word += static_cast<char>(std::toupper(text_[cursor_]));
        ++cursor_;
    }
    // A word that runs to the end of the text cannot have a closing character, so it is refused at
    // once.
    if (atEnd()) {
        return false;
    }
    // An empty word, as in "[]", matches no location and fails here too.
    tag_ = parseTag(word.c_str());
    return tag_ != kInvalidTag;
}

int PassthroughOptionsParser::parseTag(const char* word)
{
    struct Location
    {
        const char* word;
        type::PrintingTagsType tag;
    };
    static constexpr Location kLocations[] = {{DOCHEAD_DESC, type::DOCUMENT_HEAD},
                                              {DOCTAIL_DESC, type::DOCUMENT_TAIL},
                                              {CARDHEAD_DESC, type::CARD_HEAD},
                                              {CARDTAIL_DESC, type::CARD_TAIL},
                                              {FRONTFACEHEAD_DESC, type::FRONT_FACE_HEAD},
                                              {FRONTFACETAIL_DESC, type::FRONT_FACE_TAIL},
                                              {BACKFACEHEAD_DESC, type::BACK_FACE_HEAD},
                                              {BACKFACETAIL_DESC, type::BACK_FACE_TAIL}};
    for (const Location& location : kLocations) {
        // The comparison is case-sensitive; parseSection upper-cases the word beforehand.
        if (word != nullptr && std::strcmp(word, location.word) == 0) {
            return location.tag;
        }
    }
    return kInvalidTag;
}

bool PassthroughOptionsParser::parsePriorityWeight()
{
    if (!findNonBlankChar()) {
        return false;
    }
    int digits = 0;
    int weight = 0;
    while (!atEnd() && std::isdigit(text_[cursor_]) != 0) {
        weight = weight * 10 + (text_[cursor_] - '0');
        ++cursor_;
        // Tested after each digit, so the weight is at most 65535 before the next multiplication
        // and cannot overflow an int. "65536" is refused at its fifth digit; the digit limit also
        // stops long runs of leading zeros.
        if (++digits > kMaxWeightDigits || weight > kMaxPriorityWeight) {
            InternalLog::print(
                log::WARNING,
                L"[RAWPROCESSOR] [PassthroughOptionsParser::parsePriorityWeight] [WARNING - priority "
                L"weight beyond %d refused]",
                kMaxPriorityWeight);
            return false;
        }
    }
    if (atEnd()) {
        return false;
    }
    // Stored only on success; a refused weight leaves the default 0.
    priority_ = weight;
    return true;
}

bool PassthroughOptionsParser::parseLifetime()
{
    if (!findNonBlankChar()) {
        return false;
    }
    const int letter = std::toupper(text_[cursor_]);
    if (letter != 'O' && letter != 'A') {
        return false;
    }
    persistence_ =
        letter == 'O' ? type::AggregatePersistence::REMOVED_AFTER_CARD : type::AggregatePersistence::KEPT;
    // Takes one letter only: in "ON" the 'N' then fails the search for the end character.
    ++cursor_;
    return true;
}

void PassthroughOptionsParser::parseEscapeCommand()
{
    commandLength_ = 0;
    findNonBlankChar();
    commandStart_ = cursor_;
    // The cast lets a separator above 127 match the unsigned text. There is no way to quote the
    // separator, so a command cannot contain it.
    while (!atEnd() && text_[cursor_] != static_cast<unsigned char>(commandSeparator_)) {
        ++cursor_;
    }
    commandLength_ = cursor_ - commandStart_;
    // Steps over the separator so the next item starts behind it. For "  abc  |" the command
    // starts at 2 with length 5, the cursor ends at 8, and trimming leaves length 3.
    if (!atEnd()) {
        ++cursor_;
    }
}

void PassthroughOptionsParser::trimEscapeCommand()
{
    while (commandLength_ > 0 && isBlank(text_[commandStart_ + commandLength_ - 1])) {
        --commandLength_;
    }
}

} // namespace nuvprn::processor::raw::input
