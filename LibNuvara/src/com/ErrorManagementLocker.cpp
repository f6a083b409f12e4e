/*
 * Implements the scoped switch of a printer's error handling: the constructor reads the mode and
 * changes it if needed, and the destructor decides from the remembered mode whether to change it
 * back. The connection is held by reference and must outlive the locker.
 */
#include "com/ErrorManagementLocker.h"

#include <nuvara/c/nuvara_em.h>
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Connection.h>
#include <nuvara/utils/Timeout.h>

#include <nuvcore/Log.h>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

} // namespace

ErrorManagementLocker::ErrorManagementLocker(Connection& connection, int timeoutMs) : _connection(connection)
{
    const Timeout timeout(timeoutMs);
    nuvara_error_management_e mode = static_cast<nuvara_error_management_e>(-1);
    const int rc = _connection.getErrorManagement(&mode, *timeout);
    _previousMode = static_cast<int>(mode);
    if (rc != 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "ErrorManagementLocker: Error getting EM";
        _errorCode = rc;
        // -1 differs from NUVARA_EM_PRINTER, so after a failed read the destructor sends nothing.
        _previousMode = -1;
        return;
    }
    // No switch is needed here; the error code stays 0, so isLocked() is true in this case too.
    if (_previousMode != NUVARA_EM_PRINTER) {
        return;
    }
    const int left = *timeout;
    // The switch reads the same Timeout as the mode query; a value of 0 or less is raised to 1, so
    // the call gets a positive timeout.
    const int set = _connection.setErrorManagement(NUVARA_EM_SOFTWARE, left > 0 ? left : 1);
    if (set != 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "ErrorManagementLocker: Error setting EM, rc=" << set << ":" << nuvara_get_error_name(set);
        // The remembered mode stays NUVARA_EM_PRINTER, so the destructor still sends the restore
        // after a failed switch.
        _errorCode = set;
    }
}

ErrorManagementLocker::~ErrorManagementLocker()
{
    if (_previousMode != NUVARA_EM_PRINTER) {
        return;
    }
    const int rc = _connection.setErrorManagement(NUVARA_EM_PRINTER, 30000);
    // A destructor has no way to return the code, so a failed restore shows up only in the log.
    if (rc < 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "~ErrorManagementLocker(): Error restoring EM to NUVARA_EM_PRINTER rc=" << rc << ":"
            << nuvara_get_error_name(rc);
    }
}

bool ErrorManagementLocker::isLocked() const
{
    return _errorCode == 0;
}

int ErrorManagementLocker::errorCode() const
{
    return _errorCode;
}

} // namespace nuvara
