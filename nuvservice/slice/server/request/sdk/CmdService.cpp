#include "slice/server/request/sdk/CmdService.h"

#include "slice/server/request/sdk/CmdReservations.h"
#include <nuvservice/slice/server/request/RequestConstants.h>

#include <nuvara/com/NuvHwStatus.h>
#include <nuvcore/Base64Utils.h>
#include <nuvcore/Log.h>
#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include <Poco/UUIDGenerator.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace sliceServer {

namespace {

constexpr int kGetStatusError = 1200;
constexpr int kSendCommandError = 1201;
constexpr int kResetComError = 1202;
constexpr int kSessionReserved = 1300;
constexpr int kReleaseError = 100112;

void debug(const std::string& text)
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log("[TRMXSlServer] [CmdService] [%s]", text);
}

bool isBase64Letter(unsigned char c)
{
    return std::isalnum(c) != 0 || c == '+' || c == '/';
}

// Standard Base64 with or without its "=" padding; false for any other text.
bool isStrictBase64(const std::string& text)
{
    std::size_t letters = text.size();
    while (letters > 0 && text[letters - 1] == '=')
        --letters;
    const std::size_t padding = text.size() - letters;
    if (padding > 2 || letters % 4 == 1)
        return false;
    if (padding > 0 && text.size() % 4 != 0)
        return false;
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(letters),
                       [](char c) { return isBase64Letter(static_cast<unsigned char>(c)); });
}

} // namespace

CmdService::CmdService(nuvcore::transversal::IProviderTransversalObject* provider) : TableService(provider)
{
    addMethod("GetStatus", &AbstractService::HasParamsAndDevice, &CmdService::GetStatus);
    addMethod("Reserve", &AbstractService::HasParamsAndDevice, &CmdService::Reserve);
    addMethod("Release", &AbstractService::HasParamsAndDevice, &CmdService::Release);
    addMethod("SendCommand", &CmdService::ValidateSendCommandReq, &CmdService::SendCommand);
    addMethod("ResetCom", &AbstractService::HasParamsAndDevice, &CmdService::ResetCom);
}

bool CmdService::ValidateSendCommandReq(const Poco::JSON::Object& request)
{
    return HasParamsWith(request, {"device", "command"});
}

std::string CmdService::StatusText(const nuvara::NuvHwStatus& status)
{
    return status.toString(true);
}

std::optional<std::string> CmdService::CommandBytes(const std::string& command)
{
    const std::string prefix = kBase64Prefix;
    if (command.compare(0, prefix.size(), prefix) != 0)
        return command;
    const std::string text = command.substr(prefix.size());
    if (!isStrictBase64(text))
        return std::nullopt;
    const std::vector<unsigned char> bytes = nuvcore::Base64Utils::decode(text);
    return std::string(bytes.begin(), bytes.end());
}

int CmdService::WholeNumber(const Poco::Dynamic::Var& value)
{
    const std::string text = value.convert<std::string>();
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [last, failure] = std::from_chars(text.data(), end, number, 10);
    return failure == std::errc() && last == end ? number : 0;
}

int CmdService::LeadingNumber(const Poco::Dynamic::Var& value)
{
    const std::string text = value.convert<std::string>();
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])) != 0)
        ++start;
    if (start < text.size() && text[start] == '+')
        ++start;
    int number = 0;
    const auto [last, failure] = std::from_chars(text.data() + start, text.data() + text.size(), number, 10);
    if (failure != std::errc())
        throw std::invalid_argument("timeout is not a number: " + text);
    (void)last;
    return number;
}

std::string CmdService::NewClientId(const char* prefix)
{
    return prefix + Poco::UUIDGenerator::defaultGenerator().createOne().toString();
}

std::optional<std::string> CmdService::_CallerReservation(slice::device::DeviceManager& device) const
{
    const std::string current = device.GetCurrentClientId().toStdString();
    if (current.empty() ||
        !CmdReservations::instance().heldBy(device.GetName().toStdString(), current, peer_))
        return std::nullopt;
    return current;
}

bool CmdService::GetStatus(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::shared_ptr<slice::device::DeviceManager> device;
    if (!GetManagedDevice(request, error, &device))
        return false;
    const nuvara::NuvHwStatus status = device->GetHardwareStatus();
    if (status.isOn(slice::device::NUVARA_ESV_OFFLINE)) {
        *error = kGetStatusError;
        return false;
    }
    *result = StatusText(status);
    return true;
}

