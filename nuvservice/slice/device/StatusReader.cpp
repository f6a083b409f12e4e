/*
 * Bridges two status layouts behind one call: the connection's type picks a direct read or a
 * detour through a local Montaro status.
 */
#include "slice/device/StatusReader.h"

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/MtarHwStatus.h>
#include <nuvara/com/NuvHwStatus.h>

#include <cstring>

namespace slice::device {

// The memcpy in Read takes raw bytes from this struct, so a changed size must stop the build.
static_assert(sizeof(nuvara::MtarStatusInfo2) == MontaroStateBits::kBlockSize,
              "the status block is the 'T' record as the printer sends it");

int StatusReader::Read(nuvara::Connection& connection, nuvara::Connection::StatusMode mode, int timeoutMs,
                       nuvara::NuvHwStatus* status, MontaroStateBits::Block* block)
{
    if (status == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    if (connection.type() != NUVARA_TYPE_MONTARO) {
        return connection.getStatus(status, mode, timeoutMs);
    }
    // The Montaro connection reads only into a status of its own family.
    nuvara::MtarHwStatus read;
    const int result = connection.getStatus(&read, mode, timeoutMs);
    // Leaving before the copies keeps the caller's status and block untouched on a failed or busy
    // read.
    if (result != 0) {
        return result;
    }
    // The extended-status word is absent from these copies, so the flags the service keeps there
    // outlive each read.
    nuvara::_get_cfg_ref(*status) = read.cfg();
    nuvara::_get_inf_ref(*status) = read.inf();
    nuvara::_get_war_ref(*status) = read.war();
    nuvara::_get_err_ref(*status) = read.err();
    nuvara::_get_ex1_ref(*status) = read.ex1();
    nuvara::_get_ex2_ref(*status) = read.ex2();
    nuvara::_get_ex3_ref(*status) = read.ex3();
    nuvara::_get_ex4_ref(*status) = read.ex4();
    if (block != nullptr) {
        std::memcpy(block->data(), &read.statusInfo(), block->size());
    }
    return 0;
}

} // namespace slice::device
