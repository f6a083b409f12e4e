#pragma once

// The service program as the suite's programs meet it, with one printer: a
// private cupsd with the queue "P" (our Corvel 2 PPD unless told otherwise)
// whose device is an emulated printer, and the test-slices service in a
// private root with its real Server, Device and Devices slices; the Print
// slice is a test slice that follows `printRules`. Shared by the end-to-end tests and benchmarks.

#include "ServerSliceFixture.h"

#include "nuvemu/Emulator.h"
#include "nuvtest/ChildProcess.h"
#include "nuvtest/PrivateCupsd.h"
#include <nuvara/com/Device.h>

#include <nuvtest/Poll.h>
#include <nuvtest/ServiceProcess.h>
#include <nuvtest/Skip.h>

#include <Poco/JSON/Parser.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <memory>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace nuvtest {

class ManagedPrinterService
{
public:
    static constexpr const char* kPrinter = "P";
    static constexpr const char* kPipe = "NuvCmdServer00";

    // Empty when this machine can run the fixture, else why not.
    static std::string unavailableReason()
    {
        if (::getgrnam("_nuvara") == nullptr)
            return "no _nuvara group on this machine (scripts/install-deps makes it when run as root)";
        return PrivateCupsd::unavailableReason();
    }

    // `program`: the test-slices service by default; the real service runs
    // all its own slices and ignores the rules. `profile` names the
    // emulator's profile (testing/emulator/profiles; empty: the default
    // printer), `ppd` the queue's PPD in testing/cups/ppd (or its absolute
    // path, a PPD the suite ships) and `model` the printer's model, whose
    // default options writeDefaultOptions writes.
    explicit ManagedPrinterService(const std::string& printRules = "", const std::string& properties = "",
                                   const std::string& program = NUVSERVICE_TESTSLICES,
                                   const std::string& profile = "",
                                   const std::string& ppd = "nuvara-corvel2.ppd",
                                   nuvara_model_e model = NUVARA_MODEL_CORVEL_2)
        : service_(
              program, script(printRules),
              std::string(ServiceProcess::kProperties) + "RequestServer.pipeaddr = " + kPipe +
                  "\nResourceServer.pipeaddr = NuvCmdResources00\nServiceAddOnManager.enabled = false\n" +
                  properties),
          ppd_(ppd), model_(model)
    {
        if (!profile.empty())
            emulator_.printer().applyProfile(nuvemu::PrinterProfile::loadNamed(profile));
    }
    ~ManagedPrinterService()
    {
        if (running_)
            stop();
    }
    ManagedPrinterService(const ManagedPrinterService&) = delete;
    ManagedPrinterService& operator=(const ManagedPrinterService&) = delete;

    // Starts cupsd, adds the queue, runs `beforeService` (what the queue
    // still needs; empty on success, else what went wrong), starts the
    // service and waits until the service knows the printer. Empty on
    // success, else what went wrong. A change of the queue belongs in
    // `beforeService`: lpadmin rewrites the queue's PPD from the copy it
    // read, which undoes a setting the service wrote meanwhile.
    std::string start(const std::function<std::string()>& beforeService = nullptr)
    {
        try {
            cupsd_.start();
        } catch (const std::exception& error) {
            return error.what();
        }
        const ProgramResult added = addQueue();
        if (added.exitCode != 0)
            return "lpadmin failed: " + added.err;
        if (beforeService) {
            const std::string failure = beforeService();
            if (!failure.empty())
                return failure;
        }
        if (service_.start() <= 0)
            return "the service did not start";
        running_ = true;
        const bool known =
            pollEvery([&] { return ask("SUPERVISION.GetInfos", "").find("\"P\":") != std::string::npos; });
        return known ? std::string() : "the service never listed P:\n" + sliceLog();
    }

    // unavailableReason(), start(beforeService) and supervise(): empty once
    // the service supervises the printer, else why it does not.
    std::string startSupervised(const std::function<std::string()>& beforeService = nullptr)
    {
        std::string failure = unavailableReason();
        if (failure.empty())
            failure = start(beforeService);
        if (failure.empty())
            failure = supervise();
        return failure;
    }

