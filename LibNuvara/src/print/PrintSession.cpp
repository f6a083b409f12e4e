/*
 * Collects the images and settings of a print job and turns them, on demand, into a print file
 * that can be appended to another PrnFile, measured, or exported as settings text. The setImage
 * overloads reduce their input to shared bytes for _internalSetImage, which checks the panel
 * against the model's settings and files the bytes by face and panel. executionData() applies the
 * rules, builds the job once and keeps it. Storing an image or fetching settings() drops that
 * result, so the next output call generates afresh.
 */
#include <nuvara/print/PrintSession.h>

#include "capi/nuvara_p.h"
#include "print/Image.h"
#include "print/MtarPrintSession.h"
#include "print/NuvPrintSession.h"
#include "print/NuvSrvPrintSession.h"
#include "print/PrintExecutionData.h"
#include "print/PrnFile.h"
#include <nuvara/com/Connection.h>
#include <nuvara/settings/AllSettings.h>
#include <nuvara/utils/FileUtils.h>
#include <nuvprn/processor/IJobProcessor.h>

#include <nuvcore/Log.h>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

// The setting that tells whether the model prints a panel on a face; key 0
// (never valid) for a panel without one.
nuvsettings_key_e panelKey(Face face, Panel panel)
{
    const bool front = face == Face::Front;
    switch (panel) {
    case Panel::Black:
        return front ? NUVSETTINGS_KEY_FBlackManagement : NUVSETTINGS_KEY_BBlackManagement;
    case Panel::Overlay:
        return front ? NUVSETTINGS_KEY_FOverlayManagement : NUVSETTINGS_KEY_BOverlayManagement;
    case Panel::SecondOverlay:
        return front ? NUVSETTINGS_KEY_FOverlaySecondManagement : NUVSETTINGS_KEY_BOverlaySecondManagement;
    case Panel::Silver:
        return front ? NUVSETTINGS_KEY_FSilverManagement : NUVSETTINGS_KEY_BSilverManagement;
    case Panel::RewriteAreas:
        return front ? NUVSETTINGS_KEY_FRwManagement : NUVSETTINGS_KEY_BRwManagement;
    case Panel::Uv:
        return front ? NUVSETTINGS_KEY_FUvManagement : NUVSETTINGS_KEY_BUvManagement;
    default:
        // MainImage lands here too, but _internalSetImage accepts that panel without asking for a
        // key.
        return static_cast<nuvsettings_key_e>(0);
    }
}

} // namespace

AutomaticPrintSession::AutomaticPrintSession(Connection& connection)
    : _connection(&connection), _settings(&connection)
{
}

AutomaticPrintSession::~AutomaticPrintSession() = default;

// Builds the job at the first call after a change, then returns the same object until
// invalidate(). The shared pointer lets a caller finish with old data after the session has
// dropped its own reference.
std::shared_ptr<PrintExecutionData> AutomaticPrintSession::executionData()
{
    if (!_executionData) {
        _nuvara_disable_nuvprn_logs();
        // Settings that are already initialized are kept; automatic values are loaded just when
        // there are none yet.
        if (!_settings.isInitialized())
            _settings.init_auto();
        _settings.ApplyRules(0);
        _executionData = PrintExecutionData::build(static_cast<PrintSession&>(*this), *_connection);
    }
    return _executionData;
}

void AutomaticPrintSession::invalidate()
{
    _executionData.reset();
}

PrintSettings& AutomaticPrintSession::settings()
{
    // Dropped before the reference goes out, because a write made through it is not noticed here.
    // Code that keeps the reference past the next executionData() has to fetch it again before
    // changing more.
    invalidate();
    if (!_settings.isInitialized())
        _settings.init_auto();
    return _settings;
}

