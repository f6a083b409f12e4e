#pragma once

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/c/nuvara_types.h>

#include <map>
#include <string>

namespace nuvara {

// Text names of the public enumerations, one constant map per direction.
//
// A map is built on the first call of its function (safe when several threads
// make that call together) and stays unchanged until the process ends, so any
// thread may read it at any time. Names compare as plain, case-sensitive
// texts. A map has no default entry: a key that is not in it finds nothing
// and the caller decides what that means.
class EnumMaps
{
public:
    EnumMaps() = delete;

    // Return-code names without the "NUVARA_RC_" prefix ("HTTP_ECERTIFICATE").
    static const std::map<std::string, nuvara_rc_e>& getRCEnumFromStr();

    static const std::map<std::string, nuvara_intray_e>& getInputTrayEnumFromStr();
    static const std::map<nuvara_intray_e, std::string>& getInputTrayStrFromEnum();

    static const std::map<std::string, nuvara_outtray_e>& getOutputTrayEnumFromStr();
    static const std::map<nuvara_outtray_e, std::string>& getOutputTrayStrFromEnum();

    static const std::map<nuvara_pos_e, std::string>& getCardPosStrFromEnum();

    static const std::map<std::string, nuvara_mag_coercivity_e>& getMagCoercivityEnumFromStr();
    static const std::map<nuvara_mag_coercivity_e, std::string>& getMagCoercivityStrFromEnum();

    static const std::map<std::string, nuvara_mag_format_e>& getMagFormatEnumFromStr();
    static const std::map<nuvara_mag_format_e, std::string>& getMagFormatStrFromEnum();

    static const std::map<nuvara_pcsc_protocol_e, std::string>& getPcscProtocolStrFromEnum();
    static const std::map<nuvara_pcsc_disposition_e, std::string>& getPcscDispositionStrFromEnum();

    // Single actions only; a set of allowed actions is the OR of their values.
    static const std::map<nuvara_service_action_e, std::string>& getServiceActionStrFromEnum();
    static const std::map<std::string, nuvara_service_action_e>& getServiceActionFromStr();

    static const std::map<nuvara_clean_sequence_e, std::string>& getCleanSequenceStrFromEnum();
    static const std::map<std::string, nuvara_clean_sequence_e>& getCleanSequenceFromStr();
};

} // namespace nuvara
