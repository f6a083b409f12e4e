#pragma once

#include "c/nuvara_em.h"
#include "c/nuvara_family.h"
#include "c/nuvara_types.h"
#include "com/io/ConnectionIo.h"

#include <cstddef>
#include <memory>
#include <string>

namespace nuvara {

// An open printer connection: the object through which the suite talks to
// one printer. It owns exactly one channel and declares the printer
// operations as virtual operations that each printer family implements.
//
// A connection is used by one thread at a time. Operations answer NUVARA_RC_*
// codes (0 or negative) or counts; time-outs are milliseconds, 0 meaning
// 30000 ms.
class Connection
{
public:
    // Query keys of channel URIs.
    static const std::string URI_MODEL_NAME;     // "model"
    static const std::string URI_MODEL_ID;       // "modelId"
    static const std::string URI_DISABLE_STATUS; // "disableStatus"

    // True for a text made of lower-case scheme letters, "://" and a rest.
    static bool nameIsUri(const std::string& name);

    virtual ~Connection();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // 1 text-protocol family, 2 Montaro family.
    virtual nuvara_type_e type() const = 0;

    // The printer's error-management mode into *mode; 0 or a negative code.
    virtual int getErrorManagement(nuvara_error_management_e* mode, int timeoutMs) = 0;
    // Only NUVARA_EM_PRINTER and NUVARA_EM_SOFTWARE can be set.
    virtual int setErrorManagement(nuvara_error_management_e mode, int timeoutMs) = 0;
    // The channel's reservation: the reserved id (positive) or a negative code.
    virtual int reservePrinter(unsigned short sessionId, int timeoutMs, bool force);
    virtual int releasePrinter(bool force);

    // The channel's own opening and closing (the TCP channel only marks itself open).
    bool open();
    void close();
    // close() then open(); the open's result.
    bool reopen();
    bool isOpen() const;

    // One command and its reply (see the channel's ioSendCommand). The
    // text-protocol family reserves the printer around it (random session,
    // 5000 ms); when that fails the result is the reservation's code and the
    // reply is empty.
    int sendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax, int timeoutMs);
    // The same for a zero-terminated command.
    int sendCommand(const char* cmd, char* reply, std::size_t replyMax, int timeoutMs);

    // Raw channel reads and writes.
    int read(char* buf, std::size_t max, int timeoutMs);
    int write(const char* buf, std::size_t n, int timeoutMs);

    // The route in use: NUVARA_OPEN_MODE_SUPERVISED through the service, else
    // NUVARA_OPEN_MODE_DIRECT. NUVARA_RC_EPARAMS for null.
    int getOpenMode(nuvara_open_mode_e* mode) const;

    // The channel, still owned by the connection; never null.
    ConnectionIo* io() const;

protected:
    // Takes the channel over; a null channel throws std::invalid_argument.
    explicit Connection(std::unique_ptr<ConnectionIo> io);

private:
    std::unique_ptr<ConnectionIo> _io;
};

} // namespace nuvara