int AutomaticPrintSession::_internalSetImage(Face face, Panel panel, SharedImage image)
{
    if (face == Face::Back) {
        PrintSettings& printSettings = settings();
        const std::string wanted = AllSettings::toString(Duplex::HORIZONTAL);
        // A Duplex already forced to the wanted value is left alone. Otherwise it is written, and
        // a refusal ends the call with the stored images untouched.
        const bool forcedOn = printSettings.hasForcedSetting(std::string("Duplex")) &&
                              printSettings.forcedSetting("Duplex") == wanted;
        if (!forcedOn) {
            if (!printSettings.WriteSetting(NUVSETTINGS_KEY_Duplex, wanted)) {
                NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                    << "Failed to set setting NUVSETTINGS_KE_Duplex to '" << wanted
                    << "' while setting an image on the back side";
                return 0;
            }
        }
    }
    bool accepted = true;
    if (panel != Panel::MainImage)
        accepted = settings().isKeyValid(panelKey(face, panel));
    invalidate();
    // A refused panel is set to null, so an image stored there earlier goes as well.
    _images[face][panel] = accepted ? std::move(image) : nullptr;
    return accepted ? 1 : 0;
}

PrintSession::~PrintSession() = default;

std::unique_ptr<PrintSession> PrintSession::build(Connection& connection)
{
    // The type decides before the kind of link is looked at, so this session is chosen whatever
    // io() reports.
    if (connection.type() == NUVARA_TYPE_MONTARO)
        return std::make_unique<MtarPrintSession>(connection);
    if (connection.io()->isSrvIo())
        return std::make_unique<NuvSrvPrintSession>(connection);
    // No session exists for a direct HTTP link, so callers must be ready for null.
    if (connection.io()->isHttpIo())
        return nullptr;
    return std::make_unique<NuvPrintSession>(connection);
}

int PrintSession::printTo(PrnFile& out)
{
    std::shared_ptr<PrintExecutionData> data = executionData();
    const PrnFile& file = data->prn();
    // A generation that failed part-way leaves a partial file: never sent.
    if (const int rc = data->lastError(PrintExecutionData::GENERATION); file.isEmpty() || rc != 0)
        return rc != 0 ? rc : -20;
    return out.Write(file) == 0 ? 0 : -1;
}

// Generates the job if none is kept, so asking for the size can cost as much as printing. Failures
// come back in place of the size, with the codes of printTo.
int PrintSession::getPrnSize()
{
    std::shared_ptr<PrintExecutionData> data = executionData();
    const PrnFile& file = data->prn();
    if (const int rc = data->lastError(PrintExecutionData::GENERATION); file.isEmpty() || rc != 0)
        return rc != 0 ? rc : -20;
    return static_cast<int>(file.size());
}

int PrintSession::setImage(Face face, const Image& image, Panel panel)
{
    std::vector<unsigned char> bytes;
    if (image.isEmpty() || !image.render(&bytes))
        return 0;
    return _internalSetImage(face, panel, intoShared(std::move(bytes)));
}

// Copies the bytes, so the caller may release them afterwards; length must not exceed what is
// readable at data.
int PrintSession::setImage(Face face, const char* data, unsigned long length, Panel panel)
{
    if (data == nullptr)
        return 0;
    return _internalSetImage(face, panel, intoShared(std::vector<unsigned char>(data, data + length)));
}

int PrintSession::setImage(Face face, const char* path, Panel panel)
{
    std::vector<char> file;
    if (path == nullptr || !FileUtils::readFile(path, &file))
        return 0;
    return _internalSetImage(face, panel, intoShared(std::vector<unsigned char>(file.begin(), file.end())));
}

int PrintSession::setBlankImage(Face face)
{
    // The blank picture is shared, not copied. For the back face this call also turns Duplex on,
    // like an ordinary image.
    return _internalSetImage(face, Panel::MainImage, getBlankImage());
}

int PrintSession::exportPrintConfig(const std::string& path, char keySeparator, char entrySeparator)
{
    const std::string text = executionData()->settingsToString(keySeparator, entrySeparator);
    if (text.empty())
        return 0;
    return FileUtils::writeFile(path, text) ? 1 : 0;
}

nuvara_type_e PrintSession::type() const
{
    return _connection->type();
}

} // namespace nuvara
