#include "ManagerLog.h"

#include <nuvcore/Log.h>

void managerLog(Poco::Message::Priority priority, const QString& line)
{
    nuvcore::LogMessage("NuvManager", priority, __FILE__, __LINE__).log() << line.toStdString();
}
