#pragma once

#include <nuvara/com/Connection.h>
#include <nuvservice/slice/device/MontaroStateBits.h>

namespace nuvara {
class NuvHwStatus;
}

namespace slice::device {

// Reads a printer's status into the service's status form whatever the
// printer's family. A text-protocol printer reads straight into it; a
// Montaro printer reads into its own family's status, whose status words are
// copied over and whose status block comes back beside them (the states and
// options that no status word carries).
class StatusReader
{
public:
    // Blocks up to the connection's time-out. Answers the connection's code:
    // 0, NUVARA_RC_PRINTER_EBUSY (a busy printer: nothing changed), or another
    // negative code (nothing changed). On 0 the status and extension words of
    // *status are replaced (the session too for the text family) and its
    // extended-status word is kept; for a Montaro printer *block (when given)
    // receives its status block, for another family it is left alone.
    static int Read(nuvara::Connection& connection, nuvara::Connection::StatusMode mode, int timeoutMs,
                    nuvara::NuvHwStatus* status, MontaroStateBits::Block* block);
};

} // namespace slice::device
