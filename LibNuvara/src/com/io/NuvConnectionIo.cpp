#include <nuvara/com/io/NuvConnectionIo.h>

#include "com/usb/NuvUsbConnectionIo.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/io/NuvIpConnectionIo.h>
#include <nuvara/com/io/NuvModelConnectionIo.h>

#include <nuvcore/Log.h>

#include <Poco/Exception.h>
#include <Poco/URI.h>

#include <charconv>
#include <optional>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

constexpr const char* kSocketScheme = "socket://";
constexpr const char* kUsbScheme = "usb://";
constexpr const char* kModelScheme = "model://";

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// A whole decimal int, nothing before or after it.
std::optional<int> parseDecimal(const std::string& text)
{
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::unique_ptr<NuvConnectionIo> NuvConnectionIo::build(const std::string& uri)
{
    if (startsWith(uri, kSocketScheme)) {
        try {
            Poco::URI parsed(uri);
            (void)parsed.getQueryParameters();
        } catch (const Poco::Exception& e) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
                << "NuvConnectionIo::build: invalid uri [" << uri << "]: " << e.displayText();
            return nullptr;
        }
        return std::make_unique<NuvIpConnectionIo>(uri);
    }
    if (startsWith(uri, kUsbScheme)) {
        return std::make_unique<NuvUsbConnectionIo>(uri);
    }
    if (startsWith(uri, kModelScheme)) {
        return std::make_unique<NuvModelConnectionIo>(uri);
    }
    return nullptr;
}

NuvConnectionIo::NuvConnectionIo(const std::string& uri)
    : ConnectionIo(uri), _statusRc(NUVARA_RC_PRINTER_ENOCOM)
{
    readUriQuery();
}

NuvConnectionIo::~NuvConnectionIo() = default;

void NuvConnectionIo::readUriQuery()
{
    if (_uri.empty()) {
        return;
    }
    Poco::URI::QueryParameters parameters;
    try {
        parameters = Poco::URI(_uri).getQueryParameters();
    } catch (const Poco::Exception& e) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Invalid uri [" << _uri << "]: " << e.displayText();
        return;
    }
    // The first parameter of a name counts.
    auto first = [&parameters](const std::string& key) -> std::optional<std::string> {
        for (const auto& [name, value] : parameters) {
            if (name == key) {
                return value;
            }
        }
        return std::nullopt;
    };
    const std::string modelId = first("modelId").value_or("");
    const std::string modelName = first("model").value_or("");

    if (!modelId.empty()) {
        // Outside input: anything but a plain decimal int, or an id without a
        // row in the model table, leaves the model to be asked later.
        const std::optional<int> id = parseDecimal(modelId);
        if (!id || Device::findMark(static_cast<nuvara_model_e>(*id)) == NUVARA_MARK_INVALIDMARK) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Invalid model id [" << modelId << "]";
        } else {
            _model = static_cast<nuvara_model_e>(*id);
        }
    } else if (!modelName.empty()) {
        _model = Device::findModel(modelName, -1);
        if (_model == NUVARA_MODEL_INVALIDMODEL) {
            NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "Invalid model name [" << modelName << "]";
        }
    }

    if (_model != NUVARA_MODEL_INVALIDMODEL) {
        _mark = Device::findMark(_model);
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Got model " << Device::toString(_model, false);
        if (_model == NUVARA_MODEL_KIVRA2) {
            _isKivra = true;
            ioSetReadStatusEnabled(false);
            ioSetSessionManagementOn(false, false);
        }
    }

    if (!first("disableStatus").value_or("").empty()) {
        _readStatusEnabled = false;
    }
}

nuvara_mark_e NuvConnectionIo::mark()
{
    if (_mark == NUVARA_MARK_INVALIDMARK) {
        identifyModel();
    }
    return _mark;
}

nuvara_model_e NuvConnectionIo::model()
{
    if (_model == NUVARA_MODEL_INVALIDMODEL) {
        identifyModel();
    }
    return _model;
}

void NuvConnectionIo::identifyModel()
{
    std::vector<std::string> replies;
    if (ioSendCommands({"Rtp", "Roem"}, &replies, 30000) != 2) {
        return;
    }
    // The OEM code of a printer that does not know "Roem" reads as 0, the
    // maker's own printers.
    const int oemCode = parseDecimal(replies[1]).value_or(0);
    _model = Device::findModel(replies[0], oemCode);
    _mark = Device::findMark(_model);
}

void NuvConnectionIo::ioSetMarkModel(nuvara_mark_e mark, nuvara_model_e model)
{
    _mark = mark;
    _model = model;
}

bool NuvConnectionIo::ioIsKivra() const
{
    return _isKivra;
}

void NuvConnectionIo::ioSetIsKivra(bool kivra)
{
    _isKivra = kivra;
    if (kivra) {
        ioSetReadStatusEnabled(false);
        ioSetSessionManagementOn(false, false);
    }
}

bool NuvConnectionIo::ioIsBrisca() const
{
    // The model field itself: a channel that forwards to another one keeps 0
    // here and lets the printer's status decide.
    if (Device::isModelAttributeOn(_model, device::BRISCA)) {
        return true;
    }
    return ioGetCachedStatus().isOn(NUVARA_CFG_R02);
}

bool NuvConnectionIo::ioIsUsb() const
{
    return false;
}

int NuvConnectionIo::ioInternalRead(char* buf, std::size_t /*max*/, int /*timeoutMs*/)
{
    ioSetStatus(buf, NUVARA_RC_EUNDEFINED);
    return NUVARA_RC_EUNDEFINED;
}

int NuvConnectionIo::ioInternalWrite(const char* /*buf*/, std::size_t /*n*/, int /*timeoutMs*/)
{
    return NUVARA_RC_EUNDEFINED;
}

} // namespace nuvara
