/*
 * Holds a snapshot of one job's settings, images and colour profiles, and turns it into a print
 * file on demand. build picks the printer family, copies the session's data and applies the
 * resource rules; from then on the result of that step stands in front of everything else. The
 * first call of prn or of lastError for GENERATION runs _process, which wraps the data in bundles
 * and feeds them to the job processor. File and error code stay in the cache, so later calls
 * repeat neither the work nor a failed attempt.
 */
#include "print/PrintExecutionData.h"

#include "nuvprn/BufferBundleEncoder.h"
#include "nuvprn/Bundle.h"
#include "print/BmpParser.h"
#include "print/NuvPrnFile.h"
#include <nuvara/com/Connection.h>
#include <nuvara/com/io/CommandMask.h>
#include <nuvara/print/PrintSession.h>
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/SettingsManager.h>
#include <nuvprn/processor/IJobProcessor.h>

#include <nuvcore/Log.h>

#include <Poco/JSON/Object.h>

#include <sstream>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

using nuvprn::bundle::BufferBundleEncoder;
using nuvprn::bundle::Bundle;

const std::string& emptyText()
{
    static const std::string empty;
    return empty;
}

std::string keyName(nuvsettings_key_e key)
{
    const char* name = AllSettings::GetGlobalSetting(key).GetKeyName();
    // A std::string must not be built from a null pointer, so a key without a name gets the empty
    // one.
    return name != nullptr ? name : "";
}

// The encoder's record as a bundle that frees it.
std::unique_ptr<Bundle> ownedBundle(BufferBundleEncoder& encoder)
{
    if (encoder.buffer == nullptr)
        return nullptr;
    auto bundle = std::make_unique<Bundle>(encoder.buffer, encoder.length, Bundle::OWNED);
    // The bundle now frees the buffer; clearing the encoder's fields leaves a single owner.
    encoder.buffer = nullptr;
    encoder.length = 0;
    return bundle;
}

struct PanelBundle
{
    BufferBundleEncoder::DeclarationType type;
    int expectedDepth; // 0: any
};

// Gives the record type for a panel and the depth it should have. Three panels share the OVERLAY
// type. A depth that differs only causes a warning in _imageBundle; the image is still used.
PanelBundle panelBundle(Panel panel)
{
    switch (panel) {
    case Panel::MainImage:
        return {BufferBundleEncoder::BITMAP, 0};
    case Panel::Black:
        return {BufferBundleEncoder::BLACK, 1};
    case Panel::Overlay:
    case Panel::SecondOverlay:
    case Panel::RewriteAreas:
        return {BufferBundleEncoder::OVERLAY, 1};
    case Panel::Silver:
        return {BufferBundleEncoder::SILVER, 0};
    case Panel::Uv:
        return {BufferBundleEncoder::UV, 8};
    }
    // Reached only with a value outside the listed panels; a new panel needs its own case above.
    return {BufferBundleEncoder::UNDEFINED, 0};
}

} // namespace

PrintExecutionData::PrnCache::~PrnCache()
{
    file.reset();
    processor.reset();
}

// Chooses the class by connection type, which fixes the kind of print file that _allocCache
// creates.
std::unique_ptr<PrintExecutionData> PrintExecutionData::build(PrintSession& session, Connection& connection)
{
    std::unique_ptr<PrintExecutionData> data;
    if (connection.type() == NUVARA_TYPE_MONTARO)
        data = std::make_unique<MtarPrintExecutionData>(session, connection);
    else
        data = std::make_unique<NuvPrintExecutionData>(session, connection);
    SettingsManager manager;
    const bool initialized = manager.Initialize(connection);
    // The rules run even when the manager could not be initialized, then with null. The manager is
    // a local, so its address must not be kept beyond this call. A result other than 0 later keeps
    // prn() from generating.
    data->_preparationResult =
        data->_applyResourceRules(initialized ? &manager : nullptr, connection.io()->model());
    return data;
}

