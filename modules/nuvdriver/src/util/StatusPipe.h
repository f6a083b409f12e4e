#pragma once

namespace driver::util {

// Waits until the scheduler has read everything written to `fd`, a pipe
// (the job's status pipe), for at most 10 s or until a SIGTERM; at once for
// anything else (a terminal, a file). The scheduler takes in every line it
// read before it looks at the processes that ended since, so a process that
// ends once its reason line is read leaves that line as the job's message.
// `program` names the process in the debug line that tells the wait.
void awaitSchedulerRead(int fd, const char* program);

} // namespace driver::util
