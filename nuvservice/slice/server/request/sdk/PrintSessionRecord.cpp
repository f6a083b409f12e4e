#include <nuvservice/slice/server/request/sdk/PrintSessionRecord.h>

namespace sliceServer {

std::string PrintSessionRecord::text() const
{
    return printerId + ";" + (printed ? "true" : "false") + ";" + owner;
}

bool PrintSessionRecord::parse(const std::string& text, PrintSessionRecord* record)
{
    const std::size_t ownerSeparator = text.rfind(';');
    if (ownerSeparator == std::string::npos || ownerSeparator == 0)
        return false;
    const std::size_t flagSeparator = text.rfind(';', ownerSeparator - 1);
    if (flagSeparator == std::string::npos)
        return false;
    record->printerId = text.substr(0, flagSeparator);
    record->printed = text.compare(flagSeparator + 1, ownerSeparator - flagSeparator - 1, "true") == 0;
    record->owner = text.substr(ownerSeparator + 1);
    return true;
}

} // namespace sliceServer
