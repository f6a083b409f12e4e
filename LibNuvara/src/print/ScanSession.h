#pragma once

#include <memory>
#include <string>

namespace nuvara {

class Connection;

// The card scanner module of one open printer. A session belongs to the
// text-protocol connection it was built for and must not outlive it.
class ScanSession
{
public:
    // A new session owned by the caller, or null: only a text-protocol
    // connection whose status can be read (blocks up to 30 s) and shows
    // NUVARA_CFG_SCANNER has a scanner. Through the service the session asks
    // the service, otherwise it is the local scanner-module session.
    static std::unique_ptr<ScanSession> build(Connection* connection);

    virtual ~ScanSession();

    ScanSession(const ScanSession&) = delete;
    ScanSession& operator=(const ScanSession&) = delete;

    // The scanner's firmware version; empty when it cannot be read.
    virtual std::string firmwareVersion() const = 0;

protected:
    explicit ScanSession(Connection& connection);

    Connection& connection() const { return _connection; }

private:
    Connection& _connection;
};

} // namespace nuvara
