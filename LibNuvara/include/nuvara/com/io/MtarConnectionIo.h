#pragma once

#include <nuvara/com/io/ConnectionIo.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace nuvara {

// The channel under a Montaro connection: raw bytes both ways and one command
// with its reply. The binary requests go through it unchanged: no framing, no
// status cache and no printer session of its own (reserving and releasing
// answer 0 and send nothing, unless a transport says otherwise).
//
// A channel is used by one thread at a time. Results are NUVARA_RC_* codes or
// byte counts; time-outs are milliseconds, 0 meaning 30000 ms.
class MtarConnectionIo : public ConnectionIo
{
public:
    // A new channel for the URI, owned by the caller: a network channel for a
    // URI beginning with "socket://", a USB channel for one beginning with
    // "usb://", null for anything else (other letter case included).
    static std::unique_ptr<MtarConnectionIo> build(const std::string& uri);

    explicit MtarConnectionIo(const std::string& uri);
    ~MtarConnectionIo() override;

    // The maker's own mark and the Montaro model of the model table.
    nuvara_mark_e mark() override;
    nuvara_model_e model() override;

    // Always -1 with an error line: a binary command has no terminator, its
    // length must be given.
    int ioSendCommand(const char* cmd, char* reply, std::size_t replyMax, int timeoutMs) override;
    // Writes the whole command, then reads at most `replyMax` bytes: the
    // number of bytes read (0 included), or -1 for bad arguments, a short
    // write or a failed read.
    int ioSendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax,
                      int timeoutMs) override;
    int ioReleasePrinter(bool force) override;
    std::pair<bool, bool> ioSupportedFeatures() override;
    int ioInternalReservePrinter(unsigned short sessionId, bool force, bool retry) override;
};

} // namespace nuvara
