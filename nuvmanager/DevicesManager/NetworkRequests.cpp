// The printer's Ethernet and Wi-Fi configuration, read and written with its
// text commands: the network settings and the Wi-Fi configuration of the
// network installation wizard.
#include "DeviceContext.h"
#include "ManagerClock.h"
#include "ReplyParsers.h"
#include "RequestClasses.h"
#include "RequestTools.h"

#include <optional>

namespace {

constexpr int kTimeoutMs = 30000;

bool acknowledged(DeviceContext& context, const QString& command)
{
    QString reply;
    return doSendCommand(context, command, reply, kTimeoutMs) && reply == QLatin1String("OK");
}

// A text Get: the whole answered reply is the value.
bool readText(DeviceContext& context, StringRequestSettingInfos& holder, const char* command)
{
    const ErrorManagmentRequester errorManagement(context);
    QString reply;
    holder._valueKnown = doSendCommand(context, QLatin1String(command), reply, kTimeoutMs);
    if (holder._valueKnown) {
        holder._value = reply;
    }
    return holder._valueKnown;
}

// An integer Get: a reply that is not a base-10 number within 32 bits is a
// done request without a value.
bool readInteger(DeviceContext& context, IntRequestSettingInfos& holder, const char* command)
{
    const ErrorManagmentRequester errorManagement(context);
    QString reply;
    holder._valueKnown = false;
    if (!doSendCommand(context, QLatin1String(command), reply, kTimeoutMs)) {
        return false;
    }
    if (const std::optional<int> value = decimalValue(reply)) {
        holder._value = *value;
        holder._valueKnown = true;
    }
    return true;
}

// A Set of a text: refused unsent when the value could end the command's
// field early, or when an address is not dotted IPv4.
bool writeText(DeviceContext& context, StringRequestSettingInfos& holder, const char* prefix, bool address)
{
    holder._valueKnown = false;
    if (!isSafeCommandValue(holder._value) || (address && !isDottedIPv4(holder._value))) {
        return false;
    }
    const ErrorManagmentRequester errorManagement(context);
    holder._valueKnown = acknowledged(context, QLatin1String(prefix) + holder._value);
    return holder._valueKnown;
}

bool writeInteger(DeviceContext& context, IntRequestSettingInfos& holder, const char* prefix)
{
    const ErrorManagmentRequester errorManagement(context);
    holder._valueKnown = acknowledged(context, QLatin1String(prefix) + QString::number(holder._value));
    return holder._valueKnown;
}

// Nothing is read or written: no value, a done request.
bool noExchange(GenericSettingInfos& holder)
{
    holder._valueKnown = false;
    return true;
}

} // namespace

#define NUV_NO_DEFAULT(Name)                                                                                 \
    bool Name##SettingInfosGetDefaultRequest::doRequest(DeviceContext& context)                              \
    {                                                                                                        \
        (void)context;                                                                                       \
        return noExchange(_infos);                                                                           \
    }

#define NUV_TEXT(Name, read, write, address)                                                                 \
    NUV_NO_DEFAULT(Name)                                                                                     \
    bool Name##SettingInfosGetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        return readText(context, _infos, read);                                                              \
    }                                                                                                        \
    bool Name##SettingInfosSetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        return writeText(context, _infos, write, address);                                                   \
    }

NUV_TEXT(Hostname, "Rehn", "Pehn;", false)
NUV_TEXT(IpAdrress, "Rip", "Pip;", true)
NUV_TEXT(SubnetMask, "Renm", "Penm;", true)
NUV_TEXT(GatewayAddress, "Regw", "Pegw;", true)
NUV_TEXT(MulticastAddress, "Rmip", "Pmip;", true)
NUV_TEXT(WifiSSID, "Rwifi;WSI0", "Pwifi;WSI0;", false)
#undef NUV_TEXT

// The secrets and the login are never read back.
#define NUV_WRITE_ONLY(Name, write)                                                                          \
    NUV_NO_DEFAULT(Name)                                                                                     \
    bool Name##SettingInfosGetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        (void)context;                                                                                       \
        return noExchange(_infos);                                                                           \
    }                                                                                                        \
    bool Name##SettingInfosSetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        return writeText(context, _infos, write, false);                                                     \
    }

