// The session items of the print service: request data turned into bundles,
// the options buffer read and written back, and the items' storage in the
// Resource slice.

#include <nuvservice/slice/server/request/sdk/PrintService.h>

#include "slice/ErrorCode.h"
#include <nuvcore/Base64Utils.h>
#include <nuvcore/bundle/Allocator.h>
#include <nuvcore/bundle/BufferBundleEncoder.h>
#include <nuvcore/slice/SliceNames.h>
#include <nuvcore/util/bmp/BmpReader.h>
#include <nuvservice/interslice/com/helper/SliceCalls.h>

#include <Poco/Exception.h>
#include <Poco/Message.h>

#include <climits>
#include <utility>

namespace sliceServer {

using nuvcore::ErrorCode;

namespace {

using Assignments = std::vector<std::pair<const char*, const char*>>;

// What updateGraphicalOptions sets for each item it handles.
const std::map<std::string, Assignments>& graphicalOptions()
{
    using S = PrintService;
    static const std::map<std::string, Assignments> table = {
        {S::FRONT_RESIN_BDL, {{S::FRONT_BLACK_MGT, S::BMP_BLACK}, {S::FRONT_BALCK_CUSTOM, S::CUSTOM_KEY}}},
        {S::BACK_RESIN_BDL, {{S::BACK_BLACK_MGT, S::BMP_BLACK}, {S::BACK_BALCK_CUSTOM, S::CUSTOM_KEY}}},
        {S::FRONT_VARNISH_BDL,
         {{S::FRONT_OVERLAY_MGT, S::BMP_VARNISH}, {S::FRONT_OVERLAY_CUSTOM, S::CUSTOM_KEY}}},
        {S::BACK_VARNISH_BDL,
         {{S::BACK_OVERLAY_MGT, S::BMP_VARNISH}, {S::BACK_OVERLAY_CUSTOM, S::CUSTOM_KEY}}},
        {S::FRONT_VARNISH2_BDL,
         {{S::FRONT_OVERLAY2_MGT, S::BMP_VARNISH}, {S::FRONT_OVERLAY2_CUSTOM, S::CUSTOM_KEY}}},
        {S::BACK_VARNISH2_BDL,
         {{S::BACK_OVERLAY2_MGT, S::BMP_VARNISH}, {S::BACK_OVERLAY2_CUSTOM, S::CUSTOM_KEY}}},
        {S::FRONT_UV_BDL, {{S::FRONT_UV_MGT, S::BMP_UV}, {S::FRONT_UV_CUSTOM, S::CUSTOM_KEY}}},
        {S::BACK_UV_BDL, {{S::BACK_UV_MGT, S::BMP_UV}, {S::BACK_UV_CUSTOM, S::CUSTOM_KEY}}},
        {S::LEGACY_PROFILE_BDL,
         {{S::LEGACY_COLOR_PROFILE_MODE, S::DRIVER_PROFILE},
          {S::LEGACY_COLOR_PROFILE, S::CUSTOM_KEY},
          {S::LEGACY_COLOR_PROFILE_CUSTOM, S::CUSTOM_KEY}}},
        {S::FRONT_PROFILE_BDL,
         {{S::FRONT_COLOR_PROFILE_MODE, S::DRIVER_PROFILE},
          {S::FRONT_COLOR_PROFILE, S::CUSTOM_KEY},
          {S::FRONT_COLOR_PROFILE_CUSTOM, S::CUSTOM_KEY}}},
        {S::BACK_PROFILE_BDL,
         {{S::BACK_COLOR_PROFILE_MODE, S::DRIVER_PROFILE},
          {S::BACK_COLOR_PROFILE, S::CUSTOM_KEY},
          {S::BACK_COLOR_PROFILE_CUSTOM, S::CUSTOM_KEY}}},
    };
    return table;
}

bool isBitmapType(nuvcore::Bundle::Type type)
{
    return type == nuvcore::Bundle::BITMAP || type == nuvcore::Bundle::OVERLAY ||
           type == nuvcore::Bundle::BLACK || type == PrintService::kUvBundleType;
}

} // namespace

bool PrintService::getBufferFronString(const std::string& data, std::vector<unsigned char>* bytes)
{
    bytes->clear();
    if (data.empty() || data.size() > kMaxDataSize)
        return false;
    const std::string prefix = std::string(BASE64_TOKEN) + ":";
    if (data.compare(0, prefix.size(), prefix) == 0) {
        if (!nuvcore::Base64Utils::decodeStrict(data.substr(prefix.size()), *bytes))
            return false;
    } else {
        bytes->assign(data.begin(), data.end());
    }
    return !bytes->empty();
}

nuvcore::Bundle* PrintService::makeBundle(nuvcore::Bundle::Type type, const std::string& data, bool raw)
{
    std::vector<unsigned char> bytes;
    if (raw) {
        if (!getBufferFronString(data, &bytes))
            return nullptr;
    } else {
        if (data.empty() || data.size() > kMaxDataSize)
            return nullptr;
        bytes.assign(data.begin(), data.end());
    }
    nuvcore::BufferBundleEncoder encoder(false);
    bool built = false;
    if (raw && isBitmapType(type)) {
        nuvcore::util::bmp::BmpReader reader;
        if (!reader.load(bytes.data(), static_cast<unsigned int>(bytes.size())) ||
            reader.width > UINT32_MAX || reader.height > UINT32_MAX)
            return nullptr;
        built = encoder.digest(type, reader.raster, reader.imageSize, static_cast<unsigned int>(reader.width),
                               static_cast<unsigned int>(reader.height), reader.bitsPerPixel);
    } else {
        built = encoder.digest(type, bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    if (!built)
        return nullptr;
    auto* bundle = new nuvcore::Bundle(encoder.buffer, encoder.size, nuvcore::Bundle::Destructibility::Owned);
    if (bundle->isUndefined()) {
        // An undefined bundle leaves the buffer to its maker.
        delete bundle;
        nuvcore::Allocator::dealloc(encoder.buffer);
        return nullptr;
    }
    return bundle;
}

bool PrintService::buildOptionsBuffer(const std::string& data, std::string* buffer)
{
    buffer->clear();
    if (data.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (start <= data.size()) {
        std::size_t end = data.find(';', start);
        if (end == std::string::npos)
            end = data.size();
        const std::string item = data.substr(start, end - start);
        start = end + 1;
        if (item.empty())
            continue;
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos || equals == 0)
            return false;
        buffer->append(item, 0, equals).push_back('\0');
        buffer->append(item, equals + 1).push_back('\0');
    }
    for (const auto& [key, value] : {std::pair{LEGACY_COLOR_PROFILE_MODE, NO_PROFILE},
                                     std::pair{SEND_SPOOLER_SESSION, NO_SPOOLER_SESSION}}) {
        buffer->append(key).push_back('\0');
        buffer->append(value).push_back('\0');
    }
    return true;
}

bool PrintService::buildOptionsMap(const std::string& text, TextMap* map)
{
    std::string rest = text;
    if (!rest.empty() && rest.back() == '\0')
        rest.pop_back();
    // Pairs are taken from the end, so the first of a repeated key wins.
    while (!rest.empty()) {
        const std::size_t valueSeparator = rest.rfind('\0');
        if (valueSeparator == std::string::npos) {
            _log(Poco::Message::PRIO_DEBUG, "[PrintService::buildOptionsMap] [Unable to build Map]");
            return false;
        }
        const std::string value = rest.substr(valueSeparator + 1);
        rest.resize(valueSeparator);
        const std::size_t keySeparator = rest.rfind('\0');
        const std::size_t keyStart = keySeparator == std::string::npos ? 0 : keySeparator + 1;
        const std::string key = rest.substr(keyStart);
        rest.resize(keySeparator == std::string::npos ? 0 : keySeparator);
        if (!key.empty() && !value.empty())
            (*map)[key] = value;
    }
    return true;
}

std::string PrintService::optionsText(const TextMap& map)
{
    std::string text;
    for (const auto& [key, value] : map) {
        text.append(key).push_back('\0');
        text.append(value).push_back('\0');
    }
    return text;
}

int PrintService::writeResource(const std::string& name, const std::string& target,
                                const std::string& session, nuvcore::Bundle::Type type,
                                const std::string& data, bool raw)
{
    std::string printer = target;
    if (printer.empty()) {
        std::string text;
        if (!isValidSession(session, &text))
            return ErrorCode::kFailed;
        PrintSessionRecord record;
        printer =
            PrintSessionRecord::parse(text, &record) ? record.printerId : text.substr(0, text.find(';'));
    }
    nuvcore::Bundle* bundle = makeBundle(type, data, raw);
    if (bundle == nullptr) {
        _log(Poco::Message::PRIO_WARNING, "[TRMXSlServer] [PrintService::writeResource] [Invalid raw data]");
        return ErrorCode::kFailed;
    }
    _log(Poco::Message::PRIO_DEBUG, "[TRMXSlServer] [PrintService::writeResource] [New bundle " + name +
                                        " type " + std::to_string(type) + " size " +
                                        std::to_string(bundle->getSize()) + "]");
    nuvcore::slice::SlicesResource_WriteObject write;
    write.resourceId = name;
    write.target = printer;
    write.isResourceIdDefined = true;
    write.isPersistent = false;
    write.isUpdateAllowed = true;
    write.bundle = bundle;
    std::string stored;
    int code = ErrorCode::kFailed;
    try {
        code = interslice::com::helper::ResourceWrite(registry_, outboundEntryPoint_, &write, &stored);
    } catch (const Poco::BadCastException&) {
        // The slice answered 0 and so holds the bundle; only its id answer was odd.
        return ErrorCode::kOk;
    }
    if (code != 0) {
        _log(Poco::Message::PRIO_DEBUG,
             "[TRMXSlServer] [PrintService::writeResource] [Free bundle " + name + "]");
        delete bundle;
        _log(Poco::Message::PRIO_WARNING,
             "[TRMXSlServer] [PrintService::writeResource] [Unable to create new bundle]");
    }
    return code;
}

int PrintService::readResource(const std::string& name, std::string* text)
{
    nuvcore::slice::SlicesResource_BaseObject base;
    base.resourceId = name;
    nuvcore::Bundle* bundle = nullptr;
    int code = ErrorCode::kFailed;
    try {
        code = interslice::com::helper::ResourceRead(registry_, outboundEntryPoint_, &base, &bundle);
    } catch (const Poco::BadCastException&) {
        return ErrorCode::kFailed;
    }
    if (code != 0)
        return code;
    if (bundle == nullptr)
        return ErrorCode::kFailed;
    if (text != nullptr) {
        const unsigned char* payload = bundle->getBuffer();
        text->assign(payload == nullptr ? "" : reinterpret_cast<const char*>(payload),
                     payload == nullptr ? 0 : bundle->getSize());
    }
    _log(Poco::Message::PRIO_DEBUG, "[TRMXSlServer] [PrintService::readResource] [Free bundle " + name + "]");
    delete bundle;
    return ErrorCode::kOk;
}

void PrintService::deleteResource(const std::string& name)
{
    try {
        _push(nuvcore::slice::sliceNames::ResourceSlice, nuvcore::slice::ResourceSlice_Resource_Delete,
              Poco::Any(new std::string(name)), nullptr);
    } catch (const std::exception&) {
        // The outcome of a deletion is not reported.
    }
}

void PrintService::deleteResources(const std::string& session)
{
    for (const char* item : kAllItems)
        deleteResource(item + session);
}

bool PrintService::moveBundle(const std::string& source, const std::string& destination,
                              const std::string& target, nuvcore::Bundle::Type type,
                              const std::string& session)
{
    std::string payload;
    if (readResource(source, &payload) != 0 || payload.empty())
        return false;
    if (writeResource(destination, target, session, type, payload, false) != 0)
        return false;
    deleteResource(source);
    return true;
}

bool PrintService::_readOptions(const std::string& session, TextMap* options)
{
    std::string text;
    if (readResource(OPTIONS_BDL + session, &text) != 0)
        return false;
    if (!buildOptionsMap(text, options)) {
        options->clear();
        return false;
    }
    return true;
}

int PrintService::_writeOptions(const std::string& session, const std::string& printerId,
                                const std::string& text)
{
    std::string stored;
    if (readResource(OPTIONS_BDL + session, &stored) == 0 && stored == text)
        return ErrorCode::kOk;
    return writeResource(OPTIONS_BDL + session, printerId, session, nuvcore::Bundle::OPTIONS, text, true);
}

bool PrintService::updateGraphicalOptions(const std::string& item, const std::string& session,
                                          const std::string& printerId)
{
    const auto assignments = graphicalOptions().find(item);
    if (assignments == graphicalOptions().end())
        return true;
    TextMap options;
    if (!_readOptions(session, &options))
        return false;
    for (const auto& [key, value] : assignments->second)
        options[key] = value;
    if (item == FRONT_VARNISH_BDL && options[FRONT_OVERLAY2_MGT] == BMP_VARNISH)
        options[FRONT_OVERLAY2_CUSTOM] = CUSTOM_KEY;
    if (item == BACK_VARNISH_BDL && options[BACK_OVERLAY2_MGT] == BMP_VARNISH)
        options[BACK_OVERLAY2_CUSTOM] = CUSTOM_KEY;
    // A resin bitmap without colour bitmap is printed as the colour image.
    if (item == FRONT_RESIN_BDL && readResource(FRONT_COLOR_BDL + session, nullptr) != 0) {
        options.erase(FRONT_BLACK_MGT);
        options.erase(FRONT_BALCK_CUSTOM);
    }
    if (item == BACK_RESIN_BDL && readResource(BACK_COLOR_BDL + session, nullptr) != 0) {
        options.erase(BACK_BLACK_MGT);
        options.erase(BACK_BALCK_CUSTOM);
    }
    return _writeOptions(session, printerId, optionsText(options)) == 0;
}

} // namespace sliceServer
