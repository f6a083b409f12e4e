// The settings document of the settings manager: export and import.

#include "settings/SettingsManager.h"

#include "c/nuvara_rc.h"
#include "com/NuvService.h"
#include "settings/SettingsUtils.h"

#include "Log.h"

#include <Poco/AutoPtr.h>
#include <Poco/DOM/DOMWriter.h>
#include <Poco/DOM/Document.h>
#include <Poco/DOM/Element.h>
#include <Poco/XML/XMLWriter.h>

#include <expat.h>

#include <climits>
#include <cstring>
#include <exception>
#include <new>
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

Poco::AutoPtr<Poco::XML::Element> entry(Poco::XML::Document& document, const std::string& name,
                                        const std::string& value)
{
    Poco::AutoPtr<Poco::XML::Element> element = document.createElement(kEntry);
    element->setAttribute("name", name);
    element->setAttribute("value", value);
    return element;
}

// One <setting> element of a document, as read.
struct DocumentEntry
{
    std::string name;
    std::string value;
    bool isOption = false;
};

// Reads a settings document in one pass of the XML parser over the whole
// text: the parser sees every value once, whatever its length (fed in small
// blocks, it would rescan a value cut across blocks from its start each
// time). Keeps the <setting> elements, at any depth under the root, that
// carry a name and a value.
class SettingsDocumentReader
{
public:
    SettingsDocumentReader() : _parser(XML_ParserCreate(nullptr))
    {
        if (_parser == nullptr) {
            throw std::bad_alloc();
        }
        XML_SetUserData(_parser, this);
        XML_SetStartElementHandler(_parser, &SettingsDocumentReader::onStart);
        XML_SetParamEntityParsing(_parser, XML_PARAM_ENTITY_PARSING_NEVER);
    }
    ~SettingsDocumentReader() { XML_ParserFree(_parser); }
    SettingsDocumentReader(const SettingsDocumentReader&) = delete;
    SettingsDocumentReader& operator=(const SettingsDocumentReader&) = delete;

    // False, with the parser's message, for text that is not well-formed.
    bool parse(const std::string& xml, std::string* error)
    {
        static_assert(SettingsManager::kMaxDocumentSize <= static_cast<std::size_t>(INT_MAX),
                      "the parser takes the document's length as an int");
        if (XML_Parse(_parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK) {
            return true;
        }
        if (_failure) {
            std::rethrow_exception(_failure);
        }
        *error = std::string(XML_ErrorString(XML_GetErrorCode(_parser))) + " [in line " +
                 std::to_string(XML_GetCurrentLineNumber(_parser)) + " column " +
                 std::to_string(XML_GetCurrentColumnNumber(_parser) + 1) + "]";
        return false;
    }

    bool hasSettingsRoot() const { return _root == Root::Settings; }
    std::vector<DocumentEntry> takeEntries() { return std::move(_entries); }

private:
    enum class Root
    {
        None,
        Settings,
        Other
    };

    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        auto* self = static_cast<SettingsDocumentReader*>(data);
        try {
            self->_start(name, attributes);
        } catch (...) {
            // No exception may cross the parser: it is stopped and the
            // failure raised again once it has returned.
            self->_failure = std::current_exception();
            XML_StopParser(self->_parser, XML_FALSE);
        }
    }

    void _start(const XML_Char* name, const XML_Char** attributes)
    {
        if (_root == Root::None) {
            _root = std::strcmp(name, kRoot) == 0 ? Root::Settings : Root::Other;
            return;
        }
        if (_root != Root::Settings || std::strcmp(name, kEntry) != 0 || attributes[0] == nullptr) {
            return;
        }
        const XML_Char* entryName = nullptr;
        const XML_Char* value = nullptr;
        const XML_Char* isOption = nullptr;
        for (const XML_Char** attribute = attributes; *attribute != nullptr; attribute += 2) {
            if (std::strcmp(attribute[0], "name") == 0) {
                entryName = attribute[1];
            } else if (std::strcmp(attribute[0], "value") == 0) {
                value = attribute[1];
            } else if (std::strcmp(attribute[0], "is_option") == 0) {
                isOption = attribute[1];
            }
        }
        if (entryName != nullptr && value != nullptr) {
            _entries.push_back({entryName, value, isOption != nullptr && std::strcmp(isOption, "true") == 0});
        }
    }

    XML_Parser _parser;
    Root _root = Root::None;
    std::vector<DocumentEntry> _entries;
    std::exception_ptr _failure;
};

} // namespace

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

bool SettingsManager::Import(const std::string& xml, std::map<std::string, std::string>* options)
{
    if (xml.size() > kMaxDocumentSize) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Import: parse error: the document has " << std::to_string(xml.size()) << " bytes, more than "
            << std::to_string(kMaxDocumentSize);
        return false;
    }
    // A settings document never has a document type: refusing one keeps
    // entity definitions (and their expansion) out of the parser entirely.
    if (xml.find("<!DOCTYPE") != std::string::npos) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Import: parse error: document type declarations are not accepted";
        return false;
    }
    std::vector<DocumentEntry> entries;
    try {
        SettingsDocumentReader reader;
        std::string error;
        if (!reader.parse(xml, &error)) {
            logName(Poco::Message::PRIO_ERROR, "Import: parse error: %s", error);
            return false;
        }
        if (!reader.hasSettingsRoot()) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Import: xml bad format error";
            return false;
        }
        entries = reader.takeEntries();
    } catch (const std::exception& error) {
        logName(Poco::Message::PRIO_ERROR, "Import: parse error: %s", error.what());
        return false;
    }
    // The whole document was well-formed: only now is any record changed.
    for (DocumentEntry& entry : entries) {
        if (entry.value.size() > kMaxValueLength) {
            logName(Poco::Message::PRIO_WARNING, "Import: value of %s is too long and is left out",
                    entry.name);
            continue;
        }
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
        if (options != nullptr) {
            (*options)[entry.name] = std::move(entry.value);
        }
    }
    return true;
}

} // namespace nuvara
