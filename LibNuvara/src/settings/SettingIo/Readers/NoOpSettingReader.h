#pragma once

#include <nuvara/settings/SettingIo/SettingReader.h>

namespace nuvara {

// The reader of a manager without a printer (connector UNKNOWN): it holds
// the print options only and never changes a value.
class NoOpSettingReader : public SettingReader
{
public:
    NoOpSettingReader() : SettingReader(NUVSETTINGS_CONNECTOR_UNKNOWN) {}
    ~NoOpSettingReader() override;

    // False for null, else the setting's print-option flag.
    bool IsCompatible(const Setting* setting) const override;
    // IsCompatible(setting); nothing changes.
    bool Get(Setting* setting) override;
};

} // namespace nuvara
