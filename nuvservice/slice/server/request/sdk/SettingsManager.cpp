#include "slice/server/request/sdk/SettingsManager.h"

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/c/nuvara_settings.h>
#include <nuvara/settings/SettingsDocumentReader.h>
#include <nuvara/settings/SettingsManager.h>
#include <nuvcore/Base64Utils.h>
#include <nuvcore/Log.h>

#include <Poco/AutoPtr.h>
#include <Poco/DOM/DOMWriter.h>
#include <Poco/DOM/Document.h>
#include <Poco/DOM/Element.h>
#include <Poco/Exception.h>
#include <Poco/XML/XMLWriter.h>

#include <cstdio>
#include <exception>
#include <sstream>
#include <vector>

namespace sliceServer {

namespace {

constexpr const char* kRoot = "settings";
constexpr const char* kEntry = "setting";

void log(Poco::Message::Priority priority, const std::string& text)
{
    nuvcore::LogMessage("NuvService", priority, __FILE__, __LINE__)
        .log("[TRMXSlServer] [SettingsManager] [%s]", text);
}

struct HandleDeleter
{
    void operator()(nuvsettings_ctx* handle) const { NuvSettings_Delete(handle); }
};

std::string sessionName(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "SET%06d", number);
    return text;
}

} // namespace

struct SettingsManager::Session
{
    std::unique_ptr<nuvsettings_ctx, HandleDeleter> handle;
    RequestPeer owner;
    Values values;
};

SettingsManager::SettingsManager() = default;

SettingsManager::~SettingsManager() = default;

SettingsManager& SettingsManager::instance()
{
    static SettingsManager manager;
    return manager;
}

SettingsManager::Session* SettingsManager::_Find(const std::string& session, const RequestPeer& peer) const
{
    auto found = sessions_.find(session);
    if (found == sessions_.end() || !found->second->owner.sameAs(peer))
        return nullptr;
    return found->second.get();
}

std::string SettingsManager::Begin(const std::string& printer, const RequestPeer& owner)
{
    std::lock_guard<std::mutex> hold(lock_);
    for (int number = 1; number <= kMaxSessions; ++number) {
        const std::string name = sessionName(number);
        if (sessions_.count(name) != 0)
            continue;
        auto session = std::make_unique<Session>();
        session->handle.reset(NuvSettings_Create(printer.c_str(), nullptr));
        if (session->handle == nullptr) {
            log(Poco::Message::PRIO_WARNING, "Begin: no settings for printer " + printer);
            return std::string();
        }
        session->owner = owner;
        sessions_[name] = std::move(session);
        log(Poco::Message::PRIO_DEBUG, "Begin: " + name + " on " + printer + " for " + owner.text());
        return name;
    }
    log(Poco::Message::PRIO_WARNING, "Begin: every session number is in use");
    return std::string();
}

bool SettingsManager::End(const std::string& session, const RequestPeer& peer)
{
    std::lock_guard<std::mutex> hold(lock_);
    if (_Find(session, peer) == nullptr)
        return false;
    sessions_.erase(session);
    log(Poco::Message::PRIO_DEBUG, "End: " + session);
    return true;
}

bool SettingsManager::Contains(const std::string& session, const RequestPeer& peer) const
{
    std::lock_guard<std::mutex> hold(lock_);
    return _Find(session, peer) != nullptr;
}

bool SettingsManager::_Import(const std::string& session, const RequestPeer& peer, bool defaults)
{
    std::lock_guard<std::mutex> hold(lock_);
    Session* open = _Find(session, peer);
    if (open == nullptr)
        return false;
    nuvsettings_ctx* handle = open->handle.get();
    const int count = NuvSettings_GetCollectionSize(handle);
    if (!defaults)
        NuvSettings_Pull(handle); // settings no store reads are skipped below
    for (int index = 0; index < count; ++index) {
        const nuvsettings_key_e key = NuvSettings_GetKey(handle, index);
        const char* name = NuvSettings_KeyToString(key);
        if (name == nullptr)
            continue;
        const char* value = nullptr;
        if (defaults)
            value = NuvSettings_GetDefaultValue(handle, key);
        else if (!NuvSettings_GetValue(handle, key, &value))
            value = nullptr;
        if (value != nullptr)
            open->values[name] = value;
    }
    return true;
}

bool SettingsManager::ImportPrinter(const std::string& session, const RequestPeer& peer)
{
    return _Import(session, peer, false);
}

bool SettingsManager::ImportDefault(const std::string& session, const RequestPeer& peer)
{
    return _Import(session, peer, true);
}

bool SettingsManager::ImportXml(const std::string& session, const RequestPeer& peer,
                                const std::string& document)
{
    std::string xml = document;
    const std::string prefix = kBase64Prefix;
    if (document.compare(0, prefix.size(), prefix) == 0) {
        std::vector<unsigned char> bytes;
        if (!nuvcore::Base64Utils::decodeStrict(document.substr(prefix.size()), bytes)) {
            log(Poco::Message::PRIO_ERROR, "ImportXml: the document is not well-formed Base64");
            return false;
        }
        xml.assign(bytes.begin(), bytes.end());
    }
    Values read;
    std::lock_guard<std::mutex> hold(lock_);
    Session* open = _Find(session, peer);
    if (open == nullptr || !ReadDocument(xml, &read))
        return false;
    for (auto& [name, value] : read)
        open->values[name] = std::move(value);
    return true;
}

