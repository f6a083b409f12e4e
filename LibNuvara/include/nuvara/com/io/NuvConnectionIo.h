#pragma once

#include <nuvara/States.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/io/ConnectionIo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nuvara {

// The channel of the text-protocol printers.
//
// A command travels as ESC, its text, CR, then one NUL byte written on its
// own; the printer answers with the reply text, a NUL, two bytes, and the
// binary status block (unless status is off). Every read refreshes the status
// cache from that block. The bytes go through ioInternalRead/ioInternalWrite,
// which each transport supplies (the base answers -1).
//
// The channel also holds the printer session that a reservation obtained and,
// while session management is in use, refuses to write while the printer
// shows another session.
//
// One caller at a time, except the status cache: ioSetStatus, ioSetStatusHex,
// ioCopyCachedStatus and ioIsStatusUpToDate take its lock, so another thread
// may copy the cached status while a command runs.
class NuvConnectionIo : public ConnectionIo
{
public:
    // One exchange reads at most this many bytes.
    static constexpr std::size_t kReplySize = 2048;
    // Writes go in packets of at most this many bytes.
    static constexpr std::size_t kMaxPacketSize = 262144;
    // A cached status younger than this spares the status read before a write.
    static constexpr int kStatusFreshMs = 200;

    // A new channel for a URI beginning with "socket://" (TCP), or null: a
    // URI that does not parse, a scheme without a channel in this build, or
    // any other text (the scheme must stand at the very start).
    static std::unique_ptr<NuvConnectionIo> build(const std::string& uri);

    // Reads the query keys "modelId", "model" and "disableStatus" of the URI.
    // Never throws: a URI that does not parse is logged and keeps the defaults.
    explicit NuvConnectionIo(const std::string& uri);
    ~NuvConnectionIo() override;

    // The stored value; while it is 0 the printer is asked ("Rtp", "Roem").
    nuvara_mark_e mark() override;
    nuvara_model_e model() override;

