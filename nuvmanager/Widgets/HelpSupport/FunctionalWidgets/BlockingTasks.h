#pragma once

class QThreadPool;

// The pool of the help blocks' tasks that block for long (the wait of an
// update check, the service's liveness request and its start or stop). Qt
// itself runs short work on the process-wide pool (image drawing among
// others) and waits for it on the GUI thread, so waits of seconds must
// never occupy that pool. Made on first use, never destroyed; any thread.
QThreadPool& blockingTaskPool();
