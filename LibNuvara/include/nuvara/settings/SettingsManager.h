#pragma once

#include <nuvara/com/Brand.h>
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/SettingIo/Readers/CompositeSettingReader.h>
#include <nuvara/settings/SettingIo/Writers/CompositeSettingWriter.h>
#include <nuvara/settings/SettingIo/unix/SoloFileFolder.h>
#include <nuvara/settings/SettingsHandler.h>

#include <cstddef>
#include <map>
#include <string>

namespace nuvara {

class Connection;
class NuvConnection;

// The settings of one printer (or of one model without a printer): the
// model's setting records, the stores they live in (the printer, its CUPS
// queue, its configuration files, one file per setting) and the moves between
// them. Initialised once; used by one thread at a time. Owns its records and
// stores, never the connection, which must outlive the manager. Store
// operations block for the printer or the CUPS server.
class SettingsManager : public SettingsHandler
{
public:
    // The limits of a settings document follow from the largest data setting
    // (a file of the one-file store, exported as its Base64 text), so that
    // every document Export writes is one Import reads again.
    //
    // The longest value of one entry: the Base64 text of the largest data
    // setting. A longer value is left out of an import.
    static constexpr std::size_t kMaxValueLength = 4u * ((SoloFileFolder::kMaxFileSize + 2u) / 3u);
    // The data settings a document can hold: every one-file setting of the
    // global list, each once.
    static constexpr std::size_t kMaxDataSettings = 14;
    // The markup of one entry around its value (indent, element, the name
    // and value attributes, the option mark).
    static constexpr std::size_t kMaxEntryMarkup = 256;
    // Room for everything else: the declaration, the root and the other
    // settings and options with their values.
    static constexpr std::size_t kMaxTextPart = 16u * 1024u * 1024u;
    // The largest settings document Import reads: every data setting at its
    // largest, and the rest.
    static constexpr std::size_t kMaxDocumentSize =
        kMaxDataSettings * (kMaxValueLength + kMaxEntryMarkup) + kMaxTextPart;

    // No model, no settings, no stores.
    SettingsManager();
    ~SettingsManager() override;
    SettingsManager(const SettingsManager&) = delete;
    SettingsManager& operator=(const SettingsManager&) = delete;

    // For an open text-protocol connection (type 1; any other is refused),
    // named by its channel. False when stores are registered already ("Trying
    // to initialize a second time: initialization will fail") or the model
    // has no settings ("No settings found for model <n>").
    bool Initialize(Connection& connection);
    // For a printer name or URI without a connection; as above.
    bool Initialize(const std::string& nameOrUri);
    // For a printer name or URI with a function-interface context (a
    // nuvara::Context*, may be null): its connection is used when it is of
    // the text-protocol family, otherwise none; as above.
    bool Initialize(const std::string& nameOrUri, void* context);
    // For a model without a printer: "model://<model name>", no-op stores,
    // every record at its default, then the rules when the model can take
    // Duplex "HORIZONTAL".
    void Initialize(nuvara_model_e model);
    // Every record back to its default, then Push (every writable record is
    // written; false when any write failed).
    bool ResetToDefault();

    // Choose the stores to read from and to write to (connector mask,
    // aliases allowed). A printer manager starts with DRIVER (4).
    void SelectReaders(int mask);
    void SelectWriters(int mask);

    // Every readable record from the stores; false when a read failed (a
    // BLOB that cannot be read is reset to its default instead).
    bool Pull();
    // Every writable record to the stores; a record a store refuses is
    // reported ("Push: error pushing key <name>") and the others are still
    // written. False when any write failed.
    bool Push();
    // Every record from the selected readers to the selected writers, the
    // printing mode first; false when any copy failed.
    bool Sync();

    // The record, freshly read; null when the model has no such setting, no
    // selected reader holds it or the read fails.
    Setting* ReadSetting(nuvsettings_key_e key) override;
    // Takes the value into the record and writes it; false when the model
    // has no such setting, no selected writer holds it, the record refuses
    // the value or the store fails (the accepted value stays in the record).
    bool WriteSetting(nuvsettings_key_e key, const std::string& value) override;
    // Why the last write through the stores failed (a WriteSetting, or the
    // last setting of a Push, Sync or rules run): code OK when it succeeded
    // or no store was asked (WriteSetting clears it first).
    const SettingWriteError& LastWriteError() const { return _writers.LastError(); }
    void ClearLastWriteError() { _writers.ClearLastError(); }
    bool IsReadable(nuvsettings_key_e key) const;
    bool IsWritable(nuvsettings_key_e key) const;

    // The record, or null.
    Setting* GetSetting(nuvsettings_key_e key);
    bool ContainsKey(nuvsettings_key_e key) const;
    bool IsSettingAvailable(nuvsettings_key_e key) const override;
    std::size_t GetCollectionSize() const;
    // The key at that position in ascending order; 0 past the end.
    nuvsettings_key_e GetKey(std::size_t index) const;
    nuvara_model_e GetModel() const override;
    const std::string& GetPrinterName() const;
    NuvConnection* GetNuvConnection() const;

    // From the printer's information cache; see SettingsHandler. The cache
    // keeps no rewrite capability, so hasRewrite is false on success.
    bool GetPrinterOptions(bool& hasFlip, bool& hasJisMagEnc, bool& hasRewrite) const override;
    int GetRibbonType() const override;
    // Reads UpdatedByDrv; when it is raised, runs the rules (without the
    // ribbon configuration) and answers their result; otherwise false.
    bool CheckIfUpdatedByDrv();

    // The settings document: every record's value, then the options (marked
    // is_option="true"), under <settings version="...">.
    std::string Export(const std::map<std::string, std::string>& options);
    // Reads a settings document into the records (values the records refuse
    // and values longer than kMaxValueLength are reported and left out) and
    // the entries that are no settings of the model into *options (when
    // given). False, with no record changed, for text that is not a
    // well-formed document of at most kMaxDocumentSize bytes without a
    // document type declaration, or that has no <settings> root. Time and
    // memory grow linearly with the document.
    bool Import(const std::string& xml, std::map<std::string, std::string>* options);

private:
    bool _InternalInitialize(const std::string& name, NuvConnection* connection);
    bool _SyncSingle(Setting& setting);
    bool _ImportValue(Setting& setting, const std::string& value);

    std::string _printerId;
    std::string _printerName;
    nuvara_model_e _model = NUVARA_MODEL_INVALIDMODEL;
    Brand _brand;
    NuvConnection* _connection = nullptr;
    SettingsMap _settings;
    CompositeSettingReader _readers;
    CompositeSettingWriter _writers;
    bool _hasStores = false;
};

} // namespace nuvara
