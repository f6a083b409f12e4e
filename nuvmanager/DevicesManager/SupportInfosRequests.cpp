// The advanced data of the support report: device, cleaning, network and
// support values read only for it, each the reply of a fixed list of
// printer commands.
#include "DeviceContext.h"
#include "RequestClasses.h"
#include "RequestTools.h"

#include <utility>

namespace {

constexpr int kTimeoutMs = 30000;

// The commands of one request, sent one after the other. The answered flag
// tells whether the printer's status could be read first; without it
// nothing is sent and the request fails. The success flag tells whether
// every command so far was answered: once one is not, the rest are still
// sent (the report shows what came) but no further field is written.
class SupportReads
{
public:
    SupportReads(DeviceContext& context, GenericSendCmdInfos& infos) : _context(context), _infos(infos)
    {
        nuvara_status_s status{};
        _infos._commandSent = readPrinterStatus(_context, status);
        _infos._commandSucceeded = false;
    }

    bool statusRead() const { return _infos._commandSent; }

    // Sends the command; true when its reply may be written.
    bool send(const QString& command, QString& reply)
    {
        const bool answered = doSendCommand(_context, command, reply, kTimeoutMs);
        _infos._commandSucceeded = (_first || _infos._commandSucceeded) && answered;
        _first = false;
        return _infos._commandSucceeded;
    }
    bool send(const char* command, QString& reply) { return send(QLatin1String(command), reply); }

    // The reply as the field's text.
    void text(const char* command, QString& field)
    {
        QString reply;
        if (send(command, reply)) {
            field = reply;
        }
    }
    // The reply as a base-10 number: 0 when it is not one or does not fit.
    void number(const char* command, int& field)
    {
        QString reply;
        if (send(command, reply)) {
            field = decimalReply(reply);
        }
    }
    void number(const char* command, qint64& field)
    {
        QString reply;
        if (send(command, reply)) {
            field = decimalReply64(reply);
        }
    }

private:
    DeviceContext& _context;
    GenericSendCmdInfos& _infos;
    bool _first = true;
};

} // namespace

bool SendCmdAdvancedDeviceInfosRequest::doRequest(DeviceContext& context)
{
    SendCmdAdvancedDeviceInfos& device = *_infos;
    SupportReads reads(context, device);
    if (!reads.statusRead()) {
        return false;
    }
    if (device._hasRetransferFilm) {
        reads.text("Get;pos_retransfer_100thmm", device._retransferPosition);
    } else {
        reads.text("Rstc;1", device._cardCounter);
    }
    // The date of the first printed card, in seconds since 1970.
    reads.number("Rpws", device._powerSupply);
    reads.number("Rx", device._x);
    reads.number("Ry", device._y);
    reads.number("Ros", device._os);
    return true;
}

// With the extended counters the inserted cards are "<head> (global :
// <global>)" and each cleaning count is followed by " / <maximum> c".
bool SendCmdAdvancedCleaningInfosRequest::doRequest(DeviceContext& context)
{
    SendCmdAdvancedCleaningInfos& cleaning = *_infos;
    SupportReads reads(context, cleaning);
    if (!reads.statusRead()) {
        return false;
    }
    const bool extended = cleaning._hasExtendedCounters;
    if (extended) {
        QString head;
        QString global;
        if (reads.send("Rco;card;inserted_head", head) && reads.send("Rco;card;inserted_global", global)) {
            cleaning._cardCounter = head + QStringLiteral(" (global : ") + global + QLatin1Char(')');
        }
    } else {
        reads.text("Rstc;2", cleaning._cardCounter);
    }
    reads.text(extended ? "Rco;clean;periodic_head" : "Rco;cl", cleaning._periodicCleaning);
    reads.text(extended ? "Rco;clean;periodic_global" : "Rco;gcl", cleaning._globalCleaning);
    if (extended) {
        for (const auto& [command, field] : {std::pair{"Rco;clean;max_head", &cleaning._periodicCleaning},
                                             std::pair{"Rco;clean;max_global", &cleaning._globalCleaning}}) {
            QString maximum;
            if (reads.send(command, maximum)) {
                *field += QStringLiteral(" / ") + maximum + QStringLiteral(" c");
            }
        }
    }
    return true;
}

bool SendCmdAdvancedIpInfosRequest::doRequest(DeviceContext& context)
{
    SendCmdAdvancedIpInfos& ip = *_infos;
    SupportReads reads(context, ip);
    if (!reads.statusRead()) {
        return false;
    }
    reads.text("Rip", ip._ipAddress);
    reads.text("Rmac;2", ip._macAddress);
    reads.text("Rmip", ip._multicastAddress);
    QString mode;
    if (reads.send("Rip;2", mode)) {
        ip._dhcp = mode.toLower() == QLatin1String("auto");
    }
    reads.text("Renm", ip._subnetMask);
    reads.text("Regw", ip._gateway);
    reads.text("Rwifi;all", ip._wifi);
    return true;
}

bool SendCmdAdvancedSupportInfosRequest::doRequest(DeviceContext& context)
{
    SendCmdAdvancedSupportInfos& support = *_infos;
    SupportReads reads(context, support);
    if (!reads.statusRead()) {
        return false;
    }
    reads.text("Rca;uid", support._cryptoSerial);
    reads.text(support._hasExtendedCounters ? "Rco;card;inserted_head" : "Rco;c", support._cardCounter);
    reads.text("Rzp;d", support._zoneDecimal);
    reads.text("Rem", support._errorManagement);
    reads.text("Rcpu", support._cpuSerial);
    reads.text("Rtp;d", support._printerTypeDecimal);
    reads.text("Rmoo;m", support._monochromeOnly);
    reads.text("Rftype", support._feederType);
    reads.text("Rconf", support._configuration);
    reads.text("Rpst", support._rawStatus);
    reads.text("Rpmode", support._projectMode);
    reads.text("Rspm", support._spm);
    reads.text("Rihm;uid", support._ihmSerial);
    reads.text("Cihm;3V3", support._ihmAssociation);
    reads.text("Crt;s", support._ribbonStatus);
    return true;
}
