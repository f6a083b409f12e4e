// The settings document of the settings manager: export and import.

#include <nuvara/settings/SettingsManager.h>

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvService.h>
#include <nuvara/settings/SettingsDocumentReader.h>
#include <nuvara/settings/SettingsUtils.h>

#include <nuvcore/Log.h>

#include <Poco/AutoPtr.h>
#include <Poco/DOM/DOMWriter.h>
#include <Poco/DOM/Document.h>
#include <Poco/DOM/Element.h>
#include <Poco/XML/XMLWriter.h>

#include <climits>
#include <sstream>
#include <utility>
#include <vector>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr const char* kRoot = "settings";
constexpr const char* kEntry = "setting";

void logName(Poco::Message::Priority priority, const char* format, const std::string& name)
{
    nuvcore::LogMessage(kLogger, priority, __FILE__, __LINE__).log(format, name);
}

// The AutoPtr takes over the reference that createElement hands out; with a plain pointer the
// element would have to be released by hand.
Poco::AutoPtr<Poco::XML::Element> entry(Poco::XML::Document& document, const std::string& name,
                                        const std::string& value)
{
    Poco::AutoPtr<Poco::XML::Element> element = document.createElement(kEntry);
    element->setAttribute("name", name);
    element->setAttribute("value", value);
    return element;
}

} // namespace

// Works from the records in memory and reads no store, so a Pull has to come first if the stores'
// present values are wanted. Settings and options end up in one flat list.
std::string SettingsManager::Export(const std::map<std::string, std::string>& options)
{
    Poco::AutoPtr<Poco::XML::Document> document = new Poco::XML::Document;
    Poco::AutoPtr<Poco::XML::Element> root = document->createElement(kRoot);
    root->setAttribute("version", nuvara_version());
    document->appendChild(root);
    for (const auto& [key, setting] : _settings) {
        const char* name = setting.GetKeyName();
        root->appendChild(entry(*document, name != nullptr ? name : "", setting.GetValueOrDefault()));
    }
    for (const auto& [name, value] : options) {
        Poco::AutoPtr<Poco::XML::Element> element = entry(*document, name, value);
        // The mark lets Import tell an option from a setting that the model lacks; the latter is
        // logged there as a warning.
        element->setAttribute("is_option", "true");
        root->appendChild(element);
    }
    Poco::XML::DOMWriter writer;
    writer.setOptions(Poco::XML::XMLWriter::WRITE_XML_DECLARATION | Poco::XML::XMLWriter::PRETTY_PRINT);
    writer.setNewLine("\n");
    std::ostringstream text;
    writer.writeNode(text, document);
    return text.str();
}

// Changes the record in memory and no store. An empty service address skips the address check and
// is left to SetValue. Import ignores the result, so one refused value does not stop the rest.
bool SettingsManager::_ImportValue(Setting& setting, const std::string& value)
{
    // The service address becomes part of a socket path: it passes the
    // service client's own check before it can reach the printer's folder.
    const bool addressRefused = setting.GetKey() == NUVSETTINGS_KEY_srvAddress && !value.empty() &&
                                NuvService::urlFromSrvAddress(value).empty();
    if (addressRefused || !setting.SetValue(value)) {
        const char* name = setting.GetKeyName();
        logName(Poco::Message::PRIO_WARNING,
                "Import: value of setting %s refused, the setting keeps its value",
                name != nullptr ? name : "");
        return false;
    }
    return true;
}

// Reads the whole document first, then applies its entries in order. False means that nothing was
// changed; true means that the document was readable, though single values may have been refused
// or left out. No store is written here: a Push has to follow for that.
bool SettingsManager::Import(const std::string& xml, std::map<std::string, std::string>* options)
{
    // Checked before parsing, so an oversized document costs no parser work. One of exactly
    // kMaxDocumentSize bytes is still accepted.
    if (xml.size() > kMaxDocumentSize) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Import: parse error: the document has " << std::to_string(xml.size()) << " bytes, more than "
            << std::to_string(kMaxDocumentSize);
        return false;
    }
    static_assert(kMaxDocumentSize <= static_cast<std::size_t>(INT_MAX),
                  "the parser takes the document's length as an int");
    std::vector<SettingsDocumentEntry> entries;
    std::string message;
    switch (readSettingsDocument(xml, &entries, &message)) {
    case SettingsDocumentFault::None:
        break;
    case SettingsDocumentFault::NotWellFormed:
        logName(Poco::Message::PRIO_ERROR, "Import: parse error: %s", message);
        return false;
    case SettingsDocumentFault::DocumentType:
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Import: parse error: document type declarations are not accepted";
        return false;
    case SettingsDocumentFault::NotSettings:
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Import: xml bad format error";
        return false;
    }
    // The whole document was well-formed: only now is any record changed.
    for (SettingsDocumentEntry& entry : entries) {
        // Too long a value drops its own entry alone, whether setting or option.
        if (entry.value.size() > kMaxValueLength) {
            logName(Poco::Message::PRIO_WARNING, "Import: value of %s is too long and is left out",
                    entry.name);
            continue;
        }
        // The model's table decides what an entry is, not its is_option mark. A marked entry that
        // names a setting here is set as one, and an unmarked entry with an unknown name ends up
        // among the options.
        if (Setting* setting = GetSetting(SettingsUtils::keyFromString(entry.name))) {
            logName(Poco::Message::PRIO_DEBUG, "Import: importing value %s", entry.name);
            if (entry.isOption) {
                logName(Poco::Message::PRIO_WARNING,
                        "Setting %s was exported as an option but is imported as a setting", entry.name);
            }
            _ImportValue(*setting, entry.value);
            continue;
        }
        if (!entry.isOption) {
            logName(Poco::Message::PRIO_WARNING, "Setting %s will not be imported as a standard setting",
                    entry.name);
        }
        // A null map drops these entries. If a name comes twice, the last value stays; entries
        // already in the map are kept unless the document has the same name.
        if (options != nullptr) {
            (*options)[entry.name] = std::move(entry.value);
        }
    }
    return true;
}

} // namespace nuvara