NUV_WRITE_ONLY(WifiPassphrase, "Pwifi;WPP0;")
NUV_WRITE_ONLY(WifiLogin, "Pwifi;EUSN;")
NUV_WRITE_ONLY(WifiPassword, "Pwifi;EPSW;")
#undef NUV_WRITE_ONLY

#define NUV_INTEGER(Name, read, write)                                                                       \
    NUV_NO_DEFAULT(Name)                                                                                     \
    bool Name##SettingInfosGetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        return readInteger(context, _infos, read);                                                           \
    }                                                                                                        \
    bool Name##SettingInfosSetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        return writeInteger(context, _infos, write);                                                         \
    }

NUV_INTEGER(WifiSecurity, "Rwifi;WST0", "Pwifi;WST0;")
NUV_INTEGER(WifiMode, "Rwifi;MDE", "Pwifi;MDE;")
NUV_INTEGER(WifiChannel, "Rwifi;WLCH", "Pwifi;WLCH;")
#undef NUV_INTEGER

// The MAC address is the printer's own.
NUV_NO_DEFAULT(MacAddress)
bool MacAddressSettingInfosGetRequest::doRequest(DeviceContext& context)
{
    return readText(context, _infos, "Rmac");
}
bool MacAddressSettingInfosSetRequest::doRequest(DeviceContext& context)
{
    (void)context;
    return noExchange(_infos);
}

// The addressing type: 1 manual (a static address), 0 automatic. "Rip;mode"
// answers words separated by blanks, the second "Manual" or "Auto".
NUV_NO_DEFAULT(IpAdrressType)
bool IpAdrressTypeSettingInfosGetRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    QString reply;
    _infos._valueKnown = false;
    if (!doSendCommand(context, QStringLiteral("Rip;mode"), reply, kTimeoutMs)) {
        return false;
    }
    if (const std::optional<int> type = replyparsers::addressingTypeOf(reply)) {
        _infos._value = *type;
        _infos._valueKnown = true;
    }
    return true;
}
// A manual address keeps the printer's current one: without it (no answer to
// "Rip", or a reply that is not an address) nothing is written and the
// request fails.
bool IpAdrressTypeSettingInfosSetRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    _infos._valueKnown = false;
    if (_infos._value == 0) {
        _infos._valueKnown = acknowledged(context, QStringLiteral("Pip;dhcp"));
        return _infos._valueKnown;
    }
    QString address;
    if (!doSendCommand(context, QStringLiteral("Rip"), address, kTimeoutMs) || !isDottedIPv4(address)) {
        return false;
    }
    _infos._valueKnown = acknowledged(context, QStringLiteral("Pip;") + address);
    return _infos._valueKnown;
}
#undef NUV_NO_DEFAULT

// Channel, mode, network name and security type, then the login and password
// (security 105 and 106) or the passphrase (3 and 4); the first command not
// acknowledged ends the request. Texts that could end a field early are
// refused before anything is sent.
bool SendCmdConfigWifiRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    SendCmdConfigWifi& wifi = *_infos;
    QStringList commands{QStringLiteral("Pwifi;WLCH;") + QString::number(wifi._channel),
                         QStringLiteral("Pwifi;MDE;") + QString::number(wifi._mode),
                         QStringLiteral("Pwifi;WSI0;") + wifi._ssid,
                         QStringLiteral("Pwifi;WST0;") + QString::number(wifi._security)};
    QStringList values{wifi._ssid};
    if (wifi._security == 105 || wifi._security == 106) {
        commands << QStringLiteral("Pwifi;EUSN;") + wifi._userName
                 << QStringLiteral("Pwifi;EPSW;") + wifi._password;
        values << wifi._userName << wifi._password;
    } else if (wifi._security == 3 || wifi._security == 4) {
        commands << QStringLiteral("Pwifi;WPP0;") + wifi._passphrase;
        values << wifi._passphrase;
    }
    for (const QString& value : values) {
        if (!isSafeCommandValue(value)) {
            wifi._commandSent = false;
            return false;
        }
    }
    for (const QString& command : commands) {
        QString reply;
        wifi._commandSent = doSendCommand(context, command, reply, kTimeoutMs);
        if (!wifi._commandSent || reply != QLatin1String("OK")) {
            return false;
        }
    }
    return true;
}

