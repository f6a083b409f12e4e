// The application object of the binding's and the settings blocks' tests: a
// QApplication on the offscreen platform, for the widgets and for the
// request threads' queued answers, with the watch over modal windows nobody
// answers.
#include <nuvtest/OffscreenApplication.h>

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    nuvtest::addOffscreenApplication("nuvmanager_script_tests");

} // namespace
