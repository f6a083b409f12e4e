#pragma once

// The real service supervising an emulated printer behind the queue "P" of
// a private cupsd, started once for every benchmark of the program that
// needs it (with the Qt application they run in).
#include "ManagedPrinterService.h"

#include <QCoreApplication>

#include <optional>
#include <string>

namespace managerbench {

// The running service, or null with `failure` saying why there is none.
inline nuvtest::ManagedPrinterService* service(std::string* failure)
{
    static std::optional<nuvtest::ManagedPrinterService> running;
    static std::string why;
    static bool tried = false;
    if (!tried) {
        tried = true;
        static int argc = 1;
        static char name[] = "nuvmanager_bench";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr) {
            new QCoreApplication(argc, argv);
        }
        why = nuvtest::ManagedPrinterService::unavailableReason();
        if (why.empty()) {
            running.emplace("", "", NUVSERVICE_PROGRAM);
            why = running->startSupervised();
        }
    }
    *failure = why;
    return why.empty() ? &*running : nullptr;
}

} // namespace managerbench
