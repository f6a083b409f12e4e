#include <nuvara/com/io/NuvModelConnectionIo.h>

#include <nuvara/com/Device.h>

namespace nuvara {

namespace {

constexpr std::size_t kSchemeLength = 8; // "model://"

// The link answered by a channel without any transport; not one of the
// published link types.
constexpr nuvara_link_e kModelOnlyLink = static_cast<nuvara_link_e>(4);

} // namespace

NuvModelConnectionIo::NuvModelConnectionIo(const std::string& uri) : NuvConnectionIo(uri)
{
    // The name after the scheme decides, whatever the query keys set.
    const std::string modelName = uri.size() > kSchemeLength ? uri.substr(kSchemeLength) : std::string();
    _model = Device::findModel(modelName, 0);
    _mark = Device::findMark(_model);
}

NuvModelConnectionIo::~NuvModelConnectionIo() = default;

std::string NuvModelConnectionIo::name() const
{
    return _uri;
}

nuvara_link_e NuvModelConnectionIo::linkType() const
{
    return kModelOnlyLink;
}

bool NuvModelConnectionIo::ioOpen()
{
    return true;
}

bool NuvModelConnectionIo::ioIsOpen() const
{
    return true;
}

void NuvModelConnectionIo::ioClose() {}

int NuvModelConnectionIo::ioReservePrinter(unsigned short /*sessionId*/, int /*timeoutMs*/, bool /*force*/)
{
    return kSessionId;
}

std::pair<bool, bool> NuvModelConnectionIo::ioSupportedFeatures()
{
    return {false, true};
}

int NuvModelConnectionIo::ioGetSynchroMode()
{
    return 0;
}

} // namespace nuvara
