#pragma once

// Small Debian packages for the installation tests, built with dpkg-deb, and
// a dpkg database of their own in a private root. Their maintainer scripts
// write below $DPKG_ROOT only.

#include <nuvtest/TestRoot.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace updatertest {

struct PackageSpec
{
    std::string name = "nuvara-velora-suite";
    std::string postinst; // the body of the postinst script, empty for none
    std::string depends;  // the Depends field, empty for none
};

// Builds <folder>/<file> holding /opt/nuvara/share/updated.txt.
inline std::string buildPackage(const std::string& folder, const std::string& file, const PackageSpec& spec)
{
    namespace fs = std::filesystem;
    const fs::path tree = fs::path(folder) / (file + ".tree");
    fs::create_directories(tree / "DEBIAN");
    fs::create_directories(tree / "opt/nuvara/share");
    std::ofstream(tree / "opt/nuvara/share/updated.txt") << "updated\n";
    std::ofstream(tree / "DEBIAN/control") << "Package: " << spec.name
                                           << "\nVersion: 2.1.0\nArchitecture: all\n"
                                              "Maintainer: Tests <tests@nuvara.invalid>\nDescription: test\n"
                                           << (spec.depends.empty() ? "" : "Depends: " + spec.depends + "\n");
    if (!spec.postinst.empty()) {
        const fs::path script = tree / "DEBIAN/postinst";
        std::ofstream(script) << "#!/bin/sh\nset -e\n" << spec.postinst << "\n";
        fs::permissions(script, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    }
    const std::string package = (fs::path(folder) / file).string();
    const std::string command =
        "dpkg-deb --root-owner-group --build '" + tree.string() + "' '" + package + "' >/dev/null";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("dpkg-deb could not build " + package);
    }
    fs::remove_all(tree);
    return package;
}

// The empty dpkg database dpkg --root needs.
inline void makeDpkgDatabase(const std::string& root)
{
    namespace fs = std::filesystem;
    for (const char* folder : {"var/lib/dpkg/info", "var/lib/dpkg/updates", "var/lib/dpkg/triggers"}) {
        fs::create_directories(fs::path(root) / folder);
    }
    std::ofstream(fs::path(root) / "var/lib/dpkg/status");
    std::ofstream(fs::path(root) / "var/lib/dpkg/available");
}

// Whether "dpkg --root <root> -s <name>" reports the package installed.
inline bool installedIn(const std::string& root, const std::string& name = "nuvara-velora-suite")
{
    const std::string command =
        "dpkg --root='" + root + "' -s " + name + " 2>/dev/null | grep -qx 'Status: install ok installed'";
    return std::system(command.c_str()) == 0;
}

// A copy of the package cut to half its size.
inline std::string truncatedCopy(const std::string& package)
{
    namespace fs = std::filesystem;
    const std::string cut = package + ".cut";
    fs::copy_file(package, cut, fs::copy_options::overwrite_existing);
    fs::resize_file(cut, fs::file_size(cut) / 2);
    return cut;
}

} // namespace updatertest
