#pragma once

#include <nuvara/com/io/NuvConnectionIo.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace nuvara {

class Device;
class NuvService;
class NuvSrvConnectionIoPrivate;

// The text-protocol channel of a printer that the service supervises.
//
// Nothing is opened here: every command, raw write, status read, state read
// and reservation is one JSON-RPC request to the service ("CMD.SendCommand",
// "CMD.GetStatus", "SUPERVISION.GetState", "CMD.Reserve", "CMD.Release",
// "CMD.ResetCom"), which talks to the printer over its own connection and
// frames the commands itself. The uri is "nuvara://" + the printer's name.
//
// Every call blocks for at most its requests' time-outs (plus the bounded
// connect of the service client); one caller at a time.
class NuvSrvConnectionIo : public NuvConnectionIo
{
public:
    explicit NuvSrvConnectionIo(const Device& device);
    ~NuvSrvConnectionIo() override;

    // The printer's (queue) name.
    std::string name() const override;
    bool isSrvIo() const override;
    NuvSrvConnectionIo* asSrvIo() override;

    // Nothing to open or close: always open.
    bool ioOpen() override;
    bool ioIsOpen() const override;
    void ioClose() override;

    // Copies at most max - 1 bytes of the last write's reply and a NUL; the
    // count copied (0 before any write). Neither waits nor asks the service,
    // and does not consume the reply. NUVARA_RC_EPARAMS for no buffer or max 0.
    int ioRead(char* buf, std::size_t max, int timeoutMs) override;

    using NuvConnectionIo::ioSendCommand;
    // The command as the caller gave it (the service frames it); the reply is
    // cut to replyMax - 1 bytes and NUL-terminated; the count copied, -1 when
    // the service did not carry it (or the session check refused it), or
    // NUVARA_RC_EPARAMS for no command, no reply buffer or replyMax 0.
    int ioSendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax,
                      int timeoutMs) override;

    // One "CMD.Reserve", no retry; `force` is not used. The session (1 to
    // 65535), NUVARA_RC_SESSION_DISABLED when session management is not in
    // use, NUVARA_RC_PRINTER_ENOCOM when the request failed,
    // NUVARA_RC_SESSION_EBUSY when another session than the one asked came
    // back, NUVARA_RC_SVC_EREPLY for a reply that is no session number, or the
    // service's own result when 0 or less.
    int ioReservePrinter(unsigned short sessionId, int timeoutMs, bool force) override;
    // "CMD.Release" of the held session, or "CMD.ResetCom" with `force`. 0
    // when the service answered "OK" (and always with `force`: the local
    // session is then forgotten whatever the service said), else -1.
    int ioReleasePrinter(bool force) override;
    // (false, true) from service version 9.3.0 on, else (false, false).
    std::pair<bool, bool> ioSupportedFeatures() override;
    // ioReservePrinter(sessionId, 0, force).
    int ioInternalReservePrinter(unsigned short sessionId, bool force, bool retry) override;

    // Sends the block as one command; the two flags are not used. n, -1 when
    // the service did not carry it, or NUVARA_RC_EPARAMS for null data.
    int ioWriteExt(const char* buf, std::size_t n, bool sendNullByte, bool allowNullByteFailure,
                   int timeoutMs) override;
    // "CMD.GetStatus" into the status cache: the reply's length, or
    // NUVARA_RC_PRINTER_ENOCOM when the request failed or its status text is
    // unusable.
    int ioReadStatus(int timeoutMs) override;
    // The service's own view ("SUPERVISION.GetState"): 0, or -1 with both
    // states 0.
    int ioReadState(MajorState* major, MinorState* minor, int timeoutMs) override;
    int ioGetSynchroMode() override;

    // The client that carries this channel's requests.
    virtual NuvService* ioGetService();
    // The bytes as "CMD.SendCommand", after the session check against the
    // cached status (refreshed first when it is 200 ms old or more). The
    // reply's length with *reply set to it; -1 when the service refused or
    // did not answer, NUVARA_RC_EPARAMS for null bytes or a null reply,
    // NUVARA_RC_SESSION_ETIMEOUT (the held session is lost, now forgotten) or
    // NUVARA_RC_SESSION_EBUSY (another session holds the printer); in the last
    // two cases nothing is sent.
    virtual int ioInternalSend(const char* data, std::size_t length, std::string* reply, int timeoutMs);

private:
    // Sets the session of the cached status, keeping its words.
    void setCachedSession(unsigned short session);

    std::unique_ptr<NuvSrvConnectionIoPrivate> _d;
};

} // namespace nuvara