// The order of the steps sets the precedence: current settings first, then the silent switches,
// the duplex default and last the forced settings, so that these win over what was stored under
// the same name.
PrintExecutionData::PrintExecutionData(PrintSession& session, Connection& connection)
    : _features(connection.io()->ioSupportedFeatures())
{
    // The processor waits in the cache until _process takes it out.
    _cache.processor = session.getJobProcessor();
    _images = session.images();
    const PrintSettings& settings = session.currentSettings();
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
        << "Initialize configuration with " << settings.count() << " settings";
    for (int i = 0; i < settings.count(); ++i) {
        const nuvsettings_key_e key = settings.keyAt(i);
        // A key without a readable setting is skipped and gets no entry, so getSetting gives the
        // empty text for it.
        if (const Setting* setting = const_cast<PrintSettings&>(settings).ReadSetting(key))
            _setSetting(keyName(key), setting->GetPrnOption(), false);
    }
    if (session.isSilent()) {
        _setSetting("IGDebugPrnFile", "OFF", false);
        _setSetting("IGDebugImgFile", "OFF", false);
    }
    // Stored after the loop, so it replaces a value read there under the same name.
    _setSetting(kDuplexTypeKey, settings.getDefaultValue(NUVSETTINGS_KEY_GDuplexType), false);
    for (const auto& [name, value] : settings.forcedSettings())
        _forceSetting(name, value);
}

PrintExecutionData::~PrintExecutionData()
{
    for (ColorProfileSlot& slot : _colorProfiles) {
        // Only slots marked as owned are freed, and with delete[]: such data must come from new[].
        // Data of the other slots belongs to someone else and must outlive its use here.
        if (slot.owned)
            delete[] slot.data;
    }
}

int PrintExecutionData::lastError(ResultType type) const
{
    // PREPARATION never starts a generation. A preparation error also answers a GENERATION
    // request, since no file can follow from it.
    if (type == PREPARATION || _preparationResult != 0)
        return _preparationResult;
    // Called for its effect: it fills the cache, and with it the error code returned next.
    prn();
    return _cache.lastError;
}

const PrnFile& PrintExecutionData::prn() const
{
    if (!_cache.file) {
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
            << "No PRN in cache for this configuration, starting generation";
        // The file has to exist before _process runs, because the processor writes into it.
        _cache.file.reset(_allocCache());
        // After a failed preparation the file stays empty and carries that error. As the file now
        // exists, a later call returns it without a new attempt.
        _cache.lastError = _preparationResult != 0 ? _preparationResult : _process();
    }
    return *_cache.file;
}

// Only looks at the cache and never starts a generation, unlike prn().
bool PrintExecutionData::hasPrn() const
{
    return _cache.file && !_cache.file->isEmpty();
}

PrintExecutionData::PrnCache& PrintExecutionData::unsafePrnMut() const
{
    if (!_cache.file) {
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "No PRN in cache. A buffer will be allocated";
        // Creates an empty file without generating. From then on prn() returns this very file and
        // _process is not run by it, so the caller has to supply the content and, on failure, the
        // error code.
        _cache.file.reset(_allocCache());
        _cache.lastError = 0;
    }
    return _cache;
}

SharedImage PrintExecutionData::image(Face face, Panel panel) const
{
    // find rather than [] keeps a mere query from adding empty slots to the map.
    const auto byFace = _images.find(face);
    if (byFace == _images.end())
        return nullptr;
    const auto byPanel = byFace->second.find(panel);
    return byPanel != byFace->second.end() ? byPanel->second : nullptr;
}

const std::string& PrintExecutionData::getSetting(nuvsettings_key_e key) const
{
    return getSetting(keyName(key));
}

const std::string& PrintExecutionData::getSetting(const std::string& name) const
{
    const auto found = _settings.find(name);
    // A missing name and an empty value look the same to the caller. The reference stays good only
    // while the entry is neither changed nor taken.
    return found != _settings.end() ? found->second.value : emptyText();
}

