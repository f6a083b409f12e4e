#include "slice/device/tasks/RibbonChangedTask.h"

#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/usb/UsbPrintingSystem.h>
#include <nuvara/settings/Setting.h>
#include <nuvara/settings/SettingsManager.h>
#include <nuvcore/Base64Utils.h>
#include <nuvcore/Log.h>
#include <nuvcore/SystemPaths.h>
#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include <QImage>

#include <cstring>

namespace slice::device {

namespace {

constexpr const char* kDefaultOptionsFolder = "/opt/nuvara/etc/defaultOptions";
constexpr const char* kDefaultUvPicture = "globe.bmp";

void putWord(QByteArray& blob, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        blob.append(static_cast<char>((value >> shift) & 0xFFu));
    }
}

// True when the setting can be read and holds a value.
bool hasValue(nuvara::SettingsHandler& settings, nuvsettings_key_e key)
{
    const nuvara::Setting* setting = settings.ReadSetting(key);
    return setting != nullptr && !setting->GetValue().empty();
}

} // namespace

bool RibbonChangedTask::NeedsToRun(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                                   bool) const
{
    if (!current->isOn(NUVARA_ESV_MANAGED) || current->isOn(NUVARA_ESV_OFFLINE)) {
        nothingPending_ = true;
        deferred_ = false;
    } else if (!current->isPrinting()) {
        const bool managementStarted =
            !previous.isOn(NUVARA_INF_PCSVC_LOCKED) && current->isOn(NUVARA_INF_PCSVC_LOCKED);
        if (managementStarted || current->isOn(NUVARA_INF_RIBBON_CHANGED)) {
            // Skipped this cycle (flag unchanged) when the printer cannot be opened or claimed.
            RunClaimed([this](DeviceManager& manager, const QString& id) {
                manager.RefreshInfos(id);
                manager.RefreshRibbonInfos(id);
                const int detected = manager.GetRibbonInfos().type;
                nothingPending_ = manager.GetRibbonType() == detected;
                if (!nothingPending_ && manager.SetRibbonType(detected) != 0) {
                    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log()
                        << "[RibbonChangedTask::NeedsToRun] Unable to save the newly detected ribbon type !";
                }
                char reply[8] = {};
                manager.Send(id, "Prca;0", reply, sizeof reply, 30000);
            });
        } else {
            // Settings work put off while the queue printed stays to do.
            nothingPending_ = !deferred_;
        }
    }
    return !nothingPending_;
}

bool RibbonChangedTask::Run(const nuvara::NuvHwStatus&, nuvara::NuvHwStatus*, bool)
{
    if (nothingPending_) {
        return true;
    }
    // The rules write the printer's queue, which CUPS refuses while it prints
    // a job there (and a change of the queue would start that job again):
    // the work waits for the job's end.
    deferred_ = nuvara::UsbPrintingSystem::system()->hasRunningJob(GetStdStringName());
    if (deferred_) {
        return true;
    }
    {
        nuvara::SettingsManager settings;
        if (settings.Initialize(GetStdStringName())) {
            nothingPending_ = ApplyRibbonRules(settings);
        }
    }
    nothingPending_ = _CheckUvInit() && nothingPending_;
    // A job that CUPS began meanwhile refused the writes that came after its
    // start: the rules are applied again once it ends.
    deferred_ = nuvara::UsbPrintingSystem::system()->hasRunningJob(GetStdStringName());
    if (deferred_) {
        nothingPending_ = false;
        return true;
    }
    return nothingPending_;
}

bool RibbonChangedTask::ApplyRibbonRules(nuvara::SettingsHandler& settings)
{
    // Rules that find every setting already right have done their work as
    // well as rules that changed some: only a refused write leaves work.
    if (settings.ApplyRules(true) && settings.IsSettingAvailable(NUVSETTINGS_KEY_UpdatedBySrv)) {
        settings.WriteSetting(NUVSETTINGS_KEY_UpdatedBySrv, "1");
    }
    return settings.LastRulesSucceeded();
}

bool RibbonChangedTask::_CheckUvInit()
{
    if (Manager()->GetRibbonInfos().type != kUvRibbonType) {
        return true;
    }
    nuvara::SettingsManager settings;
    if (!settings.Initialize(GetStdStringName())) {
        return false;
    }
    return ApplyUvDefaults(settings, _GetDefaultUv());
}

bool RibbonChangedTask::ApplyUvDefaults(nuvara::SettingsHandler& settings, const QByteArray& defaultUv)
{
    const bool front = hasValue(settings, NUVSETTINGS_KEY_IFUvContent);
    const bool back = hasValue(settings, NUVSETTINGS_KEY_IBUvContent);
    if (front && back) {
        return true;
    }
    if (defaultUv.isEmpty()) {
        // No picture: a side without content stays without, rather than
        // receiving a blob that holds no pixels.
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log()
            << "[RibbonChangedTask::_CheckUvInit] No default UV picture: UV content left empty";
        return false;
    }
    const std::string text =
        nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(defaultUv.constData()),
                                     static_cast<std::size_t>(defaultUv.size()), false);
    bool ok = true;
    if (!front) {
        ok = settings.WriteSetting(NUVSETTINGS_KEY_IFUvContent, text) && ok;
        ok = settings.WriteSetting(NUVSETTINGS_KEY_IFUvCustom, "uvCustom") && ok;
    }
    if (!back) {
        ok = settings.WriteSetting(NUVSETTINGS_KEY_IBUvContent, text) && ok;
        ok = settings.WriteSetting(NUVSETTINGS_KEY_IBUvCustom, "backUvCustom") && ok;
    }
    return ok;
}

QByteArray RibbonChangedTask::_GetDefaultUv()
{
    const std::string path = nuvcore::SystemPaths::resolve(kDefaultOptionsFolder, kDefaultUvPicture);
    QImage picture;
    if (!picture.load(QString::fromStdString(path)) || picture.isNull()) {
        return {};
    }
    QImage grey = picture.scaled(kUvWidth, kUvHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_Grayscale8);
    grey.invertPixels();
    grey = grey.mirrored(false, true);

    QByteArray blob;
    blob.reserve(12 + kUvWidth * kUvHeight);
    putWord(blob, kUvWidth);
    putWord(blob, kUvHeight);
    putWord(blob, 8);
    for (int row = 0; row < kUvHeight; ++row) {
        blob.append(reinterpret_cast<const char*>(grey.constScanLine(row)), kUvWidth);
    }
    return blob;
}

} // namespace slice::device
