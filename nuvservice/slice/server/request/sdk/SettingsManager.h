#pragma once

#include <nuvservice/slice/server/request/RequestPeer.h>

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace sliceServer {

// The settings sessions of the service: per session one settings handle of
// the device library (made from the printer's name, no connection) and a
// table of setting values that requests fill, read, edit and write back.
// A session ("SET000001" to "SET999998", the lowest free number) belongs to
// the peer that began it: every operation for another peer acts as for an
// unknown session.
//
// One lock serialises every operation of every session, the device
// library's calls included: Begin looks the printer up among the detected
// printers, the imports and ExportPrinter read or write the stores, and all
// block while they do.
class SettingsManager
{
public:
    using Values = std::map<std::string, std::string>;

    static constexpr int kMaxSessions = 999998;
    static constexpr const char* kBase64Prefix = "base64:";

    SettingsManager();
    virtual ~SettingsManager();
    SettingsManager(const SettingsManager&) = delete;
    SettingsManager& operator=(const SettingsManager&) = delete;

    // The process-wide instance the settings service uses.
    static SettingsManager& instance();

    // A new session of `owner` on the printer (UTF-8 name); empty when the
    // library gives no handle for it or every number is taken.
    std::string Begin(const std::string& printer, const RequestPeer& owner);
    // Frees the session; false when it is not open for `peer`.
    bool End(const std::string& session, const RequestPeer& peer);
    bool Contains(const std::string& session, const RequestPeer& peer) const;

    // Merge into the table the values the selected stores read, the model's
    // defaults, or those of a settings document ("base64:" and its strict
    // Base64 form, or the XML text). False for a session not open for `peer`;
    // ImportXml also for a document that ReadDocument refuses (the table
    // then unchanged).
    bool ImportPrinter(const std::string& session, const RequestPeer& peer);
    bool ImportDefault(const std::string& session, const RequestPeer& peer);
    bool ImportXml(const std::string& session, const RequestPeer& peer, const std::string& document);

    // Writes the table into the stores in name order, stopping at the first
    // value refused (false; the earlier ones stay written); *output "OK".
    bool ExportPrinter(const std::string& session, const RequestPeer& peer, std::string* output);
    // Appends "name=value; " per entry.
    bool ExportText(const std::string& session, const RequestPeer& peer, std::string* output);
    // Replaces *output by "base64:" and the Base64 form of Document(table).
    bool ExportXml(const std::string& session, const RequestPeer& peer, std::string* output);

    // The table's value; empty for an unknown session or key.
    std::string Get(const std::string& session, const RequestPeer& peer, const std::string& key) const;
    // Stores the value of a setting key name (not checked until ExportPrinter);
    // false for an unknown session or key name, or a NUL in name or value.
    bool Set(const std::string& session, const RequestPeer& peer, const std::string& key,
             const std::string& value);

    // The "name" and "value" of every "setting" element, at any depth below
    // the root element "settings", in document order (a later one wins).
    // False, with *values untouched, for a document that is not well-formed
    // XML, is longer than nuvara::SettingsManager::kMaxDocumentSize, has a
    // document type declaration (so no entity is ever defined), or another root.
    static bool ReadDocument(std::string_view xml, Values* values);
    // The settings document of the values: the root "settings" with the
    // library's "version", one "setting" per value with "name" and "value";
    // XML declaration, pretty printed, LF line ends.
    static std::string Document(const Values& values);

private:
    struct Session;

    // The session when it is open for `peer`; null otherwise. Under lock_.
    Session* _Find(const std::string& session, const RequestPeer& peer) const;
    bool _Import(const std::string& session, const RequestPeer& peer, bool defaults);

    mutable std::mutex lock_;
    std::map<std::string, std::unique_ptr<Session>> sessions_;
};

} // namespace sliceServer
