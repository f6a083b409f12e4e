#pragma once

namespace driver::signals {

// Unbuffered standard error, SIGPIPE ignored, SIGTERM sets the cancel flag.
void init();
void cancelJob(int);
bool isPrintJobCanceled();

} // namespace driver::signals
