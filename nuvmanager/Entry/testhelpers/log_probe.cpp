// Configures the manager's logs as the program does ("network" as the first
// argument: the network-installation mode), then writes one line of the
// manager and one of the device library.

#include "ManagerEntry.h"

#include <nuvcore/Log.h>

#include <QCoreApplication>

#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ManagerEntry::_configureLogs(argc > 1 && std::strcmp(argv[1], "network") == 0);
    nuvcore::LogMessage(ManagerEntry::kLogger, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__).log()
        << "probe line";
    nuvcore::LogMessage("LibNuvara", Poco::Message::PRIO_INFORMATION, __FILE__, __LINE__).log()
        << "library line";
    return 0;
}
