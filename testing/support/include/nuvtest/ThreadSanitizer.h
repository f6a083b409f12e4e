#pragma once

namespace nuvtest {

// True in a build with ThreadSanitizer. Qt is not built with it: tests whose
// threads or child processes are Qt's own skip themselves there and run in
// the other builds.
#if defined(__SANITIZE_THREAD__)
constexpr bool kThreadSanitized = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool kThreadSanitized = true;
#else
constexpr bool kThreadSanitized = false;
#endif
#else
constexpr bool kThreadSanitized = false;
#endif

} // namespace nuvtest
