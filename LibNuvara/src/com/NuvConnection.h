#pragma once

#include "com/Connection.h"
#include "com/io/NuvConnectionIo.h"

#include <memory>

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

    // "Rem;1" (16-byte reply): 0 with *mode set to 0, 2 or 38;
    // NUVARA_RC_EPARAMS for null; NUVARA_RC_PRINTER_EREPLY for the printer's
    // refusal ("ERR..."); -1 for any other or an empty reply; the command's
    // failure code. *mode is -1 unless the call succeeds.
    int getErrorManagement(nuvara_error_management_e* mode, int timeoutMs) override;
    // "Pem;<mode>" for 0 or 2 (any other value: -1, nothing sent): 0 on "OK",
    // NUVARA_RC_PRINTER_EREPLY on "ERR...", -1 on any other or an empty
    // reply, or the command's failure code.
    int setErrorManagement(nuvara_error_management_e mode, int timeoutMs) override;

    // The channel as the text-protocol channel it is.
    NuvConnectionIo* nuvIo() const;
};

} // namespace nuvara
