#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nuvara {

// One <setting> element of a settings document, as read.
struct SettingsDocumentEntry
{
    std::string name;
    std::string value;
    bool isOption = false;
};

// Why a settings document was not read.
enum class SettingsDocumentFault
{
    None,
    NotWellFormed, // the parser's message says where
    DocumentType,  // a document type declaration, refused whatever it holds
    NotSettings    // well-formed, but its root element is not "settings"
};

// Reads a settings document ("settings" root, "setting" elements with a name
// and a value, and optionally "is_option", at any depth under it) in one
// pass of the XML parser over the whole text, so that reading takes time in
// proportion to the document whatever the length of its values. Does not
// block; callers check their own size limits first (the parser takes at most
// INT_MAX bytes). On success `entries` holds the elements in document order;
// on NotWellFormed `message` holds the parser's message.
SettingsDocumentFault readSettingsDocument(std::string_view xml, std::vector<SettingsDocumentEntry>* entries,
                                           std::string* message);

} // namespace nuvara
