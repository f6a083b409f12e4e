#include <nuvservice/slice/reporting/CallsInProgress.h>

namespace slice::reporting {

CallsInProgress::Scope::Scope(CallsInProgress& calls) : calls_(calls)
{
    std::lock_guard<std::mutex> guard(calls_.lock_);
    ++calls_.count_;
}

CallsInProgress::Scope::~Scope()
{
    std::lock_guard<std::mutex> guard(calls_.lock_);
    if (--calls_.count_ == 0) {
        calls_.none_.notify_all();
    }
}

void CallsInProgress::waitUntilNone()
{
    std::unique_lock<std::mutex> guard(lock_);
    none_.wait(guard, [this] { return count_ == 0; });
}

int CallsInProgress::count() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return count_;
}

} // namespace slice::reporting
