#pragma once

namespace nuvara {

class Connection;

// Hands the printer's error handling to the software for the lifetime of a
// scope: a printer in mode 0 (NUVARA_EM_PRINTER) is switched to mode 2 and
// switched back by the destructor (30000 ms); a printer in any other mode is
// left as it is. Blocks for the printer's replies; never throws.
class ErrorManagementLocker
{
public:
    ErrorManagementLocker(Connection& connection, int timeoutMs);
    virtual ~ErrorManagementLocker();

    ErrorManagementLocker(const ErrorManagementLocker&) = delete;
    ErrorManagementLocker& operator=(const ErrorManagementLocker&) = delete;

    // errorCode() is 0.
    bool isLocked() const;
    // 0, or the code of the failed read or switch.
    int errorCode() const;

private:
    Connection& _connection;
    int _previousMode = -1;
    int _errorCode = 0;
};

} // namespace nuvara
