#pragma once

// The card and encoder command requests on the infos thread of an emulated
// Corvel 2 reached directly, with the test clock installed: the requests'
// pauses pass at once and are counted.
#include "DeviceThreadFixture.h"

#include <nuvtest/ManualClock.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace cardtest {

using devicetest::Outcome;
using Strings = std::vector<std::string>;

class CardCommandTest : public devicetest::DeviceThreadTest
{
protected:
    void TearDown() override
    {
        printer().resetCommands();
        DeviceThreadTest::TearDown();
    }

    // Runs the request on the infos thread with a fresh record.
    Outcome run(NuvRequest* request)
    {
        printer().clearRecord();
        pausesBefore_ = clock_.pauses().size();
        return DeviceThreadTest::run(infosThread(), request);
    }

    // The commands the request sent, without the reservation around it and
    // the error-management switch ("Rem", "Pem"), which `switched` tells.
    static Strings sent(bool* switched = nullptr)
    {
        Strings found;
        bool seen = false;
        for (const std::string& command : printer().commands()) {
            seen = seen || command == "Pem;2";
            if (command.rfind("Psid;", 0) != 0 && command.rfind("Rem", 0) != 0 &&
                command.rfind("Pem;", 0) != 0) {
                found.push_back(command);
            }
        }
        if (switched != nullptr) {
            *switched = seen;
        }
        return found;
    }

    // The pauses of `length` made on the test clock during the last run.
    int pausesOf(std::chrono::milliseconds length) const
    {
        const auto pauses = clock_.pauses();
        return static_cast<int>(
            std::count(pauses.begin() + static_cast<std::ptrdiff_t>(pausesBefore_), pauses.end(), length));
    }

    nuvtest::ManualClock clock_;
    std::size_t pausesBefore_ = 0;
};

} // namespace cardtest
