#pragma once

// What the power and link tests share: a printer reached over TCP and over a
// Unix socket of its own, and the checks that it answers on neither while it
// is out of reach (switched off, its link cut) and on both once it is back.

#include "RawClient.h"

#include "nuvemu/Emulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

namespace outofreach {

// True when nothing came back for the request: the connection was refused
// or reset, neither answered nor closed normally.
inline bool unanswered(const rawclient::Reply& reply)
{
    return reply.bytes.empty() && !reply.closed && (reply.reset || reply.error != 0);
}

// An emulated printer listening on TCP and on a Unix socket named after
// `name` and this process.
struct ListeningPrinter
{
    explicit ListeningPrinter(const std::string& name)
        : socket((std::filesystem::temp_directory_path() /
                  ("nuvemu-" + name + "-" + std::to_string(::getpid()) + ".sock"))
                     .string())
    {
        emulator.listenUnix(socket);
    }

    // `request` sent over each transport finds nobody to answer it.
    void expectUnanswered(const std::string& request)
    {
        EXPECT_TRUE(unanswered(rawclient::tcp(emulator.port(), request))) << "over TCP";
        EXPECT_TRUE(unanswered(rawclient::local(socket, request))) << "over the Unix socket";
    }

    // The firmware version asked over each transport is answered.
    void expectAnswered()
    {
        for (const rawclient::Reply& reply : {rawclient::tcp(emulator.port(), rawclient::frame("Rfv")),
                                              rawclient::local(socket, rawclient::frame("Rfv"))}) {
            ASSERT_TRUE(reply.closed);
            EXPECT_EQ(rawclient::split(reply.bytes).text, printer.state().firmwareVersion);
        }
    }

    nuvemu::Emulator emulator;
    nuvemu::Printer& printer = emulator.printer();
    std::string socket;
};

// A request whose answer waits for a delay of 60 s on the printer's clock,
// and the printer out of reach (`goAway`) meanwhile: once the delay is over
// the answer is not sent, the client's connection is reset.
inline void expectDelayedAnswerNotSent(const std::function<void(nuvemu::Printer&)>& goAway)
{
    using namespace std::chrono_literals;
    nuvemu::Emulator emulator;
    nuvemu::Printer& printer = emulator.printer();
    printer.faultNext(nuvemu::Fault::delay(60s));
    rawclient::Reply reply;
    std::thread client([&] { reply = rawclient::tcp(emulator.port(), rawclient::frame("Rfv"), 20000); });
    EXPECT_TRUE(printer.waitForExchanges(1, 5s));
    goAway(printer);
    printer.advanceClock(60s);
    client.join();
    EXPECT_TRUE(reply.bytes.empty());
    EXPECT_TRUE(reply.reset);
}

} // namespace outofreach
