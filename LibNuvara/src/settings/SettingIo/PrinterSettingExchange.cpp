#include "settings/SettingIo/PrinterSettingExchange.h"

#include "com/ErrorManagementLocker.h"
#include "com/SessionLocker.h"
#include <nuvara/com/NuvConnection.h>

namespace nuvara {

bool PrinterSettingExchange::Send(NuvConnection& connection, const std::string& command, std::string* reply)
{
    SessionLocker session(connection, 0, kReservationTimeoutMs);
    if (!session.isReserved()) {
        return false;
    }
    char buffer[kReplyBufferSize] = {};
    int length = 0;
    {
        ErrorManagementLocker errors(connection, kCommandTimeoutMs);
        length = connection.sendCommand(command.c_str(), buffer, sizeof(buffer), kCommandTimeoutMs);
    }
    if (length < 1) {
        return false;
    }
    buffer[kReplyBufferSize - 1] = '\0';
    *reply = buffer;
    return true;
}

std::string PrinterSettingExchange::TrimEnd(const std::string& reply)
{
    const std::size_t end = reply.find_last_not_of(" \t\r\n\f\v");
    return end == std::string::npos ? std::string() : reply.substr(0, end + 1);
}

bool PrinterSettingExchange::IsSendable(const std::string& command)
{
    if (command.empty()) {
        return false;
    }
    for (const char c : command) {
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
    }
    return true;
}

} // namespace nuvara
