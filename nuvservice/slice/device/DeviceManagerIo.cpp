// Exchanges, cached status and state, information records, managed flags and
// names of a printer's device manager.

#include <nuvservice/slice/device/DeviceManager.h>

#include "TRMXService.h"
#include "slice/ErrorCode.h"
#include "slice/device/LinkLockedScanSession.h"
#include "slice/device/ServiceWork.h"
#include "slice/device/StatusReader.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Connection.h>
#include <nuvara/print/ScanSession.h>
#include <nuvara/settings/SettingsManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/type/dictionary/IGenericKeyValueList.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include <Poco/Any.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

namespace slice::device {

using nuvcore::ErrorCode;

namespace {

constexpr int kStatusTimeoutMs = 30000;
constexpr int kExecIoTimeoutMs = 30000;
constexpr std::size_t kAnswerBufferSize = 2048;

// The panel buttons, one bit each in the press memories.
constexpr nuvara_flag_e kPanelButtons[] = {NUVARA_INF_LCD_BUT_OK, NUVARA_INF_LCD_BUT_RETRY,
                                           NUVARA_INF_LCD_BUT_CANCEL};

std::uint8_t pressesOf(const nuvara::NuvHwStatus& status)
{
    std::uint8_t presses = 0;
    for (std::size_t i = 0; i < std::size(kPanelButtons); ++i) {
        if (status.isOn(kPanelButtons[i])) {
            presses |= static_cast<std::uint8_t>(1u << i);
        }
    }
    return presses;
}

} // namespace

int DeviceManager::Read(const QString& clientId, char* buffer, std::size_t length, int timeoutMs)
{
    std::lock_guard<std::mutex> link(linkLock_);
    // Only the holder of the claim reads: another client's bytes are not its own.
    if (clientId != GetCurrentClientId() || !_LinkUsable()) {
        return -1;
    }
    _ActFor(clientId);
    const int result = connection_->read(buffer, length, timeoutMs);
    _SettleWrites(result);
    if (result > 0) {
        _NoteLinkAnswer();
        InternalRefreshStatus(false);
    }
    return result;
}

int DeviceManager::Write(const QString& clientId, const char* data, std::size_t length, int timeoutMs)
{
    return _Write(clientId, data, length, timeoutMs, nullptr, false);
}

int DeviceManager::_Write(const QString& clientId, const char* data, std::size_t length, int timeoutMs,
                          bool* earlierAnswered, bool answered)
{
    if (earlierAnswered != nullptr) {
        *earlierAnswered = false;
    }
    std::lock_guard<std::mutex> link(linkLock_);
    if (clientId != GetCurrentClientId()) {
        _Log(Poco::Message::PRIO_DEBUG, clientId,
             "Write: write not allowed / _currentClient=" + GetCurrentClientId().toStdString());
        return -1;
    }
    if (!_LinkUsable()) {
        return -1;
    }
    if (length == 0) {
        return 0;
    }
    if (clientId == lostWriter_) {
        lostWriter_.clear();
        _Log(Poco::Message::PRIO_WARNING, clientId,
             "Write: refused, the printer never answered the data written before");
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    // Every byte goes out, framed or not, and the link's own count is the answer.
    _ActFor(clientId);
    const bool pending = unansweredWriter_ == clientId;
    const int result = connection_->write(data, length, timeoutMs);
    // A failed write reports its loss itself, also of the bytes before it
    // that no read answered yet.
    unansweredWriter_ = result >= 0 ? clientId : QString();
    if (result < 0 && !pending && earlierAnswered != nullptr) {
        *earlierAnswered = true;
    }
    if (result >= 0 && answered) {
        return _AwaitWriteAnswer(clientId, result, timeoutMs, earlierAnswered);
    }
    return result;
}

int DeviceManager::_AwaitWriteAnswer(const QString& clientId, int written, int timeoutMs,
                                     bool* earlierAnswered)
{
    // The socket takes the bytes whether or not the printer does: a printer
    // that resets the connection as its data arrive is seen only by the read
    // that follows. The read of the exchange's reply (the status the printer
    // gives back once it has taken the request) is the printer's answer, so
    // that no chunk, the last ones of a job included, counts as sent before
    // it.
    nuvara::NuvHwStatus read;
    MontaroStateBits::Block block{};
    int result = 0;
    {
        const ServiceWork own(*connection_->io());
        result = StatusReader::Read(*connection_, nuvara::Connection::STATUS_MODE_FRESH,
                                    timeoutMs > 0 ? timeoutMs : kStatusTimeoutMs, &read, &block);
    }
    unansweredWriter_.clear();
    if (result == NUVARA_RC_PRINTER_ENOCOM || result == NUVARA_RC_ETIMEOUT) {
        _Log(Poco::Message::PRIO_WARNING, clientId,
             "Write: the printer never answered the data written: " + std::to_string(result));
        // Every write before this one was answered: its own bytes alone are lost.
        if (earlierAnswered != nullptr) {
            *earlierAnswered = true;
        }
        return result;
    }
    _NoteLinkAnswer();
    if (result == 0) {
        _StoreReadStatus(read, block);
    }
    return written;
}

void DeviceManager::_SettleWrites(int result)
{
    if (unansweredWriter_.isEmpty()) {
        return;
    }
    // The link's connection broke, or the printer never answered, before the
    // bytes were answered: whether they reached the printer is unknown.
    if (result == NUVARA_RC_PRINTER_ENOCOM || result == NUVARA_RC_ETIMEOUT) {
        lostWriter_ = unansweredWriter_;
        _Log(Poco::Message::PRIO_WARNING, lostWriter_,
             "the link broke before the printer answered the data written: " + std::to_string(result));
    }
    unansweredWriter_.clear();
}

int DeviceManager::Send(const QString& clientId, const char* command, std::size_t commandLength, char* answer,
                        std::size_t answerLength, int timeoutMs)
{
    std::lock_guard<std::mutex> link(linkLock_);
    if (clientId != GetCurrentClientId() || !_LinkUsable()) {
        return -1;
    }
    // A command of a client whose session the printer lost reserves it again.
    _ActFor(clientId);
    const int result = connection_->sendCommand(command, commandLength, answer, answerLength, timeoutMs);
    _SettleWrites(result);
    if (result > 0) {
        _NoteLinkAnswer();
        InternalRefreshStatus(false);
    }
    return result;
}

int DeviceManager::Send(const QString& clientId, const char* command, char* answer, std::size_t answerLength,
                        int timeoutMs)
{
    return Send(clientId, command, std::strlen(command), answer, answerLength, timeoutMs);
}

int DeviceManager::ExecIo(const QString& clientId, nuvcore::type::DeviceComSessionAction action,
                          const char* data, std::size_t length, char** answer, std::size_t* answerLength,
                          nuvcore::type::dictionary::IGenericKeyValueList* context)
{
    using nuvcore::type::DeviceComSessionAction;
    int timeoutMs = kExecIoTimeoutMs;
    if (context != nullptr) {
        const Poco::Any value = context->GetValue("CmdTimeout");
        // Request services store the time-out as an int, the job monitor's
        // actions as an unsigned int.
        if (const int* given = Poco::AnyCast<int>(const_cast<Poco::Any*>(&value))) {
            timeoutMs = *given;
        } else if (const unsigned* unsignedGiven = Poco::AnyCast<unsigned>(const_cast<Poco::Any*>(&value))) {
            timeoutMs = static_cast<int>(std::min<unsigned>(*unsignedGiven, std::numeric_limits<int>::max()));
        }
    }
    _Log(Poco::Message::PRIO_DEBUG, clientId,
         "ExecIo: action=" + std::to_string(static_cast<int>(action)) +
             " timeout=" + std::to_string(timeoutMs));
    // Each call answers into a buffer of its own: no other exchange can overwrite it before the copy.
    std::array<char, kAnswerBufferSize> buffer{};
    int result = 0;
    switch (action) {
    case DeviceComSessionAction::DCSA_SEND:
        result = Send(clientId, data, length, buffer.data(), buffer.size(), timeoutMs);
        if (result < 1) {
            _Log(Poco::Message::PRIO_WARNING, clientId, "DCSA_SEND: FAILED: " + std::to_string(result));
            return ErrorCode::kDeviceSendFailed;
        }
        break;
    case DeviceComSessionAction::DCSA_WRITE: {
        bool earlierAnswered = false;
        result = _Write(clientId, data, length, timeoutMs, &earlierAnswered, true);
        if (result < 0 || static_cast<std::size_t>(result) != length) {
            _Log(Poco::Message::PRIO_WARNING, clientId, "DCSA_WRITE: FAILED: " + std::to_string(result));
            return earlierAnswered ? ErrorCode::kDeviceWriteLostAlone : ErrorCode::kDeviceNoCommunication;
        }
        return ErrorCode::kOk;
    }
    case DeviceComSessionAction::DCSA_READ:
        result = Read(clientId, buffer.data(), buffer.size(), timeoutMs);
        if (result < 0) {
            _Log(Poco::Message::PRIO_WARNING, clientId, "DCSA_READ: FAILED: " + std::to_string(result));
            return ErrorCode::kDeviceNoCommunication;
        }
        break;
    default:
        return ErrorCode::kFailed;
    }
    const auto count = std::min(static_cast<std::size_t>(result), buffer.size());
    if (answer != nullptr) {
        *answer = new char[count == 0 ? 1 : count];
        std::memcpy(*answer, buffer.data(), count);
    }
    if (answerLength != nullptr) {
        *answerLength = count;
    }
    return ErrorCode::kOk;
}

int DeviceManager::_ReadStatus(bool fresh, nuvara::NuvHwStatus* read, MontaroStateBits::Block* block)
{
    const auto mode = fresh ? nuvara::Connection::STATUS_MODE_FRESH : nuvara::Connection::STATUS_MODE_CACHED;
    const ServiceWork own(*connection_->io()); // whoever's exchange it follows
    return StatusReader::Read(*connection_, mode, kStatusTimeoutMs, read, block);
}

void DeviceManager::_StoreReadStatus(nuvara::NuvHwStatus& read, const MontaroStateBits::Block& block)
{
    {
        std::shared_lock<std::shared_mutex> data(dataLock_);
        nuvara::_get_esv_ref(read) = hwStatus_.esv();
    }
    _StoreStatus(read, &block, &linkPresses_);
}

void DeviceManager::InternalRefreshStatus(bool full)
{
    if (!connection_) {
        return;
    }
    // Also the link's opening, when it is closed.
    const ServiceWork own(*connection_->io());
    if (!_LinkUsable()) {
        return;
    }
    nuvara::NuvHwStatus read;
    MontaroStateBits::Block block{};
    const int result = _ReadStatus(full, &read, &block);
    _SettleWrites(result);
    if (result == 0) {
        // Status mode 0 may answer the library's own status without asking the printer.
        if (full) {
            _NoteLinkAnswer();
        }
        _StoreReadStatus(read, block);
    }
}

void DeviceManager::_NoteLinkAnswer()
{
    const auto now = nuvcore::Clock::now();
    std::unique_lock<std::shared_mutex> data(dataLock_);
    linkAnsweredAt_ = now;
}

bool DeviceManager::_OfflineAfterLastAnswer() const
{
    return hwStatus_.isOn(NUVARA_ESV_OFFLINE) && !(linkAnsweredAt_ > unansweredSince_);
}

void DeviceManager::RefreshStatus()
{
    std::lock_guard<std::mutex> link(linkLock_);
    InternalRefreshStatus(true);
}

void DeviceManager::SetHardwareStatus(const nuvara::NuvHwStatus& status, const MontaroStateBits::Block* block,
                                      const nuvcore::Clock::time_point* unansweredSince)
{
    const nuvcore::Clock::time_point since =
        unansweredSince != nullptr ? *unansweredSince : nuvcore::Clock::now();
    _StoreStatus(status, block, &threadPresses_, &since);
}

void DeviceManager::_StoreStatus(const nuvara::NuvHwStatus& status, const MontaroStateBits::Block* block,
                                 std::uint8_t* lastPresses, const nuvcore::Clock::time_point* unansweredSince)
{
    std::string major;
    std::string minor;
    {
        std::unique_lock<std::shared_mutex> data(dataLock_);
        _KeepPresses(status, lastPresses);
        if (unansweredSince != nullptr && status.isOn(NUVARA_ESV_OFFLINE)) {
            unansweredSince_ = *unansweredSince;
        }
        hwStatus_ = status;
        // The thread marks management pending in the status it hands over
        // in its first cycle after the wish changed.
        if (status.isOn(NUVARA_ESV_MANAGEMENT_INIT)) {
            wishUnsettled_ = false;
        }
        if (block != nullptr) {
            montaroBlock_ = *block;
        }
        deviceState_.setHwStatus(hwStatus_);
        major = deviceState_.majorStateString();
        minor = deviceState_.minorStateString();
    }
    _Log(Poco::Message::PRIO_DEBUG, GetCurrentClientId(),
         "SetHardwareStatus: major=" + major + " minor=" + minor);
}

nuvara::NuvHwStatus DeviceManager::GetHardwareStatus(MontaroStateBits::Block* block) const
{
    std::shared_lock<std::shared_mutex> data(dataLock_);
    if (block != nullptr) {
        *block = montaroBlock_;
    }
    return hwStatus_;
}

void DeviceManager::_KeepPresses(const nuvara::NuvHwStatus& status, std::uint8_t* lastPresses)
{
    const std::uint8_t shown = pressesOf(status);
    if (jobHolds_) {
        keptPresses_ |= static_cast<std::uint8_t>(shown & ~*lastPresses);
    }
    *lastPresses = shown;
}

void DeviceManager::_EndJobHold()
{
    jobHolds_ = false;
    keptPresses_ = 0;
}

nuvara::NuvHwStatus DeviceManager::TakeJobHardwareStatus(MontaroStateBits::Block* block)
{
    std::unique_lock<std::shared_mutex> data(dataLock_);
    if (block != nullptr) {
        *block = montaroBlock_;
    }
    nuvara::NuvHwStatus status = hwStatus_;
    // The job's own reads on the link may be newer than the supervision's
    // last verdict: a printer that answered the job since is not offline.
    status.set(NUVARA_ESV_OFFLINE, _OfflineAfterLastAnswer());
    // The cached flags may be a press already given, or one seen with no
    // job: only the kept presses count.
    for (std::size_t i = 0; i < std::size(kPanelButtons); ++i) {
        status.set(kPanelButtons[i], (keptPresses_ & (1u << i)) != 0);
    }
    keptPresses_ = 0;
    return status;
}

void DeviceManager::GetState(nuvara::MajorState* major, nuvara::MinorState* minor, std::string* majorName,
                             std::string* minorName) const
{
    std::shared_lock<std::shared_mutex> data(dataLock_);
    if (major != nullptr) {
        *major = deviceState_.majorState();
    }
    if (minor != nullptr) {
        *minor = deviceState_.minorState();
    }
    if (majorName != nullptr) {
        *majorName = deviceState_.majorStateString();
    }
    if (minorName != nullptr) {
        *minorName = deviceState_.minorStateString();
    }
}

void DeviceManager::SetUnexpectedEvent(nuvcore::type::UnexpectedEventEnum event, bool on)
{
    std::string major;
    std::string minor;
    {
        std::unique_lock<std::shared_mutex> data(dataLock_);
        deviceState_.set(event, on);
        major = deviceState_.majorStateString();
        minor = deviceState_.minorStateString();
    }
    _Log(Poco::Message::PRIO_DEBUG, GetCurrentClientId(),
         "SetUnexpectedEvent: major=" + major + " minor=" + minor);
}

bool DeviceManager::IsOptionPresent(const QString& option) const
{
    std::shared_lock<std::shared_mutex> data(dataLock_);
    bool present = false;
    if (IsMontaro() && MontaroStateBits::OptionPresent(montaroBlock_.data(), montaroBlock_.size(),
                                                       option.toStdString(), &present)) {
        return present;
    }
    if (option == QLatin1String("OptionMag")) {
        return printerInfo_.hasMagEnc;
    }
    if (option == QLatin1String("OptionEthernet")) {
        return printerInfo_.hasEthernet;
    }
    if (option == QLatin1String("OptionFlip")) {
        return printerInfo_.hasFlip;
    }
    if (option == QLatin1String("OptionWifi")) {
        return printerInfo_.hasWifi;
    }
    if (option == QLatin1String("OptionLCD")) {
        return printerInfo_.hasLcd;
    }
    if (option == QLatin1String("OptionLaminator1")) {
        return printerInfo_.hasLaminator;
    }
    if (option == QLatin1String("OptionLaminator2")) {
        return printerInfo_.hasLaminator2;
    }
    return false; // "OptionJISHead" and every other name
}

bool DeviceManager::IsManaged() const
{
    std::shared_lock<std::shared_mutex> data(dataLock_);
    return hwStatus_.isOn(NUVARA_ESV_MANAGED);
}

bool DeviceManager::IsKnownUnsupervised() const
{
    std::shared_lock<std::shared_mutex> data(dataLock_);
    // With the wish to supervise and no lock of another service the thread
    // keeps management pending until it holds the printer, so a settled
    // decision without management is a printer not to supervise or one that
    // another service holds.
    return !wishUnsettled_ && hwStatus_.isOn(NUVARA_ESV_MANAGEMENT_DONE) &&
           !hwStatus_.isOn(NUVARA_ESV_MANAGED) && !hwStatus_.isOn(NUVARA_ESV_MANAGEMENT_INIT);
}

bool DeviceManager::ShouldBeManaged() const
{
    std::shared_lock<std::shared_mutex> data(dataLock_);
    return shouldBeManaged_;
}

void DeviceManager::SetShouldBeManaged(bool managed)
{
    std::string pipeAddress;
    if (TRMXService* service = TRMXService::current()) {
        service->configText("RequestServer.pipeaddr", &pipeAddress);
    }
    std::unique_lock<std::shared_mutex> data(dataLock_);
    if (managed != shouldBeManaged_) {
        wishUnsettled_ = true;
    }
    shouldBeManaged_ = managed;
    nuvara::SettingsManager settings;
    if (!settings.Initialize(device_.name())) {
        return;
    }
    settings.WriteSetting(NUVSETTINGS_KEY_PrinterIsManaged, managed ? "1" : "0");
    if (!settings.WriteSetting(NUVSETTINGS_KEY_srvAddress, pipeAddress)) {
        data.unlock();
        _Log(Poco::Message::PRIO_DEBUG, GetCurrentClientId(),
             "Error while setting supervision server address, setting may not be actually supported on this "
             "printer");
    }
}

nuvara::PrinterInfo DeviceManager::GetInfos() const
{
    std::shared_lock<std::shared_mutex> data(dataLock_);
    return printerInfo_;
}

nuvara::ColorRibbonInfo DeviceManager::GetRibbonInfos() const
{
    std::shared_lock<std::shared_mutex> data(dataLock_);
    return ribbonInfo_;
}

nuvara::RetransferFilmInfo DeviceManager::GetClearInfos() const
{
    std::shared_lock<std::shared_mutex> data(dataLock_);
    return clearInfo_;
}

nuvara::CleaningInfo DeviceManager::GetCleaningInfos() const
{
    std::shared_lock<std::shared_mutex> data(dataLock_);
    return cleaningInfo_;
}

template <typename Record, typename Reader>
void DeviceManager::_RefreshRecord(const QString& clientId, Record& record, Reader reader)
{
    std::lock_guard<std::mutex> link(linkLock_);
    if (clientId != GetCurrentClientId() || !_LinkUsable()) {
        return;
    }
    _ActFor(clientId);
    std::unique_lock<std::shared_mutex> data(dataLock_);
    reader(*connection_, &record);
}

void DeviceManager::RefreshInfos(const QString& clientId)
{
    _RefreshRecord(clientId, printerInfo_,
                   [](nuvara::Connection& c, nuvara::PrinterInfo* r) { c.getInfo(r, NUVARA_CACHE_WRITE); });
}

void DeviceManager::RefreshRibbonInfos(const QString& clientId)
{
    _RefreshRecord(clientId, ribbonInfo_, [](nuvara::Connection& c, nuvara::ColorRibbonInfo* r) {
        c.getRibbonInfo(r, NUVARA_CACHE_WRITE);
    });
}

void DeviceManager::RefreshClearInfos(const QString& clientId)
{
    _RefreshRecord(clientId, clearInfo_, [](nuvara::Connection& c, nuvara::RetransferFilmInfo* r) {
        c.getRibbonInfo(r, NUVARA_CACHE_WRITE);
    });
}

void DeviceManager::RefreshCleaningInfos(const QString& clientId)
{
    _RefreshRecord(clientId, cleaningInfo_, [](nuvara::Connection& c, nuvara::CleaningInfo* r) {
        c.getCleaningInfo(r, NUVARA_CACHE_WRITE);
    });
}

IRibbonTypeStore* DeviceManager::_RibbonTypeStore() const
{
    return store_ != nullptr ? store_ : dynamic_cast<IRibbonTypeStore*>(parent());
}

int DeviceManager::GetRibbonType()
{
    int type = ribbonType_.load();
    if (type != -2) {
        return type;
    }
    IRibbonTypeStore* store = _RibbonTypeStore();
    type = store != nullptr ? store->ReadRibbonType(GetName()) : -1;
    ribbonType_.store(type);
    return type;
}

int DeviceManager::SetRibbonType(int type)
{
    ribbonType_.store(type);
    IRibbonTypeStore* store = _RibbonTypeStore();
    return store != nullptr ? store->WriteRibbonType(GetName(), type) : 1;
}

QString DeviceManager::GetName() const
{
    return QString::fromStdString(device_.name());
}

QString DeviceManager::GetDisplayName() const
{
    std::shared_lock<std::shared_mutex> data(dataLock_);
    return QString::fromStdString(device_.displayName());
}

nuvara_model_e DeviceManager::GetModel() const
{
    return device_.model();
}

void DeviceManager::SetDisplayName(const QString& displayName)
{
    std::unique_lock<std::shared_mutex> data(dataLock_);
    device_.setDisplayName(displayName.toStdString());
}

std::unique_ptr<nuvara::ScanSession> DeviceManager::NewScanSession()
{
    std::lock_guard<std::mutex> link(linkLock_);
    if (!_LinkUsable()) {
        return nullptr;
    }
    std::unique_ptr<nuvara::ScanSession> session = nuvara::ScanSession::build(connection_.get());
    if (session == nullptr) {
        return nullptr;
    }
    return std::make_unique<LinkLockedScanSession>(*connection_, std::move(session), linkLock_);
}

} // namespace slice::device
