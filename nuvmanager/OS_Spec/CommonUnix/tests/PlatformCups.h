#pragma once

// The printing system of the platform tests: one private cupsd per test
// program, with the suite's filter and back end installed in it and the
// suite's PPD files installed in a private NUVARA_ROOT, as the packages
// install them. Every queue is removed after each test.

#include <nuvcommon/ChildProgram.h>

#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/SuiteCupsd.h>
#include <nuvtest/TestRoot.h>
#include <nuvtest/ThreadSanitizer.h>

#include <cups/cups.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class PlatformCups : public ::testing::Test
{
protected:
    static constexpr const char* kPpdFolder = "/opt/nuvara/share/ppd";
    static constexpr const char* kCorvelMakeAndModel = "Nuvara Corvel 2 CUPS v1.2.3";

    static void SetUpTestSuite()
    {
        nuvtest::SuiteCupsd::start("nuvmgrcups", [](nuvtest::PrivateCupsd& cupsd) {
            cupsd.installBackend("nuvsrv", NUVMANAGER_PLATFORM_BACKEND);
            cupsd.installFilter("nuvrasterizer", NUVMANAGER_PLATFORM_RASTERIZER);
        });
        const std::string folder = nuvtest::SuiteCupsd::root().real(kPpdFolder);
        std::filesystem::create_directories(folder);
        // The PPD files only: their folder holds their test too.
        for (const auto& ppd : std::filesystem::directory_iterator(NUVMANAGER_PLATFORM_PPD_DIR)) {
            if (ppd.path().extension() == ".ppd") {
                std::filesystem::copy_file(ppd.path(), folder + "/" + ppd.path().filename().string());
            }
        }
    }
    static void TearDownTestSuite() { nuvtest::SuiteCupsd::stop(); }

    void SetUp() override
    {
        NUVTEST_REQUIRE_SUITE_CUPSD();
        if (nuvtest::kThreadSanitized) {
            GTEST_SKIP() << "QProcess starts the CUPS commands from a process that runs the emulator's "
                            "threads, and ThreadSanitizer stops the child of such a fork";
        }
        // Every child the code under test starts is awaited here.
        ChildProgram::installWait([this](QProcess& process, int milliseconds) {
            started_.push_back(process.program().toStdString());
            arguments_.push_back(process.arguments());
            return timeOut_ ? false : process.waitForFinished(milliseconds);
        });
    }
    void TearDown() override
    {
        ChildProgram::installWait({});
        removeEveryQueue();
    }

    static nuvtest::PrivateCupsd& cupsd() { return nuvtest::SuiteCupsd::cupsd(); }
    static std::string installedPpd(const std::string& file)
    {
        return nuvtest::SuiteCupsd::root().real(kPpdFolder) + "/" + file;
    }

    // The names of the scheduler's queues.
    static std::vector<std::string> queueNames()
    {
        std::vector<std::string> names;
        cups_dest_t* dests = nullptr;
        const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        for (int i = 0; i < count; ++i) {
            names.emplace_back(dests[i].name);
        }
        cupsFreeDests(count, dests);
        return names;
    }
    static void removeEveryQueue()
    {
        if (nuvtest::SuiteCupsd::startError().empty() && nuvtest::SuiteCupsd::skipReason().empty()) {
            for (const std::string& name : queueNames()) {
                cupsd().removeQueue(name);
            }
        }
    }
    // The options CUPS lists for a queue ("device-uri", "printer-info",
    // "printer-is-shared", ...); empty when there is no such queue.
    static std::map<std::string, std::string> queueOptions(const std::string& name)
    {
        std::map<std::string, std::string> options;
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
        if (dest != nullptr) {
            for (int i = 0; i < dest->num_options; ++i) {
                options[dest->options[i].name] = dest->options[i].value;
            }
            cupsFreeDests(1, dest);
        }
        return options;
    }

    // The names of the children started and their arguments, in order.
    std::vector<std::string> started_;
    std::vector<QStringList> arguments_;
    // Whether each child's wait ends at once, as though it had lasted 30000 ms.
    bool timeOut_ = false;
    nuvtest::TempDir logs_{"nuvmgrlog"};
};
