#include "BlockingTasks.h"

#include <QThreadPool>

namespace {

// One thread per printer page of a large installation; the tasks sleep or
// wait on a socket almost all the time.
constexpr int kMaxThreads = 32;

} // namespace

QThreadPool& blockingTaskPool()
{
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(kMaxThreads);
        return made;
    }();
    return *pool;
}