    // One reply chunk into buf: chunks of 0 bytes or beginning with NUL are
    // not replies and are read again every 10 ms until the time-out
    // (NUVARA_RC_ETIMEOUT).
    int ioRead(char* buf, std::size_t max, int timeoutMs) override;
    // ioWriteExt(buf, n, true, false, timeoutMs).
    int ioWrite(const char* buf, std::size_t n, int timeoutMs) override;
    // One command and its reply, trimmed of white space and cut to
    // replyMax - 1 characters; the result is the reply's length, or
    // NUVARA_RC_EPARAMS, NUVARA_RC_PRINTER_EREPLY (a reply cut before the end
    // of its text, or not a reply), the write's or the read's code. An empty
    // command sends nothing and answers "OK" (2).
    int ioSendCommand(const char* cmd, char* reply, std::size_t replyMax, int timeoutMs) override;
    int ioSendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax,
                      int timeoutMs) override;

    // 0, or NUVARA_RC_SESSION_DISABLED, NUVARA_RC_PRINTER_ENOCOM (no status),
    // NUVARA_RC_SESSION_ETIMEOUT (the printer no longer holds the session), or
    // the failed release command's code (-1 at least).
    int ioReleasePrinter(bool force) override;
    // Off with `forgetSession` also forgets the held and the pending session.
    void ioSetSessionManagementOn(bool on, bool forgetSession) override;
    // One attempt: NUVARA_RC_SESSION_DISABLED, NUVARA_RC_PRINTER_ENOCOM,
    // NUVARA_RC_SESSION_FAILED, NUVARA_RC_PRINTER_EBUSY (a CUPS job runs),
    // NUVARA_RC_SESSION_EBUSY (another session holds the printer), the
    // write's code, or the id. Waits up to 5 s for the printer to show it.
    int ioInternalReservePrinter(unsigned short sessionId, bool force, bool retry) override;

    // Stores both without asking the printer.
    virtual void ioSetMarkModel(nuvara_mark_e mark, nuvara_model_e model);
    // Writes a block in packets after the session check, then (when asked)
    // the NUL byte; the result is n or a negative code.
    virtual int ioWriteExt(const char* buf, std::size_t n, bool sendNullByte, bool allowNullByteFailure,
                           int timeoutMs);
    virtual std::size_t ioWritePacketSize(std::size_t remaining);
    // Writes a block and reads the printer's acknowledgement (up to 128 bytes).
    virtual int ioBlockingWrite(const char* buf, std::size_t n, int timeoutMs);
    // The commands in order under one reservation (random id, 5000 ms), each
    // with a 1024-byte reply; the result is the number of commands, or the
    // first negative code. A command with an empty reply leaves its entry
    // empty and the sequence goes on.
    virtual int ioSendCommands(const std::vector<std::string>& cmds, std::vector<std::string>* replies,
                               int timeoutMs);

    // The cached status was updated less than 200 ms ago.
    virtual bool ioIsStatusUpToDate() const;
    // Not locked: for the thread that runs the channel.
    virtual const NuvHwStatus& ioGetCachedStatus() const;
    // Copies words, extension count and session (not the caller's ESV word);
    // the result is the last update's failure code, or the cache's age in ms.
    virtual int ioCopyCachedStatus(NuvHwStatus* out);
    // "Pps;1": 0, -1 for another reply, a negative code, or
    // NUVARA_RC_EUNSUPPORTED for a Kivra printer.
    virtual int ioStatusEnable();
    // Monotonic milliseconds of the last update; 0 for never.
    virtual const std::int64_t& ioStatusUpdatedAt() const;
    // "Rpst" (the status as hexadecimal text) into the cache; the command's
    // result.
    virtual int ioSendStatusRequest(int timeoutMs);
    // Updates the cache from one chunk read (reply text, NUL, two bytes,
    // status block), or records a failed read (negative size). 0, or -1 for
    // null data or an unusable block (the previous words stay).
    virtual int ioSetStatus(const char* data, long long size);
    virtual bool ioSetStatusHex(const char* hex, const char* session, int rc);
    // A status-only exchange: the byte count, the read's code,
    // NUVARA_RC_PRINTER_NOSTATUS when the printer sent none, or -1 when the
    // block it sent was unusable.
    virtual int ioReadStatus(int timeoutMs);
    virtual bool ioIsReadStatusEnabled() const;
    virtual void ioSetReadStatusEnabled(bool enabled);
    // Session management is on and the printer sends status.
    virtual bool ioUseSessionManagement() const;
    // Major and minor state from a fresh status read; 0, or
    // NUVARA_RC_EUNSUPPORTED for a Kivra printer.
    virtual int ioReadState(MajorState* major, MinorState* minor, int timeoutMs);
    virtual bool ioIsReserved() const;
    virtual unsigned short ioCurrentSession() const;
    virtual bool ioIsKivra() const;
    virtual bool ioIsBrisca() const;
    // A Kivra printer sends no status and knows no sessions.
    virtual void ioSetIsKivra(bool kivra);
    virtual bool ioIsUsb() const;
    // 0 nothing extra, 1 clear the printer's reply buffer before each
    // command, 2 wait 50 ms between a command and its reply.
    virtual int ioGetSynchroMode() = 0;
    // Transport: the bytes read (0 when nothing came) or a negative code;
    // every chunk or failure goes to ioSetStatus.
    virtual int ioInternalRead(char* buf, std::size_t max, int timeoutMs);
    // Transport: the bytes accepted or a negative code.
    virtual int ioInternalWrite(const char* buf, std::size_t n, int timeoutMs);
    virtual int ioInternalClearPrinterReply(int timeoutMs);

protected:
    // The session the cached status shows.
    unsigned short cachedSession() const;
    // Logs the status when its text form changed; the status lock is held.
    void logStatusChange();

    nuvara_mark_e _mark = NUVARA_MARK_INVALIDMARK;
    nuvara_model_e _model = NUVARA_MODEL_INVALIDMODEL;
    char _reply[kReplySize] = {};
    NuvHwStatus _status;
    mutable std::mutex _statusMutex;
    int _statusRc;
    std::int64_t _statusUpdatedAt = 0;
    std::string _lastStatusText;
    bool _readStatusEnabled = true;
    unsigned short _session = 0;
    unsigned short _pendingSession = 0;
    bool _supervisedWarned = false;
    bool _isKivra = false;

private:
    void identifyModel();
    void readUriQuery();
};

} // namespace nuvara
