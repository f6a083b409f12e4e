#pragma once

#include <nuvara/c/nuvara_types.h>

#include <memory>
#include <string>

namespace nuvara {

class Connection;
class NuvConnection;
class MtarConnection;
class PrintSession;
class ScanSession;

// The handle of the function interface: one printer connection, the scan
// session made for it on first use, and the time-out the interface functions
// hand to the connection. A context is used by one thread at a time; it holds
// no lock.
class Context
{
public:
    static constexpr int kDefaultTimeoutMs = 30000;

    Context();
    // Deletes the print session, the scan session, then the connection.
    virtual ~Context();

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Builds (does not open) the connection for a name or URI; false when a
    // connection is held already (nothing is built) or none can be built.
    bool open(const std::string& name, nuvara_open_mode_e mode);
    // Takes a connection over; false when one is held already (the argument
    // is then not taken) or when it is null.
    bool _open(std::unique_ptr<Connection> connection);
    // Deletes the connection and, since both work on it, the print and scan
    // sessions with it; later calls find no connection and answer their
    // failure codes.
    void close();

    // The connection, or null before open() and after close().
    Connection* connection() const { return _connection.get(); }
    // The connection when it is of that family, else null.
    NuvConnection* nuvConnection() const;
    MtarConnection* mtarConnection() const;

    PrintSession* printSession() const { return _printSession.get(); }
    // Replaces the print session by a new one of the connection's family and
    // route (null without a connection or where printing is not offered).
    PrintSession* renewPrintSession();
    void clearPrintSession();

    ScanSession* scanSession() const { return _scanSession.get(); }
    // Replaces the scan session by a new one (null when there is no
    // connection or the printer has no scanner); blocks on the status read.
    ScanSession* renewScanSession();

    int timeout() const { return _timeout; }
    // Stored as given; 0 reaches the connection, which reads it as 30000 ms.
    void setTimeout(int ms) { _timeout = ms; }

private:
    std::unique_ptr<Connection> _connection;
    std::unique_ptr<PrintSession> _printSession;
    std::unique_ptr<ScanSession> _scanSession;
    int _timeout = kDefaultTimeoutMs;
};

} // namespace nuvara
