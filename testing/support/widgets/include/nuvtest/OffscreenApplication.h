#pragma once

#include <gtest/gtest.h>

namespace nuvtest {

// Registers the application of a widget test program for its whole run: a
// QApplication named `program` on the offscreen platform, made before the
// first test with the watch over modal windows nobody answers
// (guardModalWindows), and deleted after the last test. Call it once per
// program, from the initialiser of a static object of its own sources; the
// environment returned is gtest's to delete.
::testing::Environment* addOffscreenApplication(const char* program);

} // namespace nuvtest
