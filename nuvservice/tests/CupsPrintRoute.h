#pragma once

// The CUPS road of a card to the fixture's service: the queue P of a
// ManagedPrinterService gets our raster filter and the nuvsrv back end in
// front of the emulated printer, and `lp` sends it our card. The programs
// are those of the including target (NUVSERVICE_RASTERIZER, NUVSERVICE_BACKEND,
// NUVSERVICE_CARD_PDF and, for startService, NUVSERVICE_PROGRAM). Shared by
// the service's and the manager's end-to-end tests.

#include "ManagedPrinterService.h"

#include <nuvtest/ChildProcess.h>
#include <nuvtest/Files.h>
#include <nuvtest/Skip.h>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace nuvtest {

class CupsPrintRoute
{
public:
    // The real service program, its telemetry off, its resource socket under
    // the name our PPD's sockets lead to.
    static constexpr const char* kProperties =
        "TRMXService.enableTelemetry = false\nResourceServer.pipeaddr = NuvCmdServerResources00\n";

    // Prepares the printer, puts the filter and the back end on its queue
    // and starts the supervising service. Empty on success, else what went
    // wrong. Without `supervised` the service is left to its own decision on
    // the printer, which may not be taken yet.
    static std::string start(ManagedPrinterService& service, bool supervised = true)
    {
        service.writeDefaultOptions("GRibbonType\nRC_YMCKO\n");
        // The emulator does not model the raw-data synchronisation flag that
        // the job's checkpoints wait for, nor the extended resolution.
        for (const char* flag : {"INF_SYNCH_CARDELO", "CFG_EXTENDED_RESOLUTION"}) {
            if (!service.printer().raiseFlag(flag))
                return std::string("the emulator refused the flag ") + flag;
        }
        // The road is made before the service starts: the service's first
        // settings work writes the queue's PPD, which an lpadmin beside it
        // would overwrite with the copy it read before.
        const auto road = [&service] { return makeRoad(service); };
        return supervised ? service.startSupervised(road) : service.start(road);
    }

    // For a fixture's SetUp: `service` made for the real service program,
    // `prepare` done on it (the scheduler's error policy, say), then
    // start(). Skips the test where this machine cannot run the fixture
    // (fails it on the CI machine) and fails it when the road was not made;
    // either ends the test before its body.
    static void startService(std::unique_ptr<ManagedPrinterService>& service,
                             const std::function<void(ManagedPrinterService&)>& prepare = nullptr)
    {
        startService(service, Printer{}, prepare);
    }

    // The emulated printer of the road: an emulator profile, the queue's PPD
    // (as ManagedPrinterService takes it) and the model; by default our
    // Corvel 2. `supervised`: the service is asked to supervise it (start()).
    struct Printer
    {
        std::string profile;
        std::string ppd = "nuvara-corvel2.ppd";
        nuvara_model_e model = NUVARA_MODEL_CORVEL_2;
        bool supervised = true;
    };

    // startService() with `printer` behind the queue.
    static void startService(std::unique_ptr<ManagedPrinterService>& service, const Printer& printer,
                             const std::function<void(ManagedPrinterService&)>& prepare = nullptr)
    {
        const std::string reason = ManagedPrinterService::unavailableReason();
        if (!reason.empty())
            NUVTEST_SKIP_UNLESS_CI(reason);
        service = std::make_unique<ManagedPrinterService>("", kProperties, NUVSERVICE_PROGRAM,
                                                          printer.profile, printer.ppd, printer.model);
        if (prepare)
            prepare(*service);
        const std::string failure = start(*service, printer.supervised);
        ASSERT_TRUE(failure.empty()) << failure;
    }