    // The default options of the printer's model, written where the
    // service's print jobs read them ("<model name without blanks>DefaultOptions").
    void writeDefaultOptions(const std::string& text) const
    {
        std::string model = nuvara::Device::toString(model_, false);
        model.erase(std::remove(model.begin(), model.end(), ' '), model.end());
        const std::string folder = service_.root().real("/opt/nuvara/etc/defaultOptions");
        std::filesystem::create_directories(folder);
        writeFile(folder + "/" + model + "DefaultOptions", text);
    }

    // Ends the service with SIGTERM; its exit code (-1 after the hang guard).
    // With `stacks`, a service still running at the hang guard leaves its
    // threads' stacks there before it is killed.
    int stop(std::string* stacks = nullptr, std::chrono::milliseconds hangGuard = std::chrono::seconds(60))
    {
        running_ = false;
        service_.signal(SIGTERM);
        return service_.wait(static_cast<int>(hangGuard.count()), [&] {
            if (stacks != nullptr)
                *stacks = stuckReport();
        });
    }

    // Ends the service with SIGKILL, as a crash ends it: nothing of its stop runs.
    void kill()
    {
        running_ = false;
        service_.signal(SIGKILL);
        service_.wait();
    }

    // Adds the queue P (the emulated printer) to the private cupsd, or removes it.
    ProgramResult addQueue() const
    {
        const std::string ppd = ppd_.front() == '/' ? ppd_ : std::string(NUVTEST_CUPS_PPD_DIR) + "/" + ppd_;
        return runProgram("/usr/sbin/lpadmin", {"-p", kPrinter, "-E", "-v", emulator_.uri(), "-P", ppd});
    }
    static ProgramResult removeQueue() { return runProgram("/usr/sbin/lpadmin", {"-x", kPrinter}); }

    // Asks the service to supervise the printer and waits until it does.
    std::string supervise()
    {
        const std::string added = ask("SUPERVISION.AddDevice", R"({"device":"P"})");
        if (added.find(R"("result":"OK")") == std::string::npos)
            return "AddDevice answered " + added;
        const bool managed =
            pollEvery([&] { return errorCode(ask("CMD.GetStatus", R"({"device":"P"})")) == 0; });
        return managed ? std::string() : "P never became managed:\n" + sliceLog();
    }

    // pollUntil with a hang guard of 60 s, calling `predicate` (a request to
    // the service) at most every `interval` so that the service's log stays small.
    template <typename Predicate>
    static bool pollEvery(Predicate predicate,
                          std::chrono::milliseconds interval = std::chrono::milliseconds(100))
    {
        auto last = std::chrono::steady_clock::now() - std::chrono::seconds(1);
        return pollUntil(
            [&] {
                const auto now = std::chrono::steady_clock::now();
                if (now - last < interval)
                    return false;
                last = now;
                return predicate();
            },
            std::chrono::seconds(60));
    }

    // The reply to one request on a connection of its own. A print request
    // can wait for its card (and an operator) far longer than a client's
    // usual hang guard under the sanitizers, so the guard is longer here.
    static constexpr int kReplyGuardSeconds = 90;
    std::string ask(const std::string& method, const std::string& params) const
    {
        Client client = Client::unix(socketPath());
        if (!client.connected())
            return std::string();
        client.setHangGuard(kReplyGuardSeconds);
        client.send(request(method, params));
        return client.readJson();
    }

