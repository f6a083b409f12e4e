#pragma once

// Helpers of the Montaro tests: a printer on a loopback port that answers
// each TCP connection with scripted bytes (for what the emulator will not
// send: split headers, lying lengths, cut headers, replies held open), and
// Montaro printers on the emulator.

#include <nuvara/com/MtarConnection.h>
#include <nuvara/com/io/MtarIpConnectionIo.h>

#include "nuvemu/Emulator.h"
#include "nuvemu/MontaroProtocol.h"

#include "nuvtest/LoopbackSocket.h"

#include "nuvtest/Poll.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mtartest {

// 0x1C, the letter, the length big-endian.
inline std::string header(char letter, std::uint32_t length)
{
    return nuvemu::MontaroProtocol::header(letter, length);
}

inline std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

// The letters of the requests of an exchange record, in order.
inline std::string lettersOf(const std::vector<nuvemu::Exchange>& exchanges)
{
    std::string letters;
    for (const nuvemu::Exchange& exchange : exchanges) {
        for (const nuvemu::MontaroProtocol::Request& r : nuvemu::MontaroProtocol::split(exchange.received)) {
            letters.push_back(r.hasLetter ? r.letter : '?');
        }
    }
    return letters;
}

// One TCP connection after the other on 127.0.0.1: each reads the request
// until the client shuts its sending side (or 5 s pass), then plays its
// answer. Connections beyond the script are closed at once.
class ScriptedPrinter
{
public:
    struct Answer
    {
        std::vector<std::string> chunks;    // sent in order
        std::chrono::milliseconds pause{0}; // between two chunks (before the reset)
        bool hold = false;  // keep the connection open after the chunks until the printer stops
        bool reset = false; // reading nothing, close with a reset once `pause` has passed
    };

    explicit ScriptedPrinter(std::vector<Answer> script) : script_(std::move(script))
    {
        thread_ = std::thread([this] { run(); });
    }

    ~ScriptedPrinter()
    {
        stop_ = true;
        thread_.join();
    }

    ScriptedPrinter(const ScriptedPrinter&) = delete;
    ScriptedPrinter& operator=(const ScriptedPrinter&) = delete;

    std::string uri() const { return listener_.uri(); }

    // What each connection brought, in the order of the connections.
    std::vector<std::string> requests() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

    // Every connection of the script has been played.
    bool waitUntilPlayed(std::chrono::milliseconds timeout) const
    {
        return nuvtest::pollUntil(
            [this] {
                std::lock_guard<std::mutex> lock(mutex_);
                return played_ >= script_.size();
            },
            timeout);
    }

private:
    void run()
    {
        std::size_t next = 0;
        while (!stop_) {
            pollfd entry{listener_.fd, POLLIN, 0};
            if (::poll(&entry, 1, 20) <= 0) {
                continue;
            }
            const int fd = ::accept(listener_.fd, nullptr, nullptr);
            if (fd < 0) {
                continue;
            }
            if (next >= script_.size()) {
                record(readRequest(fd));
                ::close(fd);
                continue;
            }
            const Answer& answer = script_[next++];
            if (answer.reset) {
                std::this_thread::sleep_for(answer.pause);
                const linger reset{1, 0};
                ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                ::close(fd);
                record(std::string());
                markPlayed();
                continue;
            }
            record(readRequest(fd));
            for (std::size_t i = 0; i < answer.chunks.size(); ++i) {
                if (i != 0 && answer.pause.count() > 0) {
                    std::this_thread::sleep_for(answer.pause);
                }
                ::send(fd, answer.chunks[i].data(), answer.chunks[i].size(), MSG_NOSIGNAL);
            }
            markPlayed();
            while (answer.hold && !stop_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ::close(fd);
        }
    }

    std::string readRequest(int fd) const
    {
        std::string request;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        char buffer[512];
        while (!stop_ && std::chrono::steady_clock::now() < end) {
            pollfd entry{fd, POLLIN, 0};
            if (::poll(&entry, 1, 20) <= 0) {
                continue;
            }
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(n));
        }
        return request;
    }

    void record(std::string request)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(std::move(request));
    }

    void markPlayed()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++played_;
    }

    std::vector<Answer> script_;
    nuvtest::LoopbackSocket listener_{true};
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::size_t played_ = 0;
};

// A Montaro connection over the TCP channel of `uri`, opened.
inline std::unique_ptr<nuvara::MtarConnection> connectTo(const std::string& uri)
{
    auto connection = nuvara::MtarConnection::build(std::make_unique<nuvara::MtarIpConnectionIo>(uri));
    connection->open();
    return connection;
}

// The emulator as a Montaro printer.
inline void makeMontaro(nuvemu::Emulator& emu)
{
    emu.printer().addProtocol(std::make_unique<nuvemu::MontaroProtocol>());
}

} // namespace mtartest
