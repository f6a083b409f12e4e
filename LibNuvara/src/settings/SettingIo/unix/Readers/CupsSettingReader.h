#pragma once

#include "settings/SettingIo/ValueFormattor.h"
#include <nuvara/settings/SettingIo/SettingReader.h>

#include <memory>
#include <string>

struct cups_dest_s;

namespace nuvara {

// Reads the settings a printer's CUPS queue carries (connector CUPS): the
// option saved for the queue, else the default choice of the queue's PPD.
// Every read asks the default CUPS server afresh and blocks for it.
class CupsSettingReader : public SettingReader
{
public:
    explicit CupsSettingReader(const std::string& destinationName);
    ~CupsSettingReader() override;

    // True when the record now holds the queue's value. False, record
    // unchanged, for a setting without CUPS, no CUPS library, no queue of that
    // name, a PPD that cannot be had or read, a PPD without the option, and a
    // value the record refuses in both places.
    bool Get(Setting* setting) override;

    bool _readValueFromOptions(Setting* setting, cups_dest_s* dest);
    bool _readValueFromPpdFile(Setting* setting, cups_dest_s* dest);

private:
    std::string _destinationName;
    std::unique_ptr<ValueFormattor> _formattor;
};

} // namespace nuvara