void PrintExecutionData::_setSetting(const std::string& name, const std::string& value, bool forced)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
        << "_setSetting(" << name << ", " << maskSettingValue(name, value) << ", "
        << (forced ? "true" : "false") << ")";
    SettingEntry& entry = _settings[name];
    // An unforced value never replaces a forced one, while a forced value replaces either kind. If
    // "Duplex" is forced to "HORIZONTAL", a later unforced value is dropped and a later forced one
    // is stored.
    if (!forced && entry.forced)
        return;
    entry.value = value;
    entry.forced = forced;
}

void PrintExecutionData::_setSetting(nuvsettings_key_e key, const std::string& value, bool forced)
{
    _setSetting(keyName(key), value, forced);
}

std::string PrintExecutionData::_takeSetting(const std::string& name)
{
    const auto found = _settings.find(name);
    if (found == _settings.end())
        return {};
    std::string value = std::move(found->second.value);
    // The forced mark goes with the entry, so afterwards an unforced value can be set under this
    // name again.
    _settings.erase(found);
    return value;
}

std::string PrintExecutionData::_takeSetting(nuvsettings_key_e key)
{
    return _takeSetting(keyName(key));
}

bool PrintExecutionData::_settingExists(nuvsettings_key_e key) const
{
    return _settingExists(keyName(key));
}

bool PrintExecutionData::_isSettingForced(const std::string& name) const
{
    const auto found = _settings.find(name);
    return found != _settings.end() && found->second.forced;
}

bool PrintExecutionData::_isSettingForced(nuvsettings_key_e key) const
{
    return _isSettingForced(keyName(key));
}

void PrintExecutionData::_setImage(Face face, Panel panel, SharedImage image)
{
    _images[face][panel] = std::move(image);
}

void PrintExecutionData::_setImage(Face face, Panel panel, std::vector<unsigned char>&& bytes)
{
    _images[face][panel] = intoShared(std::move(bytes));
}

SharedImage PrintExecutionData::_takeImage(Face face, Panel panel)
{
    SharedImage taken;
    // The slot stays in the map holding null. Code that walks the images must therefore expect
    // empty ones, as image() and the service session do.
    std::swap(taken, _images[face][panel]);
    return taken;
}

void PrintExecutionData::_setBlankImage(Face face, Panel panel)
{
    _setImage(face, panel, getBlankImage());
}

bool PrintExecutionData::_faceHasAnyImage(Face face) const
{
    // Counts on the panels being numbered from 0 with Uv last; one added after Uv would not be
    // looked at.
    for (int panel = 0; panel <= static_cast<int>(Panel::Uv); ++panel) {
        if (image(face, static_cast<Panel>(panel)))
            return true;
    }
    return false;
}

std::string PrintExecutionData::settingsToString(char keySeparator, char entrySeparator) const
{
    std::string text;
    for (const auto& [name, entry] : _settings) {
        std::string value = entry.value;
        // With ";" between entries, a ";" inside a value would split it in two, so "a;b" is
        // written as "a:b". Other separators leave the values as they are.
        if (entrySeparator == ';')
            std::replace(value.begin(), value.end(), ';', ':');
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "toString: " << name << "=" << maskSettingValue(name, value);
        text += name;
        text += keySeparator;
        text += value;
        // The separator also follows the last entry: "Duplex=HORIZONTAL;". settingsToVsdk takes it
        // off again, while _optionsBundle keeps it.
        text += entrySeparator;
    }
    return text;
}

