#pragma once

#include "print/PrnFile.h"
#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/c/nuvara_settings.h>
#include <nuvara/print/PrintTypes.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nuvprn::processor {
class IJobProcessor;
}
namespace nuvprn::bundle {
class Bundle;
}

namespace nuvara {

class Connection;
class PrintSession;
class SettingsManager;

// Where a colour profile applies: the whole card or one face.
enum class ColorProfileTarget : int
{
    Card = 0,
    Front = 1,
    Back = 2,
};

// The generic colour-profile keys mapped to the face's own keys (target 1 or
// 2); any other key, and any key for the card, unchanged.
nuvsettings_key_e convertColorSetting(nuvsettings_key_e key, ColorProfileTarget target);

// Profile bytes of one target; `owned` bytes are freed with the job data.
struct ColorProfileSlot
{
    const unsigned char* data = nullptr;
    unsigned long size = 0;
    bool owned = false;
};

// The job data of one print: a snapshot of a session's images and print
// settings as the processor's name/value options, prepared by the resource
// and colour-profile rules, generating the print file once on demand.
class PrintExecutionData
{
public:
    enum ResultType : int
    {
        GENERATION = 0, // the preparation result, or when 0 the generation's
        PREPARATION = 1,
    };

    struct PrnCache
    {
        ~PrnCache();
        int lastError = -1;
        std::unique_ptr<nuvprn::processor::IJobProcessor> processor;
        std::unique_ptr<PrnFile> file;
    };

    // The family's job data for the session, prepared by the resource rules.
    static std::unique_ptr<PrintExecutionData> build(PrintSession& session, Connection& connection);

    PrintExecutionData(PrintSession& session, Connection& connection);
    virtual ~PrintExecutionData();
    PrintExecutionData(const PrintExecutionData&) = delete;
    PrintExecutionData& operator=(const PrintExecutionData&) = delete;

    int lastError(ResultType type) const;
    // The print file, generated on the first call (possibly empty).
    const PrnFile& prn() const;
    bool hasPrn() const;
    // The cache with a file allocated but not generated when it had none.
    PrnCache& unsafePrnMut() const;
    int preparationResult() const { return _preparationResult; }
    // The far side takes a colour profile per face.
    bool supportsFaceProfiles() const { return _features.second; }

    const ImageStore& images() const { return _images; }
    SharedImage image(Face face, Panel panel) const;
    const ColorProfileSlot& colorProfile(ColorProfileTarget target) const;
    const std::string& getSetting(nuvsettings_key_e key) const;
    const std::string& getSetting(const std::string& name) const;
    bool isSettingForced(const std::string& name) const { return _isSettingForced(name); }

    // name, keySeparator, value, entrySeparator for every setting in name
    // order (';' in values becomes ':' when entrySeparator is ';').
    std::string settingsToString(char keySeparator, char entrySeparator) const;
    // "name=value;name=value" without a final ';'.
    std::string settingsToVsdk() const;
    std::string settingsToJson() const;

protected:
    struct SettingEntry
    {
        std::string value;
        bool forced = false;
    };

    virtual PrnFile* _allocCache() const = 0;
    virtual void _validateDuplexType(std::string defaultDuplexType, bool force) = 0;
    virtual bool _checkRibbonType() = 0;
    virtual void _handleSpoolerSession() = 0;

    void _setSetting(const std::string& name, const std::string& value, bool forced);
    void _setSetting(nuvsettings_key_e key, const std::string& value, bool forced);
    void _forceSetting(const std::string& name, const std::string& value) { _setSetting(name, value, true); }
    void _forceSetting(nuvsettings_key_e key, const std::string& value) { _setSetting(key, value, true); }
    std::string _takeSetting(const std::string& name);
    std::string _takeSetting(nuvsettings_key_e key);
    bool _settingExists(const std::string& name) const { return _settings.count(name) != 0; }
    bool _settingExists(nuvsettings_key_e key) const;
    bool _isSettingForced(const std::string& name) const;
    bool _isSettingForced(nuvsettings_key_e key) const;

    void _setImage(Face face, Panel panel, SharedImage image);
    void _setImage(Face face, Panel panel, std::vector<unsigned char>&& bytes);
    SharedImage _takeImage(Face face, Panel panel);
    void _setBlankImage(Face face, Panel panel);
    bool _faceHasAnyImage(Face face) const;

    int _applyResourceRules(SettingsManager* manager, nuvara_model_e model);
    void _handleFaceBaseImage(Face face);
    void _handleCustomPanel(Face face, Panel panel, nuvsettings_key_e managementKey,
                            nuvsettings_key_e customKey, SettingsManager* manager, bool rewritableMode);
    void _validateDriverType(nuvara_model_e model);
    int _handleColorProfileLegacy(bool duplex);
    void _handleColorProfile(nuvara_model_e model, ColorProfileTarget target);

    // True when the far side supplies the standard profiles itself.
    bool _suppliesStandardProfiles() const { return _features.first; }
    // True when face-specific profiles are supported.
    bool _supportsFaceProfiles() const { return _features.second; }

    static constexpr const char* kDuplexTypeKey = "DuplexType_default";

private:
    int _process() const;
    std::unique_ptr<nuvprn::bundle::Bundle> _optionsBundle() const;
    std::unique_ptr<nuvprn::bundle::Bundle> _imageBundle(Face face, Panel panel) const;
    std::unique_ptr<nuvprn::bundle::Bundle> _colorProfileBundle(ColorProfileTarget target) const;

    std::pair<bool, bool> _features;
    int _preparationResult = -1;
    mutable PrnCache _cache;
    ImageStore _images;
    std::map<std::string, SettingEntry> _settings;
    std::array<ColorProfileSlot, 3> _colorProfiles;
};

// The standard family's job data.
class NuvPrintExecutionData : public PrintExecutionData
{
public:
    using PrintExecutionData::PrintExecutionData;

protected:
    PrnFile* _allocCache() const override;
    void _validateDuplexType(std::string defaultDuplexType, bool force) override;
    bool _checkRibbonType() override;
    void _handleSpoolerSession() override;
};

// The Montaro family's job data.
class MtarPrintExecutionData : public PrintExecutionData
{
public:
    using PrintExecutionData::PrintExecutionData;

protected:
    PrnFile* _allocCache() const override;
    void _validateDuplexType(std::string, bool) override {}
    bool _checkRibbonType() override;
    void _handleSpoolerSession() override {}
};

} // namespace nuvara
