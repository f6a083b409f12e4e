#pragma once

#include "settings/SettingIo/ValueFormattor.h"
#include <nuvara/settings/SettingIo/SettingWriter.h>

#include <memory>

namespace nuvara {

class NuvConnection;

// Writes the settings the printer keeps (connector PRN), one text command per
// setting, each under its own reservation of the printer. The connection is
// not owned and may be null (every write that has a command then fails).
class PrinterSettingWriter : public SettingWriter
{
public:
    explicit PrinterSettingWriter(NuvConnection* connection);
    ~PrinterSettingWriter() override;

    // Sends the command that sets the record's value; true when the printer
    // answers exactly "OK", or when the value has no command to send (a tray
    // "PRINTER", coercivity "OFF"). A key without a command row sends its
    // value as it is. False for a setting without PRN, a value the record
    // would refuse, a null connection, a reserved or silent printer and any
    // other answer. Blocks for the printer (up to about 65 s).
    bool Set(Setting* setting) override;

private:
    NuvConnection* _connection;
    std::unique_ptr<ValueFormattor> _formattor;
};

} // namespace nuvara
