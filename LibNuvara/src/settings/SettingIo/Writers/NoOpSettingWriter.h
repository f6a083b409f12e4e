#pragma once

#include <nuvara/settings/SettingIo/SettingWriter.h>

namespace nuvara {

// The writer of a manager without a printer (connector UNKNOWN): it takes
// the print options only and stores nothing.
class NoOpSettingWriter : public SettingWriter
{
public:
    NoOpSettingWriter() : SettingWriter(NUVSETTINGS_CONNECTOR_UNKNOWN) {}
    ~NoOpSettingWriter() override;

    // False for null, else the setting's print-option flag.
    bool IsCompatible(const Setting* setting) const override;
    // IsCompatible(setting); nothing is stored.
    bool Set(Setting* setting) override;
};

} // namespace nuvara
