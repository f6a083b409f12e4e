#include "capi/Context.h"

#include <nuvara/com/Connection.h>
#include <nuvara/com/MtarConnection.h>
#include <nuvara/com/NuvConnection.h>
#include <nuvara/print/PrintSession.h>
#include <nuvara/print/ScanSession.h>

namespace nuvara {

Context::Context() = default;

Context::~Context()
{
    _printSession.reset();
    _scanSession.reset();
    _connection.reset();
}

bool Context::open(const std::string& name, nuvara_open_mode_e mode)
{
    if (_connection) {
        return false;
    }
    return _open(Connection::build(name, mode));
}

bool Context::_open(std::unique_ptr<Connection> connection)
{
    if (_connection || !connection) {
        return false;
    }
    _connection = std::move(connection);
    return true;
}

void Context::close()
{
    // Both sessions work on the connection itself: none may outlive it.
    _printSession.reset();
    _scanSession.reset();
    _connection.reset();
}

PrintSession* Context::renewPrintSession()
{
    _printSession.reset();
    if (_connection) {
        _printSession = PrintSession::build(*_connection);
    }
    return _printSession.get();
}

void Context::clearPrintSession()
{
    _printSession.reset();
}

NuvConnection* Context::nuvConnection() const
{
    return _connection && _connection->type() == NUVARA_TYPE_NUVARA
               ? static_cast<NuvConnection*>(_connection.get())
               : nullptr;
}

MtarConnection* Context::mtarConnection() const
{
    return _connection && _connection->type() == NUVARA_TYPE_MONTARO
               ? static_cast<MtarConnection*>(_connection.get())
               : nullptr;
}

ScanSession* Context::renewScanSession()
{
    _scanSession.reset();
    if (_connection) {
        _scanSession = ScanSession::build(_connection.get());
    }
    return _scanSession.get();
}

} // namespace nuvara
