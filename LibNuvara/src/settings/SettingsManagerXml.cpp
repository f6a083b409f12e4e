// The settings document of the settings manager: export and import.

#include "settings/SettingsManager.h"

#include "c/nuvara_rc.h"
#include "com/NuvService.h"
#include "settings/SettingsUtils.h"

#include "Log.h"

#include <Poco/AutoPtr.h>
#include <Poco/DOM/DOMParser.h>
#include <Poco/DOM/DOMWriter.h>
#include <Poco/DOM/Document.h>
#include <Poco/DOM/Element.h>
#include <Poco/DOM/NodeFilter.h>
#include <Poco/DOM/NodeIterator.h>
#include <Poco/Exception.h>
#include <Poco/SAX/XMLReader.h>
#include <Poco/XML/XMLWriter.h>

#include <exception>
#include <sstream>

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
    try {
        Poco::XML::DOMParser parser;
        parser.setFeature(Poco::XML::XMLReader::FEATURE_EXTERNAL_GENERAL_ENTITIES, false);
        parser.setFeature(Poco::XML::XMLReader::FEATURE_EXTERNAL_PARAMETER_ENTITIES, false);
        Poco::AutoPtr<Poco::XML::Document> document = parser.parseMemory(xml.data(), xml.size());
        Poco::XML::Element* root = document->documentElement();
        if (root == nullptr || root->nodeName() != kRoot) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Import: xml bad format error";
            return false;
        }
        Poco::XML::NodeIterator walk(root, Poco::XML::NodeFilter::SHOW_ELEMENT);
        for (Poco::XML::Node* node = walk.nextNode(); node != nullptr; node = walk.nextNode()) {
            auto* element = static_cast<Poco::XML::Element*>(node);
            if (element->nodeName() != kEntry || !element->hasAttributes() ||
                !element->hasAttribute("name") || !element->hasAttribute("value")) {
                continue;
            }
            const std::string name = element->getAttribute("name");
            const std::string value = element->getAttribute("value");
            const bool isOption = element->getAttribute("is_option") == "true";
            if (Setting* setting = GetSetting(SettingsUtils::keyFromString(name))) {
                logName(Poco::Message::PRIO_DEBUG, "Import: importing value %s", name);
                if (isOption) {
                    logName(Poco::Message::PRIO_WARNING,
                            "Setting %s was exported as an option but is imported as a setting", name);
                }
                _ImportValue(*setting, value);
                continue;
            }
            if (!isOption) {
                logName(Poco::Message::PRIO_WARNING, "Setting %s will not be imported as a standard setting",
                        name);
            }
            if (options != nullptr) {
                (*options)[name] = value;
            }
        }
    } catch (const Poco::Exception& error) {
        logName(Poco::Message::PRIO_ERROR, "Import: parse error: %s", error.displayText());
        return false;
    } catch (const std::exception& error) {
        logName(Poco::Message::PRIO_ERROR, "Import: parse error: %s", error.what());
        return false;
    }
    return true;
}

} // namespace nuvara
