#pragma once

// The body of the CMD and SUPERVISION request harness, shared by the
// libFuzzer harness and the corpus replay of the unit tests. Input: the first
// byte picks the peer that sends (two local users, the TCP peer, an unknown
// one), the rest is one JSON-RPC request for the in-process request
// supervisor over the emulated printer "P" (CmdServiceBus). Every reply must
// be a JSON-RPC reply, nothing may stay registered, and after the request
// the printer must be left either free or claimed by a reservation of the
// command service (never by a one-shot client).

#include "CmdServiceBus.h"
#include "JsonRequestFuzz.h"

#include "slice/server/request/sdk/CmdService.h"

#include <nuvtest/ManualClock.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace cmdfuzz {

using reqfuzz::require;

class Harness
{
public:
    Harness() : bus_(reqtest::RequestBus::Rules{{"PrintSlice", "out 57 text ERR_COVER_OPEN:OK,CANCEL\n"}})
    {
        bus_.setManaged(true);
    }

    void run(const std::uint8_t* data, std::size_t size)
    {
        if (size == 0)
            return;
        static const sliceServer::RequestPeer peers[] = {
            sliceServer::RequestPeer::localUser(501),
            sliceServer::RequestPeer::localUser(502),
            sliceServer::RequestPeer::tcp(),
            sliceServer::RequestPeer(),
        };
        const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        const std::string reply = bus_.ask(text, peers[data[0] % 4]);
        if (reply != "(incomplete)")
            reqfuzz::requireJsonRpcReply(reply);
        require(bus_.bus().registry().registered() == 0);
        const std::string current = bus_.manager()->GetCurrentClientId().toStdString();
        require(current.empty() || current.rfind(sliceServer::CmdService::kReservationPrefix, 0) == 0);
        // Keep the record small; the printer's state carries on to the next input.
        bus_.printer().clearRecord();
        if (!bus_.manager()->IsManaged())
            bus_.setManaged(true);
    }

private:
    // Claim waits pass on this clock at once.
    nuvtest::ManualClock clock_;
    cmdtest::CmdServiceBus bus_;
};

inline void fuzzOne(const std::uint8_t* data, std::size_t size)
{
    static Harness harness;
    harness.run(data, size);
}

} // namespace cmdfuzz
