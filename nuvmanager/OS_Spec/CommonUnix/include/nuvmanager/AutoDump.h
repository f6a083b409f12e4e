#pragma once

// Start-up hook of the program entry, called before the application object
// exists: it turns on the crash dumps of platforms that write them. This
// platform writes none; the call does nothing.
void enableAutoDump();
