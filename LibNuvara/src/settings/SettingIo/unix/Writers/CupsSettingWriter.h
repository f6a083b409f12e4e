#pragma once

#include "settings/SettingIo/ValueFormattor.h"
#include <nuvara/settings/SettingIo/SettingWriter.h>

#include <memory>
#include <string>

struct cups_dest_s;

namespace nuvara {

// Writes the settings a printer's CUPS queue carries (connector CUPS): the
// setting's "*Default<keyword>:" line of a copy of the queue's PPD is
// rewritten and the copy installed on the default CUPS server with
// CUPS-Add-Modify-Printer (or -Class); the option saved for the queue is
// dropped so that the new default is what reads find. Blocks for the server.
class CupsSettingWriter : public SettingWriter
{
public:
    explicit CupsSettingWriter(const std::string& destinationName);
    ~CupsSettingWriter() override;

    // True once the server took the new PPD. False, with the queue left as it
    // was, for a setting without CUPS, no CUPS library, a queue that prints
    // (a warning) or does not exist, a PPD that cannot be had or read, a PPD
    // without the setting's line, a value that is no PPD choice word and a
    // refusal by the server (errors). LastError tells which: EBUSY,
    // ENOTFOUND (also for a queue that went during the write), ENOOPTION,
    // EVALUE, EDENIED for a user who may not change queues (CUPS's
    // Forbidden or Unauthorized), EUNREACHABLE for a server that cannot be
    // reached, EREFUSED for any other error answer, EFAILED otherwise; the
    // detail holds CUPS's status text where the server answered.
    bool Set(Setting* setting) override;

    bool _writeToPpdFile(Setting* setting, cups_dest_s* dest);

    // The scheduler's CUPS-Add-Modify-Printer makes the queue when it does
    // not exist: a queue removed after it was read is made anew by the
    // write, without its device (on "file:///dev/null"). Called after a
    // write to `name`, whose device was `deviceUri` when it was read: such a
    // queue is removed again, so that a printer that was removed stays
    // removed. True when it removed the queue.
    static bool RemoveQueueMadeByTheWrite(const std::string& name, const std::string& deviceUri);

private:
    bool _install(const Setting& setting, cups_dest_s* dest, const std::string& ppdPath,
                  const std::string& option);

    std::string _destinationName;
    std::unique_ptr<ValueFormattor> _formattor;
};

} // namespace nuvara
