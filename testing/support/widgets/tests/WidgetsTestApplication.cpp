// The offscreen application of the widget helpers' own tests, watched as
// every widget test program's is.
#include <nuvtest/OffscreenApplication.h>

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    nuvtest::addOffscreenApplication("nuvtestwidgets_tests");

} // namespace