    static std::string request(const std::string& method, const std::string& params)
    {
        return R"({"id":"7","jsonrpc":"2.0","method":")" + method + "\"" +
               (params.empty() ? "" : ",\"params\":" + params) + "}";
    }
    // The error code of a reply; 0 for a success, -1 for no JSON-RPC reply.
    static int errorCode(const std::string& reply)
    {
        try {
            auto object = Poco::JSON::Parser().parse(reply).extract<Poco::JSON::Object::Ptr>();
            if (object->has("result"))
                return 0;
            auto error = object->getObject("error");
            return error.isNull() ? std::stoi(object->getValue<std::string>("error"))
                                  : error->getValue<int>("code");
        } catch (const std::exception&) {
            return -1;
        }
    }
    // The "result" of a reply as text (a string without its quotes).
    static std::string resultText(const std::string& reply)
    {
        try {
            auto object = Poco::JSON::Parser().parse(reply).extract<Poco::JSON::Object::Ptr>();
            return object->get("result").convert<std::string>();
        } catch (const std::exception&) {
            return std::string();
        }
    }

    // The reply to one request sent by another user of the socket's group, from
    // a child process that takes that user's identity before it connects.
    static std::string askAsUser(const std::string& socket, uid_t user, gid_t group,
                                 const std::string& request)
    {
        int channel[2];
        if (::pipe(channel) != 0)
            return "(no pipe)";
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(channel[0]);
            if (::setgroups(1, &group) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
                ::_exit(2);
            nuvtest::Client client = nuvtest::Client::unix(socket);
            const std::string reply =
                client.connected() && client.send(request) ? client.readJson() : "(refused)";
            const ssize_t written = ::write(channel[1], reply.data(), reply.size());
            ::_exit(written == static_cast<ssize_t>(reply.size()) ? 0 : 3);
        }
        ::close(channel[1]);
        std::string reply;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(channel[0], buffer, sizeof(buffer));
            if (n <= 0)
                break;
            reply.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(channel[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        return reply;
    }

    // For a service that stopped following a change: its threads' stacks,
    // where gdb is installed (under a busy client load the request traffic
    // rotates the rest of the log away within a second).
    std::string stuckReport() const
    {
        if (::access("/usr/bin/gdb", X_OK) != 0)
            return "(no /usr/bin/gdb for the service's threads)";
        const ProgramResult stacks = runProgram(
            "/usr/bin/gdb", {"-p", std::to_string(service_.pid()), "-batch", "-ex", "thread apply all bt"});
        return "the service's threads:\n" + stacks.out;
    }

    // What the scheduler and the service each list, for a test that waits
    // for one to follow the other: the scheduler's queues and the service's
    // printers.
    std::string listsReport() const
    {
        const ProgramResult queues = runProgram("/usr/bin/lpstat", {"-v"});
        return "the scheduler's queues (lpstat -v, exit " + std::to_string(queues.exitCode) + "):\n" +
               queues.out + queues.err + "the service's printers: " + ask("SUPERVISION.GetInfos", "") + "\n";
    }

    // The service log without its request traffic and object traces.
    std::string sliceLog() const
    {
        std::string text;
        for (const std::string& line : service_.lines()) {
            if (line.find("[MEM]") == std::string::npos && line.find("LifeLine") == std::string::npos &&
                line.find("ConnectionSupervisor::run]") == std::string::npos &&
                line.find("request =>") == std::string::npos && line.find("reply =>") == std::string::npos)
                text += line + "\n";
        }
        return text;
    }

    // The service log's lines of error priority or above ("E>", "C>", "F>"),
    // one text.
    std::string errorLines() const
    {
        std::string text;
        for (const std::string& line : service_.lines()) {
            if (line.size() > 1 && line[1] == '>' && (line[0] == 'E' || line[0] == 'C' || line[0] == 'F'))
                text += line + "\n";
        }
        return text;
    }

    std::string socketPath() const
    {
        return service_.root().real(std::string("/var/run/") + kPipe + ".sock");
    }
    ServiceProcess& service() { return service_; }
    PrivateCupsd& cupsd() { return cupsd_; }
    nuvemu::Printer& printer() { return emulator_.printer(); }
    const nuvemu::Emulator& emulator() const { return emulator_; }
    nuvemu::Emulator& emulator() { return emulator_; }

    // For a test: true when this machine can run the fixture; else the test
    // fails on the CI machine and is skipped elsewhere, naming the reason.
    static bool runsHere()
    {
        const std::string reason = unavailableReason();
        if (reason.empty())
            return true;
        if (runningInCi())
            ADD_FAILURE() << "fixture unavailable on the CI machine: " << reason;
        else
            [&] { GTEST_SKIP() << reason; }();
        return false;
    }

    // Sends `file` to the queue P as a job that cupsd keeps held (it never
    // prints): its CUPS job id, -1 when lp failed.
    static int submitHeldJob(const std::string& file)
    {
        const ProgramResult sent = runProgram("/usr/bin/lp", {"-d", kPrinter, "-H", "hold", file});
        std::smatch match;
        static const std::regex id(R"(request id is \S+-(\d+))");
        return sent.exitCode == 0 && std::regex_search(sent.out, match, id) ? std::stoi(match[1]) : -1;
    }

    // The real service program with its telemetry off and the resource
    // socket named as the request socket with "ServerResources" for
    // "Server" (where the device library's client looks for it).
    static std::unique_ptr<ManagedPrinterService> realService()
    {
        return std::make_unique<ManagedPrinterService>(
            "", "TRMXService.enableTelemetry = false\nResourceServer.pipeaddr = NuvCmdServerResources00\n",
            NUVSERVICE_PROGRAM);
    }
    // Readies the printer for the service's print jobs (YMCKO default
    // options; the raw-data synchronisation flag that the job's checkpoints
    // wait for and the extended resolution, which the emulator does not
    // raise) and startSupervised(); empty on success, else what went wrong.
    std::string startForPrinting()
    {
        writeDefaultOptions("GRibbonType\nRC_YMCKO\n");
        for (const char* flag : {"INF_SYNCH_CARDELO", "CFG_EXTENDED_RESOLUTION"}) {
            if (!printer().raiseFlag(flag))
                return std::string("the emulator has no flag ") + flag;
        }
        return startSupervised();
    }

    // Stops the service (unless it was stopped or killed already) and starts
    // it again on the same root, its stored state kept; empty once it
    // supervises the printer again.
    std::string restart()
    {
        if (running_ && stop() != 0)
            return "the service did not stop cleanly";
        const std::string failure = startAgain();
        return failure.empty() ? supervise() : failure;
    }

    // Starts the stopped (or killed) service again on the same root, its
    // stored state kept; empty once it lists the printer, which it may not
    // supervise yet.
    std::string startAgain()
    {
        if (service_.start() <= 0)
            return "the service did not start again";
        running_ = true;
        const bool known =
            pollEvery([&] { return ask("SUPERVISION.GetInfos", "").find("\"P\":") != std::string::npos; });
        return known ? std::string() : "the service never listed P again:\n" + sliceLog();
    }

private:
    static std::string script(const std::string& printRules)
    {
        std::string text = "ServerSlice real\nDevicesSlice real\nDeviceSlice real\n";
        std::size_t start = 0;
        while (start < printRules.size()) {
            std::size_t end = printRules.find('\n', start);
            if (end == std::string::npos)
                end = printRules.size();
            if (end > start)
                text += "PrintSlice " + printRules.substr(start, end - start) + "\n";
            start = end + 1;
        }
        return text;
    }

    ServiceProcess service_;
    nuvemu::Emulator emulator_;
    PrivateCupsd cupsd_;
    bool running_ = false;
    std::string ppd_;
    nuvara_model_e model_;

public:
    // Switches the emulated printer off: its socket closes, so that nothing
    // of the service waits for an answer from it any more.
    void switchPrinterOff() { emulator_.stop(); }

    // realService() with an emulated Montaro printer (profile "montaro")
    // behind a queue with our Montaro PPD. No default options: a Montaro job
    // reads them beside the service program, and the processor has its own.
    // The printer's cancel of a job restarts it: here it is back at once, so
    // that neither the cancelled job's end-of-job checkpoint nor the next job
    // meets it silent (a job that meets the printer offline past its start
    // waits for CANCEL, and a slow run, as under ThreadSanitizer, meets it).
    static std::unique_ptr<ManagedPrinterService> realMontaroService()
    {
        auto service = std::make_unique<ManagedPrinterService>(
            "", "TRMXService.enableTelemetry = false\nResourceServer.pipeaddr = NuvCmdServerResources00\n",
            NUVSERVICE_PROGRAM, "montaro", "nuvara-montaro.ppd", NUVARA_MODEL_MONTARO);
        service->printer().update([](nuvemu::PrinterState& s) { s.montaro.restartMs = 0; });
        return service;
    }
};

} // namespace nuvtest
