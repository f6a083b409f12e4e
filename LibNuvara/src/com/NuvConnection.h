#pragma once

#include "com/Connection.h"
#include "com/io/NuvConnectionIo.h"
#include "com/info/RibbonInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nuvara {

// The connection of the printers that speak the text command protocol. Every
// printer command goes through Connection::sendCommand, which holds the
// printer for the command. No operation throws; failures are NUVARA_RC_*
// codes.
class NuvConnection : public Connection
{
public:
    // Null for a null channel, else a new connection owning it.
    static std::unique_ptr<NuvConnection> build(std::unique_ptr<NuvConnectionIo> io);

    // A null channel throws std::invalid_argument.
    explicit NuvConnection(std::unique_ptr<NuvConnectionIo> io);
    // Releases the printer when the channel still holds a session.
    ~NuvConnection() override;

    // Always NUVARA_TYPE_NUVARA.
    nuvara_type_e type() const override;

    // Identity, versions and options ("Rtp;d", "Rfv", "Rsn", "Rkn", "Rzp",
    // with an LCD "Clcd;Rfv" and "Clcd;Rbmp"). Mode 0 asks the printer and
    // caches the answer, 1 falls back on the cache when the printer fails,
    // 2 reads the cache only; other modes -1 with nothing asked. -1 for null.
    int getInfo(PrinterInfo* info, nuvara_cache_e cache) override;
    // The colour ribbon ("Rr;a" on a Kivra printer, else "Rrt;all") or the
    // film ("Rct;all"); modes as getInfo. The printer's refusal gives
    // NUVARA_RC_PRINTER_EREPLY and empties that record's cache. -1 for null.
    int getRibbonInfo(ColorRibbonInfo* info, nuvara_cache_e cache) override;
    int getRibbonInfo(RetransferFilmInfo* info, nuvara_cache_e cache) override;
    // "Rr;a" (Kivra) or "Rr;1;1;1": the catalogue type, or -1.
    int getRibbonType() override;
    // Card counters ("Rco;clean" and "Rco;card", older firmware the single
    // counters); modes as getInfo. NUVARA_RC_EPARAMS for null.
    int getCleaningInfo(CleaningInfo* info, nuvara_cache_e cache) override;
    // Addresses of one interface ("Rip", "Renm", "Regw", "Rmip", "Rmac"):
    // 0, -5 for an interface the printer lacks or an unknown type, -4 for one
    // that is switched off, -1 for null, the status read's or a command's code.
    int getNetworkInterfaceInfo(NetworkInterfaceInfo* info, nuvara_network_interface_type_e type) override;

    // See Connection::StatusMode. 0, NUVARA_RC_PRINTER_NOSTATUS (mode 1
    // without status reads), or the exchange's code. A status of another
    // family is left untouched.
    int getStatus(HardwareStatus* status, StatusMode mode, int timeoutMs) override;
    // "Pps;1".
    int statusEnable() override;
    // A new NuvHwStatus.
    HardwareStatus* allocStatusPtr() override;
    // The channel's state read (30000 ms); logs the state when it changed.
    int getState(MajorState* major, MinorState* minor) override;
    nuvara_mark_e mark() override;
    nuvara_model_e model() override;
    bool isReadStatusEnabled() const;

    // "Rem;1" (16-byte reply): 0 with *mode set to 0, 2 or 38;
    // NUVARA_RC_EPARAMS for null; NUVARA_RC_PRINTER_EREPLY for the printer's
    // refusal ("ERR..."); -1 for any other or an empty reply; the command's
    // failure code. *mode is -1 unless the call succeeds.
    int getErrorManagement(nuvara_error_management_e* mode, int timeoutMs) override;
    // "Pem;<mode>" for 0 or 2 (any other value: -1, nothing sent): 0 on "OK",
    // NUVARA_RC_PRINTER_EREPLY on "ERR...", -1 on any other or an empty
    // reply, or the command's failure code.
    int setErrorManagement(nuvara_error_management_e mode, int timeoutMs) override;

    // "Scs": true when the printer answers "OK".
    bool clearPrinterErrors() override;
    // "Srs", then waits until the printer has gone down and answers again
    // (the connection is reopened); at most timeoutMs, or 240000 ms for 0 or
    // less. False when skipped, refused or out of time (*timedOut = 1).
    bool resetPrinter(bool skip, int timeoutMs, char* timedOut) override;

    // The channel's ioBlockingWrite and ioSendCommands, holding the printer
    // across the whole call; the reservation's code when it cannot.
    virtual int blockingWrite(const char* buf, std::size_t n, int timeoutMs);
    virtual int sendCommands(const std::vector<std::string>& cmds, std::vector<std::string>* replies,
                             int timeoutMs);

    // The channel as the text-protocol channel it is.
    NuvConnectionIo* nuvIo() const;

protected:
    int _internalGetInfo(PrinterInfo* info);
    int _internalAskRibbonInfo(RibbonInfo* info, const char* command);
    int _internalGetCleaningInfo(CleaningInfo* info);
    int _internalGetCleaningInfoFallback(CleaningInfo* info);
    int _internalGetNetworkInterfaceInfo(NetworkInterfaceInfo* info, nuvara_network_interface_type_e type);

private:
    template <typename Info>
    int getRibbonInfoAs(Info* info, nuvara_cache_e cache);

    MajorState _major = MajorState::OFF;
    MinorState _minor = MinorState::PRINTER_STATUS_DISABLED;
};

// Lines of "key[blanks or colons]value" into *out (a later key replaces an
// earlier one); true when at least one entry was read.
bool parseKeyValueReply(const char* text, std::map<std::string, std::string>* out);

// The reply tests shared by the text-protocol operations: exactly "OK", and
// a reply that begins with "ERR".
bool nuvReplyIsOk(const char* reply);
bool nuvReplyIsErr(const char* reply);

} // namespace nuvara
