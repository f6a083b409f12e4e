#pragma once

#include "slice/device/tasks/DeviceTask.h"

#include <QByteArray>

namespace nuvara {
class SettingsHandler;
}

namespace slice::device {

// After management takes hold or the printer reports a ribbon change: reads
// the printer and ribbon information again, stores a new ribbon type and
// re-applies the ribbon-dependent settings rules, with default UV pictures
// for ribbon type 1002. Talks to the printer in NeedsToRun; Run works on
// the settings only, once CUPS prints no job on the printer's queue.
class RibbonChangedTask : public DeviceTask
{
    Q_OBJECT

public:
    using DeviceTask::DeviceTask;

    // The ribbon check; true when settings work is outstanding.
    bool NeedsToRun(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                    bool shouldBeManaged) const override;
    // The settings work; true when nothing was outstanding or it succeeded.
    bool Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
             bool shouldBeManaged) override;

    // The ribbon rules over the settings; UpdatedBySrv raised when they
    // changed a setting. True when every write they needed was taken,
    // including when none was needed.
    static bool ApplyRibbonRules(nuvara::SettingsHandler& settings);
    // The UV defaults of ribbon type 1002: true for another ribbon, or when
    // both sides hold UV content or every default was written.
    bool _CheckUvInit();
    // The default UV blob (2032, 1296, 8 as 32-bit little-endian words, then
    // the grey pixels, bottom row first) built from "globe.bmp" of the
    // default-options folder; empty when the picture cannot be read.
    static QByteArray _GetDefaultUv();
    // Gives each side without UV content the default one (Base64 of the
    // blob) and its custom name. False when a write fails, or when a side
    // needs it and the blob is empty: nothing is written then.
    static bool ApplyUvDefaults(nuvara::SettingsHandler& settings, const QByteArray& defaultUv);

    static constexpr int kUvWidth = 2032;
    static constexpr int kUvHeight = 1296;
    static constexpr int kUvRibbonType = 1002;

private:
    mutable bool nothingPending_ = false;
    // The settings work waits for the job that CUPS prints on the queue.
    mutable bool deferred_ = false;
};

} // namespace slice::device
