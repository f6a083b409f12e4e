#pragma once

// What the end-to-end tests of Montaro jobs share: the Montaro rows of the
// transcribed definition tables, and a fixture that runs the real service
// with an emulated Montaro printer behind a private cupsd queue with our
// Montaro PPD, prints cards with PRINT requests and answers the job's
// events on a second connection with SUPERVISION.GetEvent / SetEvent.

// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvara/com/NuvResource.h>

#include "nuvemu/Condition.h"
#include "nuvemu/MontaroProtocol.h"
#include <nuvara/com/Device.h>

#include "ManagedPrinterService.h"
#include "PrintServiceBus.h"

#include <nuvtest/Skip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace montarotest {

using nuvtest::ManagedPrinterService;

// One Montaro row of the transcribed definition tables.
struct Row
{
    std::string name;
    int status = 0;
    std::string answers; // "RETRY,CANCEL"
};

// The Montaro rows of the transcription.
inline std::vector<Row> montaroRows()
{
    std::ifstream in(std::string(NUVSERVICE_TEST_DATA_DIR) + "/unexpected_event_tables.txt");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string family, kind, name, skip;
        fields >> family >> kind >> name;
        if (family != "montaro")
            continue;
        Row row;
        row.name = name;
        for (int column = 0; column < 5; ++column)
            fields >> skip;
        fields >> row.status;
        fields >> skip >> skip >> skip >> row.answers;
        rows.push_back(row);
    }
    return rows;
}

// The Montaro rows whose status lies in [low, high].
inline std::vector<Row> montaroRows(int low, int high)
{
    std::vector<Row> rows = montaroRows();
    std::erase_if(rows, [&](const Row& row) { return row.status < low || row.status > high; });
    return rows;
}

inline Row montaroRow(const std::string& name)
{
    for (const Row& row : montaroRows()) {
        if (row.name == name)
            return row;
    }
    return Row{name, 0, "(no row)"};
}

inline std::string escape(const std::string& command)
{
    return std::string(1, nuvemu::MontaroProtocol::kEsc) + command;
}

class MontaroSweep : public ::testing::Test
{
protected:
    // Starts the service with the Montaro printer; `setUp` changes the
    // emulated printer before the service first reads it. False (and the
    // test skipped or failed) when it cannot run.
    bool startService(const std::function<void(nuvemu::PrinterState&)>& setUp = {})
    {
        if (!ManagedPrinterService::runsHere())
            return false;
        service_ = ManagedPrinterService::realMontaroService();
        if (setUp)
            service_->printer().update(setUp);
        const std::string failure = service_->startSupervised();
        EXPECT_TRUE(failure.empty()) << failure;
        return failure.empty();
    }

    std::string askPrint(const std::string& method, const std::string& params)
    {
        return service_->ask("PRINT." + method, params);
    }
    // A session (a job) whose cards are duplex cards of two pictures, or
    // one-sided cards of a small picture.
    bool beginDuplexSession() { return beginSession(true); }
    bool beginSession(bool duplex)
    {
        session_ = ManagedPrinterService::resultText(askPrint("Begin", R"({"device":"P"})"));
        if (session_.rfind("JOB", 0) != 0) {
            ADD_FAILURE() << "no session: " << session_;
            return false;
        }
        const std::string set =
            askPrint("Set", R"({"session":")" + session_ + R"(","data":"GRibbonType=RC_YMCK_A)" +
                                (duplex ? ";GDuplexMode=DUPLEX_CC" : "") + "\"}");
        EXPECT_EQ(ManagedPrinterService::errorCode(set), 0) << set;
        for (const char* face : {"front", "back"}) {
            if (!duplex && face[0] == 'b')
                break;
            const std::string reply = askPrint(
                "SetBitmap",
                R"({"session":")" + session_ + R"(","face":")" + face + R"(","panel":"color","data":")" +
                    printtest::base64Data(duplex ? printtest::bmp24(1016, 648, face[0] == 'f' ? 0x30 : 0x80)
                                                 : printtest::bmp24(64, 40, 0x30)) +
                    "\"}");
            EXPECT_EQ(ManagedPrinterService::errorCode(reply), 0) << reply;
        }
        return true;
    }
    // PRINT.Print of the session (one card), answered on a connection of its
    // own while the test goes on (the card may wait for the operator).
    std::future<std::string> print()
    {
        const std::string params = R"({"session":")" + session_ + "\"}";
        return std::async(std::launch::async, [this, params] { return askPrint("Print", params); });
    }
    void endSession() { askPrint("End", R"({"device":"P"})"); }

    // The waiting event as SUPERVISION.GetEvent gives it, once there is one.
    // (other than `before`: the one just answered may still show).
    std::string waitForEvent(const std::string& before = "NONE")
    {
        std::string event = "NONE";
        ManagedPrinterService::pollEvery([&] {
            event =
                ManagedPrinterService::resultText(service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})"));
            return event != "NONE" && !event.empty() && event != before;
        });
        return event;
    }
    // The event of P in SUPERVISION.GetInfos.
    std::string infosEvent()
    {
        const std::string reply = service_->ask("SUPERVISION.GetInfos", R"({"device":"P"})");
        try {
            auto object = Poco::JSON::Parser().parse(reply).extract<Poco::JSON::Object::Ptr>();
            return object->getObject("result")->getObject("P")->getValue<std::string>("event");
        } catch (const std::exception&) {
            return "(no event in " + reply + ")";
        }
    }
    int answer(const std::string& action)
    {
        return ManagedPrinterService::errorCode(
            service_->ask("SUPERVISION.SetEvent", R"({"device":"P","action":")" + action + "\"}"));
    }
    // Waits until no event waits any more.
    bool eventEnded()
    {
        return ManagedPrinterService::pollEvery([&] {
            return ManagedPrinterService::resultText(
                       service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})")) == "NONE";
        });
    }

    nuvemu::PrinterState printer() const { return service_->printer().state(); }
    void schedule(const std::string& text)
    {
        std::string error;
        const auto condition = nuvemu::Condition::parse(text, &error);
        ASSERT_TRUE(condition) << error;
        service_->printer().schedule(*condition);
    }
    // A state of the printer raised from now on: the job's first card
    // checkpoint finds it.
    void raiseState(int state)
    {
        service_->printer().update(
            [&](nuvemu::PrinterState& s) { EXPECT_TRUE(s.montaro.setState(state, true)); });
    }
    // Waits until the printer delivered `count` cards.
    bool delivered(int count)
    {
        return ManagedPrinterService::pollEvery([&] { return printer().job.cardsDelivered >= count; }) &&
               printer().job.cardsDelivered == count;
    }
    long countOf(const std::string& command) const
    {
        const std::vector<std::string> sent = service_->printer().state().montaro.passThrough;
        return std::count(sent.begin(), sent.end(), command);
    }
    std::vector<std::string> outcomes() const
    {
        std::vector<std::string> out;
        for (const nuvemu::CardRecord& card : service_->printer().state().job.ledger)
            out.push_back(card.outcome);
        return out;
    }

    std::unique_ptr<ManagedPrinterService> service_;
    std::string session_;
};

} // namespace montarotest
