#pragma once

#include <string>
#include <string_view>

namespace driver::backend {

// The little JSON the back end writes and reads: it links no JSON library.
class JsonText
{
public:
    // `text` as a JSON string, quotes included. Quotes, backslashes and
    // control characters are escaped; other bytes pass unchanged.
    static std::string quote(std::string_view text);

    // The text of a reply's result member "content" when the result object
    // begins with it ({"result":{"content":"..."}}), escapes decoded; false
    // when the reply holds no such member or its string is malformed.
    static bool content(std::string_view reply, std::string& text);

    // The number of the result's member `key` ({"result":{...,"key":3}});
    // false when the result holds none or it is not a number of zero to
    // nine digits.
    static bool resultNumber(std::string_view reply, std::string_view key, long& value);

    // The string member `key` of a reply's error "data" object
    // ({"error":{...,"data":{...,"key":"..."}}}), escapes decoded; false when
    // the error holds no such member or its string is malformed.
    static bool errorData(std::string_view reply, std::string_view key, std::string& text);

    // The count (zero to nine digits, nothing else) that the string member
    // `key` of a reply's error "data" object holds.
    static bool errorDataNumber(std::string_view reply, std::string_view key, long& value);

    // The number of a reply's error member "code" ({"error":{"code":-32603,...}});
    // false when the reply holds none or it is not a number of at most nine digits.
    static bool errorCode(std::string_view reply, long& code);
};

} // namespace driver::backend
