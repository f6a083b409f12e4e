// nuvemu: the emulated printer as a program, for tests of whole programs. It
// answers the text protocol, or the Montaro binary requests when its profile
// says "family = montaro".
//
//   nuvemu [--profile <file or name>] [--unix <socket path>] [--record <file>]
//          [--digest <bytes>] [--control <socket path>] [--capture <file>]
//
// Prints "port <n>" (and "unix <path>" with --unix) on standard output once it
// listens, then serves until SIGTERM or SIGINT and exits 0. A profile given by
// name is read from the emulator's profile folder. With --record every
// exchange is appended to the file as one JSON line (with --digest, blocks
// longer than that as length and SHA-256). With --capture the print streams
// the printer followed are written to the file as they come, a print file
// that nuvprn -d decodes. With --control the printer takes
// the control channel's commands on that socket (see ControlChannel). Its
// clock is the steady clock. Exits 1 when the profile
// or a listener cannot be set up, 2 on a bad command line.

#include "RecordWriter.h"

#include "nuvemu/ControlChannel.h"
#include "nuvemu/Printer.h"
#include "nuvemu/PrinterProfile.h"
#include "nuvemu/TcpServer.h"
#include "nuvemu/UnixServer.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <string>

namespace {

int usage()
{
    std::cerr << "usage: nuvemu [--profile <file or name>] [--unix <socket path>] [--record <file>]"
                 " [--digest <bytes>] [--control <socket path>] [--capture <file>]\n";
    return 2;
}

nuvemu::PrinterProfile loadProfile(const std::string& nameOrPath)
{
    const bool isPath = nameOrPath.find('/') != std::string::npos ||
                        (nameOrPath.size() > 5 && nameOrPath.compare(nameOrPath.size() - 5, 5, ".conf") == 0);
    return isPath ? nuvemu::PrinterProfile::load(nameOrPath) : nuvemu::PrinterProfile::loadNamed(nameOrPath);
}

} // namespace

int main(int argc, char** argv)
{
    std::string profileArg;
    std::string unixPath;
    std::string recordPath;
    std::string controlPath;
    std::string capturePath;
    std::size_t digestAbove = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            return usage();
        }
        if (arg == "--profile") {
            profileArg = argv[++i];
        } else if (arg == "--unix") {
            unixPath = argv[++i];
        } else if (arg == "--record") {
            recordPath = argv[++i];
        } else if (arg == "--control") {
            controlPath = argv[++i];
        } else if (arg == "--capture") {
            capturePath = argv[++i];
        } else if (arg == "--digest") {
            const std::string value = argv[++i];
            if (value.empty() || value.size() > 9 ||
                value.find_first_not_of("0123456789") != std::string::npos) {
                return usage();
            }
            digestAbove = std::stoul(value);
        } else {
            return usage();
        }
    }

    // Signals are taken by sigwait() in this thread only; every thread started
    // below inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        nuvemu::PrinterProfile profile;
        if (!profileArg.empty()) {
            profile = loadProfile(profileArg);
        }
        nuvemu::Printer printer(profile, nuvemu::EmulatorClock::Mode::Steady);
        std::unique_ptr<nuvemu::RecordWriter> record;
        if (!recordPath.empty()) {
            record = std::make_unique<nuvemu::RecordWriter>(recordPath, digestAbove);
        }
        std::unique_ptr<nuvemu::StreamCapture> capture;
        if (!capturePath.empty()) {
            capture = std::make_unique<nuvemu::StreamCapture>(capturePath);
        }
        if (record || capture) {
            printer.setObserver(
                [&record, &capture](const nuvemu::Exchange& exchange, const nuvemu::PrinterState& state) {
                    if (record) {
                        record->write(exchange, state);
                    }
                    if (capture) {
                        capture->write(state);
                    }
                });
        }
        nuvemu::TcpServer tcp(printer);
        std::unique_ptr<nuvemu::UnixServer> local;
        if (!unixPath.empty()) {
            local = std::make_unique<nuvemu::UnixServer>(printer, unixPath);
        }
        std::cout << "port " << tcp.port() << std::endl;
        if (local) {
            std::cout << "unix " << local->path() << std::endl;
        }
        std::unique_ptr<nuvemu::ControlChannel> control;
        if (!controlPath.empty()) {
            control = std::make_unique<nuvemu::ControlChannel>(printer, controlPath);
            std::cout << "control " << control->path() << std::endl;
        }

        int signal = 0;
        sigwait(&stopSignals, &signal);

        if (control) {
            control->stop();
        }
        if (local) {
            local->stop();
        }
        tcp.stop();
        printer.setObserver({});
    } catch (const std::exception& e) {
        std::cerr << "nuvemu: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