bool SettingsManager::ExportPrinter(const std::string& session, const RequestPeer& peer, std::string* output)
{
    std::lock_guard<std::mutex> hold(lock_);
    Session* open = _Find(session, peer);
    if (open == nullptr)
        return false;
    for (const auto& [name, value] : open->values) {
        const nuvsettings_key_e key = NuvSettings_KeyFromString(name.c_str());
        if (key == NUVSETTINGS_KEY_Unknown || !NuvSettings_SetValue(open->handle.get(), key, value.c_str())) {
            log(Poco::Message::PRIO_WARNING, "ExportPrinter: " + session + ": value of " + name + " refused");
            return false;
        }
    }
    *output = "OK";
    return true;
}

bool SettingsManager::ExportText(const std::string& session, const RequestPeer& peer, std::string* output)
{
    std::lock_guard<std::mutex> hold(lock_);
    const Session* open = _Find(session, peer);
    if (open == nullptr)
        return false;
    for (const auto& [name, value] : open->values)
        *output += name + "=" + value + "; ";
    return true;
}

bool SettingsManager::ExportXml(const std::string& session, const RequestPeer& peer, std::string* output)
{
    std::lock_guard<std::mutex> hold(lock_);
    const Session* open = _Find(session, peer);
    if (open == nullptr)
        return false;
    const std::string xml = Document(open->values);
    *output = kBase64Prefix + nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(xml.data()),
                                                           xml.size(), false);
    return true;
}

std::string SettingsManager::Get(const std::string& session, const RequestPeer& peer,
                                 const std::string& key) const
{
    std::lock_guard<std::mutex> hold(lock_);
    const Session* open = _Find(session, peer);
    if (open == nullptr)
        return std::string();
    auto found = open->values.find(key);
    return found == open->values.end() ? std::string() : found->second;
}

bool SettingsManager::Set(const std::string& session, const RequestPeer& peer, const std::string& key,
                          const std::string& value)
{
    // A NUL would cut the name when it is looked up and the value when it
    // reaches the stores, and no settings document can carry one.
    if (key.find('\0') != std::string::npos || value.find('\0') != std::string::npos)
        return false;
    std::lock_guard<std::mutex> hold(lock_);
    Session* open = _Find(session, peer);
    if (open == nullptr || NuvSettings_KeyFromString(key.c_str()) == NUVSETTINGS_KEY_Unknown)
        return false;
    open->values[key] = value;
    return true;
}

bool SettingsManager::ReadDocument(std::string_view xml, Values* values)
{
    if (xml.size() > nuvara::SettingsManager::kMaxDocumentSize) {
        log(Poco::Message::PRIO_ERROR, "ReadDocument: the document has " + std::to_string(xml.size()) +
                                           " bytes, more than " +
                                           std::to_string(nuvara::SettingsManager::kMaxDocumentSize));
        return false;
    }
    std::vector<nuvara::SettingsDocumentEntry> entries;
    std::string message;
    switch (nuvara::readSettingsDocument(xml, &entries, &message)) {
    case nuvara::SettingsDocumentFault::None:
        break;
    case nuvara::SettingsDocumentFault::NotWellFormed:
        log(Poco::Message::PRIO_ERROR, "ReadDocument: parse error: " + message);
        return false;
    case nuvara::SettingsDocumentFault::DocumentType:
        log(Poco::Message::PRIO_ERROR, "ReadDocument: document type declarations are not accepted");
        return false;
    case nuvara::SettingsDocumentFault::NotSettings:
        log(Poco::Message::PRIO_ERROR, "ReadDocument: the root element is not settings");
        return false;
    }
    Values read;
    for (auto& entry : entries)
        read[std::move(entry.name)] = std::move(entry.value);
    *values = std::move(read);
    return true;
}

std::string SettingsManager::Document(const Values& values)
{
    Poco::AutoPtr<Poco::XML::Document> document = new Poco::XML::Document;
    Poco::AutoPtr<Poco::XML::Element> root = document->createElement(kRoot);
    root->setAttribute("version", nuvara_version());
    document->appendChild(root);
    for (const auto& [name, value] : values) {
        Poco::AutoPtr<Poco::XML::Element> element = document->createElement(kEntry);
        element->setAttribute("name", name);
        element->setAttribute("value", value);
        root->appendChild(element);
    }
    Poco::XML::DOMWriter writer;
    writer.setOptions(Poco::XML::XMLWriter::WRITE_XML_DECLARATION | Poco::XML::XMLWriter::PRETTY_PRINT);
    writer.setNewLine("\n");
    std::ostringstream text;
    writer.writeNode(text, document);
    return text.str();
}

} // namespace sliceServer