    // Sends our card (or `file`) with lp and the given options; the CUPS job
    // id, -1 when lp gave none (`error` then says why).
    static int lp(const std::vector<std::string>& options, std::string* error = nullptr,
                  const std::string& file = NUVSERVICE_CARD_PDF)
    {
        std::vector<std::string> args = {"-d", ManagedPrinterService::kPrinter};
        for (const std::string& option : options) {
            args.push_back("-o");
            args.push_back(option);
        }
        args.push_back(file);
        const ProgramResult sent = runProgram("/usr/bin/lp", args);
        if (sent.exitCode != 0 && error != nullptr)
            *error = "lp ended with " + std::to_string(sent.exitCode) + ": " + sent.err;
        std::smatch match;
        static const std::regex id(R"(request id is \S+-(\d+))");
        return std::regex_search(sent.out, match, id) ? std::stoi(match[1]) : -1;
    }

    // The CUPS job's IPP job-state; -1 when the scheduler lists no such job.
    static int jobState(int job)
    {
        cups_job_t* jobs = nullptr;
        const int count =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, ManagedPrinterService::kPrinter, 0, CUPS_WHICHJOBS_ALL);
        int state = -1;
        for (int i = 0; i < count; ++i) {
            if (jobs[i].id == job)
                state = jobs[i].state;
        }
        cupsFreeJobs(count, jobs);
        return state;
    }

    // Waits until the CUPS job has ended (canceled, aborted or completed)
    // and gives that state; its last state when it never ends.
    static int finalJobState(int job)
    {
        int state = -1;
        ManagedPrinterService::pollEvery([&] {
            state = jobState(job);
            return state >= IPP_JSTATE_CANCELED;
        });
        return state;
    }

    // The CUPS job's job-printer-state-message, the line `lpstat -l` shows
    // for it; empty when it has none.
    static std::string jobMessage(int job)
    {
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "job-printer-state-message");
        ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        std::string message;
        if (ipp_attribute_t* attribute =
                response != nullptr ? ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT)
                                    : nullptr) {
            message = ippGetString(attribute, 0, nullptr);
        }
        ippDelete(response);
        return message;
    }

private:
    // The queue's back end and filter, and the service's sockets under the
    // names our PPD gives them. Empty on success, else what went wrong.
    static std::string makeRoad(ManagedPrinterService& service)
    {
        const TestRoot& root = service.service().root();
        // Our PPD names the service "Trmx2Server" "00": its sockets under
        // those names lead to the fixture's service.
        const std::string run = root.real("/var/run/");
        std::filesystem::create_directories(run);
        std::filesystem::create_symlink(run + ManagedPrinterService::kPipe + std::string(".sock"),
                                        run + "Trmx2Server00.sock");
        std::filesystem::create_symlink(run + "NuvCmdServerResources00.sock",
                                        run + "Trmx2ServerResources00.sock");
        // CUPS runs filters and back ends as lp: the way to the sockets must let it through.
        for (const std::string& folder : {root.base(), root.root(), root.real("/var"), run})
            ::chmod(folder.c_str(), 0711);

        PrivateCupsd& cupsd = service.cupsd();
        cupsd.installFilter("nuvrasterizer", wrapper(service, "nuvrasterizer.sh", NUVSERVICE_RASTERIZER));
        cupsd.installBackend("nuvsrv", wrapper(service, "nuvsrv.sh", NUVSERVICE_BACKEND));
        const ProgramResult changed =
            runProgram("/usr/sbin/lpadmin",
                       {"-p", ManagedPrinterService::kPrinter, "-v", "nuvsrv:/" + service.emulator().uri()});
        return changed.exitCode == 0 ? std::string() : "lpadmin failed: " + changed.err;
    }

    // A script that runs `program` inside the service's root (CUPS gives its
    // helpers a clean environment).
    static std::string wrapper(ManagedPrinterService& service, const std::string& name,
                               const std::string& program)
    {
        const std::string path = service.cupsd().folder() + "/" + name;
        writeFile(path, "#!/bin/sh\n[ $# -eq 0 ] && exec " + program + "\nNUVARA_ROOT=" +
                            service.service().root().root() + " exec " + program + " \"$@\"\n");
        ::chmod(path.c_str(), 0755);
        return path;
    }
};

} // namespace nuvtest
