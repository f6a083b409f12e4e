#pragma once

#include <nuvara/com/Brand.h>

#include <string>

namespace nuvara {

// The configuration folder of a printer known by name, shared by every
// program of the suite: the link <brand root>/printers/<name> to the real
// folder /etc/printers/<name>, which holds the brand marker "brand.info" and
// the printer's settings files.
//
// Every call checks the disk again and creates only what is missing (folders
// 0770, files 0660, with the group of their parent and the printing system's
// access entry); nothing is held in memory. The fixed paths go through
// nuvcore::SystemPaths::resolve(), and the texts answered are the resolved
// paths, ready to be opened.
class NuvConfigurationFolder
{
public:
    NuvConfigurationFolder() = default;

    // The printer folder (the link path, without a final "/"), or an empty
    // text when it cannot be provided: a name holding "://" (a URI), a name
    // that is not one plain folder entry (empty, ".", "..", with "/" or NUL),
    // a missing brand root, or anything that cannot be created or that
    // conflicts with the layout. Each refusal is logged.
    static std::string getPrinterFolder(const std::string& printerName, Brand brand);

    // The printers folder of the brand, "<brand root>/printers/", created
    // with the root's group when missing; empty when the root is empty or
    // does not exist, or the folder cannot be made.
    static std::string _buildBrandRootPath(Brand brand);
    // The same for a brand root given as its fixed path (resolved here) and
    // the group name the error message cites.
    static std::string _buildBrandRootPath(const std::string& brandRoot, const std::string& groupName);

    // Writes the brand name into folder/brand.info while that file is empty
    // or absent; a non-empty marker is never touched. False when folder is
    // empty or missing, or the marker cannot be made or written.
    static bool _buildBrandInfoFile(const std::string& folder, Brand brand);
};

} // namespace nuvara
