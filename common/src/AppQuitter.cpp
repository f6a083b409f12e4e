#include <nuvcommon/AppQuitter.h>

#include <csignal>

AppQuitter::~AppQuitter() = default;

int AppQuitter::quit(const QList<pid_t>& pids)
{
    int reached = 0;
    for (const pid_t pid : pids) {
        // 0 and negative values name process groups: never signalled here.
        if (pid > 0 && ::kill(pid, SIGTERM) == 0) {
            ++reached;
        }
    }
    return reached;
}

AppQuitter& AppQuitter::system()
{
    static auto* quitter = new AppQuitter;
    return *quitter;
}
