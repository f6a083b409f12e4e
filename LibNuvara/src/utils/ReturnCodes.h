#pragma once

#include <nuvara/c/nuvara_rc.h>

// Every return code of nuvara_rc_e, in its order, as X(<identifier without
// "NUVARA_RC_">). The library's return-code names and name maps are all made
// from this one list, so that a new code is named everywhere at once.
// clang-format off
#define NUVARA_RC_LIST(X) \
    X(OK) \
    X(EUNDEFINED) \
    X(EINTERNAL) \
    X(ECANCELLED) \
    X(EDISABLED) \
    X(EUNSUPPORTED) \
    X(EPARAMS) \
    X(ETIMEOUT) \
    X(ENEEDACTION) \
    X(SESSION_ETIMEOUT) \
    X(SESSION_EBUSY) \
    X(SESSION_DISABLED) \
    X(SESSION_FAILED) \
    X(SESSION_ENABLED) \
    X(PRINT_EDATA) \
    X(PRINT_NEEDACTION) \
    X(PRINT_EMECHANICAL) \
    X(PRINT_WAITCARDINSERT) \
    X(PRINT_WAITCARDEJECT) \
    X(PRINT_EUNKNOWNRIBBON) \
    X(PRINT_ENOIMAGE) \
    X(PRINT_WSETTING) \
    X(PRINT_EJOB) \
    X(PRINT_ESESSION) \
    X(LAM_ENOCOM) \
    X(LAM_EDEVICE) \
    X(LAM_ERROR) \
    X(LAM_EVALUE) \
    X(MAG_ERROR) \
    X(MAG_EDATA) \
    X(MAG_EBLANK) \
    X(PRINTER_ENOCOM) \
    X(PRINTER_EREPLY) \
    X(PRINTER_EOTHER) \
    X(PRINTER_EBUSY) \
    X(PRINTER_NOSTATUS) \
    X(PRINTER_EMODEL) \
    X(PRINTER_NETWORK_ERROR) \
    X(PRINTER_NETWORK_ECERT) \
    X(CARD_ERROR) \
    X(CARD_EINSERTION) \
    X(SMART_ERROR) \
    X(SMART_ENOCOM) \
    X(SMART_ENOCARD) \
    X(SMART_EBUSY) \
    X(SYSTEM_ERROR) \
    X(SYSTEM_EBUSY) \
    X(SYSTEM_EFILE) \
    X(SYSTEM_ENETWORK) \
    X(SYSTEM_EUNAUTHORIZED_PRINTER) \
    X(USER_ERROR) \
    X(USER_EUNIDENTIFIED) \
    X(USER_EUNAUTHORIZED) \
    X(USER_ETIMEOUT) \
    X(USER_EINVALID) \
    X(USER_EPASSCHANGEREQUIRED) \
    X(SANDBOX_ERROR) \
    X(SANDBOX_EBUSY) \
    X(SVC_ENOCOM) \
    X(SVC_EREPLY) \
    X(SVC_ERROR) \
    X(SVC_EDATA) \
    X(SVC_NO_EVENT) \
    X(SVC_EEVENT) \
    X(SVC_EACTION) \
    X(HTTP_REPLY_NOT_OK) \
    X(HTTP_EREQUEST_ERROR) \
    X(HTTP_EREPLY_FORMAT) \
    X(HTTP_ECERTIFICATE) \
    X(HTTP_ERROR)
// clang-format on

namespace nuvara {

class ReturnCodes
{
public:
    ReturnCodes() = delete;

    // The identifier of a return code ("NUVARA_RC_ETIMEOUT"), or null for a
    // value that is not a return code. The text lives as long as the process.
    static const char* name(int code);
};

} // namespace nuvara