namespace {

// Sends the commands in order while each is acknowledged; the answered flag
// tells about the last one sent.
bool sendAcknowledgedInOrder(DeviceContext& context, GenericSendCmdInfos& infos, const QStringList& commands)
{
    for (const QString& command : commands) {
        QString reply;
        infos._commandSent = doSendCommand(context, command, reply, kTimeoutMs);
        if (!infos._commandSent || reply != QLatin1String("OK")) {
            return false;
        }
    }
    return true;
}

// A read whose reply the wizard interprets.
template <typename Infos>
bool readReply(DeviceContext& context, Infos& infos, const char* command)
{
    const ErrorManagmentRequester errorManagement(context);
    infos._commandSucceeded = doSendCommand(context, QLatin1String(command), infos._reply, kTimeoutMs);
    return infos._commandSucceeded;
}

} // namespace

bool SendCmdIsWifiOptAvailableRequest::doRequest(DeviceContext& context)
{
    return readReply(context, *_infos, "Rtp;w");
}

bool SendCmdGetAvailableWifiNetworksRequest::doRequest(DeviceContext& context)
{
    return readReply(context, *_infos, "Cwifi;RP20");
}

bool SendCmdGetIpAddressingTypeRequest::doRequest(DeviceContext& context)
{
    return readReply(context, *_infos, "Rip;mode");
}

bool SendCmdRestartNetworkRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    return sendAcknowledgedInOrder(context, *_infos, {QStringLiteral("Snetw")});
}

bool SendCmdSetDhcpRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    return sendAcknowledgedInOrder(context, *_infos, {QStringLiteral("Pip;dhcp")});
}

// Security type 0, then the key, passphrase, login and password emptied.
bool SendCmdResetWifiConfigRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    return sendAcknowledgedInOrder(context, *_infos,
                                   {QStringLiteral("Pwifi;WST0;0"), QStringLiteral("Pwifi;WKY0;"),
                                    QStringLiteral("Pwifi;WPP0;"), QStringLiteral("Pwifi;EUSN;"),
                                    QStringLiteral("Pwifi;EPSW;")});
}

// Polls the connection state until its third comma-separated field is 4,
// for about 15 s besides the command times.
bool SendCmdGetWifiStatusRequest::doRequest(DeviceContext& context)
{
    constexpr int kPauseMs = 200;
    constexpr int kLastElapsedMs = 14999;
    const ErrorManagmentRequester errorManagement(context);
    for (int elapsed = 0; elapsed <= kLastElapsedMs; elapsed += kPauseMs) {
        QString reply;
        _infos->_commandSent = doSendCommand(context, QStringLiteral("Cwifi;RP2"), reply, kTimeoutMs);
        if (replyparsers::wifiJoinedOf(reply)) {
            return true;
        }
        managerclock::pause(std::chrono::milliseconds(kPauseMs));
    }
    return false;
}

// By position: address, mask, gateway, WINS address, host name, the "Rtp"
// reply and MAC address, appended to the list.
bool SendCmdGetNetworkInfoRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    for (const char* command : {"Rip", "Renm", "Regw", "Rews", "Rehn", "Rtp", "Rmac"}) {
        QString reply;
        _infos->_commandSent = doSendCommand(context, QLatin1String(command), reply, kTimeoutMs);
        if (!_infos->_commandSent) {
            return false;
        }
        _infos->_replies.append(reply);
    }
    return true;
}

// Every field must be a dotted IPv4 address, or nothing is sent.
bool SendCmdSetNetworkInfoRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    const SendCmdSetNetworkInfo& info = *_infos;
    for (const QString& address : {info._ipAddress, info._netmask, info._gateway, info._ews}) {
        if (!isDottedIPv4(address)) {
            _infos->_commandSent = false;
            return false;
        }
    }
    return sendAcknowledgedInOrder(
        context, *_infos,
        {QStringLiteral("Pip;") + info._ipAddress, QStringLiteral("Penm;") + info._netmask,
         QStringLiteral("Pegw;") + info._gateway, QStringLiteral("Pews;") + info._ews});
}
