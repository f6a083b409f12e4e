#pragma once

// Asks the system to restart the computer: "systemctl reboot", started
// detached (an argument vector, no shell). Does not wait. GUI thread.
class SystemRestarter
{
public:
    virtual ~SystemRestarter();

    // True when the request could be started.
    virtual bool restart();

    // The process-wide restarter, never destroyed.
    static SystemRestarter& system();
};
