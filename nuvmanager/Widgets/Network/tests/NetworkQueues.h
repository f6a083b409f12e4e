#pragma once

// What the Ethernet route leaves behind, as its tests read it: the queues in
// the private cupsd (CUPS_SERVER), the suite's PPDs where the packages
// install them in the test's root (NUVARA_ROOT), and the emulated printer's
// record of the commands it was sent while reserved.

#include <nuvemu/Printer.h>

#include <nuvcore/SystemPaths.h>

#include <cups/cups.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace networktest {

inline constexpr const char* kPpdFolder = "/opt/nuvara/share/ppd";

inline std::map<std::string, std::string> queueOptions(const std::string& name)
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

inline std::vector<std::string> queueNames()
{
    std::vector<std::string> names;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < count; ++i) {
        names.emplace_back(dests[i].name);
    }
    cupsFreeDests(count, dests);
    std::sort(names.begin(), names.end());
    return names;
}

// Copies the PPDs of `from` into the root's PPD folder; that folder.
inline std::string installPpds(const std::string& from)
{
    const std::string folder = nuvcore::SystemPaths::resolve(kPpdFolder);
    std::filesystem::create_directories(folder);
    // The PPD files only: their folder holds their test too.
    for (const auto& ppd : std::filesystem::directory_iterator(from)) {
        if (ppd.path().extension() == ".ppd") {
            std::filesystem::copy_file(ppd.path(), folder + "/" + ppd.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    return folder;
}

// The exchanges that carried `command` and whether each ran in session 4
// (the printer reserved).
inline std::vector<bool> reservedFor(const nuvemu::Printer& printer, const std::string& command)
{
    std::vector<bool> reserved;
    for (const nuvemu::Exchange& exchange : printer.exchanges()) {
        for (const std::string& text : exchange.commands()) {
            if (text == command) {
                reserved.push_back(exchange.statusSession == 4);
            }
        }
    }
    return reserved;
}

} // namespace networktest