bool CmdService::Reserve(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::shared_ptr<slice::device::DeviceManager> device;
    if (!GetManagedDevice(request, error, &device))
        return false;
    const Poco::Dynamic::Var sessionValue = Param(request, "session");
    const Poco::Dynamic::Var timeoutValue = Param(request, "timeout");
    int session = sessionValue.isEmpty() ? 0 : WholeNumber(sessionValue);
    const int timeoutMs = timeoutValue.isEmpty() ? kDefaultReserveWaitMs : WholeNumber(timeoutValue);

    if (session > 0 && session == device->GetCurrentSession()) {
        if (_CallerReservation(*device)) {
            *result = session;
            return true;
        }
        // Someone else's session: the printer would take a reservation under
        // that number as its holder's own, so the caller waits for a new one.
        session = 0;
    }
    const std::string clientId = NewClientId(kReservationPrefix);
    if (!device->Open(clientId)) {
        *result = kReserveRefused;
        return true;
    }
    if (!device->WaitClaim(clientId, session, timeoutMs)) {
        device->Close(clientId);
        *result = kReserveBusy;
        return true;
    }
    CmdReservations::instance().add(device->GetName().toStdString(), clientId, peer_);
    debug("Reserve: " + clientId + " for " + peer_.text());
    *result = static_cast<int>(device->GetCurrentSession());
    return true;
}

bool CmdService::Release(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::shared_ptr<slice::device::DeviceManager> device;
    if (!GetManagedDevice(request, error, &device))
        return false;
    const int session = WholeNumber(Param(request, "session"));
    std::optional<std::string> clientId;
    if (session > 0 && session == device->GetCurrentSession())
        clientId = _CallerReservation(*device);
    if (!clientId) {
        *error = RequestConstants::kInvalidParams;
        return false;
    }
    if (!device->Release(*clientId)) {
        // The client keeps its claim and may release again.
        *error = kReleaseError;
        return false;
    }
    device->Close(*clientId);
    CmdReservations::instance().remove(*clientId);
    *result = RequestConstants::kResultOk;
    return true;
}

bool CmdService::SendCommand(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::shared_ptr<slice::device::DeviceManager> device;
    if (!GetManagedDevice(request, error, &device))
        return false;
    // Everything the request carries is read before the printer is claimed,
    // so that a bad value never leaves a claim behind.
    const std::optional<std::string> bytes = CommandBytes(Param(request, "command").convert<std::string>());
    const Poco::Dynamic::Var timeoutValue = Param(request, "timeout");
    const int timeoutMs = timeoutValue.isEmpty() ? kDefaultAnswerTimeoutMs : LeadingNumber(timeoutValue);
    if (!bytes) {
        *error = kSendCommandError;
        return false;
    }

    const Poco::Dynamic::Var session = Param(request, "session");
    if (session.isInteger() && !session.isBoolean() &&
        session.convert<long long>() == static_cast<long long>(device->GetCurrentSession())) {
        if (const std::optional<std::string> current = _CallerReservation(*device)) {
            _SendCommand(*device, *current, *bytes, timeoutMs, result, error);
            return *error == 0;
        }
    }

    const std::string clientId = NewClientId(kOneShotPrefix);
    *error = kSessionReserved;
    if (!device->Open(clientId))
        return false;
    if (device->WaitClaim(clientId, 0, kOneShotClaimWaitMs)) {
        _SendCommand(*device, clientId, *bytes, timeoutMs, result, error);
        device->Release(clientId);
    }
    device->Close(clientId);
    return *error == 0;
}

void CmdService::_SendCommand(slice::device::DeviceManager& device, const std::string& clientId,
                              const std::string& bytes, int timeoutMs, Poco::Dynamic::Var* result, int* error)
{
    *error = kSendCommandError;
    char answer[kAnswerBufferSize];
    const int count = device.Send(QString::fromStdString(clientId), bytes.data(), bytes.size(), answer,
                                  sizeof(answer), timeoutMs);
    if (count < 0)
        return;
    *result = std::string(answer, std::min(static_cast<std::size_t>(count), sizeof(answer)));
    *error = RequestConstants::kNoError;
}

bool CmdService::ResetCom(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    std::shared_ptr<slice::device::DeviceManager> device;
    if (!GetDevice(request, error, &device))
        return false;
    if (!device->ResetCom()) {
        *error = kResetComError;
        return false;
    }
    *result = RequestConstants::kResultOk;
    return true;
}

} // namespace sliceServer
