#include "c/nuvara_rc.h"

#include <map>

namespace {

// Built on the first call (one-time static initialisation, safe when several
// threads make that call together) and never changed afterwards, so the
// pointers handed out stay valid for the life of the process.
const std::map<int, const char*>& errorNames()
{
// clang-format off
#define NUVARA_RC_NAME(name) {NUVARA_RC_##name, "NUVARA_RC_" #name}
    // clang-format on
    static const std::map<int, const char*> names = {
        NUVARA_RC_NAME(OK),
        NUVARA_RC_NAME(EUNDEFINED),
        NUVARA_RC_NAME(EINTERNAL),
        NUVARA_RC_NAME(ECANCELLED),
        NUVARA_RC_NAME(EDISABLED),
        NUVARA_RC_NAME(EUNSUPPORTED),
        NUVARA_RC_NAME(EPARAMS),
        NUVARA_RC_NAME(ETIMEOUT),
        NUVARA_RC_NAME(ENEEDACTION),
        NUVARA_RC_NAME(SESSION_ETIMEOUT),
        NUVARA_RC_NAME(SESSION_EBUSY),
        NUVARA_RC_NAME(SESSION_DISABLED),
        NUVARA_RC_NAME(SESSION_FAILED),
        NUVARA_RC_NAME(SESSION_ENABLED),
        NUVARA_RC_NAME(PRINT_EDATA),
        NUVARA_RC_NAME(PRINT_NEEDACTION),
        NUVARA_RC_NAME(PRINT_EMECHANICAL),
        NUVARA_RC_NAME(PRINT_WAITCARDINSERT),
        NUVARA_RC_NAME(PRINT_WAITCARDEJECT),
        NUVARA_RC_NAME(PRINT_EUNKNOWNRIBBON),
        NUVARA_RC_NAME(PRINT_ENOIMAGE),
        NUVARA_RC_NAME(PRINT_WSETTING),
        NUVARA_RC_NAME(PRINT_EJOB),
        NUVARA_RC_NAME(PRINT_ESESSION),
        NUVARA_RC_NAME(LAM_ENOCOM),
        NUVARA_RC_NAME(LAM_EDEVICE),
        NUVARA_RC_NAME(LAM_ERROR),
        NUVARA_RC_NAME(LAM_EVALUE),
        NUVARA_RC_NAME(MAG_ERROR),
        NUVARA_RC_NAME(MAG_EDATA),
        NUVARA_RC_NAME(MAG_EBLANK),
        NUVARA_RC_NAME(PRINTER_ENOCOM),
        NUVARA_RC_NAME(PRINTER_EREPLY),
        NUVARA_RC_NAME(PRINTER_EOTHER),
        NUVARA_RC_NAME(PRINTER_EBUSY),
        NUVARA_RC_NAME(PRINTER_NOSTATUS),
        NUVARA_RC_NAME(PRINTER_EMODEL),
        NUVARA_RC_NAME(PRINTER_NETWORK_ERROR),
        NUVARA_RC_NAME(PRINTER_NETWORK_ECERT),
        NUVARA_RC_NAME(CARD_ERROR),
        NUVARA_RC_NAME(CARD_EINSERTION),
        NUVARA_RC_NAME(SMART_ERROR),
        NUVARA_RC_NAME(SMART_ENOCOM),
        NUVARA_RC_NAME(SMART_ENOCARD),
        NUVARA_RC_NAME(SMART_EBUSY),
        NUVARA_RC_NAME(SYSTEM_ERROR),
        NUVARA_RC_NAME(SYSTEM_EBUSY),
        NUVARA_RC_NAME(SYSTEM_EFILE),
        NUVARA_RC_NAME(SYSTEM_ENETWORK),
        NUVARA_RC_NAME(SYSTEM_EUNAUTHORIZED_PRINTER),
        NUVARA_RC_NAME(USER_ERROR),
        NUVARA_RC_NAME(USER_EUNIDENTIFIED),
        NUVARA_RC_NAME(USER_EUNAUTHORIZED),
        NUVARA_RC_NAME(USER_ETIMEOUT),
        NUVARA_RC_NAME(USER_EINVALID),
        NUVARA_RC_NAME(USER_EPASSCHANGEREQUIRED),
        NUVARA_RC_NAME(SANDBOX_ERROR),
        NUVARA_RC_NAME(SANDBOX_EBUSY),
        NUVARA_RC_NAME(SVC_ENOCOM),
        NUVARA_RC_NAME(SVC_EREPLY),
        NUVARA_RC_NAME(SVC_ERROR),
        NUVARA_RC_NAME(SVC_EDATA),
        NUVARA_RC_NAME(SVC_NO_EVENT),
        NUVARA_RC_NAME(SVC_EEVENT),
        NUVARA_RC_NAME(SVC_EACTION),
        NUVARA_RC_NAME(HTTP_REPLY_NOT_OK),
        NUVARA_RC_NAME(HTTP_EREQUEST_ERROR),
        NUVARA_RC_NAME(HTTP_EREPLY_FORMAT),
        NUVARA_RC_NAME(HTTP_ECERTIFICATE),
        NUVARA_RC_NAME(HTTP_ERROR),
    };
#undef NUVARA_RC_NAME
    return names;
}

} // namespace

extern "C" const char* nuvara_get_error_name(int code)
{
    const auto& names = errorNames();
    const auto it = names.lower_bound(code);
    if (it == names.end() || it->first != code)
        return "Unknown error";
    return it->second;
}

extern "C" const char* nuvara_version(void)
{
    return "9.6.0.10906";
}