std::string PrintExecutionData::settingsToVsdk() const
{
    std::string text = settingsToString('=', ';');
    // pop_back on an empty string is undefined, hence the test for a job without settings.
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string PrintExecutionData::settingsToJson() const
{
    // Every entry goes under "forced_settings"; "settings" stays empty.
    Poco::JSON::Object root;
    // Poco's Ptr counts references, so the objects created here need no delete.
    Poco::JSON::Object::Ptr settings = new Poco::JSON::Object;
    Poco::JSON::Object::Ptr forced = new Poco::JSON::Object;
    for (const auto& [name, entry] : _settings)
        forced->set(name, entry.value);
    root.set("settings", settings);
    root.set("forced_settings", forced);
    std::ostringstream out;
    root.stringify(out);
    return out.str();
}

std::unique_ptr<Bundle> PrintExecutionData::_optionsBundle() const
{
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Creating options bundle";
    // Names and values alternate, each closed by a null byte: "Duplex" with "HORIZONTAL" takes 18
    // bytes. The length must go along, because the text does not end at the first null.
    std::string text = settingsToString('\0', '\0');
    BufferBundleEncoder encoder(false);
    if (!encoder.digest(BufferBundleEncoder::OPTIONS, reinterpret_cast<unsigned char*>(text.data()),
                        static_cast<unsigned>(text.size())))
        return nullptr;
    auto bundle = ownedBundle(encoder);
    if (bundle)
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "Option bundle has size: " << bundle->getSize();
    return bundle;
}

std::unique_ptr<Bundle> PrintExecutionData::_imageBundle(Face face, Panel panel) const
{
    const SharedImage bytes = image(face, panel);
    // An absent or unreadable image gives null. _process leaves such a layer out, but refuses the
    // job when it is the front's main image.
    if (!bytes)
        return nullptr;
    BmpParser parser;
    if (!parser.parse(bytes->data(), bytes->size()))
        return nullptr;
    const PanelBundle kind = panelBundle(panel);
    if (kind.expectedDepth != 0 && parser.bitsPerPixel != kind.expectedDepth) {
        auto warning = NUV_LOG(kLogger, Poco::Message::PRIO_WARNING);
        if (panel == Panel::Black)
            warning << "The depth provided for the black image is " << parser.bitsPerPixel << " instead of 1";
        else if (panel == Panel::Uv)
            warning << "The depth provided for the UV image is " << parser.bitsPerPixel << " instead of 8";
        else
            warning << "The depth provided for the " << getPanelName(panel) << " image is "
                    << parser.bitsPerPixel << " instead of 1";
    }
    BufferBundleEncoder encoder(false);
    // The pixels come from the parser, so `bytes` keeps the image alive until the record has been
    // made.
    if (!encoder.digest(kind.type, const_cast<unsigned char*>(parser.pixels), parser.pixelDataSize,
                        static_cast<unsigned>(parser.width), static_cast<unsigned>(parser.height),
                        parser.bitsPerPixel))
        return nullptr;
    auto bundle = ownedBundle(encoder);
    if (bundle)
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
            << "Image bundle for face " << getFaceName(face) << " and panel " << getPanelName(panel)
            << " has size " << bundle->getSize();
    return bundle;
}

std::unique_ptr<Bundle> PrintExecutionData::_colorProfileBundle(ColorProfileTarget target) const
{
    const ColorProfileSlot& slot = colorProfile(target);
    // No profile is a normal case: the null result makes _process skip the call for that side.
    if (slot.data == nullptr || slot.size == 0)
        return nullptr;
    BufferBundleEncoder encoder(false);
    if (!encoder.digest(BufferBundleEncoder::COLOR_PROFILE, const_cast<unsigned char*>(slot.data),
                        static_cast<unsigned>(slot.size)))
        return nullptr;
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "Color profile bundle has size " << slot.size;
    return ownedBundle(encoder);
}

int PrintExecutionData::_process() const
{
    // The processor serves this one generation.
    std::unique_ptr<nuvprn::processor::IJobProcessor> processor = std::move(_cache.processor);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Start processing print configuration";
    if (!processor || processor->initialize(_cache.file.get()) != 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Fail to initialize processor";
        return -1;
    }
    std::unique_ptr<Bundle> options = _optionsBundle();
    std::map<std::pair<Face, Panel>, std::unique_ptr<Bundle>> images;
    for (Face face : {Face::Front, Face::Back}) {
        for (Panel panel : {Panel::MainImage, Panel::Black, Panel::Overlay, Panel::SecondOverlay,
                            Panel::RewriteAreas, Panel::Silver, Panel::Uv})
            images[{face, panel}] = _imageBundle(face, panel);
    }
    std::unique_ptr<Bundle> frontProfile = _colorProfileBundle(ColorProfileTarget::Front);
    std::unique_ptr<Bundle> backProfile = _colorProfileBundle(ColorProfileTarget::Back);

    using Setter = int (nuvprn::processor::IJobProcessor::*)(Bundle*);
    // The main images are missing from this table because they start a face and go through
    // setBitmap further down. Three panels use setOverlay, in the order listed here.
    const std::pair<Panel, Setter> layers[] = {
        {Panel::Black, &nuvprn::processor::IJobProcessor::setBlack},
        {Panel::Overlay, &nuvprn::processor::IJobProcessor::setOverlay},
        {Panel::SecondOverlay, &nuvprn::processor::IJobProcessor::setOverlay},
        {Panel::Silver, &nuvprn::processor::IJobProcessor::setSilver},
        {Panel::RewriteAreas, &nuvprn::processor::IJobProcessor::setOverlay},
        {Panel::Uv, &nuvprn::processor::IJobProcessor::setUv},
    };
    // The layers of both faces are handed over before the options and before the first
    // processNewFace.
    for (Face face : {Face::Front, Face::Back}) {
        for (const auto& [panel, setter] : layers) {
            if (Bundle* bundle = images[{face, panel}].get())
                ((*processor).*setter)(bundle);
        }
    }
    if (frontProfile)
        processor->setColorProfile(frontProfile.get());
    if (backProfile)
        processor->setColorProfile(backProfile.get());

    Bundle* front = images[{Face::Front, Panel::MainImage}].get();
    Bundle* back = images[{Face::Back, Panel::MainImage}].get();
    int result = 0;
    // Without options or a front image no face can be processed. Both cases give -20, and the log
    // tells which part was missing.
    if (!options) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Missing options bundle";
        if (front == nullptr)
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Missing front bitmap bundle";
        result = -20;
    } else if (front == nullptr) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Missing front bitmap bundle";
        result = -20;
    } else if (processor->setOptions(options.get()) == 0) {
        // Only the value "HORIZONTAL" asks for the second side; with another value a back image is
        // not processed.
        const bool duplex = getSetting("Duplex") == "HORIZONTAL";
        if (processor->setBitmap(front) != 0 || processor->processNewFace() != 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                << "An error was encountered while processing the front face";
            result = -20;
        }
        // A failed front does not stop the back from being processed, but the result stays -20.
        if (duplex && back != nullptr) {
            if (processor->setBitmap(back) != 0 || processor->processNewFace() != 0) {
                NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                    << "An error was encountered while processing the back face";
                result = -20;
            }
        } else if (duplex) {
            // A one-sided card for a duplex job would be reported as printed
            // while its back is missing: the job is refused instead.
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                << "Expecting duplex but only the front face is available";
            result = -20;
        }
    }
    // Destroying the processor completes the file; the bundles outlive it.
    processor.reset();
    // Emptiness can be judged only after the processor is gone. Left to the end of the scope, the
    // processor would be destroyed after the bundles, since it was declared before them.
    if (_cache.file->isEmpty()) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "The generated PRN for the session is empty";
        // An empty file is a failure even if every step before reported success.
        result = -20;
    } else {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "The generated PRN is ready";
    }
    return result;
}

// The caller takes ownership of the raw pointer: prn() and unsafePrnMut() put it straight into the
// cache's smart pointer.
PrnFile* NuvPrintExecutionData::_allocCache() const
{
    return new NuvPrnFile;
}

// Montaro files have a different item layout, so they need the class whose parse reads "D," and
// "B," items.
PrnFile* MtarPrintExecutionData::_allocCache() const
{
    return new MtarPrnFile;
}

} // namespace nuvara
