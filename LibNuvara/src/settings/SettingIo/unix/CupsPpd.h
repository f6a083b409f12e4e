#pragma once

#include <nuvara/com/cups/CupsLib.h>

#include <cstddef>
#include <string>

namespace nuvara {

// A temporary copy of a CUPS queue's PPD (cupsGetPPD), deleted when the
// object goes, and the checks the CUPS store makes on PPD text. Blocks for
// the server's answer.
class CupsPpd
{
public:
    // The largest PPD the store rewrites; a larger file is refused.
    static constexpr std::size_t kMaxPpdSize = 8u * 1024u * 1024u;
    // The longest choice keyword of a PPD line (PPD_MAX_NAME less the NUL).
    static constexpr std::size_t kMaxChoiceLength = 40;

    CupsPpd(const CupsLib& cups, const std::string& queue);
    ~CupsPpd();
    CupsPpd(const CupsPpd&) = delete;
    CupsPpd& operator=(const CupsPpd&) = delete;

    // The copy's path, empty when the server gave none.
    const std::string& Path() const { return _path; }

    // True when the loader has the library and every function the store calls.
    static bool IsUsable(const CupsLib& cups);

    // A choice that can stand after "*Default<keyword>: " as one word: 1 to
    // kMaxChoiceLength letters, digits or ".", "_", "+", "-". Anything else
    // (a blank, a colon, a quote, a line end) could change what the line or
    // the PPD says.
    static bool IsValidChoice(const std::string& choice);

    // The whole copy into *text; false when it cannot be read or is larger
    // than kMaxPpdSize.
    bool Read(std::string* text) const;

private:
    std::string _path;
};

} // namespace nuvara
