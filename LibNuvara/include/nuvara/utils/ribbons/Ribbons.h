#pragma once

#include <nuvara/utils/ribbons/Ribbon.h>

#include <map>
#include <string>

namespace nuvara {

// The catalogue of every ribbon type the device library knows, and its
// lookups.
//
// The catalogue and the two Kivra-family name tables are built on first use
// (callers that arrive during the build wait for it) and never change
// afterwards, so any thread may call any of these functions at any time
// without a lock. Texts match whole and case-sensitively: nothing is trimmed
// and there is no partial match. No lookup logs or throws for a miss: it
// answers the catalogue's end, false, the empty ribbon (type -1), -1 or an
// empty text. The entry UNKNOWN (-1) takes part in lookups like any other.
class Ribbons
{
public:
    using Catalogue = std::map<Ribbon::Type, Ribbon>;

    Ribbons() = delete;

    // The 34 ribbons in ascending type order, from UNKNOWN (-1) to CLEAR
    // (2000); every call returns the same map, valid until the process ends.
    static const Catalogue& allRibbons();

    // Positions into allRibbons(); its end when nothing matches.
    static Catalogue::const_iterator itByType(Ribbon::Type type);
    static Catalogue::const_iterator itByGpdCode(const std::string& code);

    static bool exists(Ribbon::Type type);
    // `code` is a printer-description code ("RC_YMCKO"), not a name.
    static bool exists(const std::string& code);

    // Copies of a catalogue ribbon with its configurations; Ribbon() for a
    // miss.
    static Ribbon findByType(Ribbon::Type type);
    static Ribbon findByGpdCode(const std::string& code);
    // By the ribbon's name ("YMCKO", not "RC_YMCKO").
    static Ribbon getByString(const std::string& name);

    // The catalogue's own ribbon, without a copy. For a type or code that is
    // not in the catalogue: a shared empty ribbon (type -1, empty name and
    // code, not valid), never a dangling reference.
    static const Ribbon& getByType(Ribbon::Type type);
    static const Ribbon& getByGpdCode(const std::string& code);

    // The ribbon type of a name a Kivra-family printer reports for its ribbon
    // ("ymcko", "k Black"); -1 for any other text.
    static Ribbon::Type kivraNameToType(const std::string& name);
    // The name the ribbon command of a KIV2 printer carries for `type` ("k"
    // for KBLACK); an empty text when the type has none.
    static const std::string& kivraRibbonCmdName(Ribbon::Type type);
};

} // namespace nuvara
