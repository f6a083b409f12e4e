#pragma once

// Command requests run on the printer's infos thread against the emulated
// Corvel 2 of DeviceThreadFixture.h, on the suite's manual clock. The
// printer's state, replies and faults are put back after each test.
#include "DeviceThreadFixture.h"
#include "RequestClasses.h"

#include <nuvemu/Fault.h>
#include <nuvemu/StatusFlags.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace devicetest {

class CommandRequestTest : public DeviceThreadTest
{
protected:
    void SetUp() override
    {
        DeviceThreadTest::SetUp();
        before_ = printer().state();
    }
    void TearDown() override
    {
        DeviceThreadTest::TearDown();
        printer().clearFaults();
        printer().resetCommands();
        printer().update([this](nuvemu::PrinterState& state) { state = before_; });
    }

    Outcome run(NuvRequest* request)
    {
        printer().clearRecord();
        return DeviceThreadTest::run(infosThread(), request);
    }

    // The commands the request sent, without the reservation around it
    // ("Psid;") and the switch of the error management ("Rem;1", "Pem;"),
    // which `held` tells.
    static std::vector<std::string> sent(bool* held = nullptr)
    {
        std::vector<std::string> found;
        bool switched = false;
        for (const std::string& command : printer().commands()) {
            switched = switched || command == "Pem;2";
            if (command.rfind("Psid;", 0) != 0 && command != "Rem;1" && command.rfind("Pem;", 0) != 0) {
                found.push_back(command);
            }
        }
        if (held != nullptr) {
            *held = switched;
        }
        return found;
    }
    static std::size_t count(const std::string& command)
    {
        std::size_t found = 0;
        for (const std::string& sentCommand : sent()) {
            found += sentCommand == command ? 1 : 0;
        }
        return found;
    }

    // A request of the class with a command object of its own, which
    // `infos` points to.
    template <typename Request>
    static std::unique_ptr<NuvRequest> madeRequest(GenericSendCmdInfos*& infos)
    {
        auto request = std::make_unique<Request>();
        infos = request->_infos;
        return request;
    }

    // The command gets no reply at all.
    static void silence(const std::string& command, int times = 1)
    {
        printer().faultOn(command, nuvemu::Fault::cutReply(0), times);
    }
    // A status flag on or off in a printer command's handler.
    static void setFlag(nuvemu::PrinterState& state, const char* name, bool on)
    {
        nuvemu::StatusFlags::find(name)->set(state.status, on);
    }

    nuvtest::ManualClock clock_;
    QTemporaryDir logFolder_;
    nuvtest::LogCapture log_{logFolder_.filePath(QStringLiteral("log.txt")).toStdString(),
                             Poco::Message::PRIO_TRACE, "%q %t", Poco::Message::PRIO_TRACE};

private:
    nuvemu::PrinterState before_;
};

} // namespace devicetest
