/*
 * Supplies constant lookup tables between public enumerators and the texts of their names. Where
 * both directions are offered from one table, a private function holds the value-to-text map and
 * byName derives the opposite map from it on first use, so an entry is added in one place only.
 * Enumerations offered in one direction keep their table inside the public function. Callers
 * receive references to static maps, so nothing is copied or has to be freed.
 */
#include "utils/EnumMaps.h"

#include "utils/ReturnCodes.h"

namespace nuvara {

namespace {

// The public enumerators are NUVARA_<STEM>_<NAME>, and <NAME> is the text the
// maps give, so each pair is written once, from the enumerator.
// clang-format off
#define NAMED(stem, name) {NUVARA_##stem##_##name, #name}
// clang-format on

template <typename E>
std::map<std::string, E> byName(const std::map<E, std::string>& byValue)
{
    // The result holds its own copies of the texts and does not refer to the source map.
    std::map<std::string, E> names;
    // Turns {NUVARA_INTRAY_FEEDER, "FEEDER"} into {"FEEDER", NUVARA_INTRAY_FEEDER}. emplace leaves
    // an existing entry alone and the source is walked in ascending order, so if two values shared
    // a text, the lower one would be kept.
    for (const auto& [value, name] : byValue)
        names.emplace(name, value);
    return names;
}

const std::map<nuvara_intray_e, std::string>& inputTrays()
{
    // NAMED(INTRAY, FEEDER) expands to {NUVARA_INTRAY_FEEDER, "FEEDER"}. A misspelt name fails to
    // compile, and renaming an enumerator changes the text that callers see and must supply.
    static const std::map<nuvara_intray_e, std::string> map = {
        NAMED(INTRAY, FEEDER), NAMED(INTRAY, MANUAL),   NAMED(INTRAY, MANUALANDCMD), NAMED(INTRAY, BEZEL),
        NAMED(INTRAY, BOTH),   NAMED(INTRAY, NOFEEDER), NAMED(INTRAY, REAR),
    };
    return map;
}

const std::map<nuvara_outtray_e, std::string>& outputTrays()
{
    // NAMED uses its arguments only with # and ##, which take them before macro expansion. A macro
    // called ERROR, such as the one in the Windows headers, therefore alters neither the
    // enumerator nor the text.
    static const std::map<nuvara_outtray_e, std::string> map = {
        NAMED(OUTTRAY, STANDARD),  NAMED(OUTTRAY, STANDARDSTANDBY), NAMED(OUTTRAY, MANUAL),
        NAMED(OUTTRAY, ERROR),     NAMED(OUTTRAY, ERRORSTANDBY),    NAMED(OUTTRAY, EJECT),
        NAMED(OUTTRAY, BEZEL),     NAMED(OUTTRAY, ERRORSLOT),       NAMED(OUTTRAY, LOCKED),
        NAMED(OUTTRAY, INDENTING),
    };
    return map;
}

const std::map<nuvara_mag_coercivity_e, std::string>& magCoercivities()
{
    static const std::map<nuvara_mag_coercivity_e, std::string> map = {
        NAMED(MAG_COERCIVITY, PRINTER),
        NAMED(MAG_COERCIVITY, AUTO),
        NAMED(MAG_COERCIVITY, LOCO),
        NAMED(MAG_COERCIVITY, HICO),
    };
    return map;
}

const std::map<nuvara_mag_format_e, std::string>& magFormats()
{
    // UNKNOWN is an ordinary entry: looking up "UNKNOWN" succeeds, while an unlisted text finds
    // nothing. Callers have to keep the two cases apart.
    static const std::map<nuvara_mag_format_e, std::string> map = {
        NAMED(MAG_FORMAT, UNKNOWN), NAMED(MAG_FORMAT, ISO1),    NAMED(MAG_FORMAT, ISO2),
        NAMED(MAG_FORMAT, ISO3),    NAMED(MAG_FORMAT, SIPASS),  NAMED(MAG_FORMAT, CUSTOM2),
        NAMED(MAG_FORMAT, JIS2),    NAMED(MAG_FORMAT, CUSTOM4),
    };
    return map;
}

const std::map<nuvara_service_action_e, std::string>& serviceActions()
{
    static const std::map<nuvara_service_action_e, std::string> map = {
        NAMED(SERVICE_ACTION, NONE),
        NAMED(SERVICE_ACTION, OK),
        NAMED(SERVICE_ACTION, RETRY),
        NAMED(SERVICE_ACTION, CANCEL),
    };
    return map;
}

// Texts are unique only within one enumeration: FEEDER is a cleaning sequence here and also an
// input tray, so a text must be looked up in the map of its own kind.
const std::map<nuvara_clean_sequence_e, std::string>& cleanSequences()
{
    static const std::map<nuvara_clean_sequence_e, std::string> map = {
        NAMED(CLEAN_SEQUENCE, FULL),      NAMED(CLEAN_SEQUENCE, TCARD),  NAMED(CLEAN_SEQUENCE, ADHESIVE),
        NAMED(CLEAN_SEQUENCE, LAMINATOR), NAMED(CLEAN_SEQUENCE, FEEDER),
    };
    return map;
}

} // namespace

// NUVARA_RC_LIST applies RC_ENTRY to each return code it lists, so this map follows that list
// without edits here. RC_ENTRY brings its own trailing comma, which a braced list allows after the
// last element; HTTP_ECERTIFICATE becomes {"HTTP_ECERTIFICATE", NUVARA_RC_HTTP_ECERTIFICATE}.
const std::map<std::string, nuvara_rc_e>& EnumMaps::getRCEnumFromStr()
{
// clang-format off
#define RC_ENTRY(name) {#name, NUVARA_RC_##name},
    // clang-format on
    static const std::map<std::string, nuvara_rc_e> map = {NUVARA_RC_LIST(RC_ENTRY)};
#undef RC_ENTRY
    return map;
}

const std::map<std::string, nuvara_intray_e>& EnumMaps::getInputTrayEnumFromStr()
{
    // The initialiser calls inputTrays(), so the source table is complete before it is reversed,
    // whichever direction is asked for first. The reversal runs once; later calls return the same
    // map.
    static const auto map = byName(inputTrays());
    return map;
}

const std::map<nuvara_intray_e, std::string>& EnumMaps::getInputTrayStrFromEnum()
{
    return inputTrays();
}

const std::map<std::string, nuvara_outtray_e>& EnumMaps::getOutputTrayEnumFromStr()
{
    static const auto map = byName(outputTrays());
    return map;
}

const std::map<nuvara_outtray_e, std::string>& EnumMaps::getOutputTrayStrFromEnum()
{
    return outputTrays();
}

// Card positions are only turned into text, so no reversed map exists and the table needs no
// private function. Adding the other direction means moving it out for byName to use.
const std::map<nuvara_pos_e, std::string>& EnumMaps::getCardPosStrFromEnum()
{
    static const std::map<nuvara_pos_e, std::string> map = {
        NAMED(POS, INSERT), NAMED(POS, INSERTBACK), NAMED(POS, INSERTEJECT), NAMED(POS, EJECT),
        NAMED(POS, REJECT), NAMED(POS, CONTACT),    NAMED(POS, CONTACTLESS), NAMED(POS, SCAN),
        NAMED(POS, MAG),    NAMED(POS, PRINT),      NAMED(POS, INDENTING),
    };
    return map;
}

const std::map<std::string, nuvara_mag_coercivity_e>& EnumMaps::getMagCoercivityEnumFromStr()
{
    static const auto map = byName(magCoercivities());
    return map;
}

const std::map<nuvara_mag_coercivity_e, std::string>& EnumMaps::getMagCoercivityStrFromEnum()
{
    return magCoercivities();
}

const std::map<std::string, nuvara_mag_format_e>& EnumMaps::getMagFormatEnumFromStr()
{
    static const auto map = byName(magFormats());
    return map;
}

const std::map<nuvara_mag_format_e, std::string>& EnumMaps::getMagFormatStrFromEnum()
{
    return magFormats();
}

const std::map<nuvara_pcsc_protocol_e, std::string>& EnumMaps::getPcscProtocolStrFromEnum()
{
    static const std::map<nuvara_pcsc_protocol_e, std::string> map = {
        NAMED(PCSC_PROTOCOL, NONE), NAMED(PCSC_PROTOCOL, T0),  NAMED(PCSC_PROTOCOL, T1),
        NAMED(PCSC_PROTOCOL, RAW),  NAMED(PCSC_PROTOCOL, ANY),
    };
    return map;
}

const std::map<nuvara_pcsc_disposition_e, std::string>& EnumMaps::getPcscDispositionStrFromEnum()
{
    static const std::map<nuvara_pcsc_disposition_e, std::string> map = {
        NAMED(PCSC_DISPOSITION, NONE),
        NAMED(PCSC_DISPOSITION, LEAVE),
        NAMED(PCSC_DISPOSITION, RESET),
        NAMED(PCSC_DISPOSITION, UNPOWER),
    };
    return map;
}

const std::map<nuvara_service_action_e, std::string>& EnumMaps::getServiceActionStrFromEnum()
{
    return serviceActions();
}

// "NONE" is a listed action and is found like the others; a failed search is the only sign of an
// unknown text.
const std::map<std::string, nuvara_service_action_e>& EnumMaps::getServiceActionFromStr()
{
    static const auto map = byName(serviceActions());
    return map;
}

const std::map<nuvara_clean_sequence_e, std::string>& EnumMaps::getCleanSequenceStrFromEnum()
{
    return cleanSequences();
}

const std::map<std::string, nuvara_clean_sequence_e>& EnumMaps::getCleanSequenceFromStr()
{
    // A sequence added to cleanSequences() appears in this map without further change.
    static const auto map = byName(cleanSequences());
    return map;
}

#undef NAMED

} // namespace nuvara
