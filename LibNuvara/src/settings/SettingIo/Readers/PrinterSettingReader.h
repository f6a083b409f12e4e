#pragma once

#include "settings/SettingIo/ValueFormattor.h"
#include <nuvara/settings/SettingIo/SettingReader.h>

#include <memory>

namespace nuvara {

class NuvConnection;

// Reads the settings the printer keeps (connector PRN), one text command per
// setting, each under its own reservation of the printer. The connection is
// not owned and may be null (every read then fails).
class PrinterSettingReader : public SettingReader
{
public:
    explicit PrinterSettingReader(NuvConnection* connection);
    ~PrinterSettingReader() override;

    // Sends the key's read command (the key name for a key without a command
    // row) and stores the converted answer. False, record unchanged, for a
    // setting without PRN, a null connection, a reserved or silent printer,
    // or an answer the record refuses. Blocks for the printer (up to about 65 s).
    bool Get(Setting* setting) override;

private:
    NuvConnection* _connection;
    std::unique_ptr<ValueFormattor> _formattor;
};

} // namespace nuvara
